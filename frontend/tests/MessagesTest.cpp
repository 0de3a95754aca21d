// The front end's messages: what one moment brings up is one message, the keys that answer
// it, and the box drawn over the frame.
#include <gtest/gtest.h>

#include "FrontendTestSupport.h"
#include "Messages.h"

namespace zum {
namespace {

using Kind = DrawCommand::Kind;
using Texts = std::vector<std::string>;

std::string image(int n) {
    return "Image 'icon" + std::to_string(n) + ".bmp' not found";
}

// The texts of the first five missing pictures, one under the other.
std::string firstFive() {
    std::string lines = image(1);
    for (int i = 2; i <= 5; ++i) lines += '\n' + image(i);
    return lines;
}

TEST(MomentMessage, AFewTextsAndACountOfTheRest) {
    Texts eighteen;
    for (int i = 1; i <= 18; ++i) eighteen.push_back(image(i));
    const struct {
        Texts texts;
        std::string message;
    } cases[] = {
        {{"Cannot load the picture a.bmp"}, "Cannot load the picture a.bmp"},
        {{"one", "two\nlines", "one"}, "one\ntwo\nlines"},
        {{"a", "b", "c", "d", "e"}, "a\nb\nc\nd\ne"},
        {eighteen, firstFive() + "\n(and 13 more)"},
        {{"a", "b", "a", "c", "d", "b", "e", "f"}, "a\nb\nc\nd\ne\n(and 1 more)"},
    };
    for (const auto& c : cases) EXPECT_EQ(momentMessage(c.texts), c.message);
}

TEST(MessageQueue, EachMomentIsOneMessageInTurn) {
    MessageQueue queue;
    queue.endMoment();
    EXPECT_EQ(queue.current(), nullptr);

    for (int i = 1; i <= 30; ++i) queue.showMessage(image(i));
    queue.endMoment();
    queue.showMessage("System Error.  Code: 2.");
    // Not yet a message while its moment lasts.
    ASSERT_NE(queue.current(), nullptr);
    EXPECT_EQ(*queue.current(), firstFive() + "\n(and 25 more)");
    queue.endMoment();
    // The same trouble again while its message still waits: no second box.
    queue.showMessage("System Error.  Code: 2.");
    queue.endMoment();

    const FrontendKeys keys{.select = 13};
    EXPECT_TRUE(queue.keyDown(13, keys));
    ASSERT_NE(queue.current(), nullptr);
    EXPECT_EQ(*queue.current(), "System Error.  Code: 2.");
    EXPECT_TRUE(queue.keyDown(13, keys));
    EXPECT_EQ(queue.current(), nullptr);
    // No message: keys are the menu's.
    EXPECT_FALSE(queue.keyDown(13, keys));
}

// The pad's keys arrive as the configured select and cancel codes; Return and Escape answer
// as they do any message box. Every other key is swallowed while the message is up.
TEST(MessageQueue, AnsweredWithSelectCancelReturnOrEscape) {
    FrontendKeys padKeys;
    padKeys.up = vk::Up;
    padKeys.select = 'X';
    padKeys.cancel = 'Z';
    const FrontendKeys noKeys;  // a settings file without keys: all 0
    const struct {
        FrontendKeys keys;
        KeyCode key;
        bool answers;
    } cases[] = {
        {padKeys, 'X', true},        {padKeys, 'Z', true},       {padKeys, vk::Return, true},
        {padKeys, vk::Escape, true}, {padKeys, vk::Up, false},   {padKeys, 'A', false},
        {noKeys, vk::Return, true},  {noKeys, vk::NoKey, false}, {noKeys, vk::Down, false},
    };
    for (const auto& c : cases) {
        MessageQueue queue;
        queue.showMessage("message");
        queue.endMoment();
        EXPECT_TRUE(queue.keyDown(c.key, c.keys)) << c.key;
        EXPECT_EQ(queue.current() == nullptr, c.answers) << c.key;
    }
}

struct DrawnBox {
    Frame frame;
    std::vector<const DrawCommand*> texts;
    const DrawCommand* panel = nullptr;
    const DrawCommand* button = nullptr;
};

DrawnBox draw(std::string_view message, int width, int height) {
    static const test::FixedMeasurer measurer(10, 20);
    static const test::FakePictures pictures;
    test::MessageList unused;
    ReportOnce missing(unused);
    DrawnBox box;
    Canvas canvas(width, height, measurer, pictures, missing, box.frame);
    DrawMessageBox(canvas, message, Rgb{0, 0, 128});
    for (const DrawCommand& c : box.frame) {
        if (c.kind == Kind::Text && c.text != kMessageButton) box.texts.push_back(&c);
        if (c.kind == Kind::Rectangle && c.color == kWhite) box.panel = &c;
        if (c.kind == Kind::Rectangle && c.color == kBlue) box.button = &c;
    }
    return box;
}

TEST(DrawMessageBox, LinesOnACentredPanelAboveTheButton) {
    // Lines of 10, 25 and 6 characters, the widest 250 pixels; lines 20 high, margins 10.
    const DrawnBox box = draw("0123456789\n0123456789012345678901234\nabcdef", 640, 480);
    ASSERT_NE(box.panel, nullptr);
    ASSERT_NE(box.button, nullptr);
    ASSERT_EQ(box.texts.size(), 3u);
    // 250 + 2 * 10 wide; 3 margins, 3 lines and a button of 20 + 10: 120 high.
    EXPECT_EQ(box.panel->x2 - box.panel->x1, 270);
    EXPECT_EQ(box.panel->y2 - box.panel->y1, 120);
    EXPECT_EQ(box.panel->x1, (640 - 270) / 2);
    EXPECT_EQ(box.panel->y1, (480 - 120) / 2);
    EXPECT_EQ(box.panel->penColor, kBlack);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(box.texts[i]->x1, box.panel->x1 + 10);
        EXPECT_EQ(box.texts[i]->y1, box.panel->y1 + 10 + 20 * i);
        EXPECT_EQ(box.texts[i]->color, (Rgb{0, 0, 128}));
    }
    EXPECT_EQ(box.texts[1]->text, "0123456789012345678901234");
    // The button under the text, centred; its label white on the highlight colour.
    EXPECT_GE(box.button->y1, box.texts[2]->y1 + 20);
    EXPECT_LE(box.button->y2, box.panel->y2 - 10);
    EXPECT_EQ(box.button->x1 - box.panel->x1, box.panel->x2 - box.button->x2);
    const DrawCommand& label = box.frame.back();
    EXPECT_EQ(label.text, kMessageButton);
    EXPECT_EQ(label.color, kWhite);
}

TEST(DrawMessageBox, LongLinesWrapAtBlanksToFitTheWindow) {
    // 320 wide: lines of at most 320 - 4 * 10 = 280 pixels, 28 characters.
    const std::string line =
        "Cannot load the picture Themes/Default/broken.bmp: the file is "
        "truncated";
    const DrawnBox box = draw(line, 320, 240);
    ASSERT_EQ(box.texts.size(), 3u);
    EXPECT_EQ(box.texts[0]->text, "Cannot load the picture");
    EXPECT_EQ(box.texts[1]->text, "Themes/Default/broken.bmp:");
    EXPECT_EQ(box.texts[2]->text, "the file is truncated");
    EXPECT_GE(box.panel->x1, 0);
    EXPECT_LE(box.panel->x2, 320);

    // A word wider than the window is broken where it reaches the width; the panel stays
    // inside the window.
    const DrawnBox wide = draw(std::string(60, 'w') + " end", 320, 240);
    ASSERT_EQ(wide.texts.size(), 3u);
    EXPECT_EQ(wide.texts[0]->text, std::string(28, 'w'));
    EXPECT_EQ(wide.texts[2]->text, "wwww end");
    EXPECT_GE(wide.panel->x1, 0);
    EXPECT_LE(wide.panel->x2, 320);
}

TEST(WrapMessage, BreaksAtBlanksThenInsideWordsAndCutsWithAMark) {
    const test::FixedMeasurer glyphs10(10, 20);
    const std::string e = "\xc3\xa9";  // é: two bytes, 20 pixels here
    struct Case {
        std::string message;
        int width;
        int maxLines;
        Texts lines;
    };
    const std::vector<Case> cases = {
        {"short", 100, 5, {"short"}},
        {"", 100, 3, {""}},
        {"one two three four", 90, 5, {"one two", "three", "four"}},
        {"first\n\nthird", 100, 5, {"first", "", "third"}},
        // A word wider than the width: broken where it reaches it, on a line of its own.
        {"abcdefghijkl", 50, 5, {"abcde", "fghij", "kl"}},
        {"ab abcdefghijkl mn", 50, 5, {"ab", "abcde", "fghij", "kl mn"}},
        // Never inside a character; one character a line when not even one fits.
        {e + e + e + e + e, 50, 5, {e + e, e + e, e}},
        {"abc", 5, 5, {"a", "b", "c"}},
        // More lines than room: the last shown one ends with the mark, within the width.
        {"aaaa bbbb cccc dddd", 50, 2, {"aaaa", "bb..."}},
        {"aaaa bbbb", 50, 2, {"aaaa", "bbbb"}},
        {std::string(300, 'x'), 50, 3, {"xxxxx", "xxxxx", "xx..."}},
        {"aaaa\nbbbb\ncccc", 100, 2, {"aaaa", "bbbb..."}},
        {"aaaa bbbb", 50, 0, {"aa..."}},  // room for none: one line still
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapMessage(c.message, c.width, c.maxLines, glyphs10), c.lines)
            << c.message << " in " << c.width;
    }
}

// A 300-character layout line in the message: at every window size down to 320 x 240 and
// with a large font too, the text stays within the panel, the panel and its button within
// the window, and a message too long for it ends with the mark.
TEST(DrawMessageBox, LongMessageAndItsButtonStayInsideEveryWindow) {
    const std::string message = "Invalid line in resolution.txt: " + std::string(300, '9') +
                                " (a number is expected)\n" + firstFive();
    struct Size {
        int width, height, glyph, lineHeight;
        bool cut;  // the message needs more lines than there is room for
    };
    for (const Size z :
         {Size{320, 240, 10, 20, true}, Size{320, 240, 24, 40, true}, Size{640, 480, 10, 20, false},
          Size{1280, 720, 12, 24, false}, Size{1920, 1080, 12, 24, false}}) {
        SCOPED_TRACE(std::to_string(z.width) + "x" + std::to_string(z.height) + " glyph " +
                     std::to_string(z.glyph));
        const test::FixedMeasurer measurer(z.glyph, z.lineHeight);
        const test::FakePictures pictures;
        test::MessageList unused;
        ReportOnce missing(unused);
        Frame frame;
        Canvas canvas(z.width, z.height, measurer, pictures, missing, frame);
        DrawMessageBox(canvas, message, Rgb{0, 0, 128});
        const DrawCommand* panel = nullptr;
        const DrawCommand* button = nullptr;
        std::vector<const DrawCommand*> texts;
        for (const DrawCommand& c : frame) {
            if (c.kind == Kind::Text && c.text != kMessageButton) texts.push_back(&c);
            if (c.kind == Kind::Rectangle && c.color == kWhite) panel = &c;
            if (c.kind == Kind::Rectangle && c.color == kBlue) button = &c;
        }
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(texts.empty());
        // The panel's wide frame included.
        EXPECT_GE(panel->x1, 3);
        EXPECT_GE(panel->y1, 3);
        EXPECT_LE(panel->x2, z.width - 3);
        EXPECT_LE(panel->y2, z.height - 3);
        EXPECT_GT(button->x1, panel->x1);
        EXPECT_LT(button->x2, panel->x2);
        EXPECT_GE(button->y1, texts.back()->y1 + z.lineHeight);
        EXPECT_LT(button->y2, panel->y2);
        for (const DrawCommand* t : texts) {
            EXPECT_LE(t->x1 + measurer.measure(t->text).width, panel->x2) << t->text;
        }
        EXPECT_EQ(texts.back()->text.ends_with(kMessageCut), z.cut);
    }
}

}  // namespace
}  // namespace zum
