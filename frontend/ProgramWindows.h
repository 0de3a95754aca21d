#pragma once
// The windows of the programs the front end starts. In a session without a window manager
// nothing gives a new window the keyboard: the front end hands it over itself, to the first
// top-level window the program maps while the front end waits for it. With a window
// manager running the focus is its business.
#include <optional>
#include <vector>

namespace zum {

// What the X server says of a window that has just been mapped.
struct MappedWindow {
    bool topLevel = false;          // a child of the root window
    bool overrideRedirect = false;  // a menu or tooltip, never given the focus
    std::optional<int> pid;         // the process that says it owns it (_NET_WM_PID), if any
};

// Whether the window is the program's: top level, not override-redirect, and either
// naming one of `programProcesses` as its owner or naming nobody (many X programs do not
// say; during the wait the program is the one that maps windows).
bool isProgramWindow(const MappedWindow& window, const std::vector<int>& programProcesses);

// A window manager runs when the root window's _NET_SUPPORTING_WM_CHECK names a window
// whose own _NET_SUPPORTING_WM_CHECK names that window again (a stale property left by an
// ended manager names a window that no longer exists, or one that does not say so).
bool windowManagerRuns(std::optional<unsigned long> rootNames,
                       std::optional<unsigned long> windowNames);

// How a window of the program is asked to close.
enum class CloseRequest {
    DeleteWindowMessage,  // the window offers WM_DELETE_WINDOW: send it
    AskWindowManager,     // _NET_CLOSE_WINDOW to the root, for the window manager to do
    LeaveToSignals,       // neither: the program gets its signals later
};
CloseRequest closeRequestFor(bool offersDeleteWindow, bool windowManagerRunning);

// One wait's hand-over of the focus: at most once, only without a window manager.
class FocusHandover {
  public:
    void begin(bool windowManagerRunning) {
        active_ = !windowManagerRunning;
        given_ = false;
    }
    // True when `window`, just mapped, is to get the focus; then no later one is.
    bool takes(const MappedWindow& window, const std::vector<int>& programProcesses) {
        if (!active_ || given_ || !isProgramWindow(window, programProcesses)) return false;
        given_ = true;
        return true;
    }

  private:
    bool active_ = false;
    bool given_ = false;
};

// What the launcher's wait consults while a program runs: a descriptor to watch along
// with the program's processes, and what to do when it is readable.
class ProgramWindowWatch {
  public:
    virtual ~ProgramWindowWatch() = default;
    virtual int fd() const = 0;
    // Called just before a waited-for program starts: events from before it do not count.
    virtual void beginWait() = 0;
    // Called when the wait is over, whatever ended it.
    virtual void endWait() = 0;
    // Reads what the descriptor holds; `programProcesses` run the waited-for program.
    virtual void handleEvents(const std::vector<int>& programProcesses) = 0;
};

}  // namespace zum
