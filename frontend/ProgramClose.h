#pragma once
// Ending the programs the front end started, politely first: their windows are asked to
// close; what still runs after a grace period gets SIGTERM, and after a longer one SIGKILL.
#include <chrono>
#include <optional>
#include <vector>

namespace zum {

// The processes of the started programs (every process they started included).
class StartedProgramProcesses {
  public:
    virtual ~StartedProgramProcesses() = default;
    // Those that still run.
    virtual std::vector<int> running() = 0;
    virtual void askToEnd(const std::vector<int>& processes) = 0;  // SIGTERM
    virtual void forceEnd(const std::vector<int>& processes) = 0;  // SIGKILL
};

// Asks the windows owned by `processes` to close.
class ProgramWindowCloser {
  public:
    virtual ~ProgramWindowCloser() = default;
    virtual void askToClose(const std::vector<int>& processes) = 0;
};

struct CloseGrace {
    std::chrono::milliseconds untilTerminate{3000};  // from the request to SIGTERM
    std::chrono::milliseconds untilKill{10000};      // from the request to SIGKILL
};

// The grace periods from the texts of ZUM_CLOSE_TERM_MS and ZUM_CLOSE_KILL_MS (null: unset):
// whole milliseconds; an unset, empty or unreadable text keeps the default, and SIGKILL
// never comes before SIGTERM.
CloseGrace closeGraceFrom(const char* untilTerminate, const char* untilKill);

class ProgramClose {
  public:
    using Clock = std::chrono::steady_clock;

    ProgramClose(StartedProgramProcesses& processes, ProgramWindowCloser& windows, CloseGrace grace)
        : processes_(processes), windows_(windows), grace_(grace) {}

    // Begins the close of what runs: false when nothing started runs (then nothing
    // happens). A request during a close asks the windows again and keeps the deadlines.
    bool request(Clock::time_point now);
    // How long until tick() has something to do; none while no close is under way.
    std::optional<std::chrono::milliseconds> dueIn(Clock::time_point now) const;
    // Sends the signals that are due; the close is over when nothing runs any more.
    void tick(Clock::time_point now);

  private:
    StartedProgramProcesses& processes_;
    ProgramWindowCloser& windows_;
    CloseGrace grace_;
    std::optional<Clock::time_point> started_;
    bool terminated_ = false;
};

}  // namespace zum
