#pragma once
// Fakes for the logic tests: a text measurer with fixed glyph widths, an image list of
// named sizes, bitmap file bytes, a message sink that keeps what it is shown, and a
// temporary cabinet folder.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BitmapFile.h"
#include "Canvas.h"
#include "CaseInsensitive.h"
#include "Messages.h"
#include "TempFolder.h"

namespace zum::test {

// Every byte is `glyph` pixels wide; every text `height` high.
class FixedMeasurer : public TextMeasurer {
  public:
    explicit FixedMeasurer(int glyph = 10, int height = 16) : glyph_(glyph), height_(height) {}
    TextSize measure(std::string_view utf8) const override {
        return {static_cast<int>(utf8.size()) * glyph_, height_};
    }
    int lineHeight() const override { return height_; }

  private:
    int glyph_;
    int height_;
};

class FakePictures : public PictureCatalog {
  public:
    void add(const std::string& name, int w, int h) { sizes_[name] = {w, h}; }
    std::optional<PictureSize> find(std::string_view name) const override {
        const auto it = sizes_.find(std::string(name));
        if (it == sizes_.end()) return std::nullopt;
        return it->second;
    }
    PictureSize largest() const override {
        PictureSize l;
        for (const auto& [name, s] : sizes_) {
            l.width = std::max(l.width, s.width);
            l.height = std::max(l.height, s.height);
        }
        return l;
    }

  private:
    CaseInsensitiveMap<PictureSize> sizes_;
};

class MessageList : public MessageSink {
  public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

}  // namespace zum::test
