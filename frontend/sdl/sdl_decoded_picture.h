#pragma once
// A theme's picture decoded from its bitmap file, apart from any renderer: any thread may
// decode one.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "BitmapHeader.h"
#include "InputFile.h"
#include "SmoothScale.h"

namespace zum {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct DecodedPicture {
    // ARGB8888: magenta pixels fully transparent (all bits 0), every other pixel opaque.
    SurfacePtr surface;
    bool keyed = false;  // it has transparent pixels
    // The same at the frame's scale, when it was stretched ahead (PictureReadAhead).
    SurfacePtr scaled;
};

// Decodes the bitmap `rw` reads, and closes it; magenta (255, 0, 255) is transparent.
// Raises zum::Error with SDL's reason when the bitmap cannot be decoded.
DecodedPicture decodeBitmap(SDL_RWops* rw);
// The same from a bitmap file whose headers checkBitmap found to be `header`; the common
// kinds are read without SDL's loader, straight into the drawn form.
DecodedPicture decodeBitmap(const InputFile& file, const BitmapHeader& header);

// A picture of `width` x `height` pixels stretched by `scale`: at least one pixel each way.
SDL_Point scaledSize(int width, int height, double scale);
// From this many pixels on a stretched picture is made in two bands at once.
constexpr std::int64_t kTwoBandPixels = 1024 * 1024;
// Stretches `picture` smoothly to the size of `into`, its transparent pixels still
// transparent, and no magenta in the edges of its shapes.
void stretchPicture(const DecodedPicture& picture, const PixelsView& into);
// `picture` stretched by `scale` into a surface of its own; nullptr without memory for it.
SurfacePtr stretchedSurface(const DecodedPicture& picture, double scale);

}  // namespace zum
