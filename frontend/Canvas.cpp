/*
 * Turns drawing calls into DrawCommand records appended to the caller's Frame, so commands stand
 * in the order of the calls. Each call works out the area it would cover and records nothing when
 * that misses the surface; otherwise its 64-bit coordinates are narrowed to the ints of a command.
 * The brush, pen and font colours a command needs are copied in at the call, so a later change of
 * them affects only later commands.
 */
#include "Canvas.h"

#include <algorithm>

#include "Error.h"
#include "TextEncoding.h"

namespace zum {

namespace {
// Coordinates are kept within this distance of the surface: far enough out that nothing
// drawn from a clamped edge can reach the surface.
constexpr std::int64_t kMargin = 1 << 16;
}  // namespace

Canvas::Canvas(int width, int height, const TextMeasurer& text, const PictureCatalog& pictures,
               ReportOnce& missingPictures, Frame& out)
    : width_(width),
      height_(height),
      text_(text),
      pictures_(pictures),
      missingPictures_(missingPictures),
      out_(out) {}

bool Canvas::touches(std::int64_t left, std::int64_t top, std::int64_t right,
                     std::int64_t bottom) const {
    // The areas are half-open: one that ends at x = 0 or starts at width_ is outside. The last two
    // tests drop empty and inverted areas.
    return left < width_ && right > 0 && top < height_ && bottom > 0 && left < right &&
           top < bottom;
}

int Canvas::clampX(std::int64_t x) const {
    return static_cast<int>(std::clamp<std::int64_t>(x, -kMargin, width_ + kMargin));
}

int Canvas::clampY(std::int64_t y) const {
    return static_cast<int>(std::clamp<std::int64_t>(y, -kMargin, height_ + kMargin));
}

bool Canvas::draw(std::string_view name, std::int64_t x, std::int64_t y) {
    const auto size = pictures_.find(name);
    if (!size) {
        missingPictures_.report(name, formatMessage("Image '%s' not found", displayText(name)));
        return false;
    }
    // A picture off the surface still counts as found: the result is about the name, not about
    // visibility.
    if (!touches(x, y, x + size->width, y + size->height)) return true;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Picture;
    // No clamping is needed: touches has left x between -size->width and width_, and y likewise.
    c.x1 = static_cast<int>(x);
    c.y1 = static_cast<int>(y);
    c.text = std::string(name);
    out_.push_back(std::move(c));
    return true;
}

void Canvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const int w = std::max(pen.width, 0);
    const std::int64_t before = penBefore(w);
    // The pen's w pixels split into `before`, the edge's own pixel and `after`. With w = 5 and
    // before = 2, after is 2: for x2 = 100 the edge is column 99 and the pen ends at 101, so the
    // exclusive bound is 102.
    const std::int64_t after = w > 0 ? w - before - 1 : 0;
    if (!touches(x1 - before, y1 - before, x2 + after, y2 + after)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rectangle;
    c.x1 = clampX(x1);
    c.y1 = clampY(y1);
    c.x2 = clampX(x2);
    c.y2 = clampY(y2);
    c.color = brush.color;
    c.opaque = !brush.clear;
    c.penColor = pen.color;
    c.penWidth = w;
    out_.push_back(std::move(c));
}

void Canvas::fillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (!touches(x1, y1, x2, y2)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::FillRect;
    c.x1 = clampX(x1);
    c.y1 = clampY(y1);
    c.x2 = clampX(x2);
    c.y2 = clampY(y2);
    c.color = brush.color;
    out_.push_back(std::move(c));
}

void Canvas::textOut(std::int64_t x, std::int64_t y, std::string_view utf8) {
    if (utf8.empty()) return;
    const TextSize size = text_.measure(utf8);
    if (!touches(x, y, x + size.width, y + size.height)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.x1 = static_cast<int>(x);
    c.y1 = static_cast<int>(y);
    c.color = fontColor;
    c.opaque = !brush.clear;
    c.background = brush.color;
    c.text = std::string(utf8);
    out_.push_back(std::move(c));
}

}  // namespace zum
