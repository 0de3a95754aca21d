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

// Breaks a line at blanks into pieces at most `width` wide; a word wider than that stays
// whole.
void wrapLine(std::string_view line, int width, const TextMeasurer& text,
              std::vector<std::string>& out) {
    std::string piece;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t blank = std::min(line.find(' ', start), line.size());
        const std::string_view word = line.substr(start, blank - start);
        std::string longer = piece.empty() ? std::string(word) : piece + ' ' + std::string(word);
        if (!piece.empty() && text.measure(longer).width > width) {
            out.push_back(std::move(piece));
            piece = std::string(word);
        } else {
            piece = std::move(longer);
        }
        start = blank + 1;
    }
    out.push_back(std::move(piece));
}
}  // namespace

void DrawMessageBox(Canvas& canvas, std::string_view message, Rgb textColor) {
    const TextMeasurer& text = canvas.text();
    const int lineHeight = std::max(text.lineHeight(), 1);
    const int pad = std::max(lineHeight / 2, 6);

    std::vector<std::string> lines;
    const int wrapWidth = std::max(canvas.width() - 4 * pad, 4 * lineHeight);
    TextLines split(message);
    while (const auto line = split.next()) wrapLine(*line, wrapWidth, text, lines);
    int textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, text.measure(line).width);

    const int labelWidth = text.measure(kMessageButton).width;
    const int buttonWidth = std::max(labelWidth + 2 * pad, 4 * lineHeight);
    const int buttonHeight = lineHeight + pad;
    const std::int64_t width = std::max(textWidth, buttonWidth) + 2 * pad;
    const std::int64_t height =
        3 * pad + static_cast<std::int64_t>(lines.size()) * lineHeight + buttonHeight;
    // Too large for the window: its top-left part stays in sight.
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
