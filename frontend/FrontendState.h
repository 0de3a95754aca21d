#pragma once
// The front-end state: one record, owned by the main window for the whole run, that every
// part of the front end reads and changes.
#include <filesystem>
#include <string>
#include <vector>

#include "FolderList.h"
#include "FrontendSettings.h"
#include "LaunchSettings.h"
#include "MenuFile.h"
#include "ThemeLayout.h"

namespace zum {

// The marker at the bottom of the menu and position stacks.
inline constexpr std::string_view kStackRoot = "ROOT";
// The menu shown at start.
inline constexpr std::string_view kMainMenu = "Main";

struct FrontendState {
    std::string currentMenu;  // empty until the end of start-up
    int gridCursor = 0;       // 0-based index of the highlighted item
    std::vector<std::string> menuStack{std::string(kStackRoot)};
    std::vector<std::string> positionStack{std::string(kStackRoot)};

    // Folder list: filled and used by the folder-list actions.
    bool folderListMode = false;
    FolderListing listing;  // the folder and its files
    int listSelection = 0;
    int listTop = 0;
    int visibleLineCount = 0;
    LaunchSettings launch;

    std::filesystem::path cabinetFolder;  // holds the settings, the menus and the themes
    FrontendKeys keys;
    bool disableScreensaver = true;
    bool fillScreen = false;
    std::string theme;
    ThemeLayout layout;
    MenuFile menuFile;
};

}  // namespace zum
