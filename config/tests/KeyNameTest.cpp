#include "KeyName.h"

#include <gtest/gtest.h>

#include "TextEncoding.h"

namespace zum {
namespace {

TEST(KeyName, TableAndFallback) {
    const struct {
        KeyCode code;
        std::string name;
    } cases[] = {
        {0, "None"},
        {13, "Enter"},
        {93, "Start"},
        {91, "L Win"},
        {92, "R Win"},
        {101, "5"},  // keypad 5 ...
        {53, "5"},   // ... and the main block's 5 share the name
        {96, "0"},
        {105, "9"},
        {108, "-"},
        {109, "-"},
        {112, "F1"},
        {123, "F12"},
        {124, "|"},  // F13 is not in the table
        {65, "A"},
        {90, "Z"},
        {44, "Print"},
        {145, "Scroll"},
        {189, "\xC2\xBD"},            // one-half sign of Windows-1252, as UTF-8
        {128, "\xE2\x82\xAC"},        // the euro sign
        {1, std::string(1, '\x01')},  // a control character stays one character
        {321, "A"},                   // above 255: the low 8 bits
        {269, std::string(1, '\r')},  // not "Enter"
        {256, std::string(1, '\0')},  // not "None"
        {-1, "\xC3\xBF"},             // y with diaeresis (0xFF)
        {-191, "A"},
        {160, "\xC2\xA0"},  // left Shift is not in the table
    };
    for (const auto& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << c.code;
}

TEST(KeyName, TheTableHas55Codes) {
    int named = 0;
    for (KeyCode code = 0; code < 256; ++code)
        if (KeyName(code) != displayText(std::string(1, static_cast<char>(code)))) ++named;
    EXPECT_EQ(named, 55);
}

}  // namespace
}  // namespace zum
