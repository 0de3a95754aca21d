// ZumFE: the front end on the television.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "sdl_main_window.h"

int main() {
    // The clock shows the date and time as the user's locale writes them.
    std::setlocale(LC_TIME, "");
    std::filesystem::path folder = std::filesystem::current_path();
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    try {
        zum::MainWindow window(folder);
        return window.run();
    } catch (const std::exception& e) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZumFE", e.what(), nullptr) != 0) {
            std::fprintf(stderr, "ZumFE: %s\n", e.what());
        }
        return 1;
    }
}
