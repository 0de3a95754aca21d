#pragma once
// An INI file held in memory, with the suite's INI rules: trimmed lines, names without
// regard to case, the later of two sections or keys wins, CRLF on save.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CaseInsensitive.h"
#include "TextEncoding.h"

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

    // Names are found without regard to case (resolveFileName), a relative one from the
    // process's working folder. A file that is missing or cannot be read loads as an empty
    // image. So does one larger than kMaxIniFileBytes (IniFileSize.h), unread; it is the
    // one failure told, in `tooLarge` when given: "Cannot open file %s: it is ... bytes; ...".
    static IniImage load(const std::filesystem::path& fileName, std::string* tooLarge = nullptr);
    // For a change that is saved back: a missing file loads as an empty image, one that is
    // there but cannot be read raises "Cannot create file %s" with the path and the reason,
    // so that no save replaces it.
    static IniImage loadToReplace(const std::filesystem::path& fileName);
    static IniImage parse(std::string_view bytes);

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // The value of a key without a copy; empty when absent. Valid until the next write.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

    // A name or value that cannot be stored on one line that reads back raises zum::Error
    // and changes nothing (IniWriteRules.h).
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    bool hasSection(std::string_view section) const;
    std::vector<std::string> sectionNames() const;

    // How the file was stored (byte-order mark, UTF-16); a save writes it back so.
    TextForm textForm() const { return form_; }

    // The whole file as it is saved: "[name]", the section's lines, one empty line; CRLF;
    // in the form the file was loaded in.
    std::string serialize() const;
    // Writes a temporary file beside the target and renames it over the old one.
    // Raises "Cannot create file %s" with the path and the reason when the file cannot be
    // written; a target that is no regular file is refused.
    void save(const std::filesystem::path& fileName) const;

  private:
    // Lines point into text chunks by offset: chunk 0 is the loaded file, each write adds a
    // chunk. Loading a large menu then costs one copy of the file, not a string per line.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    static constexpr std::uint32_t kNoKey = 0xFFFFFFFFu;
    struct Line {  // kept small: a large menu has 100,000 of them
        std::uint32_t chunk = 0;
        std::uint32_t textOffset = 0;  // the trimmed line as it is saved
        std::uint32_t textLength = 0;
        std::uint32_t keyLength = kNoKey;  // the key starts the line; kNoKey: no "="
        std::uint32_t valueOffset = 0;
        std::uint32_t valueLength = 0;

        bool hasKey() const { return keyLength != kNoKey; }
        Span text() const { return {textOffset, textLength}; }
        Span key() const { return {textOffset, keyLength}; }
        Span value() const { return {valueOffset, valueLength}; }
    };
    struct Section {
        std::string name;
        std::vector<std::uint32_t> lines;  // indices into lines_, in file order
    };
    // One open-addressing index for the keys of every section, sized once for the whole
    // file: a menu of 10,000 items has 100,000 keys, and node-based maps spend the load
    // time in cache misses. Slots hold indices, not pointers, so copies stay valid.
    struct KeySlot {
        std::uint32_t hash = 0;  // low half of the key's hash; the high half picks the slot
        std::uint32_t section = 0;
        std::uint32_t line = kEmptySlot;  // index into lines_
    };
    static constexpr std::uint32_t kEmptySlot = 0xFFFFFFFFu;

    static std::uint64_t keyHash(std::uint32_t section, std::string_view key);
    std::size_t homeSlot(std::uint64_t hash) const {
        return static_cast<std::size_t>(((hash >> 32) * keySlots_.size()) >> 32);
    }
    // The slot holding the key, or the slot where it would be inserted (`found` false).
    std::size_t probe(std::uint32_t section, std::string_view key, std::uint64_t hash,
                      bool& found) const;
    void indexKey(std::uint32_t section, std::string_view key, std::uint32_t line,
                  std::uint64_t hash);
    void indexAllKeys();
    void growKeyIndex(std::size_t minimumKeys);

    std::string_view view(const Line& line, Span span) const {
        return std::string_view(chunks_[line.chunk]).substr(span.offset, span.length);
    }
    static IniImage parseOwned(std::string bytes);
    std::optional<std::uint32_t> findSection(std::string_view name) const;
    std::uint32_t sectionForWrite(std::string_view name);
    // Adds a line to the end of a section; `index` false leaves its key to indexAllKeys.
    void addLine(std::uint32_t section, std::uint32_t chunk, std::string_view text, bool index);

    std::vector<Line> lines_;         // every line of every section, sized once on load
    std::deque<std::string> chunks_;  // a deque: adding a chunk never moves the others
    std::vector<Section> sections_;
    CaseInsensitiveMap<std::uint32_t> sectionIndex_;
    std::vector<KeySlot> keySlots_;
    std::size_t keySlotsUsed_ = 0;
    TextForm form_ = TextForm::Plain;
};

}  // namespace zum
