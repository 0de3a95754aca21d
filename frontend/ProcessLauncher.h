#pragma once
// The process layer: starts a program file with an argv in a working directory, and waits
// for its end when asked. Windows builds put CreateProcess behind the same interface.
#include <filesystem>
#include <string>
#include <vector>

namespace zum {

struct ProcessStart {
    std::string program;                     // the program file; a relative one is taken from the
                                             // front end's own working directory
    std::vector<std::string> argv;           // argv[0] included
    std::filesystem::path workingDirectory;  // of the started program; empty: the front end's
    int showMode = 5;                        // Windows show-window value; Linux has no use for it
    bool wait = false;                       // return only when the program has ended
};

class ProcessLauncher {
  public:
    virtual ~ProcessLauncher() = default;
    // Starts the program. Never through a shell; the program inherits no descriptor of the
    // front end but 0, 1 and 2. Without wait it returns at once and the program is reaped
    // when it ends, leaving no zombie. Raises zum::Error with systemErrorMessage() when the
    // program cannot be started.
    virtual void start(const ProcessStart& request) = 0;
};

}  // namespace zum
