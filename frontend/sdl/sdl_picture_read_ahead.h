#pragma once
// The theme's pictures decoded on a thread of their own while start-up makes the window's
// largest texture, so that start-up only uploads them; all but the largest are stretched to
// the frame's scale there too. The image list takes each picture it is given to add from
// here, with the error its decoding met, as if it decoded it itself, as soon as that one is
// decoded: start-up uploads a picture while the next is decoded.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "sdl_decoded_picture.h"

namespace zum {

class PictureReadAhead {
  public:
    // Starts at once to decode, on a thread, the pictures start-up will load from the folder
    // of `theme` in `cabinetFolder` (LoadMenuImages picks them), but for those of the common
    // kinds with more than `largestPixels` pixels; then runs `afterwards` (when given) there.
    // With a `scale` other than 1 each picture that stretches to fewer than kTwoBandPixels
    // is stretched too (DecodedPicture::scaled).
    PictureReadAhead(std::filesystem::path cabinetFolder, std::string theme,
                     std::int64_t largestPixels, double scale, std::function<void()> afterwards);
    // Waits for the thread; what was not taken is freed.
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;

    // Waits until the thread is done.
    void finish();

    // The picture read ahead under `name` from a file of `size` bytes, taken out, once it is
    // decoded; nothing when it is not read ahead, or the file has another size now (decode
    // it again). Raises zum::Error with the reason its decoding failed.
    std::optional<DecodedPicture> take(const std::string& name, std::uint64_t size);

  private:
    struct Read {
        std::uint64_t size = 0;
        std::optional<DecodedPicture> picture;  // none: too large to read ahead, or an error
        std::string error;
    };
    class Decoder;
    void readAll(const std::filesystem::path& cabinetFolder, const std::string& theme,
                 std::int64_t largestPixels, double scale);

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<std::string, Read> read_;  // under mutex_
    bool done_ = false;                 // under mutex_: nothing more comes into read_
    std::thread thread_;
};

}  // namespace zum
