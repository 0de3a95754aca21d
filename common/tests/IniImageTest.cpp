/*
 * Drives IniImage from text to answers and back: parse or load builds an image, the typed reads
 * look up section and key without regard to case and fall back to the caller's default, and the
 * writes change the image in memory until serialize or save puts it out with CRLF line ends.
 * Loading a file that cannot be read gives an empty image, while a save that cannot create its
 * file throws zum::Error. Tests that touch the disk work in their own TempFolder.
 */
#include "IniImage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "AtomicFile.h"
#include "Error.h"
#include "TempFolder.h"

using zum::IniImage;

using zum::test::TempFolder;

namespace {

// One lookup in a freshly parsed text. Expected is a pointer so that a key stored with an empty
// value ("") stays distinct from a key that is not found (null).
struct LookupCase {
    const char* file;
    const char* section;
    const char* key;
    const char* expected;  // nullptr: the default comes back
};

TEST(IniImageTest, LookupFollowsTheLineRules) {
    // Repeated keys and repeated sections follow different rules. A later key replaces an earlier
    // one in its section, but a second [MAIN] replaces the whole first [Main]: item1name=A is gone
    // although the second section never mentions it, and only item2name=B is found.
    const LookupCase cases[] = {
        {"[ZumFE]\r\nTheme=Dark\r\n", "ZumFE", "Theme", "Dark"},
        {"[zumfe]\nupkey=38\n", "ZumFE", "UpKey", "38"},  // lower-case header and key
        {"[ZUMFE]\nUPKEY=38\n", "Zumfe", "upkey", "38"},
        {"[Main]\n  item1name = Games  \n", "Main", "item1name", "Games"},     // blanks around "="
        {"[Main]\n\t item1name=Games\t\x01\n", "Main", "item1name", "Games"},  // control chars
        {"[Main]\nitem1name=A\nitem1name=B\n", "Main", "item1name", "B"},      // later key wins
        {"[Main]\nitem1name=A\n[Other]\nx=1\n[MAIN]\nitem2name=B\n", "Main", "item1name", nullptr},
        {"[Main]\nitem1name=A\n[Other]\nx=1\n[MAIN]\nitem2name=B\n", "main", "item2name", "B"},
        {"key=outside\n[Main]\n", "Main", "key", nullptr},  // before the first section
        {"[Main]\n;item1name=hidden\n", "Main", "item1name", nullptr},
        {"[Main]\n;item1name=hidden\n", "Main", ";item1name", nullptr},
        {"[Main]\njust words\n", "Main", "just words", nullptr},  // no "=": names no key
        {"[Main]\nitem01name=X\n", "Main", "item1name", nullptr},
        {"[Main]\npath=\"C:\\Games\"\n", "Main", "path", "\"C:\\Games\""},  // quotes kept
        {"[Main]\nparams=a=b\n", "Main", "params", "a=b"},  // value after the first "="
        {"[Main]\nempty=\n", "Main", "empty", ""},
        {"[ Main ]\nx=1\n", "Main", "x", "1"},     // trimmed section name
        {"[Main]\rx=1\ry=2\r", "Main", "y", "2"},  // CR alone ends a line
        {"", "Main", "x", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("file: ") + c.file + " key: " + c.key);
        const IniImage image = IniImage::parse(c.file);
        // The default is a text that no case stores, so getting it back proves that the key was
        // not found.
        EXPECT_EQ(image.readString(c.section, c.key, "<default>"),
                  c.expected ? c.expected : "<default>");
    }
}

TEST(IniImageTest, NulBytesAreOrdinaryBytes) {
    static const char raw[] = "[Main]\nx=a\0b\n\0\n[Other]\ny=2\n";
    // The length is passed explicitly because construction from a plain pointer would stop at the
    // first NUL. Subtracting one drops only the terminator that the compiler adds to the literal.
    const std::string file(raw, sizeof raw - 1);
    const IniImage image = IniImage::parse(file);
    // The expected value needs its length of 3 as well, or it would be just "a".
    EXPECT_EQ(image.readString("Main", "x", ""), std::string("a\0b", 3));
    EXPECT_EQ(image.readInteger("Other", "y", 0), 2);
}

struct IntegerCase {
    const char* value;
    std::int32_t expected;
};

// Integers are decimal, or hexadecimal after 0x or $, with an optional sign in front, and the
// whole value must be a number. Decimal values must fit 32 signed bits, so 2147483648 gives the
// default, but eight hex digits are taken as a bit pattern: $FFFFFFFF is -1. A ninth digit, as in
// $100000000, is too much.
TEST(IniImageTest, IntegerSyntax) {
    // No case has 7 as its proper value, so a 7 can only be the fallback.
    constexpr std::int32_t def = 7;
    const IntegerCase cases[] = {
        {"38", 38},
        {"0x26", 38},
        {"0X26", 38},
        {"$26", 38},
        {"$ff", 255},
        {"-5", -5},
        {"+5", 5},
        {"-$10", -16},
        {"abc", def},
        {"true", def},
        {"", def},
        {"0x", def},
        {"$", def},
        {"-", def},
        {"1.5", def},
        {"1 2", def},
        {"12abc", def},
        {"x26", def},
        {"2147483647", 2147483647},
        {"2147483648", def},
        {"-2147483648", INT32_MIN},
        {"-2147483649", def},
        {"$FFFFFFFF", -1},
        {"$100000000", def},
        {"99999999999999999999", def},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const IniImage image = IniImage::parse(std::string("[S]\nk=") + c.value + "\n");
        EXPECT_EQ(image.readInteger("S", "k", def), c.expected);
    }
}

// Calls the parser directly because a value read through an image has already lost its outer
// blanks, which would hide the difference between leading and trailing ones.
TEST(IniImageTest, ParseIntegerTakesLeadingBlanksButNotTrailingOnes) {
    EXPECT_EQ(zum::parseInteger("  640"), 640);
    EXPECT_EQ(zum::parseInteger("640 "), std::nullopt);
    EXPECT_EQ(zum::parseInteger(""), std::nullopt);
}

TEST(IniImageTest, BooleansAreIntegersWithTheDefaultsValue) {
    const IniImage image = IniImage::parse("[S]\ntwo=2\nzero=0\nword=true\nminus=-1\nno=false\n");
    EXPECT_TRUE(image.readBool("S", "two", false));
    EXPECT_FALSE(image.readBool("S", "zero", true));
    // The same word is read with both defaults. Getting each default back shows that the text is
    // ignored rather than understood as true or false.
    EXPECT_FALSE(image.readBool("S", "word", false));  // "true" is no integer
    EXPECT_TRUE(image.readBool("S", "word", true));
    EXPECT_TRUE(image.readBool("S", "no", true));  // "false" gives the default too
    EXPECT_TRUE(image.readBool("S", "minus", false));
    EXPECT_TRUE(image.readBool("S", "absent", true));
    EXPECT_TRUE(image.readBool("Absent", "x", true));
}

TEST(IniImageTest, WritesReplaceInPlaceAndAppendUnderTheWritersSpelling) {
    // The comment and the stray key stand before the first section and are not written out again.
    // The line "note" has no "=", yet it keeps its place inside its section.
    IniImage image = IniImage::parse(
        "; comment\r\nstray=1\r\n[zumjoy]\r\nupkey = 1\r\nnote\r\n\r\n[ZumFE]\r\nTheme=Old\r\n");
    image.writeInteger("ZumJoy", "UpKey", 38);     // existing: replaced in place
    image.writeInteger("ZUMJOY", "DownKey", -40);  // absent key: end of its section
    image.writeBool("NewSection", "Flag", true);   // absent section: end of file
    // An empty value does not remove the key: the line stays as "theme=", in the writer's
    // spelling, while the section header keeps the file's spelling.
    image.writeString("zumfe", "theme", "");
    EXPECT_EQ(image.serialize(),
              "[zumjoy]\r\nUpKey=38\r\nnote\r\nDownKey=-40\r\n\r\n"
              "[ZumFE]\r\ntheme=\r\n\r\n"
              "[NewSection]\r\nFlag=1\r\n\r\n");
    EXPECT_EQ(image.readInteger("zumjoy", "upkey", 0), 38);
    EXPECT_EQ(image.sectionNames(), (std::vector<std::string>{"zumjoy", "ZumFE", "NewSection"}));
}

TEST(IniImageTest, SaveAndLoadAgainGiveTheSameAnswers) {
    TempFolder dir;
    // The second [Main] replaces the first, so the saved file holds one [Main] with NumItems=1 and
    // no item1name.
    IniImage image = IniImage::parse("[Main]\nNumItems=2\nitem1name=Games\n[Main]\nNumItems=1\n");
    image.writeString("Games", "item1exe", "C:\\Emu\\emu.exe");
    image.save(dir.path / "Menu.ini");
    EXPECT_EQ(dir.read("Menu.ini"),
              "[Main]\r\nNumItems=1\r\n\r\n[Games]\r\nitem1exe=C:\\Emu\\emu.exe\r\n\r\n");
    const IniImage again = IniImage::load(dir.path / "Menu.ini");
    EXPECT_EQ(again.readInteger("main", "numitems", 0), 1);
    EXPECT_EQ(again.readString("GAMES", "ITEM1EXE", ""), "C:\\Emu\\emu.exe");
}

TEST(IniImageTest, FileNamesIgnoreCaseAndKeepAnExistingSpelling) {
    TempFolder dir;
    dir.write("ZumTV.ini", "[ZumFE]\nTheme=Dark\n");
    IniImage image = IniImage::load(dir.path / "zumtv.ini");
    EXPECT_EQ(image.readString("zumfe", "theme", ""), "Dark");
    image.writeString("ZumFE", "Theme", "Light");
    // The save must land in the existing ZumTV.ini. The check that follows relies on a file system
    // that tells letter case apart, since otherwise ZUMTV.INI would seem to exist.
    image.save(dir.path / "ZUMTV.INI");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "ZUMTV.INI"));
    EXPECT_EQ(IniImage::load(dir.path / "ZumTV.ini").readString("ZumFE", "Theme", ""), "Light");
    image.save(dir.path / "New.ini");  // a new file takes the writer's spelling
    EXPECT_TRUE(std::filesystem::exists(dir.path / "New.ini"));
}

TEST(IniImageTest, SaveThatCannotCreateTheFileRaisesItsMessage) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path / "folder.ini");
    const IniImage image = IniImage::parse("[S]\nk=v\n");
    // Two ways for the creation to fail: the parent folder does not exist, or the target name
    // already belongs to a folder. The reasons are the system's own error texts in English.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir.path / "missing" / "x.ini", "No such file or directory"},
        {dir.path / "folder.ini", "Is a directory"}};
    for (const auto& [target, reason] : cases) {
        try {
            image.save(target);
            // Reached only if save returns normally. Without this line a save that raised nothing
            // would pass the test.
            ADD_FAILURE() << "saved to " << target;
        } catch (const zum::Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Cannot create file " + target.string() + ": " + reason);
        }
    }
}

TEST(IniImageTest, BadFilesLoadAsEmptyImages) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path / "adir.ini");
    std::string binary;
    // Since 131 is odd, multiplying by it modulo 256 visits every byte value once in 256 steps (0,
    // 131, 6, 137 and so on), so the 4096 bytes hold each value 16 times, NULs and line ends
    // included.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131) & 0xFF);
    dir.write("binary.ini", binary);
    const auto unreadable = dir.write("secret.ini", "[S]\nk=v\n");
    // With no permissions left, opening the file fails for an ordinary user, which should look the
    // same as a file without sections.
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);

    EXPECT_FALSE(IniImage::load(dir.path / "missing.ini").hasSection("S"));
    EXPECT_TRUE(IniImage::load(dir.path / "adir.ini").sectionNames().empty());
    (void)IniImage::load(dir.path / "binary.ini").serialize();  // loads, whatever it holds
    if (::geteuid() != 0) {                                     // root reads through permissions
        EXPECT_TRUE(IniImage::load(unreadable).sectionNames().empty());
    }
}

TEST(IniImageTest, HugeLinesAndFiles) {
    // One value of 1,048,576 characters. The key after it shows that parsing goes on correctly
    // behind such a line.
    const std::string longValue(1 << 20, 'x');
    const IniImage image = IniImage::parse("[S]\nk=" + longValue + "\nafter=1\n");
    EXPECT_EQ(image.readString("S", "k", "").size(), longValue.size());
    EXPECT_EQ(image.readInteger("S", "after", 0), 1);

    std::string big;
    big.reserve(50u << 20);
    big += "[Main]\r\n";
    // The text grows until it reaches 50 MiB, 52,428,800 bytes. At around 50 bytes a line that
    // makes about a million keys in one section, so a search through all earlier keys for each new
    // one would make this test very slow.
    for (int i = 0; big.size() < (50u << 20); ++i) {
        big += "item" + std::to_string(i) + "name=Some game title of moderate length\r\n";
    }
    const IniImage huge = IniImage::parse(big);
    EXPECT_EQ(huge.readString("main", "item0name", ""), "Some game title of moderate length");
}

}  // namespace

namespace {

TEST(IniImageTest, CopiesOutliveTheirOriginal) {
    auto original = std::make_unique<IniImage>(IniImage::parse("[Main]\nitem1name=Games\n"));
    // This write gives the original a string that was not in the parsed text, so the copies have
    // to carry over both kinds of content.
    original->writeString("Main", "item2name", "Movies");
    IniImage copy = *original;
    IniImage assigned;
    assigned = *original;
    // The original is destroyed before the copies are read. A copy that still referred to its
    // storage would now be reading freed memory.
    original.reset();
    // Both the copy constructor and the assignment are checked, and each image is written to as
    // well, so its lookup must lead to its own lines.
    for (IniImage* image : {&copy, &assigned}) {
        EXPECT_EQ(image->readString("main", "ITEM1NAME", ""), "Games");
        EXPECT_EQ(image->readString("main", "item2name", ""), "Movies");
        image->writeString("MAIN", "Item1Name", "Arcade");
        EXPECT_EQ(image->readString("main", "item1name", ""), "Arcade");
    }
    EXPECT_EQ(copy.serialize(), "[Main]\r\nItem1Name=Arcade\r\nitem2name=Movies\r\n\r\n");
}

}  // namespace
