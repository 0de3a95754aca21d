/*
 * Brings the front end from nothing to its first menu, filling one FrontendState on the way.
 * startUpSettings() must run first, as the later steps read the cabinet folder and theme it
 * stores. startUpLayout() then reads the layout and sizes the window, and startUpPictures() fills
 * the image list. The last two share a StartUpOutcome, whose message both reports a problem and
 * decides whether the pictures are tried. Inner steps raise zum::Error, which these two turn into
 * that message.
 */
#include "StartUp.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "BitmapHeader.h"
#include "CaseInsensitive.h"
#include "ColorIdentifiers.h"
#include "Error.h"
#include "FileNames.h"
#include "FrontendSettings.h"
#include "IniImage.h"
#include "InputFile.h"
#include "TextEncoding.h"

namespace zum {

namespace fs = std::filesystem;

namespace {
// A file of a stored folder name, as a message shows it.
std::string fileLabel(std::string_view folder, std::string_view file) {
    // A separator is added only where the folder lacks one, so "Blue" and "Blue\" both label a
    // file "a.bmp" as "Blue\a.bmp" before the separators are made native.
    std::string name(folder);
    if (!name.empty() && name.back() != '\\' && name.back() != '/') name += '\\';
    return nativeSeparators(name + std::string(file));
}

// The folder of a stored name below the cabinet folder; none when it is no folder.
std::optional<fs::path> existingFolder(const fs::path& cabinetFolder, std::string_view storedName) {
    // With an error code is_directory does not throw: a path that cannot be examined counts as no
    // folder, instead of raising a filesystem error that the handlers for zum::Error would let
    // through.
    std::error_code ec;
    fs::path folder = resolveFileName(storedName, cabinetFolder);
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

// The layout file is ten short lines; more than this is not a layout file.
constexpr std::uint64_t kLayoutReadLimit = 1 << 20;

// The layout file's text; nothing, and why, when it cannot be read.
std::optional<std::string> readLayoutText(const fs::path& themeFolder, std::string& why) {
    const InputFile in(resolveFileName(kLayoutFile, themeFolder));
    std::string text;
    if (!in.isOpen()) {
        why = describe(in.failure());
    } else if (!in.read(text, kLayoutReadLimit)) {
        why = describe(InputFile::Failure::Unreadable);
    } else {
        // Saved by a Windows editor, it may carry a byte-order mark or be UTF-16.
        return std::move(decodeStoredText(std::move(text)).text);
    }
    return std::nullopt;
}

// The length test comes first because size() - 4 would wrap round for a shorter name and make
// substr throw.
bool isBitmapName(const std::string& name) {
    return name.size() >= 4 &&
           equalsIgnoreCase(std::string_view(name).substr(name.size() - 4), ".bmp");
}

constexpr std::size_t kMaxPictureMessages = 10;
}  // namespace

std::string startUpSettings(FrontendState& state, const fs::path& programFolder) {
    state.gridCursor = 0;
    state.listTop = 0;
    state.listSelection = 0;
    state.folderListMode = false;
    state.listing = {};
    // Both stacks start with the root entry as their only one; assign drops whatever they held.
    state.menuStack.assign(1, std::string(kStackRoot));
    state.positionStack.assign(1, std::string(kStackRoot));

    // The program's own folder is its working folder too: programs started with a relative
    // name and the relative names a menu stores are taken from it.
    state.cabinetFolder = programFolder;
    std::error_code ec;
    // The error code keeps this from throwing, so start-up goes on even when the folder cannot be
    // entered.
    fs::current_path(programFolder, ec);

    std::string menuProblem;
    std::string settingsProblem;
    state.menuFile =
        MenuFile(IniImage::load(resolveFileName(kMenuFile, programFolder), &menuProblem));
    const FrontendSettings settings = readFrontendSettings(
        IniImage::load(resolveFileName(kSettingsFile, programFolder), &settingsProblem));
    state.theme = settings.theme;
    state.keys = settings.keys;
    state.disableScreensaver = settings.disableScreensaver;
    state.fillScreen = settings.fillScreen;
    // The line break goes in only between two messages, so a single one is shown without an empty
    // line.
    if (!menuProblem.empty() && !settingsProblem.empty()) menuProblem += '\n';
    return menuProblem + settingsProblem;
}

std::string LoadMenuImages(ImageList& images, const fs::path& cabinetFolder,
                           std::string_view theme) {
    const std::string folder = themeFolderName(theme);
    const std::optional<fs::path> themeFolder = existingFolder(cabinetFolder, folder);
    if (!themeFolder) {
        // Raised rather than returned, so that startUpPictures() leaves picturesLoaded false.
        throw Error("Cannot open the theme folder " + nativeSeparators(folder));
    }

    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(*themeFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Separate from ec, which ends the loop: a file whose type cannot be read is passed over
        // and the listing goes on.
        std::error_code typeError;
        if (isBitmapName(name) && fs::is_regular_file(it->path(), typeError)) {
            names.push_back(std::move(name));
        }
    }
    // A directory is listed in no particular order. Sorting fixes the order of the images, and
    // with it which pictures still fit when the pixel limit is reached.
    std::sort(names.begin(), names.end());

    std::vector<std::string> failures;
    std::int64_t pixelsLeft = kMaxThemePixels;
    for (const std::string& name : names) {
        std::string reason;
        const InputFile file(*themeFolder / name);
        std::string head;
        if (!file.isOpen()) {
            reason = describe(file.failure());
        } else if (!file.read(head, kBitmapHeadBytes)) {
            reason = describe(InputFile::Failure::Unreadable);
        } else if (const auto header = checkBitmap(head, file.size(), reason)) {
            const std::int64_t pixels = header->width * header->height;
            // One 8192 x 8192 picture uses up the whole 67108864 pixels, and whatever follows is
            // refused. A refused picture takes nothing from what is left, so a smaller one later
            // in the order may still be loaded.
            if (pixels > pixelsLeft) {
                reason = "it declares " + std::to_string(header->width) + " x " +
                         std::to_string(header->height) +
                         " pixels; the theme's pictures may have at most " +
                         std::to_string(kMaxThemePixels) + " in all, and " +
                         std::to_string(pixelsLeft) + " are left";
            } else {
                try {
                    images.add(name, file, *header);
                    // Charged only after add() has returned, so a picture that fails to decode
                    // costs nothing.
                    pixelsLeft -= pixels;
                    continue;
                } catch (const Error& e) {
                    reason = e.what();
                }
            }
        }
        // Only a loaded picture skips this line, through the continue above; the other paths
        // arrive with their reason.
        failures.push_back("Cannot load the picture " + fileLabel(folder, name) + ": " + reason);
    }

    std::string message;
    for (std::size_t i = 0; i < failures.size() && i < kMaxPictureMessages; ++i) {
        if (i > 0) message += '\n';
        message += failures[i];
    }
    // With 13 failures the first ten are named and this line speaks of 3 more.
    if (failures.size() > kMaxPictureMessages) {
        message += "\n(" + std::to_string(failures.size() - kMaxPictureMessages) +
                   " more pictures could not be loaded)";
    }
    return message;
}

StartUpOutcome startUpLayout(FrontendState& state, StartUpWindow& window) {
    StartUpOutcome outcome;
    std::string colorIdentifier;
    const std::string folder = themeFolderName(state.theme);
    const std::string layoutLabel = fileLabel(folder, kLayoutFile);
    try {
        const std::optional<fs::path> themeFolder = existingFolder(state.cabinetFolder, folder);
        // Done before the folder is checked, so the window is at the corner even when the theme is
        // missing.
        window.moveWindow(0, 0);
        if (!themeFolder) {
            throw Error("Cannot open the theme's layout file " + layoutLabel + ": the folder " +
                        nativeSeparators(folder) + " does not exist");
        }
        std::string why;
        const auto text = readLayoutText(*themeFolder, why);
        if (!text) throw Error("Cannot open the theme's layout file " + layoutLabel + ": " + why);
        try {
            colorIdentifier = readLayoutFile(*text, layoutLabel, state.layout);
        } catch (const Error&) {
            // The lines read before the bad one count, the window size among them.
            window.setClientSize(state.layout.ScreenWidth, state.layout.ScreenHeight);
            // Passed on to the outer handler, which makes it the outcome's message.
            throw;
        }
        window.setClientSize(state.layout.ScreenWidth, state.layout.ScreenHeight);
    } catch (const Error& e) {
        outcome.message = e.what();
    }
    if (outcome.message.empty()) {
        // An identifier that yields no colour leaves FontColor as it was.
        if (const auto color = colorFromIdentifier(colorIdentifier))
            state.layout.FontColor = *color;
    }
    return outcome;
}

void startUpPictures(FrontendState& state, StartUpWindow& window, ImageList& images,
                     StartUpOutcome& outcome) {
    // A message from the layout step skips the pictures and is kept as it is, so the first problem
    // is the one shown.
    if (outcome.message.empty()) {
        try {
            outcome.message = LoadMenuImages(images, state.cabinetFolder, state.theme);
            // Set even when the message names pictures that failed; only a raised error leaves it
            // false.
            outcome.picturesLoaded = true;
        } catch (const Error& e) {
            outcome.message = e.what();
        }
    }
    // Whatever stopped the theme part, the window shows the menus and the keys work.
    window.hidePointer();
    state.currentMenu = std::string(kMainMenu);
}

StartUpOutcome startUpTheme(FrontendState& state, StartUpWindow& window, ImageList& images) {
    StartUpOutcome outcome = startUpLayout(state, window);
    startUpPictures(state, window, images, outcome);
    return outcome;
}

}  // namespace zum
