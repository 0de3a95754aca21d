#pragma once
// The canvas the frame is drawn on, as the drawing code sees it: a brush, a pen, a font
// colour, text measurement in the theme font, pictures from the image list. It records
// what is drawn as a Frame instead of touching pixels; the canvas layer executes the frame.
#include <cstdint>
#include <optional>
#include <string_view>

#include "Frame.h"
#include "Messages.h"

namespace zum {

struct TextSize {
    int width = 0;
    int height = 0;
};

// Text measurement in the theme font (face, size).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual TextSize measure(std::string_view utf8) const = 0;
    // The height of a line of text; every measured text is this high.
    virtual int lineHeight() const = 0;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The image list as the drawing code sees it: which pictures it holds, and their sizes.
class PictureCatalog {
  public:
    virtual ~PictureCatalog() = default;
    // The picture of that name, matched without regard to case; nothing when it is absent.
    virtual std::optional<PictureSize> find(std::string_view name) const = 0;
    // The greatest width and the greatest height of the pictures held.
    virtual PictureSize largest() const = 0;
};

class Canvas {
  public:
    struct Brush {
        Rgb color = kWhite;
        bool clear = false;
    };
    struct Pen {
        Rgb color = kBlack;
        int width = 1;
    };

    // `missingPictures` hears of every picture that is drawn but not held.
    Canvas(int width, int height, const TextMeasurer& text, const PictureCatalog& pictures,
           ReportOnce& missingPictures, Frame& out);

    Brush brush;
    Pen pen;
    Rgb fontColor = kBlack;

    int width() const { return width_; }
    int height() const { return height_; }
    const TextMeasurer& text() const { return text_; }
    const PictureCatalog& pictures() const { return pictures_; }

    TextSize textExtent(std::string_view utf8) const { return text_.measure(utf8); }

    // Draws a picture at its own size with its top-left corner at (x, y). A name that
    // is not in the image list is reported once ("Image '%s' not found") and draws
    // nothing; the result says whether the picture was found.
    bool draw(std::string_view name, std::int64_t x, std::int64_t y);
    // Fills (x1, y1)-(x2, y2) with the brush, then outlines it with the pen centred on
    // its edges (the right and bottom edges are x2 - 1 and y2 - 1).
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Fills (x1, y1)-(x2, y2) with the brush, right and bottom edges excluded.
    void fillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Writes a text with its top-left corner at (x, y) in the font colour, on the brush
    // colour when the brush is solid.
    void textOut(std::int64_t x, std::int64_t y, std::string_view utf8);

  private:
    // Whether [left, right) x [top, bottom) touches the surface.
    bool touches(std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom) const;
    int clampX(std::int64_t x) const;
    int clampY(std::int64_t y) const;

    int width_;
    int height_;
    const TextMeasurer& text_;
    const PictureCatalog& pictures_;
    ReportOnce& missingPictures_;
    Frame& out_;
};

}  // namespace zum
