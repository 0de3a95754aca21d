// Hostile names and values through both writers: each write is one line that reads back as
// written, or it is refused with an error that says what, and the file stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseInsensitive.h"
#include "Error.h"
#include "IniImage.h"
#include "IniWriteRules.h"
#include "ProfileFile.h"
#include "TempFolder.h"

using zum::IniImage;
using zum::test::TempFolder;

namespace {

using namespace std::string_literals;

struct HostileWrite {
    std::string section, key, value;
    const char* refusedPart;  // "section name", "key name", "value"; nullptr: stored
};

const HostileWrite kWrites[] = {
    // Refused: no line could hold them so that they read back.
    {"S", "x", "a\r\n[Evil]\r\ny=1", "value"},
    {"S", "x", "a\nb", "value"},
    {"S", "x", "a\rb", "value"},
    {"S", "x", "a\0b"s, "value"},
    {"S", "x", " padded", "value"},
    {"S", "x", "padded\t", "value"},
    {"S", "x", "\x01-control", "value"},
    {"S", "a=b", "1", "key name"},
    {"S", "=", "1", "key name"},
    {"S", ";comment", "1", "key name"},
    {"S", "[Evil", "x]", "key name"},
    {"S", "", "1", "key name"},
    {"S", " key", "1", "key name"},
    {"S", "key ", "1", "key name"},
    {"S", "k\ney", "1", "key name"},
    {"S", "k\0ey"s, "1", "key name"},
    {"Evil]", "x", "1", "section name"},
    {"a]\r\n[Evil", "x", "1", "section name"},
    {"", "x", "1", "section name"},
    {" Main", "x", "1", "section name"},
    {"Main\t", "x", "1", "section name"},
    {"Ma\0in"s, "x", "1", "section name"},
    // Stored: the line rules read them back as they are.
    {"S", "x", "", nullptr},
    {"S", "x", "a=b=c", nullptr},
    {"S", "x", "[Evil]", nullptr},
    {"S", "x", ";not a comment", nullptr},
    {"S", "x", "\"quoted\"", nullptr},
    {"S", "x", "tab\tinside", nullptr},
    {"S", "x", "\xE9t\xE9 \xC3\xA9t\xC3\xA9 \xFF", nullptr},
    {"S", "k]ey", "1", nullptr},
    {"S", "k[ey", "1", nullptr},
    {"S", "k;ey", "1", nullptr},
    {"Games [MAME", "x", "1", nullptr},
    {";Section", "x", "1", nullptr},
    {"a=b", "x", "1", nullptr},
    {"main", "NEW", "1", nullptr},  // the existing section, under another spelling
};

const std::string kBefore = "[Main]\r\nNumItems=1\r\n";

// What a write did to the file: the value read back, or the error.
void expectStoredOrRefused(const HostileWrite& w, const std::function<void()>& write,
                           const std::function<std::string()>& fileBytes) {
    if (w.refusedPart) {
        try {
            write();
            ADD_FAILURE() << "stored";
        } catch (const zum::Error& e) {
            EXPECT_NE(std::string(e.what()).find(w.refusedPart), std::string::npos) << e.what();
        }
        EXPECT_EQ(fileBytes(), kBefore);
        return;
    }
    write();
    const IniImage back = IniImage::parse(fileBytes());
    EXPECT_EQ(back.readString(w.section, w.key, "<absent>"), w.value);
    EXPECT_EQ(back.readString("Main", "NumItems", ""), "1");
    std::vector<std::string> sections{"Main"};
    if (!zum::equalsIgnoreCase(w.section, "Main")) sections.push_back(w.section);
    EXPECT_EQ(back.sectionNames(), sections);
}

TEST(IniWriteRulesTest, BothWritersStoreOneLineThatReadsBackOrRefuse) {
    for (const HostileWrite& w : kWrites) {
        SCOPED_TRACE(testing::PrintToString(w.section) + " " + testing::PrintToString(w.key) + " " +
                     testing::PrintToString(w.value));
        TempFolder dir;
        {
            SCOPED_TRACE("IniImage");
            dir.write("ZumTV.ini", kBefore);
            IniImage image = IniImage::load(dir.path / "ZumTV.ini");
            expectStoredOrRefused(
                w,
                [&] {
                    image.writeString(w.section, w.key, w.value);
                    image.save(dir.path / "ZumTV.ini");
                },
                [&] { return dir.read("ZumTV.ini"); });
        }
        {
            SCOPED_TRACE("ProfileFile");
            dir.write("Menu.ini", kBefore);
            zum::ProfileFile file((dir.path / "Menu.ini").string());
            expectStoredOrRefused(
                w, [&] { file.writeString(w.section, w.key, w.value); },
                [&] { return dir.read("Menu.ini"); });
        }
    }
}

// What ZumConf can show before a save: one line, the name as typed with its control bytes
// spelled out.
TEST(IniWriteRulesTest, ProblemsAreSaidOnOneLine) {
    EXPECT_EQ(zum::iniWriteProblem("Games", "Item1Name", "Arcade"), std::nullopt);
    EXPECT_EQ(zum::iniWriteProblem("a]\r\n[Evil", "x", ""),
              "The section name \"a]\\r\\n[Evil\" cannot be written: it holds a line break");
    EXPECT_EQ(zum::iniWriteProblem("Games", "Item1Name", "x\0"s),
              "The value of \"Item1Name\" cannot be written: it holds a NUL byte");
}

}  // namespace
