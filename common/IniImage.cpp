#include "IniImage.h"

#include <limits>

#include "AtomicFile.h"
#include "Error.h"
#include "FileNames.h"

namespace zum {

std::string_view trimLine(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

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
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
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
        if (magnitude > limit) return std::nullopt;
    }
    if (hex) {
        // A hexadecimal value names the 32-bit pattern, as the stored files expect ($FFFFFFFF = -1).
        auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    }
    const auto signedValue = negative ? -static_cast<std::int64_t>(magnitude)
                                      : static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(signedValue);
}

IniImage IniImage::load(const std::filesystem::path& fileName) {
    std::string bytes;
    if (!readWholeFile(resolveFileName(fileName.string()), bytes)) return {};
    return parse(bytes);
}

void IniImage::addLine(Section& section, std::string_view text) {
    Line line;
    line.text = std::string(text);
    if (const auto eq = text.find('='); eq != std::string_view::npos) {
        line.hasKey = true;
        line.key = std::string(trimLine(text.substr(0, eq)));
        line.value = std::string(trimLine(text.substr(eq + 1)));
        section.keys.insert_or_assign(line.key, section.lines.size());
    }
    section.lines.push_back(std::move(line));
}

IniImage IniImage::parse(std::string_view bytes) {
    IniImage image;
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = trimLine(bytes.substr(pos, end - pos));
        // CR, LF and CRLF each end a line.
        pos = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;

        if (line.empty() || line.front() == ';') continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = trimLine(line.substr(1, line.size() - 2));
            // A later section of the same name replaces the earlier one.
            if (auto it = image.sectionIndex_.find(name); it != image.sectionIndex_.end()) {
                Section& old = image.sections_[it->second];
                old.name = std::string(name);
                old.lines.clear();
                old.keys.clear();
                current = &old;
            } else {
                image.sectionIndex_.emplace(std::string(name), image.sections_.size());
                image.sections_.push_back(Section{std::string(name), {}, {}});
                current = &image.sections_.back();
            }
            continue;
        }
        if (current) addLine(*current, line);
    }
    return image;
}

const IniImage::Section* IniImage::findSection(std::string_view name) const {
    const auto it = sectionIndex_.find(name);
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const std::string* IniImage::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return nullptr;
    const auto it = s->keys.find(key);
    return it == s->keys.end() ? nullptr : &s->lines[it->second].value;
}

std::string IniImage::readString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    const std::string* v = find(section, key);
    return v ? *v : std::string(defaultValue);
}

std::int32_t IniImage::readInteger(std::string_view section, std::string_view key,
                                   std::int32_t defaultValue) const {
    const std::string* v = find(section, key);
    if (!v) return defaultValue;
    return parseInteger(*v).value_or(defaultValue);
}

bool IniImage::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

IniImage::Section& IniImage::sectionForWrite(std::string_view name) {
    if (auto it = sectionIndex_.find(name); it != sectionIndex_.end()) return sections_[it->second];
    sectionIndex_.emplace(std::string(name), sections_.size());
    sections_.push_back(Section{std::string(name), {}, {}});
    return sections_.back();
}

void IniImage::writeString(std::string_view section, std::string_view key, std::string_view value) {
    Section& s = sectionForWrite(section);
    std::string text = std::string(key) + "=" + std::string(value);
    if (auto it = s.keys.find(key); it != s.keys.end()) {
        Line& line = s.lines[it->second];
        line.text = std::move(text);
        line.key = std::string(key);
        line.value = std::string(value);
        return;
    }
    Line line{std::move(text), std::string(key), std::string(value), true};
    s.keys.emplace(std::string(key), s.lines.size());
    s.lines.push_back(std::move(line));
}

void IniImage::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniImage::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

bool IniImage::hasSection(std::string_view section) const { return findSection(section) != nullptr; }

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
        for (const Line& line : s.lines) {
            out += line.text;
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

void IniImage::save(const std::filesystem::path& fileName) const {
    if (!writeFileAtomically(resolveFileName(fileName.string()), serialize())) {
        throw Error(formatMessage("Cannot create file %s", fileName.string()));
    }
}

}  // namespace zum
