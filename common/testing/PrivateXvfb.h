#pragma once
// Test programs that need an X server start themselves again on a private Xvfb through the
// project's wrapper, so every case run by ctest has a server of its own.

namespace zum::test {

// True when the program was asked only to list its tests (no server needed for that).
bool onlyListingTests(int argc, char** argv);

// Returns at once when listing or already on a private server; otherwise runs this program
// again under the wrapper with the same arguments and does not return.
void restartOnPrivateXvfb(int argc, char** argv);

}  // namespace zum::test
