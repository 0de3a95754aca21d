#pragma once
// SIGTERM and SIGINT as a request to end: the front end leaves whatever it shows or waits
// for and ends normally, with status 0.

namespace zum {

// Installs the handlers (once), except for a signal that the process inherited as ignored.
// From then on a termination signal only sets the request and makes terminationFd()
// readable, which wakes every wait that watches it, whichever thread the signal lands on.
// Blocking calls are interrupted (no SA_RESTART).
void catchTerminationSignals();
// Whether a termination signal has come.
bool terminationRequested();
// Readable from the first termination signal on; -1 before catchTerminationSignals().
int terminationFd();

}  // namespace zum
