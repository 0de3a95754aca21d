#include "sdl_decoded_picture.h"

#include "Error.h"

namespace zum {

namespace {
constexpr Uint32 kMagenta = 0xFF00FF;

// The colour key on ARGB8888 pixels: magenta pixels become fully transparent (all bits
// 0), every other pixel fully opaque, whatever alpha it had. Returns whether any pixel was
// magenta.
bool applyColorKey(SDL_Surface* surface) {
    bool keyed = false;
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & 0xFFFFFF) == kMagenta) {
                row[x] = 0;
                keyed = true;
            } else {
                row[x] |= 0xFF000000u;
            }
        }
    }
    return keyed;
}
}  // namespace

DecodedPicture decodeBitmap(SDL_RWops* rw) {
    SurfacePtr loaded(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr);
    if (!loaded) throw Error(SDL_GetError());
    DecodedPicture picture;
    picture.width = loaded->w;
    picture.height = loaded->h;
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) {
        picture.surface = std::move(loaded);
    } else {
        picture.surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!picture.surface) throw Error(SDL_GetError());
    picture.keyed = applyColorKey(picture.surface.get());
    return picture;
}

}  // namespace zum
