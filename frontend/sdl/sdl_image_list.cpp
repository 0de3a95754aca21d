#include "sdl_image_list.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

#include "BitmapPixels.h"
#include "Error.h"
#include "SmoothScale.h"
#include "sdl_decoded_picture.h"

namespace zum {

namespace {
// From this size on a second thread pays for itself.
constexpr std::int64_t kTwoBandPixels = 1024 * 1024;

// A 32-bit format whose colour bits lie where ARGB8888 has them, else ARGB8888.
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
SDL_Texture* SdlImageList::createTexture(int access, int width, int height, bool keyed) const {
    const Uint32 format = keyed ? Uint32{SDL_PIXELFORMAT_ARGB8888} : opaqueFormat_;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, access, width, height);
    if (texture != nullptr)
        SDL_SetTextureBlendMode(texture, keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

SDL_Texture* SdlImageList::upload(SDL_Surface* argb, bool keyed) const {
    SDL_Texture* texture = createTexture(SDL_TEXTUREACCESS_STATIC, argb->w, argb->h, keyed);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

SDL_Point SdlImageList::scaledSize(const DecodedPicture& picture) const {
    return {std::max(1, static_cast<int>(std::lround(picture.surface->w * scale_))),
            std::max(1, static_cast<int>(std::lround(picture.surface->h * scale_)))};
}

// Scales in premultiplied colour, so that magenta never bleeds into the edge of a shape:
// the colour key left transparent pixels black with alpha 0, and after the smooth stretch
// the edge pixels' colour is divided by their alpha again. A picture the size of a screen
// is stretched in two bands at once: at 4K that is most of the start.
void SdlImageList::stretch(const DecodedPicture& picture, const PixelsView& into) {
    const PixelsView from{static_cast<std::uint32_t*>(picture.surface->pixels), picture.surface->w,
                          picture.surface->h, picture.surface->pitch};
    if (std::int64_t{into.width} * into.height >= kTwoBandPixels) {
        const int middle = into.height / 2;
        std::thread upper;
        try {
            upper = std::thread([&] { scaleSmoothly(from, into, 0, middle); });
        } catch (const std::system_error&) {
            scaleSmoothly(from, into, 0, middle);
        }
        scaleSmoothly(from, into, middle, into.height);
        if (upper.joinable()) upper.join();
    } else {
        scaleSmoothly(from, into, 0, into.height);
    }
    if (!picture.keyed) return;
    for (int y = 0; y < into.height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(into.pixels) + y * into.pitchBytes);
        for (int x = 0; x < into.width; ++x) {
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
}

// Stretched straight into the texture's memory: at 4K a picture the size of the screen
// is 33 MB, and a copy of it costs as much as the stretch.
SDL_Texture* SdlImageList::scaledTexture(const DecodedPicture& picture) const {
    const SDL_Point size = scaledSize(picture);
    SDL_Texture* texture =
        createTexture(SDL_TEXTUREACCESS_STREAMING, size.x, size.y, picture.keyed);
    if (texture == nullptr) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    stretch(picture, {static_cast<std::uint32_t*>(pixels), size.x, size.y, pitch});
    SDL_UnlockTexture(texture);
    return texture;
}

void SdlImageList::addDecoded(const std::string& name, DecodedPicture decoded) {
    // Scaled or not, a picture with transparent pixels is drawn blended.
    Picture picture{name, nullptr, nullptr, decoded.surface->w, decoded.surface->h, decoded.keyed};
    if (scale_ == 1.0) {
        picture.texture = upload(decoded.surface.get(), decoded.keyed);
        if (keepSurfaces_) picture.surface = std::move(decoded.surface);
    } else if (!keepSurfaces_) {
        picture.texture = scaledTexture(decoded);
    } else {
        const SDL_Point size = scaledSize(decoded);
        picture.surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
        if (picture.surface) {
            stretch(decoded, {static_cast<std::uint32_t*>(picture.surface->pixels), size.x, size.y,
                              picture.surface->pitch});
            picture.texture = upload(picture.surface.get(), decoded.keyed);
        }
    }
    if (picture.texture == nullptr) throw Error(SDL_GetError());
    addPicture(std::move(picture));
}

void SdlImageList::addPicture(Picture picture) {
    largest_.width = std::max(largest_.width, picture.width);
    largest_.height = std::max(largest_.height, picture.height);
    index_.emplace(picture.name, pictures_.size());
    pictures_.push_back(std::move(picture));
}

void SdlImageList::add(const std::string& name, const InputFile& file) {
    if (readAhead_ != nullptr) {
        if (auto picture = readAhead_->take(name, file.size())) {
            addDecoded(name, std::move(*picture));
            return;
        }
    }
    if (scale_ == 1.0 && !keepSurfaces_) {
        if (const auto header = directlyReadHeader(file)) {
            Picture picture{name,
                            nullptr,
                            nullptr,
                            static_cast<int>(header->width),
                            static_cast<int>(header->height),
                            false};
            picture.texture = readIntoTexture(file, *header, picture.keyed);
            addPicture(std::move(picture));
            return;
        }
    }
    addDecoded(name, decodeBitmap(file));
}

// Read straight into its texture: for a picture the size of the screen a surface of its own,
// and the copy from it, cost as much as the reading. The texture takes the opaque format
// until a transparent pixel shows up; then the picture is read again with alpha.
SDL_Texture* SdlImageList::readIntoTexture(const InputFile& file, const BitmapHeader& header,
                                           bool& keyed) const {
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    for (const bool withAlpha : {false, true}) {
        SDL_Texture* texture = createTexture(SDL_TEXTUREACCESS_STREAMING, width, height, withAlpha);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
            const std::string why = SDL_GetError();
            if (texture != nullptr) SDL_DestroyTexture(texture);
            throw Error(why);
        }
        const auto read = readBitmapRows(file, header, static_cast<std::uint32_t*>(pixels), pitch);
        SDL_UnlockTexture(texture);
        if (read && (!*read || withAlpha)) {
            keyed = *read;
            return texture;
        }
        SDL_DestroyTexture(texture);
        if (!read) throw Error(std::string(describe(InputFile::Failure::Unreadable)));
    }
    return nullptr;  // not reached: the second round has alpha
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
