#pragma once
// The image list: the theme's pictures as SDL textures, looked up by name without regard
// to case, magenta (255, 0, 255) being transparent in every picture.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "CaseInsensitive.h"
#include "SmoothScale.h"
#include "StartUp.h"
#include "sdl_picture_read_ahead.h"

namespace zum {

class SdlImageList : public ImageList, public PictureCatalog {
  public:
    // `opaqueFormat`: the pixel format for pictures without transparent pixels, best the
    // window's own so that drawing them is a plain copy. `keepSurfaces`: keep the decoded
    // pictures to make the textures again should the renderer lose them (a GPU renderer).
    SdlImageList(SDL_Renderer* renderer, Uint32 opaqueFormat, bool keepSurfaces);
    ~SdlImageList() override;
    SdlImageList(const SdlImageList&) = delete;
    SdlImageList& operator=(const SdlImageList&) = delete;

    // The pictures added from now on are scaled smoothly by `scale` (their sizes for the
    // layout stay the theme's): a frame drawn at that scale copies them as they are.
    void setScale(double scale) { scale_ = scale; }

    // Unscaled, a picture of the common kinds with more pixels than this is best read
    // straight into its texture than decoded ahead (PictureReadAhead) and copied.
    static constexpr std::int64_t kReadStraightPixels = 1024 * 1024;

    // Pictures decoded ahead are taken from `readAhead` rather than decoded again; nullptr:
    // every picture is decoded as it is added.
    void takeFrom(PictureReadAhead* readAhead) { readAhead_ = readAhead; }

    void add(const std::string& name, const InputFile& file, const BitmapHeader& header) override;
    // The same from a bitmap file's bytes.
    void addFromMemory(const std::string& name, std::string_view bytes);

    std::optional<PictureSize> find(std::string_view name) const override;
    PictureSize largest() const override { return largest_; }

    // The texture of a picture; nullptr when the list does not hold it.
    SDL_Texture* texture(std::string_view name) const;
    // Whether the picture has transparent pixels.
    bool keyed(std::string_view name) const;
    // Makes the textures again after the renderer lost them; needs keepSurfaces.
    void restore();

  private:
    struct Picture {
        std::string name;
        SDL_Texture* texture = nullptr;
        SurfacePtr surface;  // kept only to restore the texture
        int width = 0;       // the picture's own size, before scaling
        int height = 0;
        bool keyed = false;  // has transparent pixels: drawn blended
    };
    const Picture* lookup(std::string_view name) const;
    struct TextureFree {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
    void addDecoded(const std::string& name, DecodedPicture decoded, TexturePtr made = nullptr);
    void addPicture(Picture picture);
    SDL_Texture* readIntoTexture(const InputFile& file, const BitmapHeader& header,
                                 bool& keyed) const;
    SDL_Texture* createTexture(int access, int width, int height, bool keyed) const;
    SDL_Texture* upload(SDL_Surface* argb, bool keyed) const;
    TexturePtr streamingTexture(SDL_Point size, bool keyed) const;
    SDL_Texture* scaledTexture(const DecodedPicture& picture, TexturePtr made) const;

    SDL_Renderer* renderer_;
    Uint32 opaqueFormat_;
    bool keepSurfaces_;
    double scale_ = 1.0;
    PictureReadAhead* readAhead_ = nullptr;
    std::vector<Picture> pictures_;
    CaseInsensitiveMap<std::size_t> index_;  // the first picture of a name counts
    PictureSize largest_;
};

}  // namespace zum
