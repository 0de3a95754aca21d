/*
 * Turns bitmap files into ARGB8888 surfaces and stretches them to the size they are drawn at. The
 * decodeBitmap for files has the rows read straight into the surface, and hands the kinds that
 * cannot be read so to the other, which uses SDL's loader. Both set `keyed`, which decides whether
 * stretchPicture needs its second pass. stretchPicture writes into memory its caller provides,
 * such as the surface stretchedSurface makes.
 */
#include "sdl_decoded_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BitmapHeader.h"
#include "BitmapPixels.h"
#include "Error.h"
#include "TwoBands.h"
#include "sdl_input_file.h"

namespace zum {

DecodedPicture decodeBitmap(SDL_RWops* rw) {
    // The 1 makes SDL close `rw` even when loading fails. A null `rw` skips the loader, so the SDL
    // error reported is the one already set.
    SurfacePtr loaded(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr);
    if (!loaded) throw Error(SDL_GetError());
    DecodedPicture picture;
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) {
        picture.surface = std::move(loaded);
    } else {
        picture.surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!picture.surface) throw Error(SDL_GetError());
    }
    // Comes after the conversion, since it works on 32-bit pixels.
    picture.keyed = applyColorKey(static_cast<std::uint32_t*>(picture.surface->pixels),
                                  picture.surface->pitch, picture.surface->w, picture.surface->h);
    return picture;
}

DecodedPicture decodeBitmap(const InputFile& file, const BitmapHeader& header) {
    if (!readsRowsDirectly(header)) return decodeBitmap(rwFromInputFile(file));
    DecodedPicture picture;
    picture.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width),
                                                         static_cast<int>(header.height), 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
    if (!picture.surface) throw Error(SDL_GetError());
    const auto keyed = readBitmapRows(
        file, header, static_cast<std::uint32_t*>(picture.surface->pixels), picture.surface->pitch);
    // An empty result means the rows could not be read; false means they were, with no transparent
    // pixel found.
    if (!keyed) throw Error(std::string(describe(InputFile::Failure::Unreadable)));
    picture.keyed = *keyed;
    return picture;
}

// Rounds to the nearest pixel: 5 at 1.5 is 7.5 and gives 8, while 1 at 0.3 would give 0 and is
// raised to 1.
SDL_Point scaledSize(int width, int height, double scale) {
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

// Scales in premultiplied colour, so that magenta never bleeds into the edge of a shape:
// the colour key left transparent pixels black with alpha 0, and after the smooth stretch
// the edge pixels' colour is divided by their alpha again. A picture the size of a screen
// is stretched in two bands at once: at 4K that is most of the start.
void stretchPicture(const DecodedPicture& picture, const PixelsView& into) {
    const PixelsView from{static_cast<std::uint32_t*>(picture.surface->pixels), picture.surface->w,
                          picture.surface->h, picture.surface->pitch};
    // Widened before multiplying, so the product cannot overflow an int. 1920 x 1080 is 2073600
    // pixels and takes two bands, 800 x 600 is 480000 and takes one.
    if (std::int64_t{into.width} * into.height >= kTwoBandPixels) {
        inTwoBands(into.height, [&](int first, int end) { scaleSmoothly(from, into, first, end); });
    } else {
        scaleSmoothly(from, into, 0, into.height);
    }
    if (!picture.keyed) return;
    for (int y = 0; y < into.height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(into.pixels) + y * into.pitchBytes);
        for (int x = 0; x < into.width; ++x) {
            const Uint32 a = row[x] >> 24;
            // Alpha 0 would divide by zero, and alpha 255 would change nothing.
            if (a > 0 && a < 255) {
                const auto unmultiply = [a](Uint32 c) {
                    // At alpha 128 a channel of 64 becomes 127. One of 129 would become 256 and
                    // spill into the next channel's bits, hence the cap.
                    return std::min<Uint32>(255, c * 255 / a);
                };
                row[x] = (a << 24) | (unmultiply((row[x] >> 16) & 0xFF) << 16) |
                         (unmultiply((row[x] >> 8) & 0xFF) << 8) | unmultiply(row[x] & 0xFF);
            }
        }
    }
}

SurfacePtr stretchedSurface(const DecodedPicture& picture, double scale) {
    const SDL_Point size = scaledSize(picture.surface->w, picture.surface->h, scale);
    SurfacePtr scaled(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (scaled) {
        stretchPicture(
            picture, {static_cast<std::uint32_t*>(scaled->pixels), size.x, size.y, scaled->pitch});
    }
    return scaled;
}

}  // namespace zum
