/*
 * Edits an INI file as a list of lines and reads it through a parsed image. Nothing is cached:
 * each read loads the file again, so it sees what was last written. The integer and boolean
 * writers only turn their value into text and go through writeString. That one checks its input,
 * decodes the file, changes or adds a single line and replaces the file in its original encoding.
 */
#include "ProfileFile.h"

#include <vector>

#include "AtomicFile.h"
#include "CaseInsensitive.h"
#include "Error.h"
#include "FileNames.h"
#include "IniImage.h"
#include "IniWriteRules.h"
#include "TextEncoding.h"
#include "TextLines.h"

namespace zum {

namespace {
// Copies the lines out of the text so that they can be replaced and inserted one by one. The
// endings are dropped here and put back when the file is joined again.
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    TextLines text(bytes);
    while (const auto line = text.next()) lines.emplace_back(*line);
    return lines;
}

// The section name of a header line, or nullopt for any other line.
std::optional<std::string_view> headerName(std::string_view raw) {
    const std::string_view line = trimLine(raw);
    // The length test comes first: front() needs a character, and size() - 2 would wrap round on a
    // shorter line. "[]" passes and gives an empty name.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        return trimLine(line.substr(1, line.size() - 2));
    }
    return std::nullopt;
}

// The key ends at the first '=', so "a=b=c" is a line of key a. A line starting with ';' is a
// comment even when it contains '='.
bool isKeyLine(std::string_view raw, std::string_view key) {
    const std::string_view line = trimLine(raw);
    if (line.empty() || line.front() == ';') return false;
    const auto eq = line.find('=');
    return eq != std::string_view::npos && equalsIgnoreCase(trimLine(line.substr(0, eq)), key);
}
}  // namespace

ProfileFile::ProfileFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    return IniImage::load(fileName_).readString(section, key, defaultValue);
}

std::int32_t ProfileFile::readInteger(std::string_view section, std::string_view key,
                                      std::int32_t defaultValue) const {
    return IniImage::load(fileName_).readInteger(section, key, defaultValue);
}

bool ProfileFile::readBool(std::string_view section, std::string_view key,
                           bool defaultValue) const {
    return IniImage::load(fileName_).readBool(section, key, defaultValue);
}

void ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    checkIniWrite(section, key, value);
    const auto path = resolveFileName(fileName_, ".");
    std::string bytes;
    std::string why;
    if (!readFileToReplace(path, bytes, &why))
        throw Error(withReason(formatMessage("Unable to write to %s", path.string()), why));
    // The edit works on text without a mark; stored.form is kept so that the save can restore the
    // encoding the file came in.
    const StoredText stored = decodeStoredText(std::move(bytes));
    std::vector<std::string> lines = splitLines(stored.text);
    const std::string keyLine = std::string(key) + "=" + std::string(value);

    // The last section of that name is the one the readers see, and so is its last key line.
    std::optional<std::size_t> header;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = headerName(lines[i]); name && equalsIgnoreCase(*name, section)) header = i;
    }
    if (!header) {
        // A blank line sets the new section off from what precedes it. None is added to an empty
        // file or after a line that is already blank.
        if (!lines.empty() && !trimLine(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(keyLine);
    } else {
        // The section runs up to the next header of whatever name, or to the end of the file.
        std::size_t end = *header + 1;
        while (end < lines.size() && !headerName(lines[end])) ++end;
        std::optional<std::size_t> existing;
        // Starting at the header puts the first key of an empty section right below it. With the
        // header at 4, keys at 5 and 6, a blank at 7 and the next header at 8, the new key goes in
        // at 7 and the blank line still separates the sections.
        std::size_t lastContent = *header;
        for (std::size_t i = *header + 1; i < end; ++i) {
            if (isKeyLine(lines[i], key)) existing = i;
            if (!trimLine(lines[i]).empty()) lastContent = i;
        }
        if (existing) {
            // The whole line is replaced, so the key takes the caller's letter case and any
            // spacing around '=' goes.
            lines[*existing] = keyLine;
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastContent + 1), keyLine);
        }
    }

    std::string out;
    // Every line, the last included, is written with CRLF, whatever ending it had before.
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
    why = replaceFileAtomically(path, encodeStoredText(std::move(out), stored.form));
    if (!why.empty())
        throw Error(withReason(formatMessage("Unable to write to %s", path.string()), why));
}

void ProfileFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void ProfileFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

}  // namespace zum
