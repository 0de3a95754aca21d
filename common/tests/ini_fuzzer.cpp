// Load -> save -> load: the image read back from a saved file must answer every query
// like the image it was saved from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "IniImage.h"
#include "TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zum::IniImage first = zum::IniImage::parse(bytes);
    const std::string saved = first.serialize();
    const zum::IniImage second = zum::IniImage::parse(saved);
    if (second.serialize() != saved) std::abort();
    if (second.textForm() != first.textForm()) std::abort();

    // Every name the input could be asking about: section names and the text before "=",
    // in the text the readers get.
    const std::string text = zum::decodeStoredText(std::string(bytes)).text;
    const std::string_view all(text);
    std::vector<std::string> keys;
    std::size_t pos = 0;
    while (pos < all.size() && keys.size() < 64) {
        std::size_t end = all.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = all.substr(pos, end - pos);
        if (const auto eq = line.find('='); eq != std::string_view::npos) {
            keys.emplace_back(zum::trimLine(line.substr(0, eq)));
        }
        pos = end + 1;
    }
    const std::vector<std::string> sections = first.sectionNames();
    if (sections.size() != second.sectionNames().size()) std::abort();
    for (const std::string& section : sections) {
        for (const std::string& key : keys) {
            if (first.readString(section, key, "\x01") != second.readString(section, key, "\x01"))
                std::abort();
            if (first.readInteger(section, key, 12345) != second.readInteger(section, key, 12345))
                std::abort();
        }
    }
    return 0;
}
