#pragma once
// The theme font through SDL2_ttf: text measurement for the frame's logic and textures of
// rendered texts, cached by text and colour.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Canvas.h"
#include "InputFile.h"
#include "MainLoopLinks.h"

namespace zum {

class TtfText : public TextMeasurer {
  public:
    // Opens the face `findFont` finds for `family` at `points` points on a 96 DPI screen,
    // so that a size means what it means on Windows. Sizes below 1 point take a default
    // size, sizes above kMaxPoints are taken as kMaxPoints. When no font can be opened,
    // error() says why and every text measures 0 wide and draws nothing. Texts are measured
    // at that size and drawn at `drawScale` times it: a scaled frame's text stays sharp.
    TtfText(SDL_Renderer* renderer, const std::string& family, int points,
            const FontFinder& findFont, double drawScale = 1.0);
    ~TtfText() override;
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;

    static constexpr int kDefaultPoints = 10;
    static constexpr int kMaxPoints = 400;

    TextSize measure(std::string_view utf8) const override;
    int lineHeight() const override { return lineHeight_; }

    struct Rendered {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int width = 0;
        int height = 0;
    };
    // The text drawn in `color` on a transparent ground, from the cache when it is there.
    // A text wider than kMaxRenderWidth is drawn up to that width.
    Rendered render(std::string_view utf8, Rgb color);
    static constexpr int kMaxRenderWidth = 8192;

    // Ends a frame: when the cache has grown past kTextureCacheSize, the textures the frame
    // did not use go.
    void endFrame();
    // Textures kept beyond one frame's, and measured sizes kept: a clock that changes every
    // second must not fill memory.
    static constexpr std::size_t kTextureCacheSize = 256;
    static constexpr std::size_t kSizeCacheSize = 4096;
    std::size_t cachedTextures() const { return textures_.size(); }
    std::size_t cachedSizes() const { return sizes_.size(); }
    // The textures are lost with a reset renderer; they are made again on demand.
    void dropTextures();

    const std::string& error() const { return error_; }
    const std::string& fontFile() const { return fontFile_; }

  private:
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::string fontFile_;
    InputFile fontInput_;  // read by the font for as long as it is open
    TTF_Font* font_ = nullptr;
    TTF_Font* drawFont_ = nullptr;  // font_ itself when not scaled
    int lineHeight_ = 0;
    std::string error_;
    mutable std::unordered_map<std::string, TextSize> sizes_;
    std::unordered_map<std::string, Entry> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace zum
