/*
 * Checks two separate steps of text handling. displayText turns stored bytes into UTF-8 for
 * showing, while decodeStoredText and encodeStoredText take a whole file's bytes to text plus a
 * form, and back. The form has to travel with the text, since it alone tells a save which mark and
 * byte order to write.
 */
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
    // Where the bytes are not valid UTF-8, each is converted by itself: the cut-off sequence E2 82
    // becomes two characters, U+00E2 and U+201A.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(zum::displayText(c.bytes), c.shown);
    }
}

}  // namespace

namespace {

using zum::TextForm;

// What the readers get of each stored form, and that a save gives the same bytes back.
TEST(TextEncodingTest, StoredFormsDecodeToTheirTextAndEncodeBack) {
    // Inputs holding NUL bytes are built with an explicit length, because a plain literal would
    // end at the first NUL. The surrogate pair D83C DFAE joins into U+1F3AE; D83C alone is kept as
    // the three bytes ED A0 BC, so that it can be written back.
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
        TextForm form;
        bool sameBytesBack;
    } cases[] = {
        {"no mark: bytes as they stand", "[S]\r\nk=\xE9", "[S]\r\nk=\xE9", TextForm::Plain, true},
        {"UTF-8 mark", "\xEF\xBB\xBF[S]", "[S]", TextForm::Utf8WithMark, true},
        {"only the first mark goes", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx",
         TextForm::Utf8WithMark, true},
        {"UTF-16 LE", std::string("\xFF\xFE[\0\xE9\0", 6), "[\xC3\xA9", TextForm::Utf16LE, true},
        {"UTF-16 BE", std::string("\xFE\xFF\0[\x20\xAC", 6), "[\xE2\x82\xAC", TextForm::Utf16BE,
         true},
        {"a surrogate pair is one character", "\xFF\xFE\x3C\xD8\xAE\xDF", "\xF0\x9F\x8E\xAE",
         TextForm::Utf16LE, true},
        {"a lone surrogate survives", std::string("\xFF\xFE\x3C\xD8x\0", 6), "\xED\xA0\xBCx",
         TextForm::Utf16LE, true},
        {"NUL is a character like any other", std::string("\xFF\xFE\0\0", 4), std::string(1, '\0'),
         TextForm::Utf16LE, true},
        {"half a character at the end", std::string("\xFF\xFEx\0y", 5), "x\xEF\xBF\xBD",
         TextForm::Utf16LE, false},
        {"only a mark", "\xFE\xFF", "", TextForm::Utf16BE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const zum::StoredText stored = zum::decodeStoredText(c.bytes);
        EXPECT_EQ(stored.text, c.text);
        EXPECT_EQ(stored.form, c.form);
        // The odd last byte was read as U+FFFD, which encodes to two bytes, so that input cannot
        // come back unchanged.
        if (c.sameBytesBack) {
            EXPECT_EQ(zum::encodeStoredText(stored.text, stored.form), c.bytes);
        }
    }
}

}  // namespace
