/*
 * Keeps named BMP pictures as textures for the renderer. add() decodes the bytes to ARGB, turns
 * magenta into transparency and has makeTexture() upload the result; lookups then go from the name
 * through index_ to a position in pictures_. Positions must therefore stay as they are once given.
 * With keepSurfaces_ the decoded pixels stay in memory too, and restore() makes the textures again
 * from them.
 */
#include "sdl_image_list.h"

#include <algorithm>

#include "Error.h"

namespace zum {

namespace {
constexpr Uint32 kMagenta = 0xFF00FF;
}

SdlImageList::SdlImageList(SDL_Renderer* renderer, Uint32 opaqueFormat, bool keepSurfaces)
    : renderer_(renderer), opaqueFormat_(opaqueFormat), keepSurfaces_(keepSurfaces) {}

// The textures need their renderer still alive here, so the list has to be destroyed first.
SdlImageList::~SdlImageList() {
    for (Picture& p : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.surface) SDL_FreeSurface(p.surface);
    }
}

// Returns null on failure and leaves argb to the caller either way.
SDL_Texture* SdlImageList::makeTexture(SDL_Surface* argb, bool keyed) const {
    SDL_Texture* texture = nullptr;
    if (keyed) {
        texture = SDL_CreateTextureFromSurface(renderer_, argb);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        // No transparent pixel: the picture is copied as it is, the fastest way there is.
        if (SDL_Surface* opaque = SDL_ConvertSurfaceFormat(argb, opaqueFormat_, 0)) {
            texture = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_STATIC,
                                        opaque->w, opaque->h);
            if (texture) {
                SDL_UpdateTexture(texture, nullptr, opaque->pixels, opaque->pitch);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            }
            SDL_FreeSurface(opaque);
        }
    }
    return texture;
}

// The bytes are needed only during the call, as the surface holds its own copy of the pixels. On
// an error nothing has been added to the list.
void SdlImageList::add(const std::string& name, std::string_view bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (loaded == nullptr) throw Error(SDL_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) throw Error(SDL_GetError());

    // The colour key: magenta pixels become fully transparent, every other pixel fully
    // opaque, whatever alpha the file may have carried.
    bool keyed = false;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found through a byte
        // pointer.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // The mask leaves the file's alpha out of the comparison: 0x80FF00FF counts as magenta
            // as well, and 0x00123456 becomes 0xFF123456 below.
            if ((row[x] & 0xFFFFFF) == kMagenta) {
                row[x] = 0;
                keyed = true;
            } else {
                row[x] |= 0xFF000000u;
            }
        }
    }
    SDL_UnlockSurface(argb);

    SDL_Texture* texture = makeTexture(argb, keyed);
    if (texture == nullptr) {
        // The text is copied first, since later SDL calls may overwrite the error buffer.
        const std::string why = SDL_GetError();
        SDL_FreeSurface(argb);
        throw Error(why);
    }
    Picture picture{name, texture, nullptr, argb->w, argb->h, keyed};
    if (keepSurfaces_) {
        picture.surface = argb;
    } else {
        SDL_FreeSurface(argb);
    }
    // Width and height are tracked apart: pictures of 100 x 20 and 30 x 80 give 100 x 80, which
    // may be no picture's own size.
    largest_.width = std::max(largest_.width, picture.width);
    largest_.height = std::max(largest_.height, picture.height);
    // The index is the position push_back fills next, so this has to come first. For a name
    // already there emplace changes nothing, and lookups go on finding the earlier picture.
    index_.emplace(name, pictures_.size());
    pictures_.push_back(std::move(picture));
}

// The pointer is good only until the next add(), which may move the vector's elements.
const SdlImageList::Picture* SdlImageList::lookup(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &pictures_[it->second];
}

std::optional<PictureSize> SdlImageList::find(std::string_view name) const {
    const Picture* p = lookup(name);
    if (p == nullptr) return std::nullopt;
    return PictureSize{p->width, p->height};
}

SDL_Texture* SdlImageList::texture(std::string_view name) const {
    const Picture* p = lookup(name);
    return p ? p->texture : nullptr;
}

bool SdlImageList::keyed(std::string_view name) const {
    const Picture* p = lookup(name);
    return p && p->keyed;
}

// Pictures without a kept surface are left as they are. Pointers got from texture() earlier are no
// longer valid for the others, and a failed upload leaves a null texture.
void SdlImageList::restore() {
    for (Picture& p : pictures_) {
        if (p.surface == nullptr) continue;
        if (p.texture) SDL_DestroyTexture(p.texture);
        p.texture = makeTexture(p.surface, p.keyed);
    }
}

}  // namespace zum
