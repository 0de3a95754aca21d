#pragma once
// The stored files are bytes. A text that reaches the screen is shown as UTF-8 when it is
// valid UTF-8 (a cabinet written on Linux) and as Windows-1252 otherwise (one from Windows).
//
// Windows editors may store an INI file with a byte-order mark, as UTF-8 or as UTF-16. The
// readers get the text, never the mark:
// - no mark: the bytes as they stand (Windows-1252, or UTF-8 written on Linux);
// - UTF-8 mark: the bytes after the mark;
// - UTF-16 mark (LE or BE): the text as UTF-8, so every character is kept and shown; a
//   lone surrogate becomes its three-byte form, so that it survives a save unchanged.
// A save writes the form it found, mark included. Into UTF-16 a writer's text goes as
// UTF-8 where it is valid and as Windows-1252 byte by byte where it is not, the rule by which
// such bytes are shown: what was on the screen is what comes back.
#include <string>
#include <string_view>

namespace zum {

bool isValidUtf8(std::string_view bytes);
std::string displayText(std::string_view bytes);

enum class TextForm { Plain, Utf8WithMark, Utf16LE, Utf16BE };

struct StoredText {
    std::string text;
    TextForm form = TextForm::Plain;
};

// A file's bytes as the readers get them, and the form to save them back in.
StoredText decodeStoredText(std::string bytes);
// The bytes of a file of that form holding `text`.
std::string encodeStoredText(std::string text, TextForm form);

}  // namespace zum
