#pragma once
// ZumFE as a program: the window on SDL with program launch over posix_spawn and power
// control over logind.

namespace zum {

// Runs the front end until it quits; returns the process's exit status. The one argument
// it takes is "--cabinet DIR".
int runZumFE(int argc, char** argv);

}  // namespace zum
