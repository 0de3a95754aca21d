/*
 * Asks fontconfig for the file of a scalable face and keeps the answer on disk between runs.
 * cachedFontFile first tries the kept record, checked against the present environment and file
 * stamps, and on success returns its file without calling fontconfig. Otherwise it gets the
 * configuration, records the environment and the stamps of the paths behind the lookup, runs the
 * match and writes the record. The same stampOf and environmentValue serve recording and checking,
 * so both sides describe a path or variable alike.
 */
#include "fontconfig_match.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "AtomicFile.h"
#include "FontLookupCache.h"
#include "InputFile.h"

namespace zum {

namespace fs = std::filesystem;

namespace {
// What fontconfig reads from the environment: where its configuration is, the user's own
// folders, and the language a match prefers.
constexpr const char* kEnvironment[] = {"FONTCONFIG_FILE",
                                        "FONTCONFIG_PATH",
                                        "FONTCONFIG_SYSROOT",
                                        "HOME",
                                        "XDG_CONFIG_HOME",
                                        "XDG_DATA_HOME",
                                        "XDG_CACHE_HOME",
                                        "FC_LANG",
                                        "LANG",
                                        "LANGUAGE",
                                        "LC_ALL",
                                        "LC_CTYPE",
                                        "LC_MESSAGES"};

// A lookup record is a few kilobytes; more is no record.
constexpr std::uint64_t kRecordReadLimit = 1 << 20;

// An unset variable and one set to nothing both give empty text, so a record does not tell them
// apart.
std::string environmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

PathStamp stampOf(const std::string& path) {
    struct stat st {};
    // A path that cannot be read still gets a stamp, with its name alone, so that its later
    // appearance counts as a change.
    if (::stat(path.c_str(), &st) != 0) return {path};
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2'000'000'005. A folder's size
    // is put down as 0, which leaves its modification time to show a change.
    return {path, true, std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec,
            S_ISDIR(st.st_mode) ? 0 : std::int64_t{st.st_size}};
}

// The user's own configuration and fonts, where fontconfig looks whether or not they exist
// yet: one made later changes the answer.
std::vector<std::string> userPlaces() {
    std::vector<std::string> places;
    const std::string home = environmentValue("HOME");
    // The variable wins when set, else the fallback is joined to HOME: with HOME=/home/u and no
    // XDG_DATA_HOME, the data folder is /home/u/.local/share. With neither, the empty result makes
    // the caller skip the place instead of naming one under "/".
    const auto under = [&home](const char* variable, const char* fallback) {
        const std::string set = environmentValue(variable);
        if (!set.empty()) return set;
        return home.empty() ? std::string() : home + fallback;
    };
    if (const std::string config = under("XDG_CONFIG_HOME", "/.config"); !config.empty()) {
        places.push_back(config + "/fontconfig");
        places.push_back(config + "/fontconfig/fonts.conf");
        places.push_back(config + "/fontconfig/conf.d");
    }
    if (const std::string data = under("XDG_DATA_HOME", "/.local/share"); !data.empty())
        places.push_back(data + "/fonts");
    if (!home.empty()) {
        places.push_back(home + "/.fonts.conf");
        places.push_back(home + "/.fonts");
    }
    return places;
}

// Copies the strings and frees the list, so a fontconfig result can be passed straight in; a null
// list adds nothing.
void addAll(FcStrList* list, std::vector<std::string>& paths) {
    if (list == nullptr) return;
    while (FcChar8* s = FcStrListNext(list)) paths.emplace_back(reinterpret_cast<const char*>(s));
    FcStrListDone(list);
}

std::string lookUp(FcConfig* config, std::string_view family) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return {};
    if (!family.empty()) {
        const std::string name(family);
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    }
    // SDL_ttf draws outlines only.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch needs both substitutions done beforehand: the configuration's rules first, then
    // the defaults for what they left unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match != nullptr) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
            // The path belongs to `match`, so it is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// Stamped before the lookup: a change while it runs then shows at the next start.
FontLookupRecord whatTheLookupReads(FcConfig* config, std::string_view family) {
    FontLookupRecord record;
    record.family = family;
    for (const char* name : kEnvironment)
        record.environment.emplace_back(name, environmentValue(name));
    std::vector<std::string> paths = userPlaces();
    addAll(FcConfigGetConfigFiles(config), paths);
    addAll(FcConfigGetConfigDirs(config), paths);
    addAll(FcConfigGetFontDirs(config), paths);
    addAll(FcConfigGetCacheDirs(config), paths);
    for (const std::string& path : paths) record.paths.push_back(stampOf(path));
    return record;
}

// A file that is missing, unreadable or over the limit counts as no record, which sends
// cachedFontFile on to a fresh lookup.
std::optional<FontLookupRecord> keptLookup(const fs::path& cacheFile) {
    const InputFile in(cacheFile);
    std::string text;
    if (!in.isOpen() || !in.read(text, kRecordReadLimit)) return std::nullopt;
    return parseFontLookup(text);
}
}  // namespace

std::string matchFontFile(std::string_view family) {
    FcConfig* config = FcConfigGetCurrent();  // loads the configuration on first use
    return config ? lookUp(config, family) : std::string();
}

std::string cachedFontFile(std::string_view family, const fs::path& cacheFile) {
    if (cacheFile.empty()) return matchFontFile(family);
    if (const auto kept = keptLookup(cacheFile);
        kept && fontLookupHolds(*kept, family, stampOf, environmentValue)) {
        return kept->file;
    }
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr) return {};
    FontLookupRecord record = whatTheLookupReads(config, family);
    record.file = lookUp(config, family);
    // An empty answer is not kept, so the next start asks again. The font file found is stamped
    // along with the other paths, since it can be replaced or removed by itself.
    if (!record.file.empty()) {
        record.paths.push_back(stampOf(record.file));
        // A cache that cannot be written costs the next start the lookup again, nothing more.
        std::error_code ec;
        fs::create_directories(cacheFile.parent_path(), ec);
        writeFileAtomically(cacheFile, formatFontLookup(record));
    }
    return record.file;
}

fs::path fontLookupCacheFile() {
    fs::path folder = environmentValue("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is treated as unset, as it would otherwise depend on the current
    // folder.
    if (folder.empty() || folder.is_relative()) {
        const std::string home = environmentValue("HOME");
        if (home.empty()) return {};
        folder = fs::path(home) / ".cache";
    }
    return folder / "zum" / "font-lookup";
}

}  // namespace zum
