#pragma once
// Finds the font file of a face name through fontconfig.
#include <string>
#include <string_view>

namespace zum {

// The file of the scalable face fontconfig matches best for `family`; an empty or unknown
// name gets fontconfig's default face. Empty when fontconfig knows no font at all.
std::string matchFontFile(std::string_view family);

// Loads fontconfig's configuration and font caches, which the first match would otherwise
// do; any thread may call it, once, before matchFontFile is first called.
void prepareFontLookup();

}  // namespace zum
