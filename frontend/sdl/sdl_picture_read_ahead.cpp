#include "sdl_picture_read_ahead.h"

#include <system_error>
#include <utility>

#include "Error.h"
#include "StartUp.h"

namespace zum {

// Start-up's own choice of pictures, each decoded and kept with its outcome.
class PictureReadAhead::Decoder : public ImageList {
  public:
    Decoder(std::map<std::string, Read>& read, std::int64_t largestPixels)
        : read_(read), largestPixels_(largestPixels) {}
    void add(const std::string& name, const InputFile& file) override {
        if (const auto header = directlyReadHeader(file);
            header && header->width * header->height > largestPixels_)
            return;
        Read& read = read_[name];
        read.size = file.size();
        try {
            read.picture = decodeBitmap(file);
        } catch (const Error& e) {
            read.error = e.what();
        }
    }

  private:
    std::map<std::string, Read>& read_;
    std::int64_t largestPixels_;
};

PictureReadAhead::PictureReadAhead(std::filesystem::path cabinetFolder, std::string theme,
                                   std::int64_t largestPixels, std::function<void()> alongside) {
    // Without a thread nothing is read ahead, and start-up does it all itself.
    try {
        thread_ = std::thread([this, folder = std::move(cabinetFolder), theme = std::move(theme),
                               largestPixels] { readAll(folder, theme, largestPixels); });
    } catch (const std::system_error&) {
    }
    if (!alongside) return;
    // On a thread of its own: the pictures are wanted first, and that work is not theirs.
    const auto run = [alongside = std::move(alongside)] {
        try {
            alongside();
        } catch (...) {
        }
    };
    try {
        alongsideThread_ = std::thread(run);
    } catch (const std::system_error&) {
        run();
    }
}

PictureReadAhead::~PictureReadAhead() {
    finish();
}

void PictureReadAhead::finish() {
    if (thread_.joinable()) thread_.join();
    if (alongsideThread_.joinable()) alongsideThread_.join();
}

void PictureReadAhead::readAll(const std::filesystem::path& cabinetFolder, const std::string& theme,
                               std::int64_t largestPixels) {
    // Whatever goes wrong here, start-up meets it again itself and tells it.
    try {
        Decoder decoder(read_, largestPixels);
        LoadMenuImages(decoder, cabinetFolder, theme);
    } catch (...) {
    }
}

std::optional<DecodedPicture> PictureReadAhead::take(const std::string& name, std::uint64_t size) {
    if (thread_.joinable()) thread_.join();
    const auto it = read_.find(name);
    if (it == read_.end()) return std::nullopt;
    Read read = std::move(it->second);
    read_.erase(it);
    if (read.size != size) return std::nullopt;
    if (!read.error.empty()) throw Error(read.error);
    return std::move(read.picture);
}

}  // namespace zum
