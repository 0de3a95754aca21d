// ZumFE as a program: finds its folder and wires the layers to the window.
#include "zumfe_program.h"

#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "CabinetOption.h"
#include "FrontendFolderList.h"
#include "FrontendItemActions.h"
#include "posix_spawn_launcher.h"
#include "sdbus_power_control.h"
#include "sdl_main_window.h"

namespace zum {

int runZumFE(int argc, char** argv) {
    const auto cabinet = enterCabinetFolder("ZumFE", argc, argv, OtherArguments::Refused);
    if (!cabinet) return kBadArgumentsExit;
    // The clock shows the date and time as the user's locale writes them.
    std::setlocale(LC_TIME, "");
    std::filesystem::path folder = std::filesystem::current_path();
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    // A cabinet folder named on the command line takes the program folder's place.
    if (!cabinet->empty()) folder = *cabinet;
    // Stored names resolve against the program folder for the whole run.
    folder = std::filesystem::absolute(folder).lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    try {
        MainWindow window(folder);
        const auto launcher = makePosixSpawnLauncher();
        const auto power = makeSdBusPowerControl();
        FrontendItemActions actions(folder, *launcher, *power, window.repaintTimerControl(),
                                    window.control());
        FrontendFolderList folderList(folder, *launcher, window.repaintTimerControl(),
                                      window.control());
        window.setItemActions(actions);
        window.setFolderListActions(folderList);
        return window.run();
    } catch (const std::exception& e) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZumFE", e.what(), nullptr) != 0) {
            std::fprintf(stderr, "ZumFE: %s\n", e.what());
        }
        return 1;
    }
}

}  // namespace zum
