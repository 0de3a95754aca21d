#pragma once
// The lines of a text file as every reader of the suite splits them: CR, LF and CRLF each
// end a line; a last line without an ending still counts.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zum {

class TextLines {
  public:
    explicit TextLines(std::string_view text) : text_(text) {}

    // The next line without its ending, or nothing after the last one.
    std::optional<std::string_view> next() {
        const std::size_t size = text_.size();
        if (pos_ >= size) return std::nullopt;
        std::size_t end = pos_;
        while (end < size && text_[end] != '\r' && text_[end] != '\n') ++end;
        const std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (end < size && text_[end] == '\r' && pos_ < size && text_[pos_] == '\n') ++pos_;
        return line;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace zum
