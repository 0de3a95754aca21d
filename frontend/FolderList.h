#pragma once
// The folder list: a LIST item turns the front end into a file chooser. This file holds its
// logic (the file list, the scrolling, the arguments of a start) and the geometry of
// drawListMenu as plain data for the frame to draw.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LaunchProgram.h"
#include "ProcessLauncher.h"

namespace zum {

// The line that stands in the list when the folder yields no files.
inline constexpr std::string_view kNoFilesLine = "No files founds...";

struct FolderListing {
    std::filesystem::path folder;    // the resolved folder (empty when it cannot be entered)
    std::vector<std::string> files;  // never empty: the placeholder line when nothing else
    bool placeholder = false;        // files holds only kNoFilesLine, which names no file
};

// Entering folder-list mode: the files of `storedPath` resolved against `frontEndFolder`
// (the working directory is never changed). Files only: "." and ".." and folders (also
// links to folders) are left out, hidden files are kept. Sorted by name without regard to
// case as Windows lists a folder (by upper-case letters, so "_" follows "Z"), names that
// differ only in case by their bytes. An empty path, one that is no folder (a file) or one
// that cannot be read gives the placeholder alone.
FolderListing listFolder(std::string_view storedPath, const std::filesystem::path& frontEndFolder);

// Highlighted line and first shown line of the file list. The steps keep
// 0 <= selection < count, top >= 0 and 0 <= selection - top <= visible.
struct ListPosition {
    int selection = 0;
    int top = 0;
};

// V: the panel shows V + 1 lines of `lineHeight` pixels in a window `windowHeight` high,
// (H div 2 - 25) div LH - 1. Never below 0, so that the highlighted line always shows.
int visibleLineCount(int windowHeight, int lineHeight);

// The down and up keys in folder-list mode, for `count` files and the V of the last frame.
// The highlight moves freely through the first V div 2 lines and the last ones, in between
// the list scrolls under it; when all files fit the list never scrolls.
void listStepDown(ListPosition& position, int count, int visible);
void listStepUp(ListPosition& position, int count, int visible);

// The file argument of a start: the folder, "/" and the entry. With `useQuote` it is one
// argument in double quotes; a quote or a backslash in the name is escaped so that the
// started program receives the name as it is on disk.
std::string fileArgument(const std::filesystem::path& folder, std::string_view entry,
                         bool useQuote);
// The arguments: params, one blank, file argument with `paramsOrder`; otherwise the file
// argument, one blank, params.
std::string listArguments(std::string_view params, std::string_view fileArgument, bool paramsOrder);

// The select key in folder-list mode: starts settings.exe with the selected file through
// LaunchProgram, with the repaint timer off meanwhile (on again also after a failure).
// Returns false without doing anything when the selection is the placeholder or out of the
// list. Errors of LaunchProgram pass through ("Unable to find application %s", "System
// Error"). With settings.wait the program has ended by the return.
bool startSelectedFile(const LaunchSettings& settings, const FolderListing& listing, int selection,
                       const std::filesystem::path& frontEndFolder, ProcessLauncher& launcher,
                       RepaintTimer& timer);

// drawListMenu as data. Rectangles are Windows-style: right and bottom are exclusive.
struct ListRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const ListRect&, const ListRect&) = default;
};
struct ListText {
    int x = 0, y = 0;
    std::string text;  // UTF-8 for the screen
    friend bool operator==(const ListText&, const ListText&) = default;
};

// The panels are outlined by a solid black pen this wide and filled white; the selection
// bar is blue (0, 0, 255) with its text in white.
inline constexpr int kListPenWidth = 5;

struct ListMenuGeometry {
    int visibleLines = 0;  // V, to be kept in the front-end state for the steps
    // Upper panel: outlined with the pen, filled white; lines in the theme font and
    // colour on white.
    ListRect listPanel;
    std::vector<ListText> lines;
    // The selection bar, filled blue over the lines, and the selected entry in white on it.
    std::optional<ListRect> selectionBar;
    std::optional<ListText> selectedLine;
    // Lower panel: outlined and filled like the upper one, and empty.
    ListRect lowerPanel;
};

// Everything drawListMenu draws over the background for a window of `width` x `height`, a
// theme font whose line ("HEIGHT") is `lineHeight` high, and the list at `position`.
// Control characters of a name (a newline) are shown as "?" so that a line stays a line.
ListMenuGeometry listMenuGeometry(int width, int height, int lineHeight,
                                  const std::vector<std::string>& files, ListPosition position);

}  // namespace zum
