/*
 * Reads the menu file into a working copy with a fingerprint of its bytes, and finds menus whose
 * declared count exceeds the items present. readMenuFile and menuFileFingerprint both go through
 * fingerprintOf, so their results can be compared to detect a change on disk. overstatedMenus sets
 * each NumItems against heldItemCount, and overstatedMenusText turns that list into the question
 * for the user.
 */
#include "MenuFileState.h"

#include <functional>

#include "AtomicFile.h"
#include "Error.h"
#include "MenuEditorItem.h"
#include "MenuSchema.h"

namespace zum {

std::size_t fingerprintOf(std::string_view bytes) {
    // std::hash promises equal results only within one run of the program, so a fingerprint must
    // not be stored and compared in a later run.
    return std::hash<std::string_view>{}(bytes) ^ bytes.size();
}

MenuFileRead readMenuFile(const std::filesystem::path& file) {
    MenuFileRead read;
    std::string bytes;
    std::string why;
    if (!readFileToReplace(file, bytes, &why)) {
        read.problem = withReason(formatMessage("Cannot open file %s", file.string()), why);
        return read;
    }
    std::error_code ec;
    // The read also succeeds when there is no file. This check keeps a missing file, without a
    // fingerprint, distinct from an empty one, which has one.
    if (std::filesystem::exists(file, ec)) read.fingerprint = fingerprintOf(bytes);
    read.image = IniImage::parse(bytes);
    return read;
}

std::optional<std::size_t> menuFileFingerprint(const std::filesystem::path& file) {
    std::string bytes;
    if (!readWholeFile(file, bytes)) return std::nullopt;
    return fingerprintOf(bytes);
}

std::int32_t heldItemCount(const IniImage& workingCopy, std::string_view menu) {
    // Counting down makes the first hit the last held item, and gaps below it still count: with
    // NumItems=5 and keys for items 1 and 3 only, the result is 3.
    for (std::int32_t n = menuItemCount(workingCopy, menu); n > 0; --n) {
        for (const ItemFieldInfo& f : kItemFields) {
            if (workingCopy.find(menu, itemKey(n, f.field))) return n;
        }
    }
    return 0;
}

namespace {
// 100000 as "100,000".
std::string groupedThousands(std::int32_t n) {
    std::string digits = std::to_string(n);
    // Works from the right so that each insertion leaves the positions still to come unchanged:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}
}  // namespace

std::vector<OverstatedMenu> overstatedMenus(const IniImage& workingCopy,
                                            const std::vector<std::string>& menus) {
    std::vector<OverstatedMenu> out;
    for (const std::string& menu : menus) {
        // As the file says, not as the editor caps it: the user should recognise the number.
        const std::int32_t declared = workingCopy.readInteger(menu, kNumItemsKey, 0);
        const std::int32_t held = heldItemCount(workingCopy, menu);
        // `held` is never below 0, so a menu with a missing, zero or negative count is not listed.
        if (held < declared) out.push_back({menu, declared, held});
    }
    return out;
}

std::string overstatedMenusText(const std::vector<OverstatedMenu>& menus) {
    std::string text = "These menus declare more items than the menu file holds:\n";
    for (const OverstatedMenu& m : menus) {
        text += "\n[" + m.menu + "]: NumItems=" + std::to_string(m.declared) + ", " +
                std::to_string(m.held) + (m.held == 1 ? " item" : " items") + " in the file";
        // Kept, such a count is not what Save writes: say so before the answer.
        if (m.declared > kMaxMenuItems)
            text += "; kept, the count stops at " + groupedThousands(kMaxMenuItems);
    }
    text +=
        "\n\nTrim them to the items the file holds? Otherwise the missing items are kept as "
        "empty items and written as such by Save.";
    return text;
}

}  // namespace zum
