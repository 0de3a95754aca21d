/*
 * Picks the theme that suits a screen size and stores it in the settings file. setThemeForScreen
 * drives the steps: themeSizes collects the themes with a readable size, themeForScreen chooses
 * among them, and the file is updated only if it names another theme. parseScreenSize stands apart
 * and turns text into the size that such a call takes.
 */
#include "ThemeForScreen.h"

#include <charconv>
#include <cstdint>

#include "Error.h"
#include "FileNames.h"
#include "FrontendSettings.h"
#include "InputFile.h"
#include "SettingsFile.h"
#include "SuiteFiles.h"
#include "ThemeList.h"

namespace zum {

namespace fs = std::filesystem;

namespace {
std::optional<int> side(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number in range: "1080p" stops at the "p", so `ptr` falls short
    // of `end` and the side is refused.
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > kMaxScreenSide)
        return std::nullopt;
    return value;
}

// A layout file is a few lines; more than this is not one.
constexpr std::uint64_t kLayoutReadLimit = 4096;
}  // namespace

std::optional<ThemeScreenSize> parseScreenSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = side(text.substr(0, x));
    // Splitting at the first "x" leaves "1080x2" as the height of "1920x1080x2", which side()
    // refuses.
    const auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return ThemeScreenSize{*width, *height};
}

std::optional<std::string> themeForScreen(const std::vector<ThemeSize>& themes,
                                          ThemeScreenSize screen) {
    const ThemeSize* best = nullptr;
    long long bestArea = 0;
    for (const ThemeSize& theme : themes) {
        // An exact match wins at once, even when a smaller theme is already held in `best`.
        if (theme.size == screen) return theme.name;
        if (theme.size.width > screen.width || theme.size.height > screen.height) continue;
        const long long area = static_cast<long long>(theme.size.width) * theme.size.height;
        // Strictly greater, so the first of two equal areas stays. On a 1920x1080 screen,
        // 1280x1024 (1310720) gives way to 1600x900 (1440000).
        if (area > bestArea) {
            best = &theme;
            bestArea = area;
        }
    }
    if (!best) return std::nullopt;
    return best->name;
}

std::vector<ThemeSize> themeSizes(const fs::path& cabinetFolder) {
    std::vector<ThemeSize> sizes;
    for (std::string& name : listThemes(cabinetFolder)) {
        const fs::path layout =
            resolveFileName(themeFolderName(name) + "\\resolution.txt", cabinetFolder);
        const InputFile file(layout);
        std::string content;
        if (!file.isOpen() || !file.read(content, kLayoutReadLimit)) continue;
        try {
            const ThemeScreenSize size = readThemeScreenSize(content, layout.string());
            // `name` is moved only here, after the layout path has been built from it.
            sizes.push_back({std::move(name), size});
        } catch (const Error&) {
            // Not a theme this screen can be given; the front end says why if it is chosen.
        }
    }
    return sizes;
}

ThemeForScreenResult setThemeForScreen(const fs::path& cabinetFolder, ThemeScreenSize screen) {
    ThemeForScreenResult result;
    result.theme = themeForScreen(themeSizes(cabinetFolder), screen);
    if (!result.theme) return result;
    const SettingsFile file(cabinetFolder, kMainWindowSettingsName);
    if (readFrontendSettings(file.read()).theme == *result.theme) return result;
    file.update([&](IniImage& settings) {
        // Read again from the image that update() has just loaded, because the writer sets all
        // three values together and the two others must go back as that image has them.
        const FrontendSettings stored = readFrontendSettings(settings);
        writeFrontendAppearance(settings, *result.theme, stored.disableScreensaver,
                                stored.fillScreen);
    });
    result.written = true;
    return result;
}

}  // namespace zum
