/*
 * Decides from facts handed in which windows are the program's, whether a window manager runs and
 * how a window is asked to close; it keeps no state.
 */
#include "ProgramWindows.h"

#include <algorithm>

namespace zum {

bool isProgramWindow(const MappedWindow& window, const std::vector<int>& programProcesses) {
    if (!window.topLevel || window.overrideRedirect) return false;
    if (!window.pid) return true;
    return std::find(programProcesses.begin(), programProcesses.end(), *window.pid) !=
           programProcesses.end();
}

bool windowManagerRuns(std::optional<unsigned long> rootNames,
                       std::optional<unsigned long> windowNames) {
    // Two absent names, or two zeros, would compare equal, so both are ruled out first.
    return rootNames && *rootNames != 0 && windowNames && *windowNames == *rootNames;
}

CloseRequest closeRequestFor(bool offersDeleteWindow, bool windowManagerRunning) {
    if (offersDeleteWindow) return CloseRequest::DeleteWindowMessage;
    if (windowManagerRunning) return CloseRequest::AskWindowManager;
    return CloseRequest::LeaveToSignals;
}

}  // namespace zum
