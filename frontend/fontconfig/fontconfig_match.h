#pragma once
// Finds the font file of a face name through fontconfig.
#include <filesystem>
#include <string>
#include <string_view>

namespace zum {

// The file of the scalable face fontconfig matches best for `family`; an empty or unknown
// name gets fontconfig's default face. Empty when fontconfig knows no font at all. Any
// thread may ask.
std::string matchFontFile(std::string_view family);

// The same, but the answer of an earlier lookup kept in `cacheFile` is taken while nothing
// it depended on changed, without loading fontconfig's configuration at all; a new answer
// is kept there. An empty `cacheFile`: matchFontFile.
std::string cachedFontFile(std::string_view family, const std::filesystem::path& cacheFile);

// Where this user's font lookups are kept: "zum/font-lookup" in the cache folder
// ($XDG_CACHE_HOME, else ~/.cache); empty without either.
std::filesystem::path fontLookupCacheFile();

}  // namespace zum
