#include "sdl_picture_read_ahead.h"

#include <system_error>
#include <utility>

#include "BitmapPixels.h"
#include "Error.h"
#include "StartUp.h"

namespace zum {

// Start-up's own choice of pictures, each decoded and kept with its outcome.
class PictureReadAhead::Decoder : public ImageList {
  public:
    Decoder(PictureReadAhead& owner, std::int64_t largestPixels, double scale)
        : owner_(owner), largestPixels_(largestPixels), scale_(scale) {}
    void add(const std::string& name, const InputFile& file, const BitmapHeader& header) override {
        Read read;
        read.size = file.size();
        // A picture too large to read ahead is still told about, so that nobody waits for it.
        if (!readsRowsDirectly(header) || header.width * header.height <= largestPixels_) {
            try {
                read.picture = decodeBitmap(file, header);
                stretchIfSmall(*read.picture);
            } catch (const Error& e) {
                read.error = e.what();
            }
        }
        {
            const std::lock_guard lock(owner_.mutex_);
            owner_.read_[name] = std::move(read);
        }
        owner_.decoded_.notify_all();
    }

  private:
    // Larger ones are stretched by start-up in bands, straight into their textures.
    void stretchIfSmall(DecodedPicture& picture) const {
        if (scale_ == 1.0) return;
        const SDL_Point size = scaledSize(picture.surface->w, picture.surface->h, scale_);
        if (std::int64_t{size.x} * size.y < kTwoBandPixels)
            picture.scaled = stretchedSurface(picture, scale_);
    }

    PictureReadAhead& owner_;
    std::int64_t largestPixels_;
    double scale_;
};

PictureReadAhead::PictureReadAhead(std::filesystem::path cabinetFolder, std::string theme,
                                   std::int64_t largestPixels, double scale,
                                   std::function<void()> afterwards) {
    // Without a thread nothing is read ahead, and start-up does it all itself. One thread
    // for both: on two cores a third thread would take a third of the core start-up runs on.
    try {
        thread_ = std::thread([this, folder = std::move(cabinetFolder), theme = std::move(theme),
                               largestPixels, scale, afterwards = std::move(afterwards)] {
            readAll(folder, theme, largestPixels, scale);
            try {
                if (afterwards) afterwards();
            } catch (...) {
            }
        });
    } catch (const std::system_error&) {
        done_ = true;
    }
}

PictureReadAhead::~PictureReadAhead() {
    finish();
}

void PictureReadAhead::finish() {
    if (thread_.joinable()) thread_.join();
}

void PictureReadAhead::readAll(const std::filesystem::path& cabinetFolder, const std::string& theme,
                               std::int64_t largestPixels, double scale) {
    // Whatever goes wrong here, start-up meets it again itself and tells it.
    try {
        Decoder decoder(*this, largestPixels, scale);
        LoadMenuImages(decoder, cabinetFolder, theme);
    } catch (...) {
    }
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    decoded_.notify_all();
}

std::optional<DecodedPicture> PictureReadAhead::take(const std::string& name, std::uint64_t size) {
    std::unique_lock lock(mutex_);
    // A name the thread did not list (the folder changed since) is waited for to the end.
    decoded_.wait(lock, [&] { return done_ || read_.count(name) > 0; });
    const auto it = read_.find(name);
    if (it == read_.end()) return std::nullopt;
    Read read = std::move(it->second);
    read_.erase(it);
    lock.unlock();
    if (read.size != size) return std::nullopt;
    if (!read.error.empty()) throw Error(read.error);
    return std::move(read.picture);
}

}  // namespace zum
