// ZumFE as a program: finds its folder and wires the layers to the window.
#include "zumfe_program.h"

#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <utility>

#include "CabinetOption.h"
#include "Error.h"
#include "FrontendFolderList.h"
#include "FrontendItemActions.h"
#include "fontconfig_match.h"
#include "langinfo_clock.h"
#include "posix_spawn_launcher.h"
#include "sdbus_front_end_service.h"
#include "sdbus_power_control.h"
#include "sdl_main_window.h"
#include "termination_signals.h"
#include "x11_event_wait.h"
#include "x11_program_windows.h"

namespace zum {

namespace {
// The folder of the program file. The folder ZumFE was started from plays no part: it may
// not even exist any more.
std::filesystem::path programFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        throw Error(std::string("Cannot find the program's folder: ") + SDL_GetError());
    std::filesystem::path folder = std::filesystem::path(base).lexically_normal();
    SDL_free(base);
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    return folder;
}
}  // namespace

int runZumFE(int argc, char** argv) {
    const auto cabinet = enterCabinetFolder("ZumFE", argc, argv, OtherArguments::Refused);
    if (!cabinet) return kBadArgumentsExit;
    // SIGTERM and SIGINT end the front end normally, whatever it shows or waits for; SDL's
    // own handlers would only queue a quit event that nobody reads during a wait.
    catchTerminationSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The clock shows the date and time as the user's locale writes them.
    std::setlocale(LC_TIME, "");
    try {
        // Stored names resolve against the program folder for the whole run; a cabinet
        // folder named on the command line takes its place.
        const std::filesystem::path folder = cabinet->empty() ? programFolder() : *cabinet;
        MainWindowLinks links;
        links.endRequested = terminationRequested;
        links.clockFormats = localeClockFormats();
        // Asked on a thread of its own at start-up.
        links.findFont = [cache = fontLookupCacheFile()](std::string_view family) {
            return cachedFontFile(family, cache);
        };
        // A termination signal wakes the wait on the X connection.
        links.makeEventWait = [](SDL_Window* sdlWindow) {
            return makeX11EventWait(sdlWindow, terminationFd());
        };
        MainWindow window(folder, std::move(links));
        // Without a window manager the started program's first window gets the focus from
        // the front end, which waits for the program.
        const X11ProgramWindows programWindows = makeX11ProgramWindows();
        const auto launcher = makePosixSpawnLauncher(terminationFd(), programWindows.watch.get());
        // ZumJoy closes the program in front over the session bus. The grace periods are
        // shortened by the tests.
        ProgramClose programClose(
            launcher->startedProcesses(), *programWindows.closer,
            closeGraceFrom(std::getenv("ZUM_CLOSE_TERM_MS"), std::getenv("ZUM_CLOSE_KILL_MS")));
        const auto busService = startFrontEndBusService(programClose);
        const auto power = makeSdBusPowerControl();
        FrontendItemActions actions(folder, *launcher, *power, window.repaintTimerControl(),
                                    window.control());
        FrontendFolderList folderList(folder, *launcher, window.repaintTimerControl(),
                                      window.control());
        window.setItemActions(actions);
        window.setFolderListActions(folderList);
        return window.run();
    } catch (const std::exception& e) {
        // Nothing can be shown on the screen: no window, or no display at all.
        std::fprintf(stderr, "ZumFE: %s\n", e.what());
        return 1;
    }
}

}  // namespace zum
