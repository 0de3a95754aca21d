/*
 * Finds the theme folders of a cabinet and turns a name picked on screen back into its stored
 * form. Folder lookups go through resolveFileName, and errors from the directory calls land in an
 * error_code instead of being raised.
 */
#include "ThemeList.h"

#include <algorithm>
#include <system_error>

#include "CaseInsensitive.h"
#include "FileNames.h"
#include "SuiteFiles.h"
#include "TextEncoding.h"

namespace zum {

namespace fs = std::filesystem;

std::vector<std::string> listThemes(const fs::path& cabinetFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path themes = resolveFileName(kThemesFolder, cabinetFolder);
    // A folder that cannot be opened sets ec, so the body never runs; an error while advancing
    // ends the scan and keeps the names found so far.
    for (fs::directory_iterator it(themes, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;  // hidden (and "." / "..")
        std::error_code typeError;
        if (!fs::is_directory(it->path(), typeError)) continue;  // follows links
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = compareIgnoreCase(a, b);
        // Names that differ only in case, such as "Neon" and "neon", fall back to byte order, so
        // the result does not depend on the scan order.
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

std::optional<fs::path> missingThemeFolder(const fs::path& cabinetFolder, std::string_view name) {
    const fs::path folder = resolveFileName("Themes\\" + std::string(name), cabinetFolder);
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

std::string themeNameToStore(std::string_view shownText,
                             const std::vector<std::string>& knownNames) {
    // The first match wins when two names are shown alike.
    for (const std::string& name : knownNames)
        if (displayText(name) == shownText) return name;
    return std::string(shownText);
}

}  // namespace zum
