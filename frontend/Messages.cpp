#include "Messages.h"

#include <algorithm>

#include "Canvas.h"
#include "TextLines.h"

namespace zum {

void ReportOnce::report(std::string_view subject, const std::string& text) {
    if (muted_) return;
    if (!reported_.emplace(subject).second) return;
    sink_.showMessage(text);
}

void MessageQueue::showMessage(const std::string& text) {
    moment_.push_back(text);
}

void MessageQueue::endMoment() {
    if (moment_.empty()) return;
    std::string message = momentMessage(moment_);
    moment_.clear();
    // An error that comes with every frame must not pile up behind the box that shows it.
    if (std::find(waiting_.begin(), waiting_.end(), message) == waiting_.end()) {
        waiting_.push_back(std::move(message));
    }
}

bool MessageQueue::keyDown(KeyCode key, const FrontendKeys& keys) {
    if (waiting_.empty()) return false;
    const bool answers = key != vk::NoKey && (key == keys.select || key == keys.cancel ||
                                              key == vk::Return || key == vk::Escape);
    if (answers) waiting_.pop_front();
    return true;
}

std::string momentMessage(const std::vector<std::string>& texts) {
    std::unordered_set<std::string_view> seen;
    std::string message;
    std::size_t listed = 0, more = 0;
    for (const std::string& text : texts) {
        if (!seen.insert(text).second) continue;
        if (listed == MessageQueue::kTextsListed) {
            ++more;
            continue;
        }
        if (listed++ > 0) message += '\n';
        message += text;
    }
    if (more > 0) message += "\n(and " + std::to_string(more) + " more)";
    return message;
}

namespace {
constexpr int kPanelPen = 5;

int widthOf(std::string_view utf8, const TextMeasurer& text) {
    return text.measure(utf8).width;
}

// Where the UTF-8 character that starts at `i` ends.
std::size_t characterEnd(std::string_view utf8, std::size_t i) {
    ++i;
    while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The byte length of the longest start of `utf8` that ends at a character and is at most
// `width` wide; one character at least, so that breaking always goes on.
std::size_t fittingStart(std::string_view utf8, int width, const TextMeasurer& text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < utf8.size(); i = characterEnd(utf8, i)) {
        ends.push_back(characterEnd(utf8, i));
    }
    if (ends.empty()) return 0;
    // Widths grow with the length: the last end that fits, by halving.
    std::size_t fits = 0, tooWide = ends.size();
    while (tooWide - fits > 1) {
        const std::size_t mid = (fits + tooWide) / 2;
        if (widthOf(utf8.substr(0, ends[mid]), text) <= width) {
            fits = mid;
        } else {
            tooWide = mid;
        }
    }
    return ends[fits];
}

// Breaks lines into pieces at most `width` wide, keeping no more than `limit` pieces: what
// lies beyond them is not measured at all.
class LineBreaker {
  public:
    LineBreaker(int width, std::size_t limit, const TextMeasurer& text)
        : width_(width), limit_(limit), text_(text) {}

    bool full() const { return lines_.size() >= limit_; }
    std::vector<std::string>& lines() { return lines_; }

    void add(std::string_view line) {
        std::string piece;
        std::size_t start = 0;
        while (start <= line.size() && !full()) {
            const std::size_t blank = std::min(line.find(' ', start), line.size());
            const std::string_view word = line.substr(start, blank - start);
            std::string longer =
                piece.empty() ? std::string(word) : piece + ' ' + std::string(word);
            if (!piece.empty() && widthOf(longer, text_) > width_) {
                push(std::move(piece));
                piece = std::string(word);
            } else {
                piece = std::move(longer);
            }
            // Only a word can make a piece too wide: it is broken where it reaches the width,
            // down to a single character.
            while (!full() && characterEnd(piece, 0) < piece.size() &&
                   widthOf(piece, text_) > width_) {
                const std::size_t cut = fittingStart(piece, width_, text_);
                push(piece.substr(0, cut));
                piece.erase(0, cut);
            }
            start = blank + 1;
        }
        push(std::move(piece));
    }

  private:
    void push(std::string piece) {
        if (!full()) lines_.push_back(std::move(piece));
    }

    int width_;
    std::size_t limit_;
    const TextMeasurer& text_;
    std::vector<std::string> lines_;
};
}  // namespace

std::vector<std::string> wrapMessage(std::string_view message, int width, int maxLines,
                                     const TextMeasurer& text) {
    const auto shown = static_cast<std::size_t>(std::max(maxLines, 1));
    // One line more than is shown tells whether the message goes on.
    LineBreaker breaker(width, shown + 1, text);
    TextLines split(message);
    while (!breaker.full()) {
        const auto line = split.next();
        if (!line) break;
        breaker.add(*line);
    }
    std::vector<std::string>& lines = breaker.lines();
    if (lines.empty()) lines.emplace_back();
    if (lines.size() > shown) {
        lines.resize(shown);
        std::string& last = lines.back();
        // Characters go from its end until the mark fits after it.
        while (!last.empty() && widthOf(last + std::string(kMessageCut), text) > width) {
            std::size_t start = last.size() - 1;
            while (start > 0 && (static_cast<unsigned char>(last[start]) & 0xC0) == 0x80) --start;
            last.erase(start);
        }
        last += kMessageCut;
    }
    return std::move(lines);
}

void DrawMessageBox(Canvas& canvas, std::string_view message, Rgb textColor) {
    const TextMeasurer& text = canvas.text();
    const int lineHeight = std::max(text.lineHeight(), 1);
    const int pad = std::max(lineHeight / 2, 6);

    // The panel keeps a margin of `pad` inside the canvas on every side, its text a margin
    // of `pad` inside the panel; the button stands under the text.
    const int wrapWidth = std::max(canvas.width() - 4 * pad, 1);
    const int buttonHeight = lineHeight + pad;
    const int maxLines = (canvas.height() - 5 * pad - buttonHeight) / lineHeight;
    const std::vector<std::string> lines = wrapMessage(message, wrapWidth, maxLines, text);
    int textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, widthOf(line, text));

    const int labelWidth = text.measure(kMessageButton).width;
    const int buttonWidth =
        std::min(std::max(labelWidth + 2 * pad, 4 * lineHeight), std::max(wrapWidth, labelWidth));
    const std::int64_t width = std::max(textWidth, buttonWidth) + 2 * pad;
    const std::int64_t height =
        3 * pad + static_cast<std::int64_t>(lines.size()) * lineHeight + buttonHeight;
    // Larger than the window only with a font too large for it: its top-left part stays.
    const std::int64_t x = std::max<std::int64_t>((canvas.width() - width) / 2, 0);
    const std::int64_t y = std::max<std::int64_t>((canvas.height() - height) / 2, 0);

    canvas.brush = {kWhite, false};
    canvas.pen = {kBlack, kPanelPen};
    canvas.rectangle(x, y, x + width, y + height);
    canvas.brush.clear = true;
    canvas.fontColor = textColor;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        canvas.textOut(x + pad, y + pad + static_cast<std::int64_t>(i) * lineHeight, lines[i]);
    }

    // The one button, highlighted as the folder list highlights its line: select answers it.
    const std::int64_t bx = x + (width - buttonWidth) / 2;
    const std::int64_t by = y + height - pad - buttonHeight;
    canvas.brush = {kBlue, false};
    canvas.pen = {kBlack, 1};
    canvas.rectangle(bx, by, bx + buttonWidth, by + buttonHeight);
    canvas.brush.clear = true;
    canvas.fontColor = kWhite;
    canvas.textOut(bx + (buttonWidth - labelWidth) / 2, by + (buttonHeight - lineHeight) / 2,
                   kMessageButton);
}

}  // namespace zum
