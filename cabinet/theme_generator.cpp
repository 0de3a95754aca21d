// Draws the default theme's pictures and saves them as Windows bitmaps, and the programs'
// desktop icons as PNG files, so that the repository holds no binary pictures.
// Usage: zum_theme_generator <theme folder>   (the folder holds the theme's layout file)
//        zum_theme_generator --icons <icon folder>   (writes <size>x<size>/apps/<name>.png)
//
// Shapes are tested at 4 x 4 points a pixel and blended over the picture. Pictures are
// drawn with magenta as their transparent colour and no blending with what lies behind:
// the outline of an icon tile is therefore hard, and no other pixel may be pure magenta.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Error.h"
#include "MenuScreen.h"
#include "StartUp.h"
#include "ThemeLayout.h"
#include "fontconfig_match.h"

namespace {

// Computes pictures in memory as floating-point colours and writes them out as 24-bit bitmaps or
// RGBA PNG files. A Shape is a yes/no test on a point; small functions build, join, cut and turn
// shapes, and Picture samples them to blend colour over its pixels or to mark pixels transparent.
// The icon functions start from tile(), which reads the global iconSide, so main sets that from
// the layout before the bitmaps are drawn. The --icons path returns before that, keeps the side of
// 160, and goes through scaledRgba and savePng instead of Picture::save.
constexpr double kPi = 3.14159265358979323846;

// Channels run from 0 to 1 and are not limited while blending; save and scaledRgba clamp them when
// they make bytes.
struct Color {
    double r = 0, g = 0, b = 0;
};

// Takes 0xRRGGBB: 0xFF8F00 gives r = 1, g = 143 / 255 = 0.56 and b = 0.
Color rgb(int hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}
// Linear blend: t = 0 gives a and t = 1 gives b. t is not clamped here, so callers keep it within
// 0 to 1.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

using Shape = std::function<bool(double x, double y)>;

// Holds a colour grid and a separate transparency mask. Drawing changes colours but leaves the
// mask alone, so a pixel once keyed stays transparent even if a glyph is later drawn over it.
// Shapes and colour callbacks get coordinates in units, while at(), pixel(), isKeyed() and blend()
// take whole pixels.
class Picture {
  public:
    // Shapes and colours by position are given in units of `unit` pixels: a glyph drawn
    // for one tile size comes out sharp at another.
    Picture(int w, int h, double unit = 1.0)
        : w_(w), h_(h), unit_(unit), pixels_(static_cast<std::size_t>(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }
    // Row-major index without a bounds check; x and y must lie inside the picture.
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * w_ + x]; }
    Color pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * w_ + x]; }
    bool isKeyed(int x, int y) const {
        return !keyed_.empty() && keyed_[static_cast<std::size_t>(y) * w_ + x];
    }
    // The mask is allocated at the first call, so a picture without transparency carries an empty
    // one. Readers must test for that before indexing, as isKeyed and save do.
    std::vector<bool>& keyed() {
        if (keyed_.empty()) keyed_.assign(pixels_.size(), false);
        return keyed_;
    }

    // Fills every pixel with a colour that depends on its position.
    void paint(const std::function<Color(double x, double y)>& color) {
        // The callback gets the pixel's centre, and its result is stored at once. A callback may
        // therefore read the old colour of the pixel being painted, which the glows in
        // background() rely on.
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) at(x, y) = color((x + 0.5) / unit_, (y + 0.5) / unit_);
        }
    }

    // How many of a pixel's 16 sample points the shape covers (4 x 4 antialiasing).
    int coverage(const Shape& shape, int x, int y) const {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
            for (int sx = 0; sx < 4; ++sx) {
                // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel. Pixel 10 is tested at 10.125,
                // 10.375, 10.625 and 10.875, then divided by unit_ to reach the shape's
                // coordinates.
                if (shape((x + (sx + 0.5) / 4) / unit_, (y + (sy + 0.5) / 4) / unit_)) ++hits;
            }
        }
        return hits;
    }

    // Blends `color` (or a colour by position) over the pixels a shape covers.
    void fill(const Shape& shape, const std::function<Color(double x, double y)>& color,
              double opacity = 1.0) {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                const int hits = coverage(shape, x, y);
                if (hits == 0) continue;
                // Coverage scales the opacity: 8 of 16 hits at opacity 0.5 blend in a quarter of
                // the colour. The colour itself is taken once, at the pixel's centre, not per
                // sample.
                const double a = opacity * hits / 16.0;
                at(x, y) = mix(at(x, y), color((x + 0.5) / unit_, (y + 0.5) / unit_), a);
            }
        }
    }
    void fill(const Shape& shape, Color color, double opacity = 1.0) {
        fill(
            shape, [color](double, double) { return color; }, opacity);
    }

    // Pixels the shape covers less than half become transparent.
    void keyOutside(const Shape& shape) {
        auto& k = keyed();
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                const int hits = coverage(shape, x, y);
                // Exactly 8 hits keeps the pixel. The mask is only ever set here, so repeated
                // calls add up and do not undo one another.
                if (hits < 8) k[static_cast<std::size_t>(y) * w_ + x] = true;
            }
        }
    }

    // Blends an ARGB surface (rendered text) over the picture at (x, y).
    void blend(SDL_Surface* s, int left, int top, Color color, double opacity = 1.0) {
        // The conversion puts alpha in the top eight bits whatever format the text came in. Only
        // that alpha is used; the colour comes from the argument. The copy is freed below and the
        // caller still owns s. If the conversion fails, the picture stays as it was.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb == nullptr) return;
        for (int y = 0; y < argb->h; ++y) {
            // The pitch counts bytes and may exceed the width times four, so the row offset is
            // added before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const int px = left + x, py = top + y;
                // Text reaching past the picture is clipped here, since at() does not check its
                // arguments.
                if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
                const double a = ((row[x] >> 24) & 0xFF) / 255.0 * opacity;
                if (a > 0) at(px, py) = mix(at(px, py), color, a);
            }
        }
        SDL_FreeSurface(argb);
    }

    bool save(const std::filesystem::path& file) const {
        // BGR24 means the bytes lie in memory as blue, green, red, which is why the writes below
        // run in that order.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 24, SDL_PIXELFORMAT_BGR24);
        if (s == nullptr) return false;
        for (int y = 0; y < h_; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
                const Color c = pixels_[i];
                auto byte = [](double v) {
                    // Clamps before scaling, so the cast cannot wrap round; 0.5 becomes 127.5 and
                    // rounds to 128.
                    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
                };
                Uint8 r = byte(c.r), g = byte(c.g), b = byte(c.b);
                // The mask wins over the stored colour. Magenta that was really drawn is moved by
                // one step of blue, so that it stays visible.
                if (!keyed_.empty() && keyed_[i]) {
                    r = 255, g = 0, b = 255;
                } else if (r == 255 && g == 0 && b == 255) {
                    b = 254;  // would read as transparent
                }
                row[3 * x] = b;
                row[3 * x + 1] = g;
                row[3 * x + 2] = r;
            }
        }
        const bool ok = SDL_SaveBMP(s, file.string().c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

  private:
    int w_, h_;
    // Pixels per design unit: a tile 200 pixels wide drawn in 160 units has 1.25.
    double unit_;
    std::vector<Color> pixels_;
    // Either empty, meaning nothing is transparent, or as long as pixels_ and indexed the same
    // way.
    std::vector<bool> keyed_;
};

// Shapes.
Shape circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}
// The width is measured inwards from r: r = 38 with width 6 covers distances 32 to 38.
Shape ring(double cx, double cy, double r, double width) {
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return d <= r && d >= r - width;
    };
}
Shape roundedBox(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Moves the point to the nearest spot of the inner box whose corners are the rounding
        // centres. Along the straight sides that spot is within the radius anyway; only near a
        // corner can the distance exceed it and cut the point off.
        const double cx = std::clamp(x, x0 + radius, x1 - radius);
        const double cy = std::clamp(y, y0 + radius, y1 - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}
Shape box(double x0, double y0, double x1, double y1) {
    // With radius 0 the nearest spot is the point itself, at distance 0, so the test passes
    // everywhere inside the limits.
    return roundedBox(x0, y0, x1, y1, 0);
}
// A line from a to b, `width` thick, with round ends.
Shape stroke(double ax, double ay, double bx, double by, double width) {
    return [=](double x, double y) {
        const double vx = bx - ax, vy = by - ay;
        const double len2 = vx * vx + vy * vy;
        // Projects the point on the line; t is its position from a (0) to b (1). Clamping t makes
        // the distance count from the nearer end, which gives the round caps. When both ends
        // coincide, t = 0 avoids a division by zero and the result is a dot.
        double t = len2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        // Compares squares, so the limit is (width / 2) squared. A stroke from x = 34 to 126 with
        // width 8 therefore reaches from 30 to 130.
        return dx * dx + dy * dy <= width * width / 4;
    };
}
// Even-odd rule: counts the edges that a ray to the right of the point crosses, and an odd count
// means inside. The last point joins the first by itself. An empty list never enters the loop and
// covers nothing.
Shape polygon(std::vector<std::pair<double, double>> points) {
    return [points](double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            // The first test lets through edges with one end above y and the other not, so
            // horizontal edges drop out before the division by yj - yi. A vertex at exactly y is
            // counted on one side only.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        return inside;
    };
}
// Part of a ring between two angles (degrees, 0 = up, clockwise).
Shape arc(double cx, double cy, double r, double width, double from, double to) {
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        if (d > r || d < r - width) return false;
        // The swapped atan2 arguments put 0 at the top and turn clockwise with y pointing down: a
        // point to the right gives 90, one to the left gives -90 and then 270.
        double a = std::atan2(x - cx, -(y - cy)) * 180 / kPi;
        if (a < 0) a += 360;
        // When from is greater than to, the arc runs across the top: 330 to 30 covers angles from
        // 330 up and angles up to 30.
        return from <= to ? (a >= from && a <= to) : (a >= from || a <= to);
    };
}
// A union: a point in either shape counts. The operands are copied into the result, so shapes can
// be nested and reassigned freely.
Shape both(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}
Shape without(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}
Shape within(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}
Shape rotated(Shape s, double cx, double cy, double degrees) {
    const double c = std::cos(degrees * kPi / 180), n = std::sin(degrees * kPi / 180);
    // Turns the sample point back instead of turning the shape. With y pointing down, positive
    // degrees turn the shape clockwise: at 90, what pointed up points right.
    return [=](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        return s(cx + dx * c + dy * n, cy - dx * n + dy * c);
    };
}

// Icon tiles: a rounded square of the layout's icon size with a vertical gradient in the
// item's colour and a soft sheen; the glyph sits in the upper three quarters, above the
// label. The glyphs are drawn for tiles of 160 x 160 and scaled to the layout's size.
constexpr double kDesignSide = 160;
// The side in pixels of the tiles that tile() makes. It must be set before drawing, because a
// Picture fixes its size and scale when it is built.
int iconSide = 160;
constexpr double kGlyphY = 62;  // the glyph's centre line
const Color kWhite = rgb(0xFFFFFF);

// Returns the finished background for a glyph. The whole square is painted, corners included, and
// the corners are keyed at the end; since the mask is separate, glyphs drawn afterwards cannot
// bring them back.
Picture tile(int colorHex) {
    Picture p(iconSide, iconSide, iconSide / kDesignSide);
    const Color base = rgb(colorHex);
    const Color top = mix(base, kWhite, 0.22);
    const Color bottom = mix(base, rgb(0x000000), 0.28);
    constexpr double side = kDesignSide;
    // The gloss below is an ellipse centred at y = -30 with a half height of 110, so its lower
    // edge reaches y = 80, the middle of the tile.
    const Shape outline = roundedBox(2, 2, side - 2, side - 2, 30);
    p.paint([&](double, double y) { return mix(top, bottom, y / side); });
    // A gloss over the upper half, and a thin bright rim.
    p.fill(within(outline, ellipse(side / 2.0, -30, 150, 110)), kWhite, 0.10);
    // The inner box is 4 units smaller on each side and its radius is also 4 less (26 against 30),
    // which keeps the rim equally wide round the corners.
    p.fill(without(outline, roundedBox(6, 6, side - 6, side - 6, 26)), mix(base, kWhite, 0.45),
           0.55);
    p.keyOutside(outline);
    return p;
}

Picture gamesIcon() {
    Picture p = tile(0x7C4DFF);
    const Color ink = kWhite, hole = rgb(0x5B34C9);
    const double cy = kGlyphY + 2;
    // Three thick strokes make the controller: the bar spans x from 28 to 132 and y from 36 to 80,
    // and the two grips slant outwards down to y = 103.
    const Shape body =
        both(stroke(50, cy - 6, 110, cy - 6, 44),
             both(stroke(50, cy - 4, 38, cy + 24, 30), stroke(110, cy - 4, 122, cy + 24, 30)));
    p.fill(body, ink);
    p.fill(both(box(42, cy - 10, 66, cy - 2), box(50, cy - 18, 58, cy + 6)), hole);  // d-pad
    // The four buttons stand in a diamond about (104, 60), each 10 or 12 units from that centre.
    p.fill(circle(104, cy - 14, 6), rgb(0xFF5252));
    p.fill(circle(116, cy - 4, 6), rgb(0x40C4FF));
    p.fill(circle(92, cy - 4, 6), rgb(0x69F0AE));
    p.fill(circle(104, cy + 6, 6), rgb(0xFFD740));
    return p;
}

Picture webIcon() {
    Picture p = tile(0x1E88E5);
    const double cx = 80, cy = kGlyphY, r = 38;
    const Shape globe = circle(cx, cy, r - 1);
    // The grid is gathered into one shape and filled once, so where lines cross, the partly
    // covered edge pixels are not blended twice.
    Shape lines = ring(cx, cy, r, 6);
    const Shape meridian = [=](double x, double y) {
        const double dx = (x - cx) / 17, dy = (y - cy) / (r - 3);
        const double d = dx * dx + dy * dy;
        // Keeps the outer part of an ellipse of half width 17. The square root of 0.62 is about
        // 0.79, so at the equator the line runs from about 13.4 to 17 units off the centre.
        return d <= 1 && d >= 0.62;
    };
    lines = both(lines, within(meridian, globe));
    lines = both(lines, within(box(cx - r, cy - 2.5, cx + r, cy + 2.5), globe));
    lines = both(lines, within(both(box(cx - r, cy - 21, cx + r, cy - 16),
                                    box(cx - r, cy + 16, cx + r, cy + 21)),
                               globe));
    lines = both(lines, within(box(cx - 2.5, cy - r, cx + 2.5, cy + r), globe));
    p.fill(lines, kWhite);
    return p;
}

Picture picturesIcon() {
    Picture p = tile(0x00A88F);
    const Shape frame = roundedBox(32, 26, 128, 100, 10);
    p.fill(frame, kWhite);
    const Shape inner = roundedBox(39, 33, 121, 93, 5);
    // The inner box runs from y = 33 to 93, so (y - 33) / 60 goes from 0 to 1 down the sky. The
    // two hills reach below and beside this box and are clipped to it.
    p.fill(inner,
           [](double, double y) { return mix(rgb(0x80DEEA), rgb(0xB2EBF2), (y - 33) / 60); });
    p.fill(circle(103, 50, 9), rgb(0xFFCA28));
    p.fill(within(polygon({{36, 94}, {66, 56}, {96, 94}}), inner), rgb(0x00796B));
    p.fill(within(polygon({{70, 94}, {96, 66}, {124, 94}}), inner), rgb(0x26A69A));
    return p;
}

Picture musicIcon() {
    Picture p = tile(0xF57C00);
    const Shape heads = both(rotated(ellipse(58, 92, 14, 10), 58, 92, -20),
                             rotated(ellipse(106, 82, 14, 10), 106, 82, -20));
    const Shape stems = both(box(67, 36, 74, 90), box(115, 26, 122, 80));
    // The beam's upper corners are the outer top corners of the stems, at (67, 36) and (122, 26),
    // so a change to a stem's height must be made here too.
    const Shape beam = polygon({{67, 36}, {122, 26}, {122, 42}, {67, 52}});
    p.fill(both(heads, both(stems, beam)), kWhite);
    return p;
}

Picture terminalIcon() {
    Picture p = tile(0x37474F);
    p.fill(roundedBox(28, 24, 132, 102, 10), rgb(0x1C262B));
    p.fill(roundedBox(28, 24, 132, 40, 10), rgb(0xECEFF1));
    p.fill(box(28, 34, 132, 40), rgb(0xECEFF1));
    p.fill(circle(40, 32, 3.5), rgb(0xFF5F57));
    p.fill(circle(51, 32, 3.5), rgb(0xFEBC2E));
    p.fill(circle(62, 32, 3.5), rgb(0x28C840));
    const Color green = rgb(0x69F0AE);
    // The two strokes share the point (60, 68), where their round ends form the tip of the prompt
    // sign.
    p.fill(both(stroke(44, 56, 60, 68, 7), stroke(60, 68, 44, 80, 7)), green);
    p.fill(stroke(68, 84, 96, 84, 7), green);
    return p;
}

// Teeth are bars 14 units wide from the centre out to `outer`, with the disc of radius `inner`
// covering their inner parts. With 8 teeth they stand 45 degrees apart.
Shape gear(double cx, double cy, double outer, double inner, int teeth, double hole) {
    Shape s = circle(cx, cy, inner);
    for (int i = 0; i < teeth; ++i) {
        s = both(s,
                 rotated(roundedBox(cx - 7, cy - outer, cx + 7, cy, 3), cx, cy, 360.0 * i / teeth));
    }
    // The hole is cut last: the teeth start at the centre and would fill it again if they were
    // added afterwards.
    return without(s, circle(cx, cy, hole));
}

Picture systemIcon() {
    Picture p = tile(0x546E7A);
    p.fill(gear(80, kGlyphY, 42, 31, 8, 13), kWhite);
    return p;
}

Picture quitIcon() {
    Picture p = tile(0x8E24AA);
    const Color ink = kWhite;
    // A door frame open on the right, and an arrow leaving through it.
    p.fill(both(box(40, 28, 48, 98), both(box(40, 28, 92, 36), box(40, 90, 92, 98))), ink);
    // Two short posts leave the right side open from y = 46 to 80. The arrow passes at y = 63, in
    // the middle of that gap.
    p.fill(both(box(84, 28, 92, 46), box(84, 80, 92, 98)), ink);
    p.fill(stroke(62, 63, 108, 63, 10), ink);
    p.fill(polygon({{102, 47}, {126, 63}, {102, 79}}), ink);
    return p;
}

Picture rebootIcon() {
    Picture p = tile(0x43A047);
    p.fill(arc(80, kGlyphY, 38, 10, 40, 330), kWhite);
    // The arrow head at the open end, pointing on round the circle.
    const double a = 40 * kPi / 180;
    // The arc's band runs from radius 28 to 38, so 33 is its middle line. At 40 degrees this puts
    // the end at about (101.2, 36.7), and the arrow head is placed relative to it.
    const double ex = 80 + 33 * std::sin(a), ey = kGlyphY - 33 * std::cos(a);
    p.fill(polygon({{ex - 16, ey - 18}, {ex + 12, ey - 4}, {ex - 12, ey + 14}}), kWhite);
    return p;
}

Picture shutdownIcon() {
    Picture p = tile(0xE53935);
    // The arc leaves 70 degrees open, evenly about the top, and the bar below is drawn through
    // that opening.
    p.fill(arc(80, kGlyphY + 4, 36, 10, 35, 325), kWhite);
    p.fill(stroke(80, kGlyphY - 40, 80, kGlyphY + 2, 11), kWhite);
    return p;
}

Picture minesIcon() {
    Picture p = tile(0x455A64);
    p.fill(circle(74, 70, 28), rgb(0x101417));
    p.fill(circle(64, 60, 8), rgb(0x5F6B72));
    p.fill(rotated(box(90, 34, 100, 48), 95, 41, 40), rgb(0x101417));
    p.fill(stroke(98, 36, 110, 26, 4), rgb(0xD7CCC8));
    // Starts as an empty function, which must not be called; the loop therefore takes the first
    // ray as it is and joins the later ones. Each ray runs through the centre, so four of them at
    // 45 degrees make a star of eight points.
    Shape spark;
    for (int i = 0; i < 4; ++i) {
        const Shape ray = stroke(114, 10, 114, 34, 4);
        spark =
            spark ? both(spark, rotated(ray, 114, 22, 45.0 * i)) : rotated(ray, 114, 22, 45.0 * i);
    }
    p.fill(spark, rgb(0xFFD740));
    return p;
}

// Two overlapping circles over a triangle. For (92, 60) and s = 14 the lobes have radius 7.7 and
// centres at x = 85 and 99, and the tip is at y = 77.5.
Shape heart(double cx, double cy, double s) {
    return both(both(circle(cx - s * 0.5, cy - s * 0.2, s * 0.55),
                     circle(cx + s * 0.5, cy - s * 0.2, s * 0.55)),
                polygon({{cx - s * 1.02, cy}, {cx + s * 1.02, cy}, {cx, cy + s * 1.25}}));
}

Picture cardsIcon() {
    Picture p = tile(0x2E7D32);
    const Shape back = rotated(roundedBox(42, 24, 98, 100, 7), 70, 62, -14);
    p.fill(back, rgb(0xE8F5E9));
    // Uses the same pivot and angle as the card beneath, which keeps the border even. The heart
    // further down likewise turns about its card's centre, (92, 64), not its own.
    p.fill(rotated(roundedBox(47, 29, 93, 95, 5), 70, 62, -14), rgb(0x1565C0));
    const Shape front = rotated(roundedBox(64, 26, 120, 102, 7), 92, 64, 10);
    p.fill(front, kWhite);
    p.fill(rotated(heart(92, 60, 14), 92, 64, 10), rgb(0xD32F2F));
    return p;
}

Picture chessIcon() {
    Picture p = tile(0x8D6E63);
    const Color ink = kWhite;
    p.fill(circle(80, 34, 13), ink);
    p.fill(roundedBox(66, 47, 94, 54, 3), ink);
    p.fill(polygon({{72, 52}, {88, 52}, {98, 90}, {62, 90}}), ink);
    // The base starts at y = 88 while the body ends at 90; the overlap hides the seam that two
    // antialiased edges would leave.
    p.fill(roundedBox(52, 88, 108, 102, 5), ink);
    return p;
}

Picture kartIcon() {
    Picture p = tile(0xD84315);
    p.fill(stroke(44, 24, 44, 104, 7), kWhite);
    const Shape flag = polygon({{46, 26}, {120, 32}, {120, 80}, {46, 74}});
    p.fill(flag, kWhite);
    const Shape dark = [](double x, double y) {
        const int cx = static_cast<int>(std::floor((x - 46) / 12.5));
        // The flag's upper edge falls 6 units over 74, and subtracting that makes the rows follow
        // the slope. For (60, 40) the column is floor(14 / 12.5) = 1 and the row floor(12.86 / 12)
        // = 1; the sum is even, so the square is dark.
        const int cy = static_cast<int>(std::floor((y - 26 - (x - 46) * 6.0 / 74) / 12));
        return ((cx + cy) & 1) == 0;
    };
    p.fill(within(flag, dark), rgb(0x212121));
    return p;
}

// The highlight: a glowing rounded frame that shows around the highlighted tile. Drawn for
// a side of 200 around a tile of 160, and scaled to the layout's size.
Picture highlight(int pixels) {
    constexpr double side = 200;
    Picture p(pixels, pixels, pixels / side);
    // Only a band 24 units wide inside this outline stays visible. Its opening is 152 units, less
    // than the tile's 160, so a centred tile overlaps the frame by 4 units on each side.
    const Shape outer = roundedBox(1, 1, side - 1, side - 1, 44);
    const double half = side / 2.0;
    p.paint([half](double x, double y) {
        // The larger of the two axis distances, 0 at the centre and 1 at the edges. The colour
        // goes from pale yellow at 0.78, 22 units inside the edge, to orange at 1, which is nearly
        // the whole visible band.
        const double d = std::max(std::abs(x - half), std::abs(y - half)) / half;
        return mix(rgb(0xFFF3B0), rgb(0xFF8F00), std::clamp((d - 0.78) / 0.22, 0.0, 1.0));
    });
    p.fill(without(outer, roundedBox(5, 5, side - 5, side - 5, 40)), rgb(0xFFB300));
    // The middle is covered by the tile; leave it transparent where the tile's corners are
    // cut, so that the frame shows as a frame.
    p.keyOutside(without(outer, roundedBox(24, 24, side - 24, side - 24, 26)));
    return p;
}

// Desktop icons: a tile like the menu's, with the glyph in the middle (an icon has no label).
Picture frontEndIcon() {
    Picture p = tile(0x3949AB);
    p.fill(roundedBox(22, 34, 138, 112, 10), kWhite);
    p.fill(roundedBox(30, 42, 130, 104, 5), rgb(0x0B1A3A));
    // The menu's grid on the screen, its first item highlighted.
    const int colors[] = {0x7C4DFF, 0x1E88E5, 0x00C8A0, 0xF57C00, 0xE53935, 0x8BC34A};
    for (int i = 0; i < 6; ++i) {
        // Three columns at x = 41, 70 and 99 and two rows at y = 50 and 76. The orange frame below
        // is fixed round the first cell with 4 units of room, so it has to move if these numbers
        // change.
        const double x = 41 + (i % 3) * 29, y = 50 + (i / 3) * 26;
        p.fill(roundedBox(x, y, x + 20, y + 18, 3), rgb(colors[i]));
    }
    p.fill(without(roundedBox(37, 46, 65, 72, 5), box(41, 50, 61, 68)), rgb(0xFFB300));
    p.fill(polygon({{68, 112}, {92, 112}, {98, 124}, {62, 124}}), kWhite);
    p.fill(roundedBox(50, 122, 110, 129, 3), kWhite);
    return p;
}

Picture configIcon() {
    Picture p = tile(0x00897B);
    const double knobs[] = {62, 106, 80};
    for (int i = 0; i < 3; ++i) {
        // The tracks lie at y = 46, 80 and 114, centred on the tile's middle, and the knob is
        // drawn over its track.
        const double y = 46 + i * 34;
        p.fill(stroke(34, y, 126, y, 8), kWhite, 0.55);
        p.fill(circle(knobs[i], y, 13), kWhite);
        p.fill(circle(knobs[i], y, 5), rgb(0x00695C));
    }
    return p;
}

// The picture scaled to size x size by area averaging, as RGBA bytes: keyed pixels count as
// transparent, so the tile's rounded corners get soft edges.
std::vector<std::uint8_t> scaledRgba(const Picture& p, int size) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4);
    // Source pixels per target pixel: 160 down to 48 gives 3.33, so target pixel 0 takes source
    // pixels 0, 1 and 2 in full and a third of pixel 3.
    const double kx = static_cast<double>(p.width()) / size;
    const double ky = static_cast<double>(p.height()) / size;
    auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            const double x0 = tx * kx, x1 = (tx + 1) * kx, y0 = ty * ky, y1 = (ty + 1) * ky;
            double area = 0, alpha = 0, r = 0, g = 0, b = 0;
            for (int sy = static_cast<int>(y0); sy < y1 && sy < p.height(); ++sy) {
                // The height of the source row that falls inside the target pixel; the width is
                // found the same way and multiplied in.
                const double wy = std::min(y1, sy + 1.0) - std::max(y0, static_cast<double>(sy));
                for (int sx = static_cast<int>(x0); sx < x1 && sx < p.width(); ++sx) {
                    const double w =
                        wy * (std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx)));
                    area += w;
                    // A keyed pixel adds to the area but not to the alpha or the colour, so its
                    // stored colour cannot bleed into the edge.
                    if (p.isKeyed(sx, sy)) continue;
                    const Color c = p.pixel(sx, sy);
                    alpha += w;
                    r += c.r * w, g += c.g * w, b += c.b * w;
                }
            }
            std::uint8_t* px = &out[(static_cast<std::size_t>(ty) * size + tx) * 4];
            // Divides by the covered area, not the full one, because PNG stores colour that is not
            // multiplied by alpha. A target pixel with no coverage keeps its zero bytes.
            if (alpha > 0)
                px[0] = byte(r / alpha), px[1] = byte(g / alpha), px[2] = byte(b / alpha);
            px[3] = byte(area > 0 ? alpha / area : 0);
        }
    }
    return out;
}

// The standard CRC-32 that PNG asks for, taken from index `from` to the end of the data. The table
// is built once, at the first call.
std::uint32_t crc32(const std::vector<std::uint8_t>& data, std::size_t from) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < data.size(); ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// An RGBA PNG whose image data is a zlib stream of stored (uncompressed) blocks: a few
// hundred kilobytes at most, and no compression library needed.
bool savePng(const std::filesystem::path& file, int size, const std::vector<std::uint8_t>& rgba) {
    // The image data before packing: one filter byte and then the RGBA bytes of each row. rgba
    // must hold size x size x 4 bytes.
    std::vector<std::uint8_t> raw;
    const std::size_t row = static_cast<std::size_t>(size) * 4;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), rgba.begin() + y * row, rgba.begin() + (y + 1) * row);
    }
    // The two-byte zlib header: deflate with a 32 KB window. Read as one big-endian number it is
    // 30721, a multiple of 31 as the format demands.
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    for (std::size_t pos = 0;;) {
        // A stored block's length has 16 bits, hence the limit. At size 128 the data is 128 x 513
        // = 65664 bytes and splits into blocks of 65535 and 129.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        // Bit 0 marks the final block and the type bits stay 0 for stored data. The length and its
        // complement follow, low byte first: 129 is written as 81 00 7E FF in hexadecimal.
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(n & 0xFF), zlib.push_back(n >> 8);
        zlib.push_back(~n & 0xFF), zlib.push_back((~n >> 8) & 0xFF);
        zlib.insert(zlib.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
        if (last) break;
    }
    std::uint32_t a = 1, b = 0;
    // Adler-32 over the unpacked data, not the block headers. b must add the a just updated, so
    // the order of the two assignments matters.
    for (const std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    putBigEndian(zlib, (b << 16) | a);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        putBigEndian(png, static_cast<std::uint32_t>(data.size()));
        // Taken after the length is written, because a chunk's CRC covers its type and data but
        // not its length. The CRC runs to the end of png, so it has to be computed before anything
        // else is appended.
        const std::size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        putBigEndian(png, crc32(png, start));
    };
    std::vector<std::uint8_t> header;
    putBigEndian(header, size);
    putBigEndian(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk("IHDR", header);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // reports those errors as well.
    return static_cast<bool>(out.flush());
}

// Draws each icon once and scales that picture to the four sizes. A failed file is reported and
// the rest are still written; the result is the program's exit status.
int drawIcons(const std::filesystem::path& folder) {
    const std::vector<std::pair<const char*, std::function<Picture()>>> icons = {
        {"zumfe", frontEndIcon},
        {"zumconf", configIcon},
    };
    int failures = 0;
    for (const auto& [name, draw] : icons) {
        const Picture icon = draw();
        for (const int size : {32, 48, 64, 128}) {
            const auto dir = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            std::error_code ec;
            // With ec the call does not throw; a folder that could not be made shows up as a
            // failed savePng below.
            std::filesystem::create_directories(dir, ec);
            const auto file = dir / (std::string(name) + ".png");
            if (!savePng(file, size, scaledRgba(icon, size))) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

// Returns null when no file matches or the font cannot be opened; otherwise the caller closes it.
// SDL_ttf must be initialised first. At 96 dots an inch, 40 points are about 53 pixels.
TTF_Font* openFont(const char* family, int points) {
    const std::string file = zum::matchFontFile(family);
    return file.empty() ? nullptr : TTF_OpenFontDPI(file.c_str(), points, 96, 96);
}

Picture background(int w, int h) {
    // The unit stays 1, so all coordinates here are pixels and sizes are scaled by hand. At a
    // height of 1080, k is 1.5.
    Picture p(w, h);
    // The header is drawn for a height of 720 and scaled with the picture.
    const double k = h / 720.0;
    const Color top = rgb(0x0B1A3A), middle = rgb(0x142A5C), bottom = rgb(0x1A0F3D);
    p.paint([&](double, double y) {
        // The middle colour sits at 0.55 of the height; t = 0.775 is halfway from there to the
        // bottom colour.
        const double t = y / h;
        return t < 0.55 ? mix(top, middle, t / 0.55) : mix(middle, bottom, (t - 0.55) / 0.45);
    });
    // Soft lights: a wide glow behind the icon grid, two coloured ones in the corners.
    auto glow = [&](double cx, double cy, double rx, double ry, Color c, double strength) {
        p.paint([&](double x, double y) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            // Falls off smoothly without an edge: at the ellipse given by rx and ry, exp(-2.2)
            // leaves about 0.11 of the strength.
            const double f = std::exp(-(dx * dx + dy * dy) * 2.2) * strength;
            // Turns the pixel centre back into its index, 10.5 to 10, which holds only while the
            // picture's unit is 1. The colour read is the one from before this glow, so the glows
            // build up on each other.
            Color& here = p.at(static_cast<int>(x), static_cast<int>(y));
            return mix(here, c, f);
        });
    };
    glow(w * 0.5, h * 0.62, w * 0.55, h * 0.45, rgb(0x2F6BFF), 0.35);
    glow(w * 0.08, h * 0.05, w * 0.35, h * 0.45, rgb(0x00E5FF), 0.22);
    glow(w * 0.95, h * 1.0, w * 0.40, h * 0.45, rgb(0xD500F9), 0.25);
    // A faint floor line under the grid.
    p.fill(box(w * 0.12, h * 0.925, w * 0.88, h * 0.925 + 2 * k), rgb(0x7FA6FF), 0.25);
    // Fine diagonal lines over the top band.
    p.fill([&](double x, double y) { return y < h * 0.16 && std::fmod(x + y, 28.0 * k) < 1.2 * k; },
           kWhite, 0.035);

    const auto at = [k](double v) { return static_cast<int>(std::lround(v * k)); };
    // Without the font the title is left out and the picture is still produced; the hint below is
    // handled alike.
    if (TTF_Font* title = openFont("DejaVu Sans", at(40))) {
        TTF_SetFontStyle(title, TTF_STYLE_BOLD);
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(title, "ZumTV", white)) {
            // The shadow goes first, 2 scaled pixels to the right and down, so that the title
            // covers most of it. Both use the same surface, since blend takes only its alpha.
            p.blend(s, at(64), at(22), rgb(0x000000), 0.45);  // a soft shadow
            p.blend(s, at(62), at(20), kWhite);
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(title);
    }
    // The hint names the actions, not keys: keys and pad buttons are the owner's choice.
    if (TTF_Font* hint = openFont("DejaVu Sans", at(14))) {
        const SDL_Color white{255, 255, 255, 255};
        const char* text = "Move: the direction controls      Open: Select      Back: Cancel";
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(hint, text, white)) {
            p.blend(s, at(66), at(90), rgb(0xB8C8F0), 0.85);
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(hint);
    }
    p.fill(box(at(64), at(82), at(64 + 520), at(82) + 2 * k), rgb(0x7FA6FF), 0.5);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    // Returns before the layout is read or SDL_ttf is started; the desktop icons need neither.
    if (argc == 3 && std::string(argv[1]) == "--icons") return drawIcons(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <theme folder> | --icons <icon folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // The window, icon and highlight sizes are the layout file's.
    zum::ThemeLayout layout;
    try {
        std::ifstream in(folder / zum::kLayoutFile, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // Reading through the iterators does not change the stream's state, so this catches a file
        // that did not open. An empty file that opens goes on to readLayoutFile.
        if (!in) throw zum::Error("cannot read " + (folder / zum::kLayoutFile).string());
        zum::readLayoutFile(text, zum::kLayoutFile, layout);
    } catch (const zum::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    iconSide = layout.IconSize;
    // Needed before background() opens its fonts.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    // Holds functions, not pictures, so each picture is drawn in the loop below and released once
    // it is saved. The two lambdas refer to layout, which lives until main ends.
    const std::vector<std::pair<std::string, std::function<Picture()>>> pictures = {
        {std::string(zum::kBackgroundPicture),
         [&] { return background(layout.ScreenWidth, layout.ScreenHeight); }},
        {std::string(zum::kHighlightPicture), [&] { return highlight(layout.HighlightSize); }},
        {"games.bmp", gamesIcon},
        {"web.bmp", webIcon},
        {"pictures.bmp", picturesIcon},
        {"music.bmp", musicIcon},
        {"terminal.bmp", terminalIcon},
        {"system.bmp", systemIcon},
        {"quit.bmp", quitIcon},
        {"reboot.bmp", rebootIcon},
        {"shutdown.bmp", shutdownIcon},
        {"mines.bmp", minesIcon},
        {"cards.bmp", cardsIcon},
        {"chess.bmp", chessIcon},
        {"kart.bmp", kartIcon},
    };
    int failures = 0;
    for (const auto& [name, draw] : pictures) {
        if (!draw().save(folder / name)) {
            std::fprintf(stderr, "cannot write %s: %s\n", (folder / name).c_str(), SDL_GetError());
            // Carries on with the other pictures, so one run reports each file that failed; the
            // exit status is then 1.
            ++failures;
        }
    }
    TTF_Quit();
    return failures == 0 ? 0 : 1;
}
