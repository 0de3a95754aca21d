/*
 * Measures and draws text from one font file opened up to twice. font_ at 96 DPI answers
 * measure(), and drawFont_ makes the textures of render(), at a scaled DPI when the frame is
 * scaled. Both keep their results, sizes in sizes_ and textures in textures_. render() stamps an
 * entry with the current frame_ and endFrame() goes by that stamp, so it has to run after a
 * frame's last render(). If the constructor returns early, font_ stays null and both methods give
 * empty results.
 */
#include "ttf_text.h"

#include <algorithm>
#include <cmath>

#include "sdl_input_file.h"

namespace zum {

namespace {
// Text as SDL_ttf takes it: one C string; a NUL in a name ends it there.
std::string cString(std::string_view utf8) {
    return std::string(utf8.substr(0, utf8.find('\0')));
}
}  // namespace

TtfText::TtfText(SDL_Renderer* renderer, const std::string& family, int points,
                 const FontFinder& findFont, double drawScale)
    : renderer_(renderer) {
    if (points < 1) points = kDefaultPoints;
    points = std::min(points, kMaxPoints);
    fontFile_ = findFont ? findFont(family) : std::string();
    if (fontFile_.empty()) {
        error_ = "No font was found for the face name '" + family + "'";
        return;
    }
    fontInput_ = InputFile(fontFile_);
    if (!fontInput_.isOpen()) {
        error_ = "Cannot open the font " + fontFile_ + ": " +
                 std::string(describe(fontInput_.failure()));
        return;
    }
    SDL_RWops* rw = rwFromInputFile(fontInput_);
    // The 1 hands rw to SDL_ttf, which closes it with the font, or at once when the font cannot be
    // opened.
    font_ = rw ? TTF_OpenFontDPIRW(rw, 1, points, 96, 96) : nullptr;
    if (font_ == nullptr) {
        error_ = "Cannot open the font " + fontFile_ + ": " + TTF_GetError();
        return;
    }
    lineHeight_ = TTF_FontHeight(font_);
    drawFont_ = font_;
    if (drawScale > 0 && drawScale != 1.0) {
        // The same face at a resolution scaled like the frame.
        const auto dpi = static_cast<unsigned>(std::lround(96 * drawScale));
        SDL_RWops* drawRw = rwFromInputFile(fontInput_);
        TTF_Font* scaled = drawRw ? TTF_OpenFontDPIRW(drawRw, 1, points, dpi, dpi) : nullptr;
        if (scaled != nullptr) drawFont_ = scaled;
    }
}

// The textures belong to renderer_, so this object has to go before the renderer does. Without a
// scaled face drawFont_ is font_ itself, which must be closed only once.
TtfText::~TtfText() {
    dropTextures();
    if (drawFont_ != nullptr && drawFont_ != font_) TTF_CloseFont(drawFont_);
    if (font_ != nullptr) TTF_CloseFont(font_);
}

TextSize TtfText::measure(std::string_view utf8) const {
    if (font_ == nullptr) return {};
    const auto it = sizes_.find(std::string(utf8));
    if (it != sizes_.end()) return it->second;
    TextSize size{0, lineHeight_};
    const std::string text = cString(utf8);
    if (!text.empty() && TTF_SizeUTF8(font_, text.c_str(), &size.width, &size.height) != 0) {
        size = {0, lineHeight_};
    }
    // The sizes go all at once when 4096 are held; a text still in use is simply measured again.
    if (sizes_.size() >= kSizeCacheSize) sizes_.clear();
    sizes_.emplace(std::string(utf8), size);
    return size;
}

TtfText::Rendered TtfText::render(std::string_view utf8, Rgb color) {
    if (font_ == nullptr || utf8.empty()) return {};
    // Three colour bytes of fixed length come before the text, so the same word in two colours
    // makes two entries.
    std::string key;
    key.reserve(utf8.size() + 3);
    key += static_cast<char>(color.r);
    key += static_cast<char>(color.g);
    key += static_cast<char>(color.b);
    key += utf8;
    if (const auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }

    std::string text = cString(utf8);
    int extent = 0, count = 0;
    // A name longer than any window is drawn as far as a window can show.
    if (TTF_MeasureUTF8(drawFont_, text.c_str(), kMaxRenderWidth, &extent, &count) == 0) {
        std::size_t bytes = 0;
        // count is in characters but resize() needs bytes, so each lead byte takes its
        // continuation bytes (10xxxxxx) along. For "éa" with a count of 1 this stops at 2 bytes,
        // not in the middle of the é.
        for (int chars = 0; bytes < text.size() && chars < count; ++chars) {
            ++bytes;
            while (bytes < text.size() &&
                   (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
                ++bytes;
            }
        }
        text.resize(bytes);
    }
    Rendered rendered;
    if (!text.empty()) {
        const SDL_Color c{color.r, color.g, color.b, 255};
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(drawFont_, text.c_str(), c)) {
            rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            rendered.width = surface->w;
            rendered.height = surface->h;
            SDL_FreeSurface(surface);
            if (rendered.texture != nullptr) {
                SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
            }
        }
    }
    // A text that could not be rendered is stored too, with a null texture, and is not tried again
    // while its entry lasts.
    textures_.emplace(std::move(key), Entry{rendered, frame_});
    return rendered;
}

// With 300 entries of which 40 were used this frame, 40 stay. Used ones stay even beyond the
// limit. A texture got from render() may be destroyed here, so callers must not keep it past the
// frame.
void TtfText::endFrame() {
    if (textures_.size() > kTextureCacheSize) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.lastUsed != frame_) {
                if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Moves on only after the sweep, which compares the stamps with the frame just drawn.
    ++frame_;
}

void TtfText::dropTextures() {
    for (auto& [key, entry] : textures_) {
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    }
    textures_.clear();
}

}  // namespace zum
