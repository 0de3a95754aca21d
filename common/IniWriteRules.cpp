/*
 * Checks a section, key and value before they are stored as an INI line, and words the first
 * reason to refuse them. The section and key checks build on the line check that also serves
 * values, and add the characters that would end a name or change its meaning. One entry point
 * returns the reason as text, the other throws it.
 */
#include "IniWriteRules.h"

#include <cstdio>

#include "Error.h"

namespace zum {

namespace {

// The text on one line of a message: control bytes spelled out.
std::string shown(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Unsigned, so that bytes from 128 up, such as those of UTF-8 letters, do not compare as
        // negative and get spelled out as control bytes.
        const auto b = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (b < 32 || b == 127) {
            // Room for four characters and the closing NUL: byte 1 becomes "\x01".
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// What no part of a line may hold, names and values alike.
const char* lineProblem(std::string_view text) {
    // Line breaks are tested first, so text ending in LF is reported for the break and not for a
    // trailing control character.
    if (text.find_first_of("\r\n") != std::string_view::npos) return "it holds a line break";
    if (text.find('\0') != std::string_view::npos) return "it holds a NUL byte";
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    if (!text.empty() && (blank(text.front()) || blank(text.back())))
        return "it starts or ends with a blank or control character, which reading drops";
    return nullptr;
}

const char* sectionProblem(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (const char* problem = lineProblem(name)) return problem;
    if (name.find(']') != std::string_view::npos) return "it holds \"]\", which ends the name";
    return nullptr;
}

const char* keyProblem(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (const char* problem = lineProblem(name)) return problem;
    if (name.find('=') != std::string_view::npos) return "it holds \"=\", which ends the name";
    // front() is valid here because an empty name has already returned.
    if (name.front() == ';') return "it starts with \";\", which makes the line a comment";
    if (name.front() == '[') return "it starts with \"[\", which can make the line a section";
    return nullptr;
}

}  // namespace

std::optional<std::string> iniWriteProblem(std::string_view section, std::string_view key,
                                           std::string_view value) {
    if (const char* problem = sectionProblem(section))
        return "The section name \"" + shown(section) + "\" cannot be written: " + problem;
    if (const char* problem = keyProblem(key))
        return "The key name \"" + shown(key) + "\" cannot be written: " + problem;
    // An empty value passes. The message names the key, already checked above, and leaves the
    // value out.
    if (const char* problem = lineProblem(value))
        return "The value of \"" + shown(key) + "\" cannot be written: " + problem;
    return std::nullopt;
}

void checkIniWrite(std::string_view section, std::string_view key, std::string_view value) {
    if (auto problem = iniWriteProblem(section, key, value)) throw Error(*problem);
}

}  // namespace zum
