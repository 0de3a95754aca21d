// Settings, menu file and the start-up sequence in a temporary cabinet folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "BitmapFile.h"
#include "Clock.h"
#include "Error.h"
#include "FrontendTestSupport.h"
#include "StartUp.h"
#include "TextEncoding.h"
#include "WorkingFolder.h"

namespace zum {
namespace {

namespace fs = std::filesystem;

// UpKey stands under [ZumJoy] here, so a key from another section must not leak in: keys.up stays
// 0, the same as CancelKey, which appears nowhere.
TEST(FrontendSettings, SectionInAnyCaseAndDefaults) {
    const FrontendSettings none = readFrontendSettings(IniImage::parse("[ZumJoy]\nUpKey=5\n"));
    EXPECT_EQ(none.theme, "");
    EXPECT_EQ(none.keys.up, 0);
    EXPECT_EQ(none.keys.cancel, 0);
    EXPECT_TRUE(none.disableScreensaver);
    EXPECT_FALSE(none.fillScreen);

    for (const char* section : {"ZUMFE", "zumfe", "ZumFE", "Zumfe"}) {
        // The values mix three ways of writing a number: plain decimal, 0x for hexadecimal and $
        // for hexadecimal. UpKey=0x26 is 2 * 16 + 6 = 38 and LeftKey=$25 is 2 * 16 + 5 = 37. The
        // backslash in the theme's name is kept as written at this stage.
        const FrontendSettings s = readFrontendSettings(IniImage::parse(
            std::string("[") + section +
            "]\nTheme=Arcade\\Dark\nUpKey=0x26\nDownKey=40\nLeftKey=$25\nRightKey=39\n"
            "SelectKey=13\nCancelKey=27\nDisableScreensaver=0\nFillScreen=1\n"));
        EXPECT_EQ(s.theme, "Arcade\\Dark") << section;
        EXPECT_EQ(s.keys.up, 38) << section;
        EXPECT_EQ(s.keys.down, 40);
        EXPECT_EQ(s.keys.left, 37);
        EXPECT_EQ(s.keys.right, 39);
        EXPECT_EQ(s.keys.select, 13);
        EXPECT_EQ(s.keys.cancel, 27);
        EXPECT_FALSE(s.disableScreensaver);
        EXPECT_TRUE(s.fillScreen) << section;
    }
    // A word is not a Boolean: the default stands.
    EXPECT_TRUE(readFrontendSettings(IniImage::parse("[ZumFE]\nDisableScreensaver=false\n"))
                    .disableScreensaver);
}

TEST(MenuFile, KeysAndDefaults) {
    // The input packs in the awkward cases: keys and sections in mixed case, a key given twice, a
    // zero-padded item number, an item beyond the count, and counts that are a word or negative.
    const MenuFile m(IniImage::parse(
        "[Main]\nNUMITEMS=3\nItem1Name = Games  \nitem1name=Later\nItem1Wait=false\n"
        "item01icon=x.bmp\nItem2Wait=0\nItem2ParamsOrder=1\nitem4name=Beyond\n"
        "[Other]\nnumitems=2\n[Broken]\nNumItems=lots\n[Negative]\nNumItems=-5\n"
        "[Other]\nNumItems=7\n"));
    // The count comes from NUMITEMS alone; item4name lies beyond it and does not raise it to 4.
    EXPECT_EQ(m.numItems("Main"), 3);
    EXPECT_EQ(m.numItems("main"), 3);
    EXPECT_EQ(m.numItems("Other"), 7);  // the later of two sections counts
    EXPECT_EQ(m.numItems("Broken"), 0);
    EXPECT_EQ(m.numItems("Negative"), 0);
    EXPECT_EQ(m.numItems("Missing"), 0);
    // Item1Name is given twice in different case. Both spellings are one key, and the later line
    // wins.
    EXPECT_EQ(m.name("Main", 1), "Later");
    EXPECT_EQ(m.icon("Main", 1), "");  // "item01icon" is not item 1's
    EXPECT_TRUE(m.wait("Main", 1));    // "false" is no number: the default, true
    EXPECT_FALSE(m.wait("Main", 2));
    // Item 3 has no keys at all, so its wait is the default, true, and its type below is empty.
    EXPECT_TRUE(m.wait("Main", 3));
    EXPECT_TRUE(m.paramsOrder("Main", 2));
    EXPECT_FALSE(m.useQuote("Main", 2));
    EXPECT_EQ(m.type("Main", 3), "");
}

// A std::tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 2 stand for March
// 2024.
TEST(Clock, ShortDateBlankLongTime) {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 9;
    t.tm_hour = 21;
    t.tm_min = 5;
    t.tm_sec = 7;
    const ClockFormats formats{"%d.%m.%Y", "%H:%M:%S"};
    EXPECT_EQ(ClockText(t, formats), "09.03.2024 21:05:07");
    // With hour, minute and second all zero the time is dropped together with the blank before it.
    // One second later, below, the full text is back.
    t.tm_hour = t.tm_min = t.tm_sec = 0;
    EXPECT_EQ(ClockText(t, formats), "09.03.2024");  // the first second after midnight
    t.tm_sec = 1;
    EXPECT_EQ(ClockText(t, formats), "09.03.2024 00:00:01");
}

// Writes the different calls into one list of strings, so that a test can compare their order as
// well as their arguments.
class RecordingWindow : public StartUpWindow {
  public:
    void moveWindow(int left, int top) override { calls.push_back("move " + xy(left, top)); }
    void setClientSize(int w, int h) override { calls.push_back("size " + xy(w, h)); }
    void hidePointer() override { calls.push_back("hide pointer"); }
    static std::string xy(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
    std::vector<std::string> calls;
};

// Stands in for the decoder. names and contents grow together, so index i in both belongs to the
// same picture, and a picture whose name begins with "undecodable" is refused with an Error.
class RecordingImages : public ImageList {
  public:
    void add(const std::string& name, const InputFile& file, const BitmapHeader&) override {
        // Thrown before anything is recorded, so a refused picture leaves no entry in names or
        // contents.
        if (name.starts_with("undecodable")) throw Error("decoder says no");
        names.push_back(name);
        std::string content;
        file.read(content, 1 << 20);
        contents.push_back(std::move(content));
        if (afterAdd) afterAdd(name);
    }
    std::vector<std::string> names;
    std::vector<std::string> contents;
    // Runs inside add(), after the picture is recorded and before the next one is taken, which
    // lets a test change the folder in the middle of loading.
    std::function<void(const std::string&)> afterAdd;
};

// A FIFO that no writer ever opens: a blocking open of it waits for ever.
void makeFifo(const fs::path& file) {
    // mkfifo fails when the name is already taken, so the regular file that cabinet() wrote has to
    // go first. Removing a name that does not exist is no error.
    fs::remove(file);
    // A failed ASSERT leaves just this function; the calling test carries on with its next
    // statement.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
}

// 1 x 1, 24 bits: headers and one padded row.
std::string smallBitmap() {
    // One pixel of 24 bits is 3 bytes, padded to a row of 4. With 54 bytes of headers the file has
    // 58 bytes.
    return test::bitmapFile(1, 1, 24, 4);
}

constexpr const char* kLayout = "640\n480\nDejaVu Sans\n16\nclNavy\n120\n100\n20\n10\n4\n";

class StartUpTest : public ::testing::Test {
  protected:
    // The theme as the settings spell it and the folder on disk are passed separately, because the
    // two may differ in case and in the kind of slash. Calling this again overwrites the same
    // files but leaves behind whatever else a test has added.
    void cabinet(const std::string& theme, const std::string& themeFolder) {
        dir.write("ZumTV.ini", "[ZumFE]\nTheme=" + theme + "\nUpKey=38\n");
        dir.write("Menu.ini", "[Main]\nNumItems=2\n");
        dir.write(themeFolder + "/resolution.txt", kLayout);
        // Past the bitmap's own bytes each picture names its folder.
        dir.write(themeFolder + "/background.bmp", smallBitmap() + themeFolder);
        // The upper-case extension checks that pictures are found in any case; notes.txt beside it
        // must not be taken for one.
        dir.write(themeFolder + "/Games.BMP", smallBitmap() + themeFolder);
        dir.write(themeFolder + "/notes.txt", "not a picture");
    }
    // The settings must come first: they put the theme's name into state, and startUpTheme goes by
    // it. The message that startUpSettings returns is dropped here, so a test that needs it calls
    // that function itself.
    StartUpOutcome start() {
        startUpSettings(state, dir.path);
        return startUpTheme(state, window, images);
    }

    // Declared before dir, so it is constructed ahead of the temporary folder and destroyed after
    // it.
    const test::KeepWorkingFolder back;  // start-up enters the cabinet folder
    test::TempFolder dir;
    FrontendState state;
    RecordingWindow window;
    RecordingImages images;
};

TEST_F(StartUpTest, ReadsEverythingAndReturnsToTheProgramFolder) {
    // The second theme has a backslash and the wrong case and must still find Themes/Arcade/Dark.
    // The empty theme means Themes itself, which by then also holds the folders of the first two
    // rounds; their pictures must not be loaded with its own.
    for (const auto& [theme, folder] : {std::pair<std::string, std::string>{"Dark", "Themes/Dark"},
                                        {"arcade\\DARK", "Themes/Arcade/Dark"},
                                        {"", "Themes"}}) {
        SCOPED_TRACE(theme);
        cabinet(theme, folder);
        // The rounds share the fixture's objects, so state, calls and images start afresh;
        // otherwise the exact lists below would hold the earlier rounds' entries too.
        state = FrontendState{};
        window.calls.clear();
        images = RecordingImages{};
        const StartUpOutcome outcome = start();
        EXPECT_EQ(outcome.message, "");
        EXPECT_TRUE(outcome.picturesLoaded);
        EXPECT_EQ(fs::current_path(), dir.path);
        EXPECT_EQ(window.calls,
                  (std::vector<std::string>{"move 0,0", "size 640,480", "hide pointer"}));
        EXPECT_EQ(state.layout.FontColor, (Rgb{0, 0, 128}));
        EXPECT_EQ(state.layout.Columns, 4);
        EXPECT_EQ(state.keys.up, 38);
        EXPECT_EQ(state.menuFile.numItems("Main"), 2);
        EXPECT_EQ(state.currentMenu, "Main");
        // Names are taken in byte order, in which the capital G comes before the small b.
        EXPECT_EQ(images.names, (std::vector<std::string>{"Games.BMP", "background.bmp"}));
        // Stops the test if the lists differ in length, since the loop indexes both. Each file
        // ends with its folder's name, so a picture read from another theme's folder would not
        // match.
        ASSERT_EQ(images.contents.size(), images.names.size());
        for (std::size_t i = 0; i < images.names.size(); ++i)
            EXPECT_EQ(images.contents[i], dir.read(folder + "/" + images.names[i]));
    }
}

TEST_F(StartUpTest, LayoutFileWithAByteOrderMarkOrInUtf16) {
    for (const TextForm form : {TextForm::Utf8WithMark, TextForm::Utf16LE, TextForm::Utf16BE}) {
        SCOPED_TRACE(static_cast<int>(form));
        cabinet("Dark", "Themes/Dark");
        // Replaces the plain layout that cabinet() has just written with the same text in the
        // encoding under test.
        dir.write("Themes/Dark/resolution.txt", encodeStoredText(kLayout, form));
        state = FrontendState{};
        const StartUpOutcome outcome = start();
        EXPECT_EQ(outcome.message, "");
        EXPECT_EQ(state.layout.FontName, "DejaVu Sans");
        EXPECT_EQ(state.layout.Columns, 4);
        EXPECT_EQ(window.calls.at(1), "size 640,480");
        // Without this, index 1 would still show the first round's size in the later rounds.
        window.calls.clear();
    }
}

TEST_F(StartUpTest, NoFilesAtAllGivesDefaultsAndAMessage) {
    // The temporary folder is still empty: no settings, no menu file and no Themes folder.
    const StartUpOutcome outcome = start();
    EXPECT_EQ(outcome.message,
              "Cannot open the theme's layout file Themes/resolution.txt: the folder Themes/ "
              "does not exist");
    EXPECT_FALSE(outcome.picturesLoaded);
    EXPECT_EQ(state.keys.up, 0);
    EXPECT_TRUE(state.disableScreensaver);
    EXPECT_EQ(state.menuFile.numItems("Main"), 0);
    // The window moved, kept its first size, and the menu "Main" is shown.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"move 0,0", "hide pointer"}));
    EXPECT_EQ(state.currentMenu, "Main");
    EXPECT_EQ(state.menuStack, std::vector<std::string>{"ROOT"});
    EXPECT_EQ(fs::current_path(), dir.path);
}

TEST_F(StartUpTest, MissingThemeFolderOrLayoutFile) {
    dir.write("ZumTV.ini", "[ZumFE]\nTheme=Gone\n");
    EXPECT_EQ(start().message,
              "Cannot open the theme's layout file Themes/Gone/resolution.txt: the folder "
              "Themes/Gone does not exist");
    // Writing a picture creates the theme's folder, so now just the layout file is missing and the
    // message changes. The picture is a good one, yet it is not loaded, because the layout fails
    // first.
    dir.write("Themes/Gone/background.bmp", smallBitmap());
    state = FrontendState{};
    EXPECT_EQ(start().message,
              "Cannot open the theme's layout file Themes/Gone/resolution.txt: file not found");
    EXPECT_TRUE(images.names.empty());
}

TEST_F(StartUpTest, BadLayoutLineKeepsTheLinesBeforeIt) {
    cabinet("Dark", "Themes/Dark");
    dir.write("Themes/Dark/resolution.txt", "800\n600 \n");
    const StartUpOutcome outcome = start();
    EXPECT_EQ(outcome.message, "'600 ' is not a valid integer value");
    EXPECT_FALSE(outcome.picturesLoaded);
    EXPECT_TRUE(images.names.empty());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"move 0,0", "size 800,284", "hide pointer"}));
    EXPECT_EQ(fs::current_path(), dir.path);
    EXPECT_EQ(state.currentMenu, "Main");
}

TEST_F(StartUpTest, ZeroColumnsIsRefusedNamingFileAndLine) {
    cabinet("Dark", "Themes/Dark");
    // The last line is a proper integer, so it passes the number check and is refused for its
    // range.
    dir.write("Themes/Dark/resolution.txt", "640\n480\nArial\n12\nclWhite\n120\n100\n20\n10\n0\n");
    EXPECT_EQ(start().message,
              "Themes/Dark/resolution.txt, line 10: Columns must be at least 1 (the line says "
              "'0')");
    EXPECT_EQ(state.layout.Columns, 0);
}

TEST_F(StartUpTest, BadPicturesAreNamedAndTheOthersLoad) {
    cabinet("Dark", "Themes/Dark");
    // 20000 x 20000 is 400,000,000 pixels, past both the limit for a side and the limit for the
    // whole picture, though the file itself is tiny.
    const std::string huge = test::bitmapFile(20000, 20000, 24, 4);
    dir.write("Themes/Dark/huge.bmp", huge);
    dir.write("Themes/Dark/empty.bmp", "");
    // 56 of the 58 bytes: the headers are whole, but half of the 4-byte row is gone.
    dir.write("Themes/Dark/cut.bmp", smallBitmap().substr(0, 56));
    dir.write("Themes/Dark/undecodable.bmp", smallBitmap() + std::string(2000, '\0'));
    // A folder named like a picture is passed over: it is neither loaded nor mentioned in the
    // message.
    fs::create_directories(dir.path / "Themes/Dark/folder.bmp");
    const StartUpOutcome outcome = start();
    // Bad pictures do not make the load a failure; they are reported in the message, in the order
    // of their names.
    EXPECT_TRUE(outcome.picturesLoaded);
    EXPECT_EQ(outcome.message,
              "Cannot load the picture Themes/Dark/cut.bmp: the file is truncated\n"
              "Cannot load the picture Themes/Dark/empty.bmp: the file is empty\n"
              "Cannot load the picture Themes/Dark/huge.bmp: it declares 20000 x 20000 pixels; "
              "a theme picture may have at most 16384 on a side and 33554432 in all\n"
              "Cannot load the picture Themes/Dark/undecodable.bmp: decoder says no");
    EXPECT_EQ(images.names, (std::vector<std::string>{"Games.BMP", "background.bmp"}));
    EXPECT_EQ(fs::current_path(), dir.path);
}

TEST_F(StartUpTest, ManyBadPicturesMakeOneShortMessage) {
    cabinet("Dark", "Themes/Dark");
    for (int i = 0; i < 25; ++i)
        dir.write("Themes/Dark/bad" + std::to_string(100 + i) + ".bmp", "");
    const std::string message = start().message;
    // Ten newlines part eleven lines: ten pictures named one by one and a last line counting the
    // rest, 10 + 15 = 25.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 10);
    EXPECT_NE(message.find("(15 more pictures could not be loaded)"), std::string::npos);
}

// The trial that took 2.6 GB: RLE8 pictures of 1,080 bytes declaring 16384 x 2048 pixels.
// Their few bytes cannot paint that many pixels, so none reaches the decoder.
TEST_F(StartUpTest, RunLengthPicturesCannotDeclareMoreThanTheirBytesPaint) {
    cabinet("Dark", "Themes/Dark");
    // 16384 x 2048 is 33,554,432 pixels, exactly the most one picture may have, so the size limit
    // lets these through. In RLE8 two bytes paint at most 255 pixels, so 1026 bytes reach 513 *
    // 255 = 130,815, far too few.
    for (int i = 10; i < 30; ++i) {
        dir.write("Themes/Dark/rle" + std::to_string(i) + ".bmp",
                  test::bitmapFile(16384, 2048, 8, 1080 - 54, 1));
    }
    const std::string message = start().message;
    EXPECT_EQ(images.names, (std::vector<std::string>{"Games.BMP", "background.bmp"}));
    EXPECT_EQ(message.substr(0, message.find('\n')),
              "Cannot load the picture Themes/Dark/rle10.bmp: it declares 16384 x 2048 pixels, "
              "more than its 1026 bytes of run-length data can paint");
    EXPECT_NE(message.find("(10 more pictures could not be loaded)"), std::string::npos);
}

// The pictures together stay within the budget, taken in the order of their names: one
// that would go past it is refused and named; one the decoder refuses takes none of it.
TEST_F(StartUpTest, PicturesTogetherStayWithinTheBudget) {
    cabinet("Dark", "Themes/Dark");
    // The cabinet's own pictures would use up part of the budget and spoil the exact count below.
    fs::remove(dir.path / "Themes/Dark/Games.BMP");
    fs::remove(dir.path / "Themes/Dark/background.bmp");
    // 4096 x 4096 in RLE8 takes at least 2 bytes for every 255 pixels.
    const std::string big = test::bitmapFile(4096, 4096, 8, 2 * (4096 * 4096 / 255 + 1), 1);
    // Each picture is 16,777,216 pixels, so four use up the 67,108,864 exactly and the fifth finds
    // 0 left.
    static_assert(4 * 4096 * 4096 == kMaxThemePixels);
    // The undecodable picture comes first by name. If its pixels were counted, y.bmp would already
    // be refused instead of z.bmp.
    for (const char* name : {"undecodable.bmp", "v.bmp", "w.bmp", "x.bmp", "y.bmp", "z.bmp"})
        dir.write(std::string("Themes/Dark/") + name, big);
    EXPECT_EQ(start().message,
              "Cannot load the picture Themes/Dark/undecodable.bmp: decoder says no\n"
              "Cannot load the picture Themes/Dark/z.bmp: it declares 4096 x 4096 pixels; the "
              "theme's pictures may have at most 67108864 in all, and 0 are left");
    EXPECT_EQ(images.names, (std::vector<std::string>{"v.bmp", "w.bmp", "x.bmp", "y.bmp"}));
}

// No file the front end reads may block start-up in its open: a FIFO under one of its names
// is passed over like a file that cannot be read.
TEST_F(StartUpTest, FifosUnderItsFileNamesNeverBlockStartUp) {
    // An unreadable ZumTV.ini loses the theme's name, so start-up looks in Themes, which exists as
    // the parent of Dark but has no layout. A FIFO in place of a picture is left out of the
    // listing without a message, while one in place of the layout is named.
    const struct {
        const char* fifo;
        const char* message;
        int mainItems;
        std::vector<std::string> pictures;
    } cases[] = {
        {"ZumTV.ini",
         "Cannot open the theme's layout file Themes/resolution.txt: file not found",
         2,
         {}},
        {"Menu.ini", "", 0, {"Games.BMP", "background.bmp"}},
        {"Themes/Dark/resolution.txt",
         "Cannot open the theme's layout file Themes/Dark/resolution.txt: it is not a regular "
         "file",
         2,
         {}},
        {"Themes/Dark/Games.BMP", "", 2, {"background.bmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fifo);
        cabinet("Dark", "Themes/Dark");
        makeFifo(dir.path / c.fifo);
        state = FrontendState{};
        images = RecordingImages{};
        EXPECT_EQ(start().message, c.message);
        EXPECT_EQ(state.menuFile.numItems("Main"), c.mainItems);
        EXPECT_EQ(images.names, c.pictures);
        EXPECT_EQ(fs::current_path(), dir.path);
        // The next round's cabinet() writes to this name again, and opening a FIFO for writing
        // waits for a reader.
        fs::remove(dir.path / c.fifo);
    }
}

// A menu or settings file too large for any cabinet is passed over unread, as a missing one
// is, and named with its size in start-up's message. Sparse files: nothing is written.
TEST_F(StartUpTest, FilesTooLargeForACabinetArePassedOverAndTold) {
    const std::string tooLarge =
        ": it is 1,073,741,824 bytes; a cabinet's INI file has at most 33,554,432 (32 MiB)";
    const std::string menu = "Cannot open file " + (dir.path / "Menu.ini").string() + tooLarge;
    const std::string settings = "Cannot open file " + (dir.path / "ZumTV.ini").string() + tooLarge;
    // With ZumTV.ini too large the theme stays empty; with Menu.ini too large the menu has no
    // items. When both are, the menu file is named first.
    const struct {
        std::vector<std::string> large;
        std::string message;
        int mainItems;
        std::string theme;
    } cases[] = {
        {{"Menu.ini"}, menu, 0, "Dark"},
        {{"ZumTV.ini"}, settings, 2, ""},
        {{"Menu.ini", "ZumTV.ini"}, menu + "\n" + settings, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        cabinet("Dark", "Themes/Dark");
        // The text put into the large file is valid, with NumItems=9 and Theme=Dark. Had any of it
        // been read, the results would be 9 items or the theme Dark, not 0 and an empty name.
        for (const std::string& file : c.large)
            dir.sparse(file, std::uint64_t{1} << 30, "[Main]\nNumItems=9\n[ZumFE]\nTheme=Dark\n");
        state = FrontendState{};
        // Called directly because start() does not pass this message on.
        EXPECT_EQ(startUpSettings(state, dir.path), c.message);
        EXPECT_EQ(state.menuFile.numItems("Main"), c.mainItems);
        EXPECT_EQ(state.theme, c.theme);
        EXPECT_EQ(fs::file_size(dir.path / c.large.front()), std::uint64_t{1} << 30);
    }
}

// A picture that turns into a FIFO after the folder was listed is not waited for either.
TEST_F(StartUpTest, PictureSwappedForAFifoAfterTheListing) {
    cabinet("Dark", "Themes/Dark");
    // Games.BMP is added first, so the swap happens when background.bmp is already listed but not
    // yet opened. That is why it is named in the message here, unlike a FIFO that was there before
    // the listing.
    images.afterAdd = [this](const std::string& name) {
        if (name == "Games.BMP") makeFifo(dir.path / "Themes/Dark/background.bmp");
    };
    EXPECT_EQ(start().message,
              "Cannot load the picture Themes/Dark/background.bmp: it is not a regular file");
    EXPECT_EQ(images.names, std::vector<std::string>{"Games.BMP"});
}

}  // namespace
}  // namespace zum
