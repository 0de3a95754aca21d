#pragma once
// What the frame fuzzers share: the default cabinet's theme and menus for the half of the
// input they do not vary, and a walk over a menu with the six keys that paints a frame at
// every step, through the logic tests' fakes.
#include <cstdlib>
#include <string>

#include "AtomicFile.h"
#include "FrontendTestSupport.h"
#include "MenuScreen.h"
#include "Navigation.h"
#include "ThemeLayout.h"

namespace zum::fuzz {

// A file of the default cabinet's source folder.
inline std::string cabinetFile(const std::string& name) {
    std::string bytes;
    if (!readWholeFile(std::string(ZUM_CABINET_SOURCE) + "/" + name, bytes)) std::abort();
    return bytes;
}

inline FrontendKeys arrowKeys() {
    FrontendKeys keys;
    keys.up = 38;
    keys.down = 40;
    keys.left = 37;
    keys.right = 39;
    keys.select = 13;
    keys.cancel = 27;
    return keys;
}

// The image list the layout asks for: background, highlight and one icon.
inline test::FakePictures picturesFor(const ThemeLayout& layout) {
    test::FakePictures pictures;
    pictures.add("background.bmp", layout.ScreenWidth, layout.ScreenHeight);
    pictures.add("activemenuitem.bmp", layout.HighlightSize, layout.HighlightSize);
    pictures.add("games.bmp", layout.IconSize, layout.IconSize);
    return pictures;
}

// Paints a frame and checks what every frame must be: it starts with the background.
inline void paint(FrontendState& state, const PictureCatalog& pictures) {
    static const test::FixedMeasurer measurer;
    test::MessageList messages;
    ReportOnce missing(messages);
    FolderListActions folderList;
    Frame frame;
    Canvas canvas(state.layout.ScreenWidth, state.layout.ScreenHeight, measurer, pictures, missing,
                  frame);
    drawFrame(state, canvas, "01.01.2024 12:00:00", folderList);
    if (frame.empty() || frame.front().kind != DrawCommand::Kind::Picture ||
        frame.front().text != kBackgroundPicture)
        std::abort();
}

// From `menu`, walks the grid with the six keys (select opens menus, cancel goes back).
// The grid cursor must never leave the current menu's items. A frame is painted at the
// start, in the menu select opened and at the end: a frame may look at 20000 items, and a
// frame at every key would make an input too slow to fuzz.
inline void walkAndPaint(FrontendState& state, const std::string& menu,
                         const PictureCatalog& pictures) {
    state.currentMenu = menu;
    state.gridCursor = 0;
    state.menuStack.assign(1, std::string(kStackRoot));
    state.positionStack.assign(1, std::string(kStackRoot));
    state.keys = arrowKeys();
    const FrontendKeys& k = state.keys;
    const KeyCode walk[] = {k.right, k.right, k.down, k.down,   k.select, k.right,
                            k.down,  k.left,  k.up,   k.cancel, k.left,   k.up};
    ItemActions actions;
    FolderListActions folderList;
    test::MessageList messages;
    paint(state, pictures);
    for (const KeyCode key : walk) {
        handleKey(state, key, actions, folderList, messages);
        const std::int32_t items = state.menuFile.numItems(state.currentMenu);
        if (state.gridCursor < 0 || (state.gridCursor > 0 && state.gridCursor >= items))
            std::abort();
        if (key == k.select) paint(state, pictures);
    }
    paint(state, pictures);
}

}  // namespace zum::fuzz
