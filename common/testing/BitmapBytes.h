#pragma once
// Windows bitmap files made in memory by SDL: one colour, with magenta (the colour key)
// over the given rectangles. For tests and benchmarks that need pictures.
#include <SDL.h>

#include <initializer_list>
#include <string>

namespace zum::test {

inline std::string bitmapBytes(int w, int h, Uint8 r, Uint8 g, Uint8 b,
                               std::initializer_list<SDL_Rect> magenta = {}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    for (const SDL_Rect& rect : magenta) SDL_FillRect(s, &rect, SDL_MapRGB(s->format, 255, 0, 255));
    std::string bytes(static_cast<std::size_t>(w) * h * 4 + 1024, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_SaveBMP_RW(s, rw, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace zum::test
