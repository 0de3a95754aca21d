/* The yardstick for ZumFE's start: a bare SDL window covering the screen, on the renderer
   ZumFE takes without a GPU (SDL's software one), showing one full-screen texture. It
   presents once and waits until it is ended. */
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(0, &screen) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, screen.w, screen.h, SDL_WINDOW_BORDERLESS);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    SDL_Texture* texture = renderer
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STREAMING, screen.w, screen.h)
                               : NULL;
    if (texture == NULL) return 1;
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture, NULL, &pixels, &pitch) == 0) {
        for (int y = 0; y < screen.h; ++y) {
            Uint32* row = (Uint32*)((Uint8*)pixels + y * pitch);
            for (int x = 0; x < screen.w; ++x) row[x] = 0xFF142A5Cu;
        }
        SDL_UnlockTexture(texture);
    }
    SDL_RenderCopy(renderer, texture, NULL, NULL);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_Quit();
    return 0;
}
