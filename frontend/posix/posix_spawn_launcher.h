#pragma once
// ProcessLauncher over posix_spawn, with every started program in a session of its own and
// the front end as child subreaper: what a program leaves behind when its first process
// ends comes back to the front end, which waits for it and reaps it.
#include <memory>

#include "ProcessLauncher.h"
#include "ProgramClose.h"
#include "ProgramWindows.h"

namespace zum {

class PosixSpawnLauncher : public ProcessLauncher {
  public:
    ~PosixSpawnLauncher() override = default;
    // The processes of the programs started through this launcher, for their close.
    virtual StartedProgramProcesses& startedProcesses() = 0;
};

// A waited-for start returns when the program and every process it started have ended, or
// once `stopWaitingFd` is readable (the front end is asked to end): the program then runs
// on by itself, unwaited for. -1: only the program's end counts. `windows`, when given, is
// consulted while the wait lasts (it must outlive the launcher).
std::unique_ptr<PosixSpawnLauncher> makePosixSpawnLauncher(int stopWaitingFd = -1,
                                                           ProgramWindowWatch* windows = nullptr);

}  // namespace zum
