// The SDL layer against the real library: a frame drawn with the offscreen video driver
// and the software renderer, read back pixel by pixel; pictures, text and keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <vector>

#include "AtomicFile.h"
#include "BitmapBytes.h"
#include "BitmapHeader.h"
#include "BitmapPixels.h"
#include "Error.h"
#include "FontLookupCache.h"
#include "FrontendTestSupport.h"
#include "MenuScreen.h"
#include "Messages.h"
#include "StartUp.h"
#include "fontconfig_match.h"
#include "sdl_canvas.h"
#include "sdl_decoded_picture.h"
#include "sdl_image_list.h"
#include "sdl_keys.h"
#include "sdl_picture_read_ahead.h"
#include "sdl_window.h"
#include "ttf_text.h"

namespace zum {
namespace {

// A picture of one colour with, optionally, a magenta square in its middle.
std::string bitmapBytes(int w, int h, Rgb color, int magentaSide = 0) {
    if (magentaSide <= 0) return test::bitmapBytes(w, h, color.r, color.g, color.b);
    return test::bitmapBytes(
        w, h, color.r, color.g, color.b,
        {SDL_Rect{(w - magentaSide) / 2, (h - magentaSide) / 2, magentaSide, magentaSide}});
}

class SdlLayerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlWindow::startVideo(true);
    }
    static void TearDownTestSuite() { SdlWindow::stopVideo(); }

    void open(int w, int h) {
        window = std::make_unique<SdlWindow>("test", 0, 0, w, h);
        window->show();
        images = std::make_unique<SdlImageList>(window->renderer(), window->pixelFormat(), false);
        text = std::make_unique<TtfText>(window->renderer(), "DejaVu Sans", 12, matchFontFile);
    }

    void draw(const Frame& frame, const ScreenFit& fit = {}) {
        SdlCanvas canvas(window->renderer(), *images, *text, fit);
        canvas.execute(frame);
    }

    Rgb pixel(int x, int y) {
        const SDL_Rect r{x, y, 1, 1};
        Uint32 p = 0;
        SDL_RenderReadPixels(window->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }

    static DrawCommand fill(int x1, int y1, int x2, int y2, Rgb c) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::FillRect;
        d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
        d.color = c;
        return d;
    }
    static DrawCommand picture(const std::string& name, int x, int y) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Picture;
        d.x1 = x, d.y1 = y;
        d.text = name;
        return d;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlImageList> images;
    std::unique_ptr<TtfText> text;
};

constexpr Rgb kRed{200, 0, 0}, kGreen{0, 160, 0}, kGrey{90, 90, 90};

TEST_F(SdlLayerTest, SoftwareRendererWithoutGpu) {
    open(64, 64);
    EXPECT_TRUE(window->softwareRenderer());
    EXPECT_EQ(window->rendererName(), "software");
}

TEST_F(SdlLayerTest, MagentaLeavesWhatWasDrawnBefore) {
    open(100, 100);
    images->addFromMemory("Keyed.bmp", bitmapBytes(40, 40, kGreen, 20));
    images->addFromMemory("plain.bmp", bitmapBytes(10, 10, kGrey));
    EXPECT_TRUE(images->keyed("keyed.BMP"));
    EXPECT_FALSE(images->keyed("plain.bmp"));
    draw({fill(0, 0, 100, 100, kRed), picture("KEYED.bmp", 30, 30), picture("plain.bmp", 0, 0)});
    EXPECT_EQ(pixel(50, 50), kRed);    // the magenta middle shows the red below
    EXPECT_EQ(pixel(31, 31), kGreen);  // the rest of the picture is drawn
    EXPECT_EQ(pixel(69, 69), kGreen);
    EXPECT_EQ(pixel(70, 70), kRed);  // at its own size
    EXPECT_EQ(pixel(5, 5), kGrey);
    EXPECT_EQ(pixel(29, 29), kRed);
}

TEST_F(SdlLayerTest, UndecodableBitmapIsAnErrorAndLoadsNothing) {
    open(16, 16);
    // Valid headers (RLE8 passes the header check) over data SDL cannot decode.
    std::string bytes = bitmapBytes(8, 8, kGrey);
    bytes[30] = 1;   // RLE8 ...
    bytes[28] = 24;  // ... of a 24-bit picture
    EXPECT_THROW(images->addFromMemory("bad.bmp", bytes), Error);
    EXPECT_FALSE(images->find("bad.bmp").has_value());
}

// Start-up takes from the read-ahead what it would have decoded itself, each picture as it
// comes: a picture too large to read ahead, or changed since, is left to start-up; a picture
// that did not decode brings its error along.
TEST(PictureReadAhead, HandsOverWhatStartUpWouldDecode) {
    test::TempFolder dir;
    std::string undecodable = bitmapBytes(8, 8, kGrey);
    undecodable[30] = 1;   // RLE8 ...
    undecodable[28] = 24;  // ... of a 24-bit picture: the header passes, SDL cannot decode it
    const struct {
        std::string name, bytes;
    } files[] = {{"a.bmp", bitmapBytes(16, 16, kGreen, 8)},
                 {"b-large.bmp", bitmapBytes(40, 40, kGrey)},
                 {"c-undecodable.bmp", undecodable},
                 {"d-changed.bmp", bitmapBytes(8, 8, kRed)},
                 {"e.bmp", bitmapBytes(12, 10, kRed)}};
    for (const auto& f : files) dir.write("Themes/Dark/" + f.name, f.bytes);
    std::atomic<bool> afterwards = false;
    PictureReadAhead ahead(dir.path, "Dark", 32 * 32, 1.0, [&] { afterwards = true; });

    const auto a = ahead.take("a.bmp", files[0].bytes.size());
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->surface->w, 16);
    EXPECT_TRUE(a->keyed);
    EXPECT_FALSE(ahead.take("b-large.bmp", files[1].bytes.size()).has_value());
    EXPECT_THROW(ahead.take("c-undecodable.bmp", files[2].bytes.size()), Error);
    EXPECT_FALSE(ahead.take("d-changed.bmp", files[3].bytes.size() + 2).has_value());
    // A name the read-ahead never met is waited for to the end, then left to start-up.
    EXPECT_FALSE(ahead.take("new.bmp", 100).has_value());
    const auto e = ahead.take("e.bmp", files[4].bytes.size());
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->surface->h, 10);
    EXPECT_FALSE(e->keyed);
    // Taken once: a second start-up pass decodes for itself.
    EXPECT_FALSE(ahead.take("e.bmp", files[4].bytes.size()).has_value());
    ahead.finish();
    EXPECT_TRUE(afterwards);
}

// A bitmap file as written by hand: `bits` 24 or 32 (uncompressed), rows stored top to
// bottom or bottom up; the pixel at (x, y) is `rgb(x, y)`.
template <class Rgb>
std::string handMadeBitmap(int w, int h, int bits, bool topDown, Rgb rgb) {
    const int rowBytes = (w * bits / 8 + 3) / 4 * 4;
    std::string b(54, '\0');
    const auto put = [&b](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, 54 + rowBytes * h, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, w, 4);
    put(22, topDown ? static_cast<std::uint32_t>(-h) : h, 4);
    put(26, 1, 2);
    put(28, bits, 2);
    for (int row = 0; row < h; ++row) {
        const int y = topDown ? row : h - 1 - row;
        std::string line(rowBytes, '\x5A');  // padding that is no colour
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = rgb(x, y);
            for (int i = 0; i < 3; ++i) line[x * bits / 8 + i] = static_cast<char>(c >> (8 * i));
            if (bits == 32) line[x * 4 + 3] = static_cast<char>(x * 7);  // unused byte
        }
        b += line;
    }
    return b;
}

// The common bitmaps are read straight from the file; what comes out is what SDL's own
// loader and the colour key make of the same bytes, pixel for pixel.
TEST(DecodedPicture, ReadStraightFromTheFileAsSdlReadsIt) {
    const auto pattern = [](int x, int y) -> std::uint32_t {
        if ((x + y) % 5 == 0) return 0xFF00FF;  // magenta
        if ((x * y) % 7 == 1) return 0xFE00FF;  // nearly magenta: drawn
        return static_cast<std::uint32_t>(x * 40503 + y * 9973) & 0xFFFFFF;
    };
    const struct {
        int w, h, bits;
        bool topDown;
    } cases[] = {{1, 1, 24, false},   {3, 5, 24, false}, {7, 4, 24, true},
                 {640, 3, 24, false}, {5, 6, 32, false}, {6, 2, 32, true}};
    test::TempFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + ", " +
                     std::to_string(c.bits) + " bits" + (c.topDown ? ", top down" : ""));
        const std::string bytes = handMadeBitmap(c.w, c.h, c.bits, c.topDown, pattern);
        std::string reason;
        const auto header = checkBitmap(bytes, reason);
        ASSERT_TRUE(header) << reason;
        EXPECT_TRUE(readsRowsDirectly(*header));
        dir.write("picture.bmp", bytes);
        const DecodedPicture direct = decodeBitmap(InputFile(dir.path / "picture.bmp"), *header);
        const DecodedPicture bySdl =
            decodeBitmap(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
        ASSERT_EQ(direct.surface->w, c.w);
        ASSERT_EQ(direct.surface->h, c.h);
        ASSERT_EQ(bySdl.surface->w, c.w);
        ASSERT_EQ(bySdl.surface->h, c.h);
        EXPECT_TRUE(direct.keyed);
        EXPECT_EQ(direct.keyed, bySdl.keyed);
        int differing = 0;
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                const auto at = [x, y](const DecodedPicture& p) {
                    return static_cast<const std::uint32_t*>(
                        p.surface->pixels)[y * p.surface->pitch / 4 + x];
                };
                const std::uint32_t expected =
                    pattern(x, y) == 0xFF00FF ? 0 : 0xFF000000u | pattern(x, y);
                if (at(direct) != expected || at(bySdl) != expected) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        // Read as two bands of the file's rows, the same pixels.
        std::vector<std::uint32_t> banded(static_cast<std::size_t>(c.w) * c.h, 0x12345678);
        const InputFile file(dir.path / "picture.bmp");
        const auto upper = readBitmapRows(file, *header, banded.data(), c.w * 4, 0, c.h / 2);
        const auto lower = readBitmapRows(file, *header, banded.data(), c.w * 4, c.h / 2, c.h);
        ASSERT_TRUE(upper && lower);
        EXPECT_EQ(*upper || *lower, direct.keyed);
        EXPECT_EQ(0, std::memcmp(banded.data(), direct.surface->pixels, banded.size() * 4));
    }
    // Rows cut short after the header was checked: an error, not a half picture.
    const std::string whole = handMadeBitmap(8, 8, 24, false, pattern);
    dir.write("cut.bmp", whole.substr(0, whole.size() - 10));
    std::string reason;
    const auto wholeHeader = checkBitmap(whole, reason);
    ASSERT_TRUE(wholeHeader) << reason;
    EXPECT_THROW(decodeBitmap(InputFile(dir.path / "cut.bmp"), *wholeHeader), Error);
}

// The theme folder through the real image list: SDL decodes the files opened by start-up; a file
// that is not a bitmap is named in the message and the others load.
TEST_F(SdlLayerTest, LoadMenuImagesFromATheme) {
    open(64, 64);
    test::TempFolder dir;
    dir.write("ZumTV.ini", "[ZumFE]\nTheme=Dark\n");
    dir.write("Themes/Dark/Background.BMP", bitmapBytes(64, 64, kGrey));
    dir.write("Themes/Dark/icon.bmp", bitmapBytes(16, 16, kGreen, 8));
    dir.write("Themes/Dark/broken.bmp", bitmapBytes(16, 16, kGreen).substr(0, 100));
    const std::filesystem::path before = std::filesystem::current_path();
    const std::string message = LoadMenuImages(*images, dir.path, "Dark");
    EXPECT_EQ(message, "Cannot load the picture Themes/Dark/broken.bmp: the file is truncated");
    EXPECT_EQ(std::filesystem::current_path(), before);
    ASSERT_TRUE(images->find("background.bmp").has_value());
    EXPECT_EQ(images->find("background.bmp")->width, 64);
    EXPECT_TRUE(images->keyed("ICON.bmp"));
    draw({picture("background.bmp", 0, 0), picture("icon.bmp", 10, 10)});
    EXPECT_EQ(pixel(12, 12), kGreen);
    EXPECT_EQ(pixel(18, 18), kGrey);  // the magenta middle of the icon
}

// A screen-sized picture is read straight into its texture in two bands at once: magenta in
// one band alone still makes it drawn with transparency.
TEST_F(SdlLayerTest, ScreenSizedPictureReadInTwoBands) {
    open(1280, 1024);
    test::TempFolder dir;
    dir.write("Themes/Big/background.bmp",
              test::bitmapBytes(1280, 1024, kRed.r, kRed.g, kRed.b, {SDL_Rect{0, 0, 8, 8}}));
    EXPECT_EQ(LoadMenuImages(*images, dir.path, "Big"), "");
    EXPECT_TRUE(images->keyed("background.bmp"));
    draw({fill(0, 0, 1280, 1024, kGreen), picture("background.bmp", 0, 0)});
    EXPECT_EQ(pixel(4, 4), kGreen);
    EXPECT_EQ(pixel(9, 0), kRed);
    EXPECT_EQ(pixel(640, 511), kRed);
    EXPECT_EQ(pixel(640, 512), kRed);
    EXPECT_EQ(pixel(1279, 1023), kRed);
}

// The grid figure at 640 x 480 on the real renderer: icons and highlight land where the
// logic puts them, the highlight shows around the icon, and the labels are framed boxes.
TEST_F(SdlLayerTest, MenuFrameLandsWhereTheLogicSays) {
    open(640, 480);
    images->addFromMemory("background.bmp", bitmapBytes(640, 480, kGrey));
    images->addFromMemory("activemenuitem.bmp", bitmapBytes(120, 120, kRed, 100));
    images->addFromMemory("icon.bmp", bitmapBytes(100, 100, kGreen));
    FrontendState state;
    state.layout.ScreenWidth = 640;
    state.layout.ScreenHeight = 480;
    state.layout.Columns = 4;
    state.layout.IconSize = 100;
    state.layout.HighlightSize = 120;
    state.layout.ColumnGap = 20;
    state.layout.RowGap = 10;
    state.currentMenu = "Main";
    std::string menu = "[Main]\nNumItems=6\n";
    for (int i = 1; i <= 6; ++i) menu += "item" + std::to_string(i) + "icon=icon.bmp\n";
    menu += "item1name=Games\n";
    state.menuFile = MenuFile(IniImage::parse(menu));
    state.gridCursor = 5;

    Frame frame;
    test::MessageList messages;
    ReportOnce reports(messages);
    Canvas canvas(640, 480, *text, *images, reports, frame);
    FolderListActions noList;
    drawFrame(state, canvas, "", noList);
    draw(frame);

    // Icons of items 1-4 at x = 90, 210, 330, 450, y = 240; 5 and 6 at 210 and 330, y = 350.
    const std::pair<int, int> icons[] = {{90, 240},  {210, 240}, {330, 240},
                                         {450, 240}, {210, 350}, {330, 350}};
    for (const auto& [x, y] : icons) {
        EXPECT_EQ(pixel(x + 5, y + 5), kGreen) << x << "," << y;
        EXPECT_EQ(pixel(x + 95, y + 50), kGreen) << x << "," << y;
        EXPECT_NE(pixel(x - 1, y + 5), kGreen) << x << "," << y;
    }
    // The highlight's frame at (320, 340), 10 pixels around item 6's icon.
    EXPECT_EQ(pixel(320, 340), kRed);
    EXPECT_EQ(pixel(325, 400), kRed);
    EXPECT_EQ(pixel(439, 459), kRed);
    EXPECT_EQ(pixel(440, 460), kGrey);
    EXPECT_EQ(pixel(319, 339), kGrey);
    EXPECT_EQ(pixel(205, 345), kGrey);  // no highlight around item 5

    // Item 1's label "Games": a white box with a black frame just outside it.
    const TextSize size = text->measure("Games");
    const int x = 90 - (size.width - 100) / 2, y = 315;
    EXPECT_EQ(pixel(x + size.width / 2, y - 1), kBlack);
    EXPECT_EQ(pixel(x + size.width / 2, y - 2), kBlack);
    EXPECT_EQ(pixel(x + size.width / 2, y - 3), kGreen);  // the icon under it
    EXPECT_EQ(pixel(x - 1, y + size.height / 2), kBlack);
    EXPECT_EQ(pixel(x + size.width, y + size.height / 2), kBlack);
    EXPECT_EQ(pixel(x + size.width / 2, y + size.height + 1), kBlack);
    EXPECT_EQ(pixel(x, y), kWhite);
    int ink = 0;
    for (int py = y; py < y + size.height; ++py) {
        for (int px = x; px < x + size.width; ++px) ink += pixel(px, py) != kWhite;
    }
    EXPECT_GT(ink, 20);  // the text is written in the box
    EXPECT_TRUE(messages.messages.empty());
}

// A message with a 300-character layout line, in the default theme's face and size, on a
// 320 x 240 window: the text wraps and is cut inside the window, and the whole button shows,
// its label on it.
TEST_F(SdlLayerTest, LongMessageKeepsItsButtonInsideTheSmallestWindow) {
    open(320, 240);
    TtfText font(window->renderer(), "DejaVu Sans", 18, matchFontFile);
    ASSERT_EQ(font.error(), "");
    Frame frame{fill(0, 0, 320, 240, kGrey)};
    test::MessageList messages;
    ReportOnce reports(messages);
    Canvas canvas(320, 240, font, *images, reports, frame);
    DrawMessageBox(
        canvas,
        "Invalid line in resolution.txt: " + std::string(300, '7') + " (a number is expected)",
        Rgb{0, 0, 128});
    SdlCanvas sdl(window->renderer(), *images, font, ScreenFit{});
    sdl.execute(frame);

    std::vector<Uint32> pixels(320 * 240);
    ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   pixels.data(), 320 * 4),
              0);
    const auto at = [&](int x, int y) {
        const Uint32 p = pixels[std::size_t(y) * 320 + std::size_t(x)];
        return Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                   static_cast<std::uint8_t>(p)};
    };
    // The button: the box of pure blue pixels.
    int left = 320, top = 240, right = -1, bottom = -1;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (at(x, y) != kBlue) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0) << "no button";
    // Whole, inside the panel: its black outline, then the white panel, on every side.
    EXPECT_EQ(at(left - 1, (top + bottom) / 2), kBlack);
    EXPECT_EQ(at(right + 1, (top + bottom) / 2), kBlack);
    EXPECT_EQ(at((left + right) / 2, bottom + 1), kBlack);
    EXPECT_EQ(at((left + right) / 2, bottom + 2), kWhite);
    EXPECT_EQ(at(left - 2, (top + bottom) / 2), kWhite);
    EXPECT_GE(bottom - top + 1, font.lineHeight());
    int label = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) label += at(x, y) == kWhite ? 1 : 0;
    }
    EXPECT_GT(label, 20) << "no label on the button";
    // Nothing of the box reaches the window's edges: the text was wrapped and cut within it.
    for (int y = 0; y < 240; ++y) {
        EXPECT_EQ(at(0, y), kGrey) << y;
        EXPECT_EQ(at(319, y), kGrey) << y;
    }
    for (int x = 0; x < 320; ++x) {
        EXPECT_EQ(at(x, 0), kGrey) << x;
        EXPECT_EQ(at(x, 239), kGrey) << x;
    }
}

// A 640 x 480 theme on a 1280 x 720 screen: one and a half times, 160 pixels of black bar
// at each side.
TEST_F(SdlLayerTest, ScaledFrameIsCentredBetweenBlackBarsWithSmoothPicturesAndSharpText) {
    open(1280, 720);
    const ScreenFit fit = fitToScreen(640, 480, 1280, 720);
    images->setScale(fit.scale);
    images->addFromMemory("background.bmp", bitmapBytes(640, 480, kGrey));
    images->addFromMemory("keyed.bmp", bitmapBytes(40, 40, kGreen, 20));
    text =
        std::make_unique<TtfText>(window->renderer(), "DejaVu Sans", 12, matchFontFile, fit.scale);
    // The layout keeps the theme's sizes.
    EXPECT_EQ(images->find("keyed.bmp")->width, 40);
    draw({fill(0, 0, 1280, 720, kRed), picture("background.bmp", 0, 0),
          picture("keyed.bmp", 100, 100)},
         fit);

    const std::pair<int, int> bars[] = {{0, 0}, {159, 719}, {1120, 0}, {1279, 360}};
    for (const auto& [x, y] : bars) EXPECT_EQ(pixel(x, y), kBlack) << x << "," << y;
    const std::pair<int, int> frame[] = {{160, 0}, {1119, 719}, {640, 360}};
    for (const auto& [x, y] : frame) EXPECT_EQ(pixel(x, y), kGrey) << x << "," << y;
    // The picture at (100, 100) of the theme is 60 pixels at (310, 150); its magenta middle
    // shows the background, and no pink seeps into its edges.
    EXPECT_EQ(pixel(312, 152), kGreen);
    EXPECT_EQ(pixel(367, 207), kGreen);
    EXPECT_EQ(pixel(340, 180), kGrey);
    EXPECT_EQ(pixel(371, 211), kGrey);
    int pink = 0;
    for (int y = 148; y < 212; ++y) {
        for (int x = 308; x < 372; ++x) {
            const Rgb p = pixel(x, y);
            pink += p.r > p.g + 40 && p.b > p.g + 40;
        }
    }
    EXPECT_EQ(pink, 0);

    // Text measures at the theme's size and is drawn from a font at the frame's.
    const TextSize measured = text->measure("Games");
    const TtfText::Rendered drawn = text->render("Games", kBlack);
    EXPECT_NEAR(drawn.width, measured.width * fit.scale, 3);
    EXPECT_NEAR(drawn.height, measured.height * fit.scale, 3);
}

// Pictures read ahead at the frame's scale (stretched ahead, or a screen-sized one into a
// texture made before it was decoded) draw exactly as those the image list makes itself:
// a large one with transparent pixels too, whose texture was first made opaque.
TEST_F(SdlLayerTest, PicturesReadAheadDrawAsThoseMadeHere) {
    open(1280, 960);
    test::TempFolder dir;
    dir.write("Themes/Dark/background.bmp", bitmapBytes(640, 480, kGrey));
    dir.write("Themes/Dark/overlay.bmp", bitmapBytes(600, 440, kRed, 200));
    dir.write("Themes/Dark/icon.bmp", bitmapBytes(40, 40, kGreen, 20));
    const Frame frame{fill(0, 0, 640, 480, kBlack), picture("background.bmp", 0, 0),
                      picture("overlay.bmp", 20, 20), picture("icon.bmp", 100, 100)};
    const ScreenFit fit = fitToScreen(640, 480, 1280, 960);
    const auto drawn = [&](bool readAhead) {
        images = std::make_unique<SdlImageList>(window->renderer(), window->pixelFormat(), false);
        images->setScale(fit.scale);
        PictureReadAhead ahead(dir.path, "Dark", kMaxThemePixels, fit.scale, nullptr);
        if (readAhead) images->takeFrom(&ahead);
        EXPECT_EQ(LoadMenuImages(*images, dir.path, "Dark"), "");
        images->takeFrom(nullptr);
        draw(frame, fit);
        std::vector<Uint32> pixels(1280 * 960);
        SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             1280 * 4);
        return pixels;
    };
    const std::vector<Uint32> here = drawn(false);
    const std::vector<Uint32> ahead = drawn(true);
    EXPECT_EQ(pixel(120, 120), kRed);   // the overlay, stretched
    EXPECT_EQ(pixel(640, 480), kGrey);  // the background, through the overlay's magenta
    EXPECT_EQ(pixel(30, 30), kGrey);    // the background, where the overlay is not
    EXPECT_TRUE(here == ahead);
}

TEST_F(SdlLayerTest, TextSizesMeanWhatTheyMeanOnWindows) {
    open(16, 16);
    // 12 points on a 96 DPI screen are 16 pixels: the same face at 16 "points" on SDL_ttf's
    // own 72 DPI measures the same.
    TtfText twelve(window->renderer(), "DejaVu Sans", 12, matchFontFile);
    ASSERT_EQ(twelve.error(), "");
    TTF_Font* pixels = TTF_OpenFont(twelve.fontFile().c_str(), 16);
    ASSERT_NE(pixels, nullptr);
    int w = 0, h = 0;
    TTF_SizeUTF8(pixels, "Hello, sofa", &w, &h);
    TTF_CloseFont(pixels);
    const TextSize size = twelve.measure("Hello, sofa");
    EXPECT_EQ(size.width, w);
    EXPECT_EQ(size.height, h);
    EXPECT_EQ(twelve.lineHeight(), h);
    // Sizes out of range still give a usable font.
    for (const int points : {0, -8, 100000}) {
        TtfText odd(window->renderer(), "DejaVu Sans", points, matchFontFile);
        EXPECT_EQ(odd.error(), "") << points;
        EXPECT_GT(odd.lineHeight(), 0) << points;
    }
}

TEST_F(SdlLayerTest, RenderedTextsAreCachedAndOldOnesGo) {
    open(16, 16);
    const auto a = text->render("Games", kBlack);
    EXPECT_NE(a.texture, nullptr);
    EXPECT_EQ(text->render("Games", kBlack).texture, a.texture);
    EXPECT_NE(text->render("Games", kWhite).texture, a.texture);
    EXPECT_EQ(text->render("", kBlack).texture, nullptr);
    text->endFrame();
    // A clock that changes every second: the caches stay bounded, and what a frame uses
    // stays cached.
    for (int i = 0; i < 5000; ++i) {
        const std::string clock = "12:00:" + std::to_string(i);
        text->measure(clock);
        const auto drawn = text->render(clock, kBlack);
        EXPECT_EQ(text->render(clock, kBlack).texture, drawn.texture);
        text->endFrame();
        ASSERT_LE(text->cachedTextures(), TtfText::kTextureCacheSize + 1) << i;
        ASSERT_LE(text->cachedSizes(), TtfText::kSizeCacheSize) << i;
    }
    // A very long name is drawn only as wide as a window can show.
    const auto wide = text->render(std::string(20000, 'W'), kBlack);
    ASSERT_NE(wide.texture, nullptr);
    EXPECT_LE(wide.width, TtfText::kMaxRenderWidth);
}

// With no display SDL falls back to drivers that draw where nobody sees: the front end
// refuses them unless a driver is named, as the tests here name theirs.
TEST(SdlVideo, NoDisplayIsRefusedUnlessADriverIsNamed) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    const struct {
        const char* display;
        std::string message;
    } cases[] = {
        {nullptr, "No display to show the front end on: DISPLAY is not set"},
        {":4711", "No display to show the front end on: the X display :4711 cannot be opened"},
    };
    for (const auto& c : cases) {
        if (c.display) {
            setenv("DISPLAY", c.display, 1);
        } else {
            unsetenv("DISPLAY");
        }
        try {
            SdlWindow::startVideo(true);
            ADD_FAILURE() << "started on " << SDL_GetCurrentVideoDriver();
            SdlWindow::stopVideo();
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_NO_THROW(SdlWindow::startVideo(true));
    SdlWindow::stopVideo();
}

TEST(FontconfigMatch, FamilyNameOrTheDefaultFace) {
    const std::string fallback = matchFontFile("");
    ASSERT_FALSE(fallback.empty());
    EXPECT_TRUE(std::filesystem::exists(fallback));
    EXPECT_EQ(matchFontFile("No Such Face 4711"), fallback);
    EXPECT_NE(matchFontFile("DejaVu Sans Mono").find("DejaVuSansMono"), std::string::npos);
}

// A kept lookup answers without fontconfig while what it read stands; a changed one, or a
// damaged file, brings a new lookup, which is kept in its place.
TEST(FontconfigMatch, KeptLookupAnswersUntilSomethingChanged) {
    test::TempFolder dir;
    const std::filesystem::path cache = dir.path / "cache" / "zum" / "font-lookup";
    const std::string sans = matchFontFile("DejaVu Sans");
    const std::string mono = matchFontFile("DejaVu Sans Mono");
    ASSERT_NE(sans, mono);

    EXPECT_EQ(cachedFontFile("DejaVu Sans", cache), sans);
    std::string text;
    ASSERT_TRUE(readWholeFile(cache, text));
    auto kept = parseFontLookup(text);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->file, sans);
    EXPECT_GT(kept->paths.size(), 3u);  // the configuration, the font folders, the face

    // A kept answer is taken as it stands: here one that fontconfig would not give.
    kept->file = mono;
    struct stat st {};
    ASSERT_EQ(stat(mono.c_str(), &st), 0);
    kept->paths.push_back({mono, true,
                           std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec,
                           std::int64_t{st.st_size}});
    dir.write("cache/zum/font-lookup", formatFontLookup(*kept));
    EXPECT_EQ(cachedFontFile("DejaVu Sans", cache), mono);
    EXPECT_EQ(cachedFontFile("DejaVu Serif", cache), matchFontFile("DejaVu Serif"));

    // One configuration file as it was no longer: the lookup runs again.
    kept = parseFontLookup(formatFontLookup(*kept));
    kept->family = "DejaVu Sans";
    kept->paths.front().modifiedNs += 1;
    dir.write("cache/zum/font-lookup", formatFontLookup(*kept));
    EXPECT_EQ(cachedFontFile("DejaVu Sans", cache), sans);
    ASSERT_TRUE(readWholeFile(cache, text));
    EXPECT_EQ(parseFontLookup(text)->file, sans);

    dir.write("cache/zum/font-lookup", "ZumFE font lookup 1\ngarbage");
    EXPECT_EQ(cachedFontFile("DejaVu Sans", cache), sans);
}

SDL_Keysym keysym(SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Keysym k{};
    k.scancode = scancode;
    k.sym = sym;
    return k;
}

TEST(SdlKeys, TranslateToWindowsVirtualKeys) {
    const struct {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        KeyCode key;
    } cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 'A'},
        {SDL_SCANCODE_A, SDLK_q, 'Q'},  // AZERTY: the layout names the letter
        {SDL_SCANCODE_A, 0x444, 'A'},   // a Cyrillic layout: the key's place
        {SDL_SCANCODE_M, SDLK_COMMA, vk::OemComma},
        {SDL_SCANCODE_Z, SDLK_z, 'Z'},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, '1'},  // the digit row by place
        {SDL_SCANCODE_0, SDLK_0, '0'},
        {SDL_SCANCODE_F1, SDLK_F1, 112},
        {SDL_SCANCODE_F12, SDLK_F12, 123},
        {SDL_SCANCODE_F13, SDLK_F13, 124},
        {SDL_SCANCODE_F24, SDLK_F24, 135},
        {SDL_SCANCODE_UP, SDLK_UP, 38},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
        {SDL_SCANCODE_HOME, SDLK_HOME, 36},
        {SDL_SCANCODE_END, SDLK_END, 35},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34},
        {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
        {SDL_SCANCODE_TAB, SDLK_TAB, 9},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 16},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 17},
        {SDL_SCANCODE_RALT, SDLK_RALT, 18},
        {SDL_SCANCODE_LGUI, SDLK_LGUI, 91},
        {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 20},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, 101},  // keypad 5 is 101, not 53
        {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 107},
        {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 109},
        {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 110},
        {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 144},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
        {SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
        {SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP, 175},
        {SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, 179},
        {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(virtualKeyFromSdl(keysym(c.scancode, c.sym)), c.key)
            << SDL_GetScancodeName(c.scancode) << " / " << c.sym;
    }
}

}  // namespace
}  // namespace zum
