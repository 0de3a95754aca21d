/*
 * Holds an INI file in memory as chunks of text, with line records that store offsets into them
 * and sections that list line numbers in file order. Parsing fills these first and then builds one
 * hash table over all sections, which maps a section number and key to a line. Lookups go through
 * that table, while saving walks the sections, so order and untouched lines survive. A write adds
 * a small chunk of its own and redirects or appends a line record, leaving the old text where it
 * is.
 */
#include "IniImage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "AtomicFile.h"
#include "Error.h"
#include "FileNames.h"
#include "IniFileSize.h"
#include "IniWriteRules.h"
#include "InputFile.h"
#include "TextLines.h"

namespace zum {

// Strips spaces and all control bytes, tabs and carriage returns included. The result is a view
// into the same storage, which addLine relies on to compute offsets.
std::string_view trimLine(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

// Accepts leading spaces, a sign, then decimal digits or hexadecimal ones after "$" or "0x".
// Anything left over, even a trailing space, makes the whole text invalid: "12" is 12, "-$10" is
// -16, "12a" is nothing.
std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix with no digit after it is not a number.
    if (i >= text.size()) return std::nullopt;
    std::uint64_t magnitude = 0;
    // Decimal may reach 2^31 for the negative end; hexadecimal may use all 32 bits.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps the magnitude far below 64 bits, however long the text
        // is.
        if (magnitude > limit) return std::nullopt;
    }
    if (hex) {
        // A hexadecimal value names the 32-bit pattern, as the stored files expect ($FFFFFFFF =
        // -1).
        auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        // Negating in unsigned arithmetic avoids signed overflow: -$80000000 wraps round to the
        // same pattern.
        return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    }
    // Widened to 64 bits first, because 2147483648 has no positive 32-bit form to negate.
    const auto signedValue =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(signedValue);
}

// Letter case does not affect the result, so all spellings of a key share a hash. The section
// number is mixed in so that a key name used in many sections does not pile up in one place of the
// table.
std::uint64_t IniImage::keyHash(std::uint32_t section, std::string_view key) {
    std::uint64_t h = CaseInsensitiveHash{}(key) ^ (std::uint64_t{section} * 0x9E3779B97F4A7C15ull);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

// Walks from the home slot to the next ones, wrapping at the end, until it meets the key or an
// empty slot. When the key is absent, the returned index is where it may be inserted. The table
// must have at least one empty slot, or the walk would not end.
std::size_t IniImage::probe(std::uint32_t section, std::string_view key, std::uint64_t hash,
                            bool& found) const {
    const std::size_t size = keySlots_.size();
    for (std::size_t i = homeSlot(hash);; i = (i + 1 == size) ? 0 : i + 1) {
        const KeySlot& slot = keySlots_[i];
        if (slot.line == kEmptySlot) {
            found = false;
            return i;
        }
        // The stored half of the hash and the section are compared first, so the line's text is
        // rarely fetched for a different key.
        if (slot.hash == static_cast<std::uint32_t>(hash) && slot.section == section) {
            const Line& line = lines_[slot.line];
            if (equalsIgnoreCase(view(line, line.key()), key)) {
                found = true;
                return i;
            }
        }
    }
}

// The table is kept at most 60 % full, so a probe for a new key stays short.
void IniImage::growKeyIndex(std::size_t minimumKeys) {
    // For 100 keys this gives 166 + 16 = 182 slots, about 55 % full. The added 16 gives even an
    // image without keys a table that can be probed.
    const std::size_t capacity = minimumKeys * 5 / 3 + 16;
    if (capacity <= keySlots_.size()) return;
    std::vector<KeySlot> old = std::move(keySlots_);
    keySlots_.assign(capacity, KeySlot{});
    keySlotsUsed_ = 0;
    for (const KeySlot& slot : old) {
        if (slot.line == kEmptySlot) continue;
        const Line& line = lines_[slot.line];
        // A slot keeps just 32 bits of the hash, so the full one is computed again from the key
        // text. The keys are already distinct, so the first free slot will do.
        std::size_t i = homeSlot(keyHash(slot.section, view(line, line.key())));
        while (keySlots_[i].line != kEmptySlot) i = (i + 1 == capacity) ? 0 : i + 1;
        keySlots_[i] = slot;
        ++keySlotsUsed_;
    }
}

void IniImage::indexKey(std::uint32_t section, std::string_view key, std::uint32_t line,
                        std::uint64_t hash) {
    // Growing has to come before the probe, because it moves the slots and would make the index
    // stale. An empty table grows to 19 slots here for its first key; the 12th key then exceeds 60
    // % and enlarges it to 56.
    if ((keySlotsUsed_ + 1) * 5 > keySlots_.size() * 3) growKeyIndex((keySlotsUsed_ + 1) * 2);
    bool found = false;
    const std::size_t i = probe(section, key, hash, found);
    // A repeated key reuses its slot, so the count follows distinct keys and not lines.
    if (!found) ++keySlotsUsed_;
    // The later of two keys counts.
    keySlots_[i] = KeySlot{static_cast<std::uint32_t>(hash), section, line};
}

// Indexing after the whole file is split lets the slots be fetched ahead: the table of a
// large menu is far bigger than the cache, and waiting on each slot in turn dominates.
void IniImage::indexAllKeys() {
    std::size_t keys = 0;
    for (const Section& section : sections_) {
        for (const std::uint32_t id : section.lines) keys += lines_[id].hasKey();
    }
    // Duplicates are counted too, so this is an upper bound, and the table does not have to grow
    // again during the loop below.
    growKeyIndex(keys);
    constexpr std::size_t kAhead = 16;
    for (std::uint32_t s = 0; s < sections_.size(); ++s) {
        const auto& ids = sections_[s].lines;
        for (std::size_t i = 0; i < ids.size(); ++i) {
#if defined(__GNUC__)
            // The prefetch is a hint without effect on the result; it costs a second hash of the
            // key.
            if (i + kAhead < ids.size() && lines_[ids[i + kAhead]].hasKey()) {
                const Line& ahead = lines_[ids[i + kAhead]];
                __builtin_prefetch(&keySlots_[homeSlot(keyHash(s, view(ahead, ahead.key())))]);
            }
#endif
            // Lines are indexed in file order, which is what lets the last of several equal keys
            // win.
            const Line& line = lines_[ids[i]];
            if (!line.hasKey()) continue;
            const std::string_view key = view(line, line.key());
            indexKey(s, key, ids[i], keyHash(s, key));
        }
    }
}

// A file that is missing, unreadable or too large gives an empty image, and of these just the last
// is reported, through tooLarge when given. Code that will save over the file needs loadToReplace,
// or a failed read would look like an empty file.
IniImage IniImage::load(const std::filesystem::path& fileName, std::string* tooLarge) {
    const std::filesystem::path file = resolveFileName(fileName.string(), ".");
    const InputFile in(file);
    if (!in.isOpen()) return {};
    if (in.size() > kMaxIniFileBytes) {
        if (tooLarge)
            *tooLarge = withReason(formatMessage("Cannot open file %s", file.string()),
                                   tooLargeForIniFile(in.size()));
        return {};
    }
    std::string bytes;
    if (!in.read(bytes, in.size())) return {};
    return parseOwned(std::move(bytes));
}

IniImage IniImage::loadToReplace(const std::filesystem::path& fileName) {
    std::string bytes;
    std::string why;
    const std::filesystem::path file = resolveFileName(fileName.string(), ".");
    // Throws instead of returning an empty image that a later save would write over the existing
    // content. A file that does not exist yet passes and parses to an empty image.
    if (!readFileToReplace(file, bytes, &why))
        throw Error(withReason(formatMessage("Cannot create file %s", file.string()), why));
    return parseOwned(std::move(bytes));
}

// text must be a trimmed view into the named chunk, since its offset is the distance from the
// chunk's first byte. A view into any other string would give meaningless offsets.
void IniImage::addLine(std::uint32_t section, std::uint32_t chunk, std::string_view text,
                       bool index) {
    const char* base = chunks_[chunk].data();
    const auto spanOf = [base](std::string_view part) {
        return Span{static_cast<std::uint32_t>(part.data() - base),
                    static_cast<std::uint32_t>(part.size())};
    };
    Line line;
    line.chunk = chunk;
    const Span textSpan = spanOf(text);
    line.textOffset = textSpan.offset;
    line.textLength = textSpan.length;
    // Splits at the first "=", so "a = b=c" has the key "a" and the value "b=c". The key needs
    // only a length, because it starts where the trimmed text starts. A line without "=" keeps its
    // text and is written back on saving.
    if (const auto eq = text.find('='); eq != std::string_view::npos) {
        line.keyLength = static_cast<std::uint32_t>(trimLine(text.substr(0, eq)).size());
        const Span value = spanOf(trimLine(text.substr(eq + 1)));
        line.valueOffset = value.offset;
        line.valueLength = value.length;
    }
    const auto id = static_cast<std::uint32_t>(lines_.size());
    lines_.push_back(line);
    sections_[section].lines.push_back(id);
    if (index && line.hasKey()) {
        const std::string_view key = view(line, line.key());
        indexKey(section, key, id, keyHash(section, key));
    }
}

IniImage IniImage::parse(std::string_view bytes) {
    return parseOwned(std::string(bytes));
}

IniImage IniImage::parseOwned(std::string bytes) {
    IniImage image;
    StoredText stored = decodeStoredText(std::move(bytes));
    // Remembered so that serialize can encode the text in the form it was read in.
    image.form_ = stored.form;
    // Offsets are 32-bit: a larger file is read up to its first 4 GiB.
    if (stored.text.size() > 0xFFFFFFFFu) stored.text.resize(0xFFFFFFFFu);
    // The text has to be in its final place before it is split, because the line offsets are
    // measured from this chunk's data.
    image.chunks_.push_back(std::move(stored.text));
    const std::string_view all(image.chunks_.front());
    // Counted just to reserve the line records in one step; blank lines and headers make it an
    // overestimate.
    std::size_t newlines = 0;
    for (const char c : all) newlines += (c == '\n');
    image.lines_.reserve(newlines + 1);

    std::optional<std::uint32_t> current;
    TextLines lines(all);
    while (const auto raw = lines.next()) {
        const std::string_view line = trimLine(*raw);
        // Blank lines and comments are not stored, so they are absent from a saved file.
        if (line.empty() || line.front() == ';') continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = trimLine(line.substr(1, line.size() - 2));
            if (auto it = image.sectionIndex_.find(name); it != image.sectionIndex_.end()) {
                // A later section of the same name replaces the earlier one.
                Section& old = image.sections_[it->second];
                old.name = std::string(name);
                // The section keeps its number and its place in the order. Its earlier line
                // records stay in lines_, but no section lists them, so they are neither indexed
                // nor saved.
                old.lines.clear();
                current = it->second;
            } else {
                current = static_cast<std::uint32_t>(image.sections_.size());
                image.sectionIndex_.emplace(std::string(name), *current);
                image.sections_.push_back(Section{std::string(name), {}});
            }
            continue;
        }
        // Lines ahead of the first section header belong nowhere and are dropped.
        if (current) image.addLine(*current, 0, line, false);
    }
    // Runs last, when replaced sections have already lost their old lines; indexing during the
    // split would leave their keys findable.
    image.indexAllKeys();
    return image;
}

std::optional<std::uint32_t> IniImage::findSection(std::string_view name) const {
    const auto it = sectionIndex_.find(name);
    if (it == sectionIndex_.end()) return std::nullopt;
    return it->second;
}

// The result is a view into the image's own text, so it must not outlive the image; readString
// makes a copy.
std::optional<std::string_view> IniImage::find(std::string_view section,
                                               std::string_view key) const {
    const auto s = findSection(section);
    if (!s) return std::nullopt;
    // An image that was never parsed has no slots, and probe would read past the empty table.
    if (keySlots_.empty()) return std::nullopt;
    bool found = false;
    const std::size_t i = probe(*s, key, keyHash(*s, key), found);
    if (!found) return std::nullopt;
    const Line& line = lines_[keySlots_[i].line];
    return view(line, line.value());
}

std::string IniImage::readString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    return std::string(find(section, key).value_or(defaultValue));
}

std::int32_t IniImage::readInteger(std::string_view section, std::string_view key,
                                   std::int32_t defaultValue) const {
    const auto v = find(section, key);
    if (!v) return defaultValue;
    // The default also stands in for a value that is present but is not a valid number.
    return parseInteger(*v).value_or(defaultValue);
}

// Any number other than 0 counts as true. Words such as "yes" are not numbers and give the
// default.
bool IniImage::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::uint32_t IniImage::sectionForWrite(std::string_view name) {
    if (const auto s = findSection(name)) return *s;
    // A section's number is its position in sections_, so it must be taken before the new section
    // is appended.
    const auto index = static_cast<std::uint32_t>(sections_.size());
    sectionIndex_.emplace(std::string(name), index);
    sections_.push_back(Section{std::string(name), {}});
    return index;
}

void IniImage::writeString(std::string_view section, std::string_view key, std::string_view value) {
    // Comes before any change, so that the check sees the arguments while the image is still as it
    // was.
    checkIniWrite(section, key, value);
    const std::uint32_t s = sectionForWrite(section);
    const auto chunk = static_cast<std::uint32_t>(chunks_.size());
    // The chunk holds this one line, so offsets count from its start: "Theme=Blue" has key length
    // 5, value offset 6 and value length 4.
    chunks_.push_back(std::string(key) + "=" + std::string(value));
    Line line;
    line.chunk = chunk;
    line.textLength = static_cast<std::uint32_t>(chunks_.back().size());
    line.keyLength = static_cast<std::uint32_t>(key.size());
    line.valueOffset = static_cast<std::uint32_t>(key.size() + 1);
    line.valueLength = static_cast<std::uint32_t>(value.size());
    if (!keySlots_.empty()) {
        bool found = false;
        const std::size_t i = probe(s, key, keyHash(s, key), found);
        if (found) {
            // The slot stays valid, since it refers to the line by number and the key's hash
            // ignores case. The line keeps its place in the file, and with duplicates it is the
            // last one that changes.
            lines_[keySlots_[i].line] = line;  // in place, under the writer's spelling
            return;
        }
    }
    const auto id = static_cast<std::uint32_t>(lines_.size());
    lines_.push_back(line);
    sections_[s].lines.push_back(id);
    // Also creates the table when this is the first key of an image that was never parsed.
    indexKey(s, view(line, line.key()), id, keyHash(s, key));
}

void IniImage::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniImage::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

bool IniImage::hasSection(std::string_view section) const {
    return findSection(section).has_value();
}

// In the order of first appearance, each under its latest spelling in the file.
std::vector<std::string> IniImage::sectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& s : sections_) names.push_back(s.name);
    return names;
}

std::string IniImage::serialize() const {
    std::string out;
    for (const Section& s : sections_) {
        out += '[';
        out += s.name;
        out += "]\r\n";
        // Lines that were not written to go out as they were read, with their spacing around "=",
        // though without outer blanks. Duplicate keys are all kept.
        for (const std::uint32_t id : s.lines) {
            out += view(lines_[id], lines_[id].text());
            out += "\r\n";
        }
        out += "\r\n";
    }
    return encodeStoredText(std::move(out), form_);
}

void IniImage::save(const std::filesystem::path& fileName) const {
    const std::filesystem::path file = resolveFileName(fileName.string(), ".");
    // The name is resolved as in the load functions, so an existing file under another letter case
    // is replaced instead of gaining a twin. The text is complete before the file is touched.
    const std::string why = replaceFileAtomically(file, serialize());
    if (!why.empty())
        throw Error(withReason(formatMessage("Cannot create file %s", file.string()), why));
}

}  // namespace zum
