// The layout file, colour identifiers and bitmap headers.
#include <gtest/gtest.h>

#include "BitmapFile.h"
#include "BitmapHeader.h"
#include "ColorIdentifiers.h"
#include "Error.h"
#include "ThemeLayout.h"

namespace zum {
namespace {

// Checks three parts of theme loading against small inputs: the layout reader, the colour name
// lookup and the bitmap header check. The layout tests pass text to readLayoutFile, which fills a
// ThemeLayout, returns the colour line and throws an Error for a bad line; layoutError turns that
// throw into a string that a table can hold. The bitmap test feeds built byte strings to
// checkBitmap and compares the reason it writes. The tests share constants and helpers but no
// changing state, so they can run in any order.
constexpr const char* kLabel = "Themes/Dark/resolution.txt";

// An empty result means that nothing was thrown. The layout belongs to the caller, so fields
// filled before the throw can still be looked at afterwards.
std::string layoutError(const std::string& text, ThemeLayout& layout) {
    try {
        readLayoutFile(text, kLabel, layout);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

TEST(LayoutFile, ReadsTheTenLines) {
    ThemeLayout l;
    // The numbers come in several notations: "$A0" is 10 * 16 = 160, "0x30" is 3 * 16 = 48, and "
    // 40" has leading blanks. Line ends are CR LF, and an eleventh line is tolerated.
    const std::string color = readLayoutFile(
        "1280\r\n720\r\nDejaVu Sans \r\n18\r\nclNavy\r\n200\r\n$A0\r\n0x30\r\n"
        "  40\r\n5\r\nignored\r\n",
        kLabel, l);
    EXPECT_EQ(l.ScreenWidth, 1280);
    EXPECT_EQ(l.ScreenHeight, 720);
    EXPECT_EQ(l.FontName, "DejaVu Sans ");  // each line is taken whole
    EXPECT_EQ(l.FontSize, 18);
    // The fifth line comes back as text through the return value, not as a colour in the layout.
    EXPECT_EQ(color, "clNavy");
    EXPECT_EQ(l.HighlightSize, 200);
    EXPECT_EQ(l.IconSize, 160);
    EXPECT_EQ(l.ColumnGap, 48);
    EXPECT_EQ(l.RowGap, 40);
    EXPECT_EQ(l.Columns, 5);
}

TEST(LayoutFile, BadLinesStopWithTheirMessage) {
    // A line that is no number is reported by its text alone; a number out of range also gets the
    // label and line number, so those messages repeat kLabel literally. Reading stops at the first
    // bad line, which is why some texts are cut short.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        // Nine lines: the tenth reads as empty text.
        {"640\n480\nArial\n12\nclWhite\n120\n100\n20\n10\n", "'' is not a valid integer value"},
        // A blank after the digits.
        {"640 \n480\n", "'640 ' is not a valid integer value"},
        {"640\n480\nArial\ntwelve\n", "'twelve' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"640\n480\nArial\n12\nclWhite\n120\n100\n20\n10\n0\n",
         "Themes/Dark/resolution.txt, line 10: Columns must be at least 1 (the line says '0')"},
        {"640\n480\nArial\n12\nclWhite\n120\n100\n20\n10\n-3\n",
         "Themes/Dark/resolution.txt, line 10: Columns must be at least 1 (the line says '-3')"},
        {"0\n480\n",
         "Themes/Dark/resolution.txt, line 1: the window width must be between 1 and 16384 "
         "(the line says '0')"},
        {"640\n100000\n",
         "Themes/Dark/resolution.txt, line 2: the window height must be between 1 and 16384 "
         "(the line says '100000')"},
    };
    for (const auto& c : cases) {
        // A fresh layout for each row keeps values of an earlier row out of the next one.
        ThemeLayout l;
        EXPECT_EQ(layoutError(c.text, l), c.message) << c.text;
    }
}

TEST(LayoutFile, LinesBeforeTheBadOneCount) {
    ThemeLayout l;
    layoutError("800\n600\nArial\n12\nclWhite\n120\n100x\n", l);
    EXPECT_EQ(l.ScreenWidth, 800);
    EXPECT_EQ(l.ScreenHeight, 600);
    EXPECT_EQ(l.HighlightSize, 120);
    EXPECT_EQ(l.IconSize, 0);
    EXPECT_EQ(l.Columns, 0);
}

TEST(ColorIdentifiers, NamesWithoutRegardToCase) {
    const struct {
        const char* name;
        // An unknown name gives nullopt, which differs from black: clNone is a known name with the
        // value 0, 0, 0.
        std::optional<Rgb> color;
    } cases[] = {
        {"clWhite", Rgb{255, 255, 255}},
        {"clwhite", Rgb{255, 255, 255}},
        {"CLWHITE", Rgb{255, 255, 255}},
        {"white", std::nullopt},
        {"clWhite ", std::nullopt},
        {"clMoneyGreen", Rgb{192, 220, 192}},
        {"clMedGray", Rgb{160, 160, 164}},
        {"clCream", Rgb{255, 251, 240}},
        {"clBtnFace", Rgb{212, 208, 200}},
        {"clinfobk", Rgb{255, 255, 225}},
        {"clHighlight", Rgb{10, 36, 106}},
        {"cl3DDkShadow", Rgb{64, 64, 64}},
        {"clNone", Rgb{0, 0, 0}},
        {"clDefault", Rgb{0, 0, 0}},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(colorFromIdentifier(c.name), c.color) << c.name;
}

// An RLE8 picture of the given run-length data.
std::string rle8(std::int32_t width, std::int32_t height,
                 std::initializer_list<unsigned char> data) {
    // The helper is asked for no pixel bytes, so the run-length data appended here is all that
    // follows the headers.
    std::string b = test::bitmapFile(width, height, 8, 0, 1);
    for (unsigned char c : data) b += static_cast<char>(c);
    return b;
}

TEST(BitmapHeader, RefusesWhatCannotBeLoadedSafely) {
    // Rows are padded to four bytes: 4 pixels of 24 bits take 12, 3 pixels of 8 bits take 4. Eight
    // run-length bytes paint at most 4 * 255 = 1020 pixels, so 255 x 4 just fits and 256 x 4 =
    // 1024 does not. 16384 x 2048 is exactly 33554432 pixels, so that row passes the size limit
    // and fails on its data.
    const struct {
        std::string bytes;
        const char* reason;  // nullptr: accepted
    } cases[] = {
        {test::bitmapFile(4, 2, 24, 2 * 12), nullptr},
        {test::bitmapFile(4, -2, 24, 2 * 12), nullptr},  // rows stored top down
        {test::bitmapFile(3, 3, 8, 3 * 4), nullptr},
        // Run-length pictures: every two bytes of data paint at most 255 pixels, in RLE8 and
        // in RLE4 alike; a real picture takes at least that many bytes.
        {test::bitmapFile(255, 4, 8, 8, 1), nullptr},
        {test::bitmapFile(255, 4, 4, 8, 2), nullptr},
        {rle8(510, 2, {255, 9, 255, 9, 0, 0, 255, 9, 255, 9, 0, 1}), nullptr},
        {test::bitmapFile(255, 4, 8, 7, 1),
         "it declares 255 x 4 pixels, more than its 7 bytes of run-length data can paint"},
        {test::bitmapFile(256, 4, 4, 8, 2),
         "it declares 256 x 4 pixels, more than its 8 bytes of run-length data can paint"},
        {test::bitmapFile(16384, 2048, 8, 1080 - 54, 1),
         "it declares 16384 x 2048 pixels, more than its 1026 bytes of run-length data can "
         "paint"},
        {"", "the file is empty"},
        {"GIF89a", "it is not a Windows bitmap file"},
        {test::bitmapFile(4, 2, 24, 2 * 12 - 1), "the file is truncated"},
        {test::bitmapFile(4, 2, 24, 0).substr(0, 30), "the file is truncated"},
        {test::bitmapFile(20000, 20000, 24, 16),
         "it declares 20000 x 20000 pixels; a theme picture may have at most 16384 on a side "
         "and 33554432 in all"},
        {test::bitmapFile(16384, 4096, 32, 16),
         "it declares 16384 x 4096 pixels; a theme picture may have at most 16384 on a side "
         "and 33554432 in all"},
        {test::bitmapFile(0, 5, 24, 16), "it declares no pixels"},
        {test::bitmapFile(4, 2, 7, 64), "it declares 7 bits per pixel"},
        {test::bitmapFile(4, 2, 24, 64, 4), "its compression is not supported"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a reason left by an earlier row cannot satisfy a later one.
        std::string reason;
        const auto header = checkBitmap(c.bytes, reason);
        // The null case must branch off first, because comparing a std::string with a null char
        // pointer is undefined.
        if (c.reason == nullptr) {
            EXPECT_TRUE(header.has_value()) << reason;
        } else {
            EXPECT_FALSE(header.has_value());
            EXPECT_EQ(reason, c.reason);
        }
    }
}

}  // namespace
}  // namespace zum
