#pragma once
// An INI file held in memory, with the suite's INI rules: trimmed lines, names without
// regard to case, the later of two sections or keys wins, CRLF on save.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CaseInsensitive.h"

namespace zum {

// Integer syntax shared by the INI values and the theme's layout file: optional leading
// blanks, optional sign, then decimal digits or "$" / "0x" / "0X" and hexadecimal digits.
// Nothing may follow the digits; values outside 32 bits are rejected.
std::optional<std::int32_t> parseInteger(std::string_view text);

// Trims blanks and control characters (every byte up to 32) at both ends.
std::string_view trimLine(std::string_view text);

class IniImage {
public:
    IniImage() = default;

    // A file that is missing or cannot be read loads as an empty image.
    static IniImage load(const std::filesystem::path& fileName);
    static IniImage parse(std::string_view bytes);

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // The value of a key without a copy; nullptr when absent. Valid until the next write.
    const std::string* find(std::string_view section, std::string_view key) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    bool hasSection(std::string_view section) const;
    std::vector<std::string> sectionNames() const;

    // The whole file as it is saved: "[name]", the section's lines, one empty line; CRLF.
    std::string serialize() const;
    // Writes a temporary file beside the target and renames it over the old one.
    // Raises "Cannot create file %s" when the file cannot be written.
    void save(const std::filesystem::path& fileName) const;

private:
    struct Line {
        std::string text;   // the trimmed line as it is saved
        std::string key;    // empty with hasKey false for a line without "="
        std::string value;
        bool hasKey = false;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
        CaseInsensitiveMap<std::size_t> keys;  // key -> index of its (latest) line
    };

    const Section* findSection(std::string_view name) const;
    Section& sectionForWrite(std::string_view name);
    static void addLine(Section& section, std::string_view text);

    std::vector<Section> sections_;
    CaseInsensitiveMap<std::size_t> sectionIndex_;
};

}  // namespace zum
