/*
 * Runs the folder list on the shared front-end state: entering it fills the listing, the steps
 * move through it, a start hands the selected file to the launcher, and drawing paints the panels.
 * Drawing also stores how many lines fit, and the next step scrolls by that number, so a frame has
 * to come before a step. The launch settings read on entry stay in the state and serve the later
 * starts.
 */
#include "FrontendFolderList.h"

namespace zum {

FrontendFolderList::FrontendFolderList(std::filesystem::path frontEndFolder,
                                       ProcessLauncher& launcher, RepaintTimer& timer,
                                       FrontendControl& control)
    : folder_(std::move(frontEndFolder)), launcher_(launcher), timer_(timer), control_(control) {}

void FrontendFolderList::selectList(FrontendState& state, int itemNumber) {
    state.listTop = 0;
    state.listSelection = 0;
    // Read before the listing, which takes its folder from launch.path.
    state.launch = readLaunchSettings(state.menuFile, state.currentMenu, itemNumber);
    state.folderListMode = true;
    state.listing = listFolder(state.launch.path, folder_);
}

namespace {
int fileCount(const FrontendState& state) {
    return static_cast<int>(state.listing.files.size());
}
}  // namespace

void FrontendFolderList::stepDown(FrontendState& state) {
    ListPosition p{state.listSelection, state.listTop};
    zum::listStepDown(p, fileCount(state), state.visibleLineCount);
    state.listSelection = p.selection;
    state.listTop = p.top;
}

void FrontendFolderList::stepUp(FrontendState& state) {
    ListPosition p{state.listSelection, state.listTop};
    zum::listStepUp(p, fileCount(state), state.visibleLineCount);
    state.listSelection = p.selection;
    state.listTop = p.top;
}

void FrontendFolderList::startSelected(FrontendState& state) {
    // The focus is taken back only when a program was started and waited for; without waiting it
    // may still be running.
    if (startSelectedFile(state.launch, state.listing, state.listSelection, folder_, launcher_,
                          timer_) &&
        state.launch.wait) {
        control_.takeFocus();
    }
}

void FrontendFolderList::drawListMenu(FrontendState& state, Canvas& canvas) {
    const int lineHeight = canvas.textExtent("HEIGHT").height;
    const ListMenuGeometry g =
        listMenuGeometry(canvas.width(), canvas.height(), lineHeight, state.listing.files,
                         {state.listSelection, state.listTop});
    state.visibleLineCount = g.visibleLines;

    const Rgb fontColor = state.layout.FontColor;
    canvas.brush = {kWhite, false};
    canvas.pen = {kBlack, kListPenWidth};
    canvas.fontColor = fontColor;
    // Filled again after the outline: the frame shows just outside the panel.
    const auto panel = [&canvas](const ListRect& r) {
        canvas.rectangle(r.left, r.top, r.right, r.bottom);
        canvas.fillRect(r.left, r.top, r.right, r.bottom);
    };
    panel(g.listPanel);
    for (const ListText& line : g.lines) canvas.textOut(line.x, line.y, line.text);

    // The selected line was already drawn in the font colour; the bar covers it, so its text is
    // drawn again in white.
    if (g.selectionBar && g.selectedLine) {
        const ListRect& bar = *g.selectionBar;
        canvas.brush = {kBlue, false};
        canvas.fillRect(bar.left, bar.top, bar.right, bar.bottom);
        canvas.fontColor = kWhite;
        canvas.textOut(g.selectedLine->x, g.selectedLine->y, g.selectedLine->text);
    }
    // The bar left a blue brush and white text; without this reset the lower panel would be filled
    // blue.
    canvas.fontColor = fontColor;
    canvas.brush = {kWhite, false};
    panel(g.lowerPanel);
}

}  // namespace zum
