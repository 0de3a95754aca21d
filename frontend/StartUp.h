#pragma once
// Start-up of the front end: the state's start values, the menu file, the settings, the
// theme's layout file and pictures.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "BitmapHeader.h"
#include "FrontendState.h"
#include "InputFile.h"
#include "SuiteFiles.h"

namespace zum {

// What start-up needs of the main window.
class StartUpWindow {
  public:
    virtual ~StartUpWindow() = default;
    virtual void moveWindow(int left, int top) = 0;
    virtual void setClientSize(int width, int height) = 0;
    virtual void hidePointer() = 0;
};

// The image list of the theme's pictures.
class ImageList {
  public:
    virtual ~ImageList() = default;
    // Adds the picture `name` from an open bitmap file whose headers checkBitmap accepted as
    // `header`, magenta being its transparent colour. Raises zum::Error with the reason when
    // the file cannot be decoded.
    virtual void add(const std::string& name, const InputFile& file,
                     const BitmapHeader& header) = 0;
};

inline constexpr std::string_view kLayoutFile = "resolution.txt";

// The first part of start-up, before there is a window: start values, the program folder
// as cabinet folder and working directory, the menu file and the front-end section of the
// settings file. A file too large to be read (IniFileSize.h) counts as missing; the message
// that names it comes back, to be shown with the rest of start-up's (empty when none).
std::string startUpSettings(FrontendState& state, const std::filesystem::path& programFolder);

struct StartUpOutcome {
    std::string message;          // what to show once; empty when all went well
    bool picturesLoaded = false;  // the image list was filled (some pictures may be bad)
};

// The rest of start-up: the theme folder's layout file (window position and size, font,
// colour, grid), the pictures, the pointer and the first menu. A missing theme folder or
// layout file, or a bad layout line, ends the theme part there: its message comes back and
// the pictures are not loaded. Start-up leaves the working directory as it is, hides the
// pointer and shows the menu "Main".
StartUpOutcome startUpTheme(FrontendState& state, StartUpWindow& window, ImageList& images);
// Its two halves, for a window that is made once the layout has said how large it is: the
// layout file (window position and size, font, colour, grid), then, when that went well,
// the pictures; the pointer and the first menu in any case.
StartUpOutcome startUpLayout(FrontendState& state, StartUpWindow& window);
void startUpPictures(FrontendState& state, StartUpWindow& window, ImageList& images,
                     StartUpOutcome& outcome);

// What the theme's pictures may have in all. As textures of 4 bytes a pixel that is 256 MiB
// (as much again where a GPU renderer keeps the decoded pictures to restore them): a 4K
// theme, a 3840 x 2160 background (8.3 M pixels) with two hundred 256 x 256 icons (13.1 M),
// takes a third of it; an 8K background (33.2 M) leaves room for five hundred such icons.
inline constexpr std::int64_t kMaxThemePixels = std::int64_t(1) << 26;

// Fills the image list with every "*.bmp" of the folder of `theme` in `cabinetFolder`,
// under its file name, in the order of the names. A picture that cannot be loaded, or that would
// take the pictures past kMaxThemePixels, is left out and named in the returned message (empty when
// all loaded). Raises zum::Error when the theme folder cannot be entered.
std::string LoadMenuImages(ImageList& images, const std::filesystem::path& cabinetFolder,
                           std::string_view theme);

}  // namespace zum
