#include "sdl_image_list.h"

#include <algorithm>
#include <cmath>

#include "Error.h"
#include "sdl_decoded_picture.h"
#include "sdl_input_file.h"

namespace zum {

// A 32-bit format whose colour bits lie where ARGB8888 has them, else ARGB8888.
namespace {
Uint32 likeArgb(Uint32 format) {
    if (format == SDL_PIXELFORMAT_RGB888) return format;
    return SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

SdlImageList::SdlImageList(SDL_Renderer* renderer, Uint32 opaqueFormat, bool keepSurfaces)
    : renderer_(renderer), opaqueFormat_(likeArgb(opaqueFormat)), keepSurfaces_(keepSurfaces) {}

SdlImageList::~SdlImageList() {
    for (Picture& p : pictures_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
}

// Pictures with transparent pixels keep their alpha; the others go into the opaque format,
// whose colour bits lie where ARGB8888 has them, so the pixels are copied as they are and
// drawing them is the fastest copy there is.
SDL_Texture* SdlImageList::upload(SDL_Surface* argb, bool blended) const {
    const Uint32 format = blended ? Uint32{SDL_PIXELFORMAT_ARGB8888} : opaqueFormat_;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h);
    if (texture == nullptr) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

// Scales in premultiplied colour, so that magenta never bleeds into the edge of a shape:
// the colour key left transparent pixels black with alpha 0, and after the smooth stretch
// the edge pixels' colour is divided by their alpha again.
SurfacePtr SdlImageList::scaled(const DecodedPicture& picture) const {
    SDL_Surface* source = picture.surface.get();
    const int w = std::max(1, static_cast<int>(std::lround(source->w * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(source->h * scale_)));
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!to || SDL_SoftStretchLinear(source, nullptr, to.get(), nullptr) != 0) return nullptr;
    if (!picture.keyed) return to;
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

void SdlImageList::addDecoded(const std::string& name, DecodedPicture decoded) {
    SurfacePtr pixels = std::move(decoded.surface);
    if (scale_ != 1.0) {
        decoded.surface = std::move(pixels);
        pixels = scaled(decoded);
        if (!pixels) throw Error(SDL_GetError());
    }
    // Scaled or not, a picture with transparent pixels is drawn blended.
    Picture picture{name, nullptr, nullptr, decoded.width, decoded.height, decoded.keyed};
    picture.texture = upload(pixels.get(), picture.keyed);
    if (picture.texture == nullptr) throw Error(SDL_GetError());
    if (keepSurfaces_) picture.surface = std::move(pixels);
    largest_.width = std::max(largest_.width, picture.width);
    largest_.height = std::max(largest_.height, picture.height);
    index_.emplace(name, pictures_.size());
    pictures_.push_back(std::move(picture));
}

void SdlImageList::add(const std::string& name, const InputFile& file) {
    if (readAhead_ != nullptr) {
        if (auto picture = readAhead_->take(name, file.size())) {
            addDecoded(name, std::move(*picture));
            return;
        }
    }
    addDecoded(name, decodeBitmap(rwFromInputFile(file)));
}

void SdlImageList::addFromMemory(const std::string& name, std::string_view bytes) {
    addDecoded(name,
               decodeBitmap(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))));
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
        if (!p.surface) continue;
        if (p.texture) SDL_DestroyTexture(p.texture);
        p.texture = upload(p.surface.get(), p.keyed);
    }
}

}  // namespace zum
