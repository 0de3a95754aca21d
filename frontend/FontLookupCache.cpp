/*
 * Stores the outcome of a font lookup as text together with the environment values and file stamps
 * recorded with it, and tells later whether it still applies. formatFontLookup and parseFontLookup
 * mirror each other line by line, so a change to one needs the same change in the other. Parsing
 * is strict: an unknown, repeated or malformed line rejects the whole text instead of giving a
 * partial record. A parsed record still has to pass fontLookupHolds, which compares it with the
 * present state through the caller's two functions.
 */
#include "FontLookupCache.h"

#include <charconv>

namespace zum {

namespace {
// Compared whole when parsing, so changing it makes every text written before unreadable. That is
// the way to retire an old layout.
constexpr std::string_view kFirstLine = "ZumFE font lookup 1";

// Fields are separated by tabs and records by line ends: both, and the escape, are escaped.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the field is damaged.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Empty parts are kept, and an empty text gives one empty part, so the result has at least one
// element and fields[0] below exists. The parts view `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
         start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<std::int64_t> number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be the number: "12x", an empty field and a value beyond 64 bits all
    // give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::string formatFontLookup(const FontLookupRecord& record) {
    std::string text(kFirstLine);
    text += "\nfamily\t" + escaped(record.family) + "\nfile\t" + escaped(record.file) + '\n';
    for (const auto& [name, value] : record.environment)
        text += "env\t" + escaped(name) + '\t' + escaped(value) + '\n';
    for (const PathStamp& p : record.paths) {
        text += "path\t" + std::string(p.exists ? "1" : "0") + '\t' + std::to_string(p.modifiedNs) +
                '\t' + std::to_string(p.size) + '\t' + escaped(p.path) + '\n';
    }
    return text;
}

std::optional<FontLookupRecord> parseFontLookup(std::string_view text) {
    if (text.empty() || text.back() != '\n') return std::nullopt;  // cut short
    // The last line end is taken off first; otherwise split would add an empty line, which the
    // loop would reject.
    std::vector<std::string_view> lines = split(text.substr(0, text.size() - 1), '\n');
    // The least a record can have is the first line, the family and the file.
    if (lines.size() < 3 || lines[0] != kFirstLine) return std::nullopt;
    FontLookupRecord record;
    bool family = false;
    bool file = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = split(lines[i], '\t');
        std::vector<std::string> values;
        // Unescaping comes after the split, so a tab inside a name, written as a backslash and a
        // "t", is not taken for a separator.
        for (std::size_t f = 1; f < fields.size(); ++f) {
            auto value = unescaped(fields[f]);
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        // The flag makes a second family line fall through to the final else and reject the text;
        // the file line works the same way.
        if (fields[0] == "family" && values.size() == 1 && !family) {
            record.family = values[0];
            family = true;
        } else if (fields[0] == "file" && values.size() == 1 && !file) {
            record.file = values[0];
            file = true;
        } else if (fields[0] == "env" && values.size() == 2) {
            record.environment.emplace_back(values[0], values[1]);
        } else if (fields[0] == "path" && values.size() == 4 &&
                   (values[0] == "0" || values[0] == "1")) {
            const auto modified = number(values[1]);
            const auto size = number(values[2]);
            if (!modified || !size) return std::nullopt;
            record.paths.push_back({values[3], values[0] == "1", *modified, *size});
        } else {
            return std::nullopt;
        }
    }
    if (!family || !file) return std::nullopt;
    return record;
}

bool fontLookupHolds(const FontLookupRecord& record, std::string_view family,
                     const StampPath& stampOf, const EnvironmentValue& valueOf) {
    // An empty file name parses, but a record without a font file never holds.
    if (record.family != family || record.file.empty()) return false;
    for (const auto& [name, value] : record.environment) {
        if (valueOf(name) != value) return false;
    }
    bool fileStamped = false;
    for (const PathStamp& p : record.paths) {
        // Paths recorded as absent are compared too, not just the existing ones.
        if (stampOf(p.path) != p) return false;
        fileStamped |= p.path == record.file && p.exists;
    }
    // The font file itself must be among the stamped paths and exist. Without this a record that
    // never stamped its file would hold even after the file was gone.
    return fileStamped;
}

}  // namespace zum
