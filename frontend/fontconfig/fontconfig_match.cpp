#include "fontconfig_match.h"

#include <fontconfig/fontconfig.h>

namespace zum {

std::string matchFontFile(std::string_view family) {
    FcConfig* config = FcConfigGetCurrent();  // loads the configuration on first use
    if (config == nullptr) return {};
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return {};
    if (!family.empty()) {
        const std::string name(family);
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    }
    // SDL_ttf draws outlines only.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match != nullptr) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

void prepareFontLookup() {
    FcConfigGetCurrent();
}

}  // namespace zum
