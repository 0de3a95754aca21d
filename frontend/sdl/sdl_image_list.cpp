#include "sdl_image_list.h"

#include <algorithm>
#include <cmath>

#include "Error.h"
#include "sdl_input_file.h"

namespace zum {

namespace {
constexpr Uint32 kMagenta = 0xFF00FF;

// A 32-bit format whose colour bits lie where ARGB8888 has them, else ARGB8888.
Uint32 likeArgb(Uint32 format) {
    if (format == SDL_PIXELFORMAT_RGB888) return format;
    return SDL_PIXELFORMAT_ARGB8888;
}

// The colour key on 32-bit pixels with alpha where ARGB8888 has it: magenta pixels become
// fully transparent (all bits 0), every other pixel fully opaque, whatever alpha it had.
// Returns whether any pixel was magenta.
bool applyColorKey(void* pixels, int pitch, int width, int height) {
    bool keyed = false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < width; ++x) {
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

SdlImageList::SdlImageList(SDL_Renderer* renderer, Uint32 opaqueFormat, bool keepSurfaces)
    : renderer_(renderer), opaqueFormat_(likeArgb(opaqueFormat)), keepSurfaces_(keepSurfaces) {}

SdlImageList::~SdlImageList() {
    for (Picture& p : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.surface) SDL_FreeSurface(p.surface);
    }
}

// Converts the picture straight into the texture's memory, and applies the colour key on
// the way: magenta pixels become fully transparent, every other pixel fully opaque,
// whatever alpha the file carried. A picture with magenta needs a format with alpha.
SDL_Texture* SdlImageList::upload(SDL_Surface* source, Uint32 format, bool& keyed,
                                  bool blended) const {
    // A scaled picture carries its own alpha (see scaled()).
    if (blended) format = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, source->w, source->h);
    if (texture == nullptr) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 ||
        SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels,
                          source->pitch, format, pixels, pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    keyed = blended || applyColorKey(pixels, pitch, source->w, source->h);
    SDL_UnlockTexture(texture);
    if (keyed && format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_DestroyTexture(texture);
        return upload(source, SDL_PIXELFORMAT_ARGB8888, keyed, blended);
    }
    // No transparent pixel: the picture is copied as it is, the fastest way there is.
    SDL_SetTextureBlendMode(texture, keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

// Scales in premultiplied colour, so that magenta never bleeds into the edge of a shape:
// transparent pixels become black with alpha 0, the rest opaque, and after the smooth
// stretch the edge pixels' colour is divided by their alpha again. `blended` tells whether
// the result has transparent pixels: then it carries alpha, its edges half transparent.
SDL_Surface* SdlImageList::scaled(SDL_Surface* source, bool& blended) const {
    const int w = std::max(1, static_cast<int>(std::lround(source->w * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(source->h * scale_)));
    SDL_Surface* from = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (from == nullptr) return nullptr;
    const bool keyed = applyColorKey(from->pixels, from->pitch, from->w, from->h);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (to == nullptr || SDL_SoftStretchLinear(from, nullptr, to, nullptr) != 0) {
        if (to) SDL_FreeSurface(to);
        SDL_FreeSurface(from);
        return nullptr;
    }
    SDL_FreeSurface(from);
    blended = keyed;
    if (!keyed) return to;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 a = row[x] >> 24;
            if (a > 0 && a < 255) {
                const auto unmultiply = [a](Uint32 c) {
                    return std::min<Uint32>(255, c * 255 / a);
                };
                row[x] = (a << 24) | (unmultiply((row[x] >> 16) & 0xFF) << 16) |
                         (unmultiply((row[x] >> 8) & 0xFF) << 8) | unmultiply(row[x] & 0xFF);
            }
        }
    }
    return to;
}

void SdlImageList::addSurface(const std::string& name, SDL_Surface* loaded) {
    SDL_Surface* source = loaded;
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
        source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (source == nullptr) throw Error(SDL_GetError());
    }
    const int width = source->w;
    const int height = source->h;
    bool blended = false;
    if (scale_ != 1.0) {
        SDL_Surface* stretched = scaled(source, blended);
        SDL_FreeSurface(source);
        if (stretched == nullptr) throw Error(SDL_GetError());
        source = stretched;
    }
    Picture picture{name, nullptr, nullptr, width, height, false, blended};
    picture.texture = upload(source, opaqueFormat_, picture.keyed, blended);
    if (picture.texture == nullptr) {
        const std::string why = SDL_GetError();
        SDL_FreeSurface(source);
        throw Error(why);
    }
    if (keepSurfaces_) {
        picture.surface = source;
    } else {
        SDL_FreeSurface(source);
    }
    largest_.width = std::max(largest_.width, picture.width);
    largest_.height = std::max(largest_.height, picture.height);
    index_.emplace(name, pictures_.size());
    pictures_.push_back(std::move(picture));
}

void SdlImageList::add(const std::string& name, const InputFile& file) {
    SDL_RWops* rw = rwFromInputFile(file);
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (loaded == nullptr) throw Error(SDL_GetError());
    addSurface(name, loaded);
}

void SdlImageList::addFromMemory(const std::string& name, std::string_view bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (loaded == nullptr) throw Error(SDL_GetError());
    addSurface(name, loaded);
}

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

void SdlImageList::restore() {
    for (Picture& p : pictures_) {
        if (p.surface == nullptr) continue;
        if (p.texture) SDL_DestroyTexture(p.texture);
        p.texture = upload(p.surface, opaqueFormat_, p.keyed, p.blended);
    }
}

}  // namespace zum
