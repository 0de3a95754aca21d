// The grid arithmetic and the frame: positions, order of drawing, missing pictures.
#include <gtest/gtest.h>

#include "FrontendTestSupport.h"
#include "GridLayout.h"
#include "MenuScreen.h"

namespace zum {
namespace {

using Kind = DrawCommand::Kind;

ThemeLayout figureLayout(int height = 480) {
    ThemeLayout l;
    l.ScreenWidth = 640;
    l.ScreenHeight = height;
    l.Columns = 4;
    l.IconSize = 100;
    l.ColumnGap = 20;
    l.RowGap = 10;
    l.HighlightSize = 120;
    return l;
}

TEST(GridLayout, SixItemsOnFourColumns) {
    const GridLayout g = GridLayout::compute(figureLayout(), 6);
    EXPECT_EQ(g.fullRows, 1);
    EXPECT_EQ(g.partialRowItems, 2);
    EXPECT_EQ(g.rows, 2);
    EXPECT_EQ(g.gridTop, 240);  // 240 >= 220: the grid starts at the middle
    const GridPoint icons[] = {{90, 240},  {210, 240}, {330, 240},
                               {450, 240}, {210, 350}, {330, 350}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g.iconPosition(i), icons[i]) << "item " << i + 1;
    EXPECT_EQ(g.labelPosition(icons[0], 0, 100).y, 315);
    EXPECT_EQ(g.labelPosition(icons[4], 1, 100).y, 425);
    EXPECT_EQ(g.highlightPosition(5), (GridPoint{320, 340}));
}

TEST(GridLayout, TallGridMovesUp) {
    EXPECT_EQ(GridLayout::compute(figureLayout(400), 6).gridTop, 130);  // 400 - (220 + 50)
}

TEST(GridLayout, EmptyMenuHighlightsTheMiddle) {
    const GridLayout g = GridLayout::compute(figureLayout(), 0);
    // ((W + GX) div 2 - d, H div 2 - d) with d = 10
    EXPECT_EQ(g.highlightPosition(0), (GridPoint{320, 230}));
}

TEST(GridLayout, OneColumnCentresEveryItem) {
    ThemeLayout l = figureLayout();
    l.Columns = 1;
    const GridLayout g = GridLayout::compute(l, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g.iconPosition(i).x, 270);
    EXPECT_EQ(g.iconPosition(2).y - g.iconPosition(1).y, 110);
}

TEST(GridLayout, HalvingTruncatesTowardZero) {
    ThemeLayout l = figureLayout();
    l.HighlightSize = 95;  // d = (95 - 100) div 2 = -2, not -3
    const GridLayout g = GridLayout::compute(l, 4);
    EXPECT_EQ(g.highlightPosition(0), (GridPoint{92, 242}));
    // A label narrower than the icon by an odd amount: (99 - 100) div 2 = 0.
    EXPECT_EQ(g.labelPosition({90, 240}, 0, 99).x, 90);
    // Wider by an odd amount: the odd pixel goes to the right.
    EXPECT_EQ(g.labelPosition({90, 240}, 0, 105).x, 88);
}

class FrameTest : public ::testing::Test {
  protected:
    FrameTest() {
        state.layout = figureLayout();
        state.currentMenu = "Main";
        pictures.add("background.bmp", 640, 480);
        pictures.add("activemenuitem.bmp", 120, 120);
        pictures.add("icon.bmp", 100, 100);
    }

    void menu(const std::string& text) { state.menuFile = MenuFile(IniImage::parse(text)); }

    Frame paint(std::string_view clock = "12:00") {
        Frame frame;
        Canvas canvas(state.layout.ScreenWidth, state.layout.ScreenHeight, measurer, pictures,
                      reports, frame);
        drawFrame(state, canvas, clock, folderList);
        return frame;
    }

    static std::vector<const DrawCommand*> ofKind(const Frame& f, Kind kind) {
        std::vector<const DrawCommand*> out;
        for (const auto& c : f) {
            if (c.kind == kind) out.push_back(&c);
        }
        return out;
    }

    FrontendState state;
    test::FixedMeasurer measurer{10, 16};
    test::FakePictures pictures;
    test::MessageList messages;
    ReportOnce reports{messages};
    FolderListActions folderList;
};

std::string sixItems() {
    std::string text = "[Main]\nNumItems=6\n";
    for (int i = 1; i <= 6; ++i) {
        text += "item" + std::to_string(i) + "icon=icon.bmp\n";
        text += "item" + std::to_string(i) + "name=Item" + std::to_string(i) + "\n";
    }
    return text;
}

TEST_F(FrameTest, DrawsBackgroundHighlightIconsLabelsThenClock) {
    menu(sixItems());
    state.gridCursor = 5;
    const Frame f = paint("01/02/03 04:05:06");

    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.front().kind, Kind::Picture);
    EXPECT_EQ(f.front().text, "background.bmp");
    EXPECT_EQ(f[1].text, "activemenuitem.bmp");
    EXPECT_EQ(std::make_pair(f[1].x1, f[1].y1), std::make_pair(320, 340));

    const auto pics = ofKind(f, Kind::Picture);
    ASSERT_EQ(pics.size(), 8u);
    const std::pair<int, int> icons[] = {{90, 240},  {210, 240}, {330, 240},
                                         {450, 240}, {210, 350}, {330, 350}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pics[2 + i]->text, "icon.bmp");
        EXPECT_EQ(std::make_pair(pics[2 + i]->x1, pics[2 + i]->y1), icons[i]);
    }

    // "Item1" is 50 wide: centred under the icon, its top three quarters down the cell.
    const auto texts = ofKind(f, Kind::Text);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0]->text, "Item1");
    EXPECT_EQ(std::make_pair(texts[0]->x1, texts[0]->y1), std::make_pair(115, 315));
    EXPECT_EQ(std::make_pair(texts[5]->x1, texts[5]->y1), std::make_pair(355, 425));

    // The clock is the last thing drawn, 25 pixels from the top and right edges.
    EXPECT_EQ(f.back().kind, Kind::Text);
    EXPECT_EQ(f.back().text, "01/02/03 04:05:06");
    EXPECT_EQ(f.back().x1, 640 - 170 - 25);
    EXPECT_EQ(f.back().y1, 25);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FrameTest, TextBoxIsFramedWhiteBoxWithClearText) {
    menu("[Main]\nNumItems=1\nitem1icon=icon.bmp\nitem1name=Games\n");
    const Frame f = paint();
    // The label: a rectangle with a 5-pixel black pen on white, the same rectangle filled
    // white, the text on a clear brush in the theme colour.
    auto it = std::find_if(f.begin(), f.end(), [](const auto& c) { return c.text == "Games"; });
    ASSERT_NE(it, f.end());
    ASSERT_GE(it - f.begin(), 2);
    const DrawCommand& rect = *(it - 2);
    const DrawCommand& fill = *(it - 1);
    EXPECT_EQ(rect.kind, Kind::Rectangle);
    EXPECT_EQ(rect.penWidth, 5);
    EXPECT_EQ(rect.penColor, kBlack);
    EXPECT_EQ(rect.color, kWhite);
    EXPECT_EQ(std::tie(rect.x1, rect.y1, rect.x2, rect.y2),
              std::tie(it->x1, it->y1, fill.x2, fill.y2));
    EXPECT_EQ(rect.x2 - rect.x1, 50);
    EXPECT_EQ(rect.y2 - rect.y1, 16);
    EXPECT_EQ(fill.kind, Kind::FillRect);
    EXPECT_EQ(fill.color, kWhite);
    EXPECT_FALSE(it->opaque);
}

TEST_F(FrameTest, FontColourComesFromTheLayout) {
    state.layout.FontColor = {0, 0, 128};
    menu("[Main]\nNumItems=1\nitem1icon=icon.bmp\nitem1name=Games\n");
    const Frame f = paint();
    for (const auto* t : ofKind(f, Kind::Text)) EXPECT_EQ(t->color, (Rgb{0, 0, 128}));
}

TEST_F(FrameTest, EmptyMenuShowsBackgroundHighlightAndClock) {
    menu("");
    const Frame f = paint();
    const auto pics = ofKind(f, Kind::Picture);
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_EQ(std::make_pair(pics[1]->x1, pics[1]->y1), std::make_pair(320, 230));
    ASSERT_EQ(ofKind(f, Kind::Text).size(), 1u);
}

TEST_F(FrameTest, MissingPictureIsReportedOnceAndTheRestIsDrawn) {
    menu("[Main]\nNumItems=2\nitem1icon=GONE.bmp\nitem1name=A\nitem2icon=ICON.BMP\nitem2name=B\n");
    const Frame first = paint();
    const Frame second = paint();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "Image 'GONE.bmp' not found");
    // Item 2's icon is found without regard to case; both labels are drawn.
    EXPECT_EQ(ofKind(second, Kind::Picture).size(), 3u);
    EXPECT_EQ(ofKind(second, Kind::Text).size(), 3u);
    EXPECT_EQ(first, second);
}

TEST_F(FrameTest, MissingBackgroundStartsFromBlack) {
    test::FakePictures none;
    Frame frame;
    Canvas canvas(640, 480, measurer, none, reports, frame);
    menu("");
    drawFrame(state, canvas, "x", folderList);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame[0].kind, Kind::FillRect);
    EXPECT_EQ(frame[0].color, kBlack);
    EXPECT_EQ(std::tie(frame[0].x1, frame[0].y1, frame[0].x2, frame[0].y2),
              std::make_tuple(0, 0, 640, 480));
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{"Image 'background.bmp' not found",
                                        "Image 'activemenuitem.bmp' not found"}));
}

TEST_F(FrameTest, SameStateGivesEqualFramesAndACursorMoveDoesNot) {
    menu(sixItems());
    const Frame a = paint();
    EXPECT_EQ(a, paint());
    state.gridCursor = 1;
    EXPECT_NE(a, paint());
    state.gridCursor = 0;
    EXPECT_NE(a, paint("12:01"));
}

TEST_F(FrameTest, FolderListModeDrawsTheListInsteadOfTheGrid) {
    struct ListPainter : FolderListActions {
        void drawListMenu(FrontendState&, Canvas& canvas) override {
            canvas.brush = {kBlue, false};
            canvas.fillRect(25, 25, 100, 100);
        }
    } list;
    menu(sixItems());
    state.folderListMode = true;
    Frame frame;
    Canvas canvas(640, 480, measurer, pictures, reports, frame);
    drawFrame(state, canvas, "clock", list);
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].text, "background.bmp");
    EXPECT_EQ(frame[1].color, kBlue);
}

TEST_F(FrameTest, NoGridWithoutAColumnCount) {
    state.layout.Columns = 0;  // the layout file was not read
    menu(sixItems());
    const Frame f = paint();
    EXPECT_EQ(ofKind(f, Kind::Picture).size(), 1u);
    EXPECT_EQ(ofKind(f, Kind::Text).size(), 1u);  // the clock
}

// Menus far larger than the window: the grid moves up so that its last rows show, and
// only the items that can be seen are drawn.
TEST_F(FrameTest, LargeMenuShowsItsLastRows) {
    std::string text = "[Main]\nNumItems=10000\n";
    for (int i = 1; i <= 10000; ++i) {
        text += "item" + std::to_string(i) + "icon=icon.bmp\nitem" + std::to_string(i) +
                "name=" + std::to_string(i) + "\n";
    }
    menu(text);
    const Frame f = paint();
    // T = 480 - (2500 * 110 + 50): rows 2496 to 2499 are at y = -10, 100, 210 and 320.
    const auto pics = ofKind(f, Kind::Picture);
    ASSERT_EQ(pics.size(), 17u);  // the background and 16 icons; the highlight is far above
    EXPECT_EQ(std::make_pair(pics[1]->x1, pics[1]->y1), std::make_pair(90, -10));
    EXPECT_EQ(std::make_pair(pics[16]->x1, pics[16]->y1), std::make_pair(450, 320));
    const auto texts = ofKind(f, Kind::Text);
    ASSERT_EQ(texts.size(), 17u);
    EXPECT_EQ(texts[0]->text, "9985");
    EXPECT_EQ(texts[15]->text, "10000");
}

TEST_F(FrameTest, NumItemsAtTheIntegerLimitStillDraws) {
    menu("[Main]\nNumItems=2147483647\nitem1icon=icon.bmp\n");
    // Only what can reach the window is drawn; a loop over every item would hang here.
    const Frame f = paint();
    // The last rows' empty labels and the clock; icons are reported missing once.
    const auto boxes = ofKind(f, Kind::Rectangle);
    EXPECT_GT(boxes.size(), 4u);
    EXPECT_LT(boxes.size(), 40u);
    for (const auto* b : boxes) EXPECT_LT(b->y1, 480);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"Image '' not found"});
}

TEST_F(FrameTest, NegativeNumItemsIsAnEmptyMenu) {
    menu("[Main]\nNumItems=-5\n");
    const Frame negative = paint();
    menu("");
    EXPECT_EQ(negative, paint());
}

}  // namespace
}  // namespace zum
