#include "sdl_decoded_picture.h"

#include <string>

#include "BitmapHeader.h"
#include "BitmapPixels.h"
#include "Error.h"
#include "sdl_input_file.h"

namespace zum {

DecodedPicture decodeBitmap(SDL_RWops* rw) {
    SurfacePtr loaded(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr);
    if (!loaded) throw Error(SDL_GetError());
    DecodedPicture picture;
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) {
        picture.surface = std::move(loaded);
    } else {
        picture.surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!picture.surface) throw Error(SDL_GetError());
    }
    picture.keyed = applyColorKey(static_cast<std::uint32_t*>(picture.surface->pixels),
                                  picture.surface->pitch, picture.surface->w, picture.surface->h);
    return picture;
}

std::optional<BitmapHeader> directlyReadHeader(const InputFile& file) {
    std::string head;
    std::string reason;
    const auto header =
        file.read(head, kBitmapHeadBytes) ? checkBitmap(head, file.size(), reason) : std::nullopt;
    if (!header || !readsRowsDirectly(*header)) return std::nullopt;
    return header;
}

DecodedPicture decodeBitmap(const InputFile& file) {
    const auto header = directlyReadHeader(file);
    if (!header) return decodeBitmap(rwFromInputFile(file));
    DecodedPicture picture;
    picture.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header->width),
                                                         static_cast<int>(header->height), 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
    if (!picture.surface) throw Error(SDL_GetError());
    const auto keyed =
        readBitmapRows(file, *header, static_cast<std::uint32_t*>(picture.surface->pixels),
                       picture.surface->pitch);
    if (!keyed) throw Error(std::string(describe(InputFile::Failure::Unreadable)));
    picture.keyed = *keyed;
    return picture;
}

}  // namespace zum
