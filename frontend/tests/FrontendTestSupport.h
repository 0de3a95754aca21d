#pragma once
// Fakes for the logic tests: a text measurer with fixed glyph widths, an image list of
// named sizes, a message sink that keeps what it is shown, and a temporary cabinet folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"
#include "CaseInsensitive.h"
#include "Messages.h"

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

// A fresh folder under the system's temporary folder, removed with everything in it; the
// working directory is put back as it was.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zumfe-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        saved_ = std::filesystem::current_path();
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::current_path(saved_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    // Writes a file (folders created as needed) below the folder.
    void write(const std::string& relative, const std::string& bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path path_;
    std::filesystem::path saved_;
};

}  // namespace zum::test
