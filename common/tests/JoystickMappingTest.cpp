/*
 * Checks the joystick settings in the [ZumJoy] section of ZumTV.ini in both directions. Reading
 * goes from a folder or an IniImage to a JoystickMapping, with zero, false or QuitAction::Key for
 * whatever is absent or unusable. Writing puts a mapping into an existing image, which the caller
 * then serializes or saves. Keys in the file count buttons from 1, while the arrays in the mapping
 * count from 0, so Button17 is buttons[16].
 */
#include "JoystickMapping.h"

#include <gtest/gtest.h>

#include "JoystickSectionText.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

// Skips the file search of loadJoystickMapping, so the table tests can hand over the section text
// directly.
JoystickMapping parse(const std::string& text) {
    return readJoystickMapping(IniImage::parse(text));
}

TEST(JoystickMapping, NoFileGivesTheDefaults) {
    TempFolder folder;
    // The folder is empty, so the missing file itself must lead to the defaults without an error.
    const JoystickMapping m = loadJoystickMapping(folder.path);
    EXPECT_EQ(m.joystickId, 0);
    EXPECT_EQ(m.up, 0);
    EXPECT_EQ(m.down, 0);
    EXPECT_EQ(m.left, 0);
    EXPECT_EQ(m.right, 0);
    EXPECT_EQ(m.quitKey, 0);
    EXPECT_FALSE(m.quitSequenceEnabled);
    for (int i = 0; i < kJoystickButtons; ++i) {
        EXPECT_EQ(m.buttons[i], 0);
        EXPECT_FALSE(m.quitButtons[i]);
    }
}

TEST(JoystickMapping, ReadsEveryKeyFromTheFileWhateverItsSpelling) {
    TempFolder folder;
    // The UpKey=99 in another section must not be picked up; the expected 38 comes from the
    // joystick section, whose header is in lower case.
    std::string text = "[Other]\r\nUpKey=99\r\n[zumjoy]\r\njoystickid=2\r\n";
    text += "UpKey=38\r\nDownKey = 40\r\n  LeftKey= 37\r\nRightKey =39\r\n";
    // Each button gets a value of its own, 101 for Button1 up to 132 for Button32, so a swapped or
    // shifted index shows up as a wrong number.
    for (int n = 1; n <= 32; ++n)
        text += "Button" + std::to_string(n) + "=" + std::to_string(100 + n) + "\r\n";
    text += "QuitSequenceEnabled=1\r\nQuitKey=27\r\nQUITBUTTON5=1\r\nquitbutton32=1\r\n";
    folder.write("zumtv.INI", text);
    const JoystickMapping m = loadJoystickMapping(folder.path);
    EXPECT_EQ(m.joystickId, 2);
    EXPECT_EQ(m.up, 38);
    EXPECT_EQ(m.down, 40);
    EXPECT_EQ(m.left, 37);
    EXPECT_EQ(m.right, 39);
    for (int n = 1; n <= 32; ++n) EXPECT_EQ(m.buttons[n - 1], 100 + n) << n;
    EXPECT_TRUE(m.quitSequenceEnabled);
    EXPECT_EQ(m.quitKey, 27);
    // Bit n - 1 stands for button n: QuitButton5 sets bit 4 and QuitButton32 sets bit 31. The ones
    // are unsigned because bit 31 is the sign bit of a 32-bit int.
    EXPECT_EQ(m.quitButtonMask(), (1u << 4) | (1u << 31));
}

// Any 32-bit integer is kept as it is, even a negative one or one above 255, with no clamping.
// Text that is not wholly a number, or a decimal beyond the range, gives 0. The tested line has no
// line end, so the last line of a file counts without one.
TEST(JoystickMapping, ValuesAreTakenAsTheyAreOrFallBack) {
    const struct {
        const char* line;
        KeyCode up;
    } integers[] = {
        {"UpKey=0x26", 38},
        {"UpKey=$26", 38},
        {"UpKey=abc", 0},
        {"UpKey=", 0},
        {"UpKey=-5", -5},
        {"UpKey=256", 256},
        {"UpKey=2147483647", 2147483647},
        {"UpKey=2147483648", 0},
        {"UpKey=38abc", 0},
        {"UpKey=$FFFFFFFF", -1},
    };
    for (const auto& c : integers)
        EXPECT_EQ(parse(std::string("[ZumJoy]\n") + c.line).up, c.up) << c.line;

    const struct {
        const char* line;
        bool value;
    } booleans[] = {{"QuitButton3=2", true},
                    {"QuitButton3=-1", true},
                    {"QuitButton3=0", false},
                    {"QuitButton3=true", false},
                    {"QuitButton3=", false}};
    // Index 2 is QuitButton3. Any integer except zero means true, whereas the word "true" is no
    // integer and falls back to false.
    for (const auto& c : booleans)
        EXPECT_EQ(parse(std::string("[ZumJoy]\n") + c.line).quitButtons[2], c.value) << c.line;
    EXPECT_FALSE(parse("[ZumJoy]\nQuitSequenceEnabled=true").quitSequenceEnabled);
}

// Close is recognised in any letter case but only as the whole value. "Closed" does not match, nor
// does the word in quotes, since quotes belong to the value. Everything else means Key, and with
// two lines in the section the later one decides.
TEST(JoystickMapping, QuitActionWords) {
    const struct {
        const char* section;
        QuitAction action;
    } cases[] = {
        {"[ZumJoy]\n", QuitAction::Key},
        {"[ZumJoy]\nQuitAction=Key", QuitAction::Key},
        {"[ZumJoy]\nQuitAction=Close", QuitAction::Close},
        {"[zumjoy]\nquitaction = cLOSE", QuitAction::Close},
        {"[ZumJoy]\nQuitAction=CLOSE\nQuitAction=Key", QuitAction::Key},
        {"[ZumJoy]\nQuitAction=", QuitAction::Key},
        {"[ZumJoy]\nQuitAction=Closed", QuitAction::Key},
        {"[ZumJoy]\nQuitAction=\"Close\"", QuitAction::Key},
        {"[ZumJoy]\nQuitAction=1", QuitAction::Key},
        {"[ZumFE]\nQuitAction=Close", QuitAction::Key},
    };
    for (const auto& c : cases) EXPECT_EQ(parse(c.section).quitAction, c.action) << c.section;
    // The words that are written must be read back as the same action, so both directions have to
    // change together.
    for (QuitAction a : {QuitAction::Key, QuitAction::Close})
        EXPECT_EQ(quitActionFromWord(quitActionWord(a)), a) << quitActionWord(a);
    EXPECT_EQ(quitActionWord(QuitAction::Key), "Key");
    EXPECT_EQ(quitActionWord(QuitAction::Close), "Close");
}

TEST(JoystickMapping, WriterAppendsTheSectionInItsOrderAndReadsBack) {
    TempFolder folder;
    const auto file = folder.write("ZumTV.ini", "[ZumFE]\r\nTheme=Default\r\n");
    IniImage image = IniImage::load(file);
    JoystickMapping m;
    m.joystickId = 3;
    m.up = 38;
    m.left = -7;
    m.buttons[16] = 13;
    m.buttons[31] = 27;
    m.quitSequenceEnabled = true;
    m.quitKey = 121;
    // These two are QuitButton5 and QuitButton6 in the file.
    m.quitButtons[4] = m.quitButtons[5] = true;
    writeJoystickMapping(image, m);
    image.save(file);

    // The whole file is compared, so the order of the keys counts and unset ones must be written
    // too, as 0. The section holds 71 keys: JoystickID, four directions, QuitKey, 32 buttons,
    // QuitSequenceEnabled and 32 quit buttons. Both callbacks receive the button number counted
    // from 1.
    EXPECT_EQ(folder.read("ZumTV.ini"),
              "[ZumFE]\r\nTheme=Default\r\n\r\n" +
                  test::joystickSectionText(
                      "[ZumJoy]\r\nJoystickID=3\r\nUpKey=38\r\nDownKey=0\r\nLeftKey=-7\r\n"
                      "RightKey=0\r\nQuitKey=121\r\n",
                      [&](int n) { return std::to_string(m.buttons[n - 1]); }, "1",
                      [](int n) { return n == 5 || n == 6 ? "1" : "0"; }));

    const JoystickMapping back = loadJoystickMapping(folder.path);
    EXPECT_EQ(back.joystickId, 3);
    EXPECT_EQ(back.left, -7);
    EXPECT_EQ(back.buttons, m.buttons);
    EXPECT_EQ(back.quitButtons, m.quitButtons);
    EXPECT_EQ(back.quitKey, 121);
    EXPECT_TRUE(back.quitSequenceEnabled);
}

// "QuitAction" is written after the 71 keys once it is Close, and from then on in place;
// a section that never had it gets none for Key.
TEST(JoystickMapping, WriterAddsTheQuitActionWhereItSaysSomething) {
    const struct {
        const char* before;
        QuitAction action;
        const char* line;  // the line written; null: no QuitAction line
    } cases[] = {
        {"[ZumJoy]\r\n", QuitAction::Key, nullptr},
        {"[ZumJoy]\r\n", QuitAction::Close, "QuitAction=Close\r\n"},
        {"[ZumJoy]\r\nquitaction=close\r\n", QuitAction::Key, "QuitAction=Key\r\n"},
        {"[ZumJoy]\r\nQuitAction=Key\r\n", QuitAction::Close, "QuitAction=Close\r\n"},
    };
    for (const auto& c : cases) {
        IniImage image = IniImage::parse(c.before);
        JoystickMapping m;
        m.quitAction = c.action;
        writeJoystickMapping(image, m);
        const std::string saved = image.serialize();
        const std::size_t at = saved.find("QuitAction=");
        if (!c.line) {
            EXPECT_EQ(saved.find("uitAction"), std::string::npos) << c.before;
            continue;
        }
        // This has to stop the test on failure, because comparing from npos would throw
        // std::out_of_range.
        ASSERT_NE(at, std::string::npos) << c.before;
        EXPECT_EQ(saved.compare(at, std::string(c.line).size(), c.line), 0) << c.before << saved;
        // The match begins one character after the start of the line found above, so searching
        // from two characters on skips it and finds only a second line.
        EXPECT_EQ(saved.find("uitAction", at + 2), std::string::npos) << "written once";
        EXPECT_EQ(readJoystickMapping(image).quitAction, c.action) << c.before;
    }
    // Appended after the 71 keys when new.
    IniImage image = IniImage::parse("[ZumJoy]\r\n");
    JoystickMapping m;
    m.quitAction = QuitAction::Close;
    writeJoystickMapping(image, m);
    const std::string saved = image.serialize();
    // If the QuitButton32 line were missing, its position would be npos, the largest possible
    // value, and the comparison would fail as well.
    EXPECT_LT(saved.find("QuitButton32=0\r\n"), saved.find("QuitAction=Close\r\n"));
}

TEST(JoystickMapping, WriterKeepsExistingKeysInPlace) {
    IniImage image = IniImage::parse("[zumjoy]\r\nbutton2=5\r\nUpKey=1\r\n");
    JoystickMapping m;
    m.buttons[1] = 66;
    writeJoystickMapping(image, m);
    const std::string saved = image.serialize();
    // A reverse search limited to position 0 tests whether the text starts with this prefix. The
    // two existing lines keep their order and take the writer's spelling, UpKey falls from 1 to
    // the mapping's 0, and the keys that were absent follow, beginning with JoystickID.
    EXPECT_EQ(saved.rfind("[zumjoy]\r\nButton2=66\r\nUpKey=0\r\nJoystickID=0\r\n", 0), 0u)
        << saved.substr(0, 80);
}

}  // namespace
}  // namespace zum
