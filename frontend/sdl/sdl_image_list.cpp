#include "sdl_image_list.h"

#include <algorithm>

#include "BitmapPixels.h"
#include "Error.h"
#include "SmoothScale.h"
#include "TwoBands.h"
#include "sdl_decoded_picture.h"

namespace zum {

namespace {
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

SdlImageList::TexturePtr SdlImageList::streamingTexture(SDL_Point size, bool keyed) const {
    return TexturePtr(createTexture(SDL_TEXTUREACCESS_STREAMING, size.x, size.y, keyed));
}

// Stretched straight into the texture's memory: at 4K a picture the size of the screen
// is 33 MB, and a copy of it costs as much as the stretch. `made`: a texture made for it
// before it was decoded, used when it has the right size and format.
SDL_Texture* SdlImageList::scaledTexture(const DecodedPicture& picture, TexturePtr made) const {
    const SDL_Point size = scaledSize(picture.surface->w, picture.surface->h, scale_);
    int width = 0;
    int height = 0;
    if (!made || picture.keyed ||
        SDL_QueryTexture(made.get(), nullptr, nullptr, &width, &height) != 0 || width != size.x ||
        height != size.y) {
        made = streamingTexture(size, picture.keyed);
    }
    if (!made) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(made.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    stretchPicture(picture, {static_cast<std::uint32_t*>(pixels), size.x, size.y, pitch});
    SDL_UnlockTexture(made.get());
    return made.release();
}

void SdlImageList::addDecoded(const std::string& name, DecodedPicture decoded, TexturePtr made) {
    // Scaled or not, a picture with transparent pixels is drawn blended.
    Picture picture{name, nullptr, nullptr, decoded.surface->w, decoded.surface->h, decoded.keyed};
    const SDL_Point size = scaledSize(decoded.surface->w, decoded.surface->h, scale_);
    // Stretched ahead at another scale it is stretched again.
    if (scale_ != 1.0 && decoded.scaled &&
        (decoded.scaled->w != size.x || decoded.scaled->h != size.y)) {
        decoded.scaled.reset();
    }
    if (scale_ == 1.0) {
        picture.texture = upload(decoded.surface.get(), decoded.keyed);
        if (keepSurfaces_) picture.surface = std::move(decoded.surface);
    } else if (!keepSurfaces_ && !decoded.scaled) {
        picture.texture = scaledTexture(decoded, std::move(made));
    } else {
        picture.surface =
            decoded.scaled ? std::move(decoded.scaled) : stretchedSurface(decoded, scale_);
        if (picture.surface) picture.texture = upload(picture.surface.get(), decoded.keyed);
        if (!keepSurfaces_) picture.surface.reset();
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

void SdlImageList::add(const std::string& name, const InputFile& file, const BitmapHeader& header) {
    if (readAhead_ != nullptr) {
        // A picture too large to stretch ahead is stretched here straight into its texture.
        // Making that texture takes long (a 4K one is 33 MB), so it is made while the picture
        // is still being decoded: in the opaque format, as a background mostly is.
        TexturePtr made;
        if (scale_ != 1.0 && !keepSurfaces_) {
            const SDL_Point size =
                scaledSize(static_cast<int>(header.width), static_cast<int>(header.height), scale_);
            if (std::int64_t{size.x} * size.y >= kTwoBandPixels)
                made = streamingTexture(size, false);
        }
        if (auto picture = readAhead_->take(name, file.size())) {
            addDecoded(name, std::move(*picture), std::move(made));
            return;
        }
    }
    if (scale_ == 1.0 && !keepSurfaces_ && readsRowsDirectly(header)) {
        Picture picture{
            name, nullptr, nullptr, static_cast<int>(header.width), static_cast<int>(header.height),
            false};
        picture.texture = readIntoTexture(file, header, picture.keyed);
        addPicture(std::move(picture));
        return;
    }
    addDecoded(name, decodeBitmap(file, header));
}

namespace {
// A screen-sized picture is read in two bands at once.
std::optional<bool> readRows(const InputFile& file, const BitmapHeader& header,
                             std::uint32_t* pixels, int pitch) {
    if (header.width * header.height < kTwoBandPixels)
        return readBitmapRows(file, header, pixels, pitch);
    std::optional<bool> band[2];
    inTwoBands(static_cast<int>(header.height), [&](int first, int end) {
        band[first == 0 ? 0 : 1] = readBitmapRows(file, header, pixels, pitch, first, end);
    });
    if (!band[0] || !band[1]) return std::nullopt;
    return *band[0] || *band[1];
}
}  // namespace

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
        const auto read = readRows(file, header, static_cast<std::uint32_t*>(pixels), pitch);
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
