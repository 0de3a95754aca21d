/* A program the session tests start from the menu: one SDL window, full screen when the
 * first argument is "fullscreen" (SDL then asks the window manager for it, as games do),
 * which records what reached it in the file named by the second argument, one line each:
 * "focus" when it gains the keyboard focus, "size W H" of its window once shown, and
 * "key NAME" for each key pressed. Escape ends it. */
#include <SDL.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const int fullscreen = strcmp(argv[1], "fullscreen") == 0;
    FILE* out = fopen(argv[2], "a");
    if (!out) return 3;
    setvbuf(out, NULL, _IOLBF, 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 4;
    SDL_Window* window =
        SDL_CreateWindow("session window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320, 200,
                         fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!window) return 5;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int running = 1;
    while (running) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) break;
        if (event.type == SDL_QUIT) running = 0;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) fprintf(out, "focus\n");
            if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                fprintf(out, "size %d %d\n", w, h);
            }
            if (renderer) {
                SDL_SetRenderDrawColor(renderer, 200, 40, 40, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
            }
        }
        if (event.type == SDL_KEYDOWN) {
            fprintf(out, "key %s\n", SDL_GetKeyName(event.key.keysym.sym));
            if (event.key.keysym.sym == SDLK_ESCAPE) running = 0;
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    fclose(out);
    return 0;
}
