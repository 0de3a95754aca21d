#include "TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncodingTest, Utf8StaysAndOtherBytesReadAsWindows1252) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"Games", "Games"},
        {"Jeux vid\xC3\xA9o", "Jeux vid\xC3\xA9o"},  // valid UTF-8
        {"Jeux vid\xE9o", "Jeux vid\xC3\xA9o"},      // 1252 e-acute
        {"\x80 5", "\xE2\x82\xAC 5"},                // 1252 euro sign
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                  // overlong UTF-8 is not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // surrogate is not UTF-8
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},              // truncated sequence
        {"\xF0\x9F\x8E\xAE", "\xF0\x9F\x8E\xAE"},          // 4-byte UTF-8
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(zum::displayText(c.bytes), c.shown);
    }
}

}  // namespace
