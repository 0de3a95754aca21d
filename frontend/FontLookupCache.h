#pragma once
// A font lookup remembered from one start to the next. Reading fontconfig's configuration
// costs more than any other part of the front end's start-up beside the window, yet its
// answer for the theme's face hardly ever changes. The face's file is kept with what the
// lookup depended on: the environment it read, and every configuration file, font folder
// and cache folder as they were. It answers again only while none of them changed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zum {

// What a path was when the lookup was made: missing, or there with this change time.
struct PathStamp {
    std::string path;
    bool exists = false;
    std::int64_t modifiedNs = 0;
    std::int64_t size = 0;  // 0 for a folder
    bool operator==(const PathStamp&) const = default;
};

struct FontLookupRecord {
    std::string family;
    std::string file;
    // Variables the lookup read, with their values ("" when unset).
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<PathStamp> paths;
};

std::string formatFontLookup(const FontLookupRecord& record);
// Nothing for text that is not one whole record as formatFontLookup writes it.
std::optional<FontLookupRecord> parseFontLookup(std::string_view text);

using StampPath = std::function<PathStamp(const std::string& path)>;
using EnvironmentValue = std::function<std::string(const std::string& name)>;

// Whether `record` is still the answer for `family`: the same family and environment, and
// every path as it was, the face's file among them.
bool fontLookupHolds(const FontLookupRecord& record, std::string_view family,
                     const StampPath& stampOf, const EnvironmentValue& valueOf);

}  // namespace zum
