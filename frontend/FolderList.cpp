/*
 * Lists a folder's files, moves a highlight through them, lays them out as rectangles and texts,
 * and starts a program with the chosen one. The caller holds the state: the listing from
 * listFolder, a ListPosition that the step functions change, and the visible line count that
 * listMenuGeometry returns and the next step needs. The position indexes the listing's files, so
 * it belongs to that listing only. The names stay as they are on disk for the start; only the
 * drawn copies are altered.
 */
#include "FolderList.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "CommandLine.h"
#include "FileNames.h"
#include "TextEncoding.h"

namespace zum {

namespace fs = std::filesystem;

namespace {
// The order of a Windows folder listing: names compared by their upper-case letters, so
// "_" and "[" come after the letters; names equal but for case by their bytes. Equal bytes
// are skipped eight at a time: a big folder's names share long beginnings.
constexpr unsigned char upper(char c) {
    // Only ASCII letters are folded. The unsigned type makes bytes from 0x80 up sort after ASCII
    // even where char is signed.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool listsBefore(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    const char* pa = a.data();
    const char* pb = b.data();
    std::size_t i = 0;
    while (i < n) {
        while (i + 8 <= n) {
            std::uint64_t x, y;
            std::memcpy(&x, pa + i, 8);
            std::memcpy(&y, pb + i, 8);
            // The blocks differ somewhere, and the byte loop below finds the place.
            if (x != y) break;
            i += 8;
        }
        while (i < n && pa[i] == pb[i]) ++i;
        if (i == n) break;
        // "aBc" comes before "a_b": 'B' is 0x42 and '_' is 0x5F. Folding to lower case would turn
        // this round.
        if (upper(pa[i]) != upper(pb[i])) return upper(pa[i]) < upper(pb[i]);
        ++i;
    }
    // Here one name is a prefix of the other but for case, and the shorter goes first. Equal
    // lengths fall back to bytes, so "README" precedes "Readme" and the order does not depend on
    // how the directory was read.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}
}  // namespace

FolderListing listFolder(std::string_view storedPath, const fs::path& frontEndFolder) {
    FolderListing listing;
    if (!storedPath.empty()) {
        const fs::path folder = resolveFileName(storedPath, frontEndFolder);
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        if (!ec) {
            listing.folder = folder;
            for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
                // A separate error code keeps one unreadable entry from ending the loop. When the
                // type cannot be found, is_directory returns false and the entry is kept.
                std::error_code typeError;
                if (it->is_directory(typeError)) continue;
                const std::string& full = it->path().native();
                listing.files.emplace_back(full, full.rfind('/') + 1);
            }
        }
    }
    std::sort(listing.files.begin(), listing.files.end(), listsBefore);
    if (listing.files.empty()) {
        listing.files.emplace_back(kNoFilesLine);
        listing.placeholder = true;
    }
    return listing;
}

int visibleLineCount(int windowHeight, int lineHeight) {
    if (lineHeight <= 0) return 0;
    // A window 600 high with lines of 20 gives 275 / 20 = 13, less 1 = 12, so 13 lines are shown.
    const int v = (windowHeight / 2 - 25) / lineHeight - 1;
    return v < 0 ? 0 : v;
}

void listStepDown(ListPosition& p, int count, int visible) {
    const int h = visible / 2;
    if (p.selection < h) {
        p.top = 0;
    } else if (p.selection >= count - 1 - h && count > visible) {
        p.top = count - visible - 1;
    } else if (count > visible) {
        p.top += 1;
    }
    if (p.selection + 1 < count) p.selection += 1;
}

void listStepUp(ListPosition& p, int count, int visible) {
    const int h = visible / 2;
    // The limit is h + 2 because the selection has yet to move up. With h = 3, selection 4 with
    // top 1 goes to 3 with top 0, just undoing the step down.
    if (p.selection < h + 2) {
        p.top = 0;
    } else if (p.selection > count - 1 - h && count > visible) {
        p.top = count - visible - 1;
    } else if (count > visible) {
        p.top -= 1;
    }
    if (p.selection >= 1) p.selection -= 1;
}

std::string fileArgument(const fs::path& folder, std::string_view entry, bool useQuote) {
    std::string file = folder.string();
    // The root folder already ends in a slash and gets no second one.
    if (file.empty() || file.back() != '/') file += '/';
    file += entry;
    return useQuote ? quoteArgument(file) : escapeQuotes(file);
}

std::string listArguments(std::string_view params, std::string_view fileArgument,
                          bool paramsOrder) {
    std::string args;
    args.reserve(params.size() + fileArgument.size() + 1);
    args += paramsOrder ? params : fileArgument;
    args += ' ';
    args += paramsOrder ? fileArgument : params;
    return args;
}

bool startSelectedFile(const LaunchSettings& settings, const FolderListing& listing, int selection,
                       const fs::path& frontEndFolder, ProcessLauncher& launcher,
                       RepaintTimer& timer) {
    // The placeholder is a real entry of `files`, so the range check alone would let it through as
    // a file name.
    if (listing.placeholder || selection < 0 ||
        static_cast<std::size_t>(selection) >= listing.files.size()) {
        return false;
    }
    const std::string file = fileArgument(
        listing.folder, listing.files[static_cast<std::size_t>(selection)], settings.useQuote);
    RepaintPause pause(timer);
    LaunchProgram(settings.exe, listArguments(settings.params, file, settings.paramsOrder),
                  kShowWindow, settings.wait ? 1 : 0, launcher, frontEndFolder);
    return true;
}

namespace {
std::string screenText(std::string_view name) {
    std::string text = displayText(name);
    for (char& c : text) {
        // Bytes from 0x80 up are left alone, which keeps multi-byte UTF-8 characters whole;
        // without the cast a signed char would make them negative and replace them.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return text;
}
}  // namespace

ListMenuGeometry listMenuGeometry(int width, int height, int lineHeight,
                                  const std::vector<std::string>& files, ListPosition position) {
    ListMenuGeometry g;
    g.visibleLines = visibleLineCount(height, lineHeight);
    g.listPanel = {25, 25, width - 25, height / 2};
    const auto count = static_cast<long long>(files.size());
    // Inclusive, because visibleLines is one less than the number of lines shown.
    for (int j = 0; j <= g.visibleLines; ++j) {
        const long long index = static_cast<long long>(position.top) + j;
        if (index < 0 || index >= count) continue;
        g.lines.push_back({30, 25 + j * lineHeight, screenText(files[std::size_t(index)])});
    }
    if (position.selection >= 0 && position.selection < count) {
        // Relies on the position keeping the selection within the shown lines; only the range of
        // the list is checked here. Selection 4 with top 1 and lines of 20 gives y = 85.
        const int y = (position.selection - position.top) * lineHeight + 25;
        g.selectionBar = ListRect{25, y, width - 25, y + lineHeight};
        g.selectedLine = ListText{30, y, screenText(files[std::size_t(position.selection)])};
    }
    g.lowerPanel = {20, height / 2 + 25, width - 20, height - 25};
    return g;
}

}  // namespace zum
