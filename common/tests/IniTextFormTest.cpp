// INI files as Windows editors store them: with a UTF-8 byte-order mark, or as UTF-16 with
// its mark. Readers get UTF-8 whatever the form; both writers save the form they found.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "IniImage.h"
#include "ProfileFile.h"
#include "TempFolder.h"

using zum::IniImage;
using zum::test::TempFolder;

namespace {

// One text in both spellings the forms are made from.
struct Text {
    std::string_view utf8;
    std::u16string_view utf16;
};

std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

const struct Form {
    const char* name;
    std::string (*store)(const Text& text);
} kForms[] = {
    {"UTF-8 with its mark", [](const Text& t) { return "\xEF\xBB\xBF" + std::string(t.utf8); }},
    {"UTF-16 LE", [](const Text& t) { return utf16(t.utf16, false); }},
    {"UTF-16 BE", [](const Text& t) { return utf16(t.utf16, true); }},
};

constexpr Text kBefore{"[ZumFE]\r\nTheme=Caf\xC3\xA9\r\n\r\n[Main]\r\nx=1\r\n",
                       u"[ZumFE]\r\nTheme=Caf\u00E9\r\n\r\n[Main]\r\nx=1\r\n"};
constexpr std::string_view kPrice = "5 \xE2\x82\xAC";  // a euro sign, beyond Windows-1252's byte

TEST(IniTextFormTest, MarkedFilesKeepTheirFirstSectionAndTheirForm) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        TempFolder dir;
        dir.write("ZumTV.ini", form.store(kBefore));
        IniImage image = IniImage::load(dir.path / "ZumTV.ini");
        EXPECT_EQ(image.sectionNames(), (std::vector<std::string>{"ZumFE", "Main"}));
        EXPECT_EQ(image.readString("ZumFE", "Theme", ""), "Caf\xC3\xA9");
        EXPECT_EQ(image.readInteger("Main", "x", 0), 1);

        image.writeString("ZumFE", "Price", kPrice);
        image.save(dir.path / "ZumTV.ini");
        EXPECT_EQ(dir.read("ZumTV.ini"),
                  form.store({"[ZumFE]\r\nTheme=Caf\xC3\xA9\r\nPrice=5 \xE2\x82\xAC\r\n\r\n"
                              "[Main]\r\nx=1\r\n\r\n",
                              u"[ZumFE]\r\nTheme=Caf\u00E9\r\nPrice=5 \u20AC\r\n\r\n"
                              u"[Main]\r\nx=1\r\n\r\n"}));

        dir.write("Menu.ini", form.store(kBefore));
        zum::ProfileFile file((dir.path / "Menu.ini").string());
        EXPECT_EQ(file.readString("ZumFE", "Theme", ""), "Caf\xC3\xA9");
        file.writeString("ZumFE", "Price", kPrice);
        EXPECT_EQ(dir.read("Menu.ini"),
                  form.store({"[ZumFE]\r\nTheme=Caf\xC3\xA9\r\nPrice=5 \xE2\x82\xAC\r\n\r\n"
                              "[Main]\r\nx=1\r\n",
                              u"[ZumFE]\r\nTheme=Caf\u00E9\r\nPrice=5 \u20AC\r\n\r\n"
                              u"[Main]\r\nx=1\r\n"}));
    }
}

// A writer's text that is not UTF-8 is Windows-1252, as it is shown: in a UTF-16 file it is
// stored as those characters, so a reader gets them back as UTF-8.
TEST(IniTextFormTest, Windows1252TextWrittenIntoUtf16ReadsBackAsItsCharacters) {
    TempFolder dir;
    dir.write("Menu.ini", utf16(u"[Main]\r\n", false));
    IniImage image = IniImage::load(dir.path / "Menu.ini");
    image.writeString("Main", "Item1Name", "Caf\xE9 \x80");
    image.save(dir.path / "Menu.ini");
    EXPECT_EQ(dir.read("Menu.ini"), utf16(u"[Main]\r\nItem1Name=Caf\u00E9 \u20AC\r\n\r\n", false));
    EXPECT_EQ(IniImage::load(dir.path / "Menu.ini").readString("Main", "Item1Name", ""),
              "Caf\xC3\xA9 \xE2\x82\xAC");
}

}  // namespace
