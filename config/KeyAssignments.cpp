/*
 * Lists the six front-end keys as table rows, each with a pointer to its FrontendKeys member, so
 * the clash check can compare keys in a loop. Applying can carry the same keys into the pad's
 * section within the same file update.
 */
#include "KeyAssignments.h"

#include <string_view>

#include "KeyName.h"
#include "PadInStep.h"

namespace zum {

namespace {
// Each caption must end in one colon, because keyClashLines cuts off the last character to get the
// action's name.
constexpr KeyAssignmentRow kRows[] = {
    {"Select:", "selectKeyField", 0, &FrontendKeys::select},
    {"Cancel:", "cancelKeyField", 0, &FrontendKeys::cancel},
    {"Up:", "upKeyField", 1, &FrontendKeys::up},
    {"Down:", "downKeyField", 1, &FrontendKeys::down},
    {"Left:", "leftKeyField", 1, &FrontendKeys::left},
    {"Right:", "rightKeyField", 1, &FrontendKeys::right},
};
}  // namespace

std::span<const KeyAssignmentRow> keyAssignmentRows() {
    return kRows;
}

std::vector<std::string> keyClashLines(const FrontendKeys& keys) {
    std::vector<std::string> lines;
    const std::span<const KeyAssignmentRow> rows = kRows;
    for (std::size_t first = 0; first < rows.size(); ++first) {
        const KeyCode key = keys.*rows[first].key;
        if (key == vk::NoKey) continue;
        bool seenBefore = false;
        for (std::size_t r = 0; r < first; ++r) seenBefore |= keys.*rows[r].key == key;
        // A key is reported at the first row that holds it; without this, Up and Down sharing a
        // key would be looked at again from Down.
        if (seenBefore) continue;
        std::vector<std::string_view> holders;
        for (std::size_t r = first; r < rows.size(); ++r) {
            if (keys.*rows[r].key != key) continue;
            std::string_view caption = rows[r].caption;
            caption.remove_suffix(1);  // the colon
            holders.push_back(caption);
        }
        if (holders.size() < 2) continue;
        std::string line;
        for (std::size_t h = 0; h < holders.size(); ++h) {
            // Three holders are joined as "Select, Up and Left": a comma before the second, "and"
            // before the last.
            if (h > 0) line += h + 1 == holders.size() ? " and " : ", ";
            line += holders[h];
        }
        line += holders.size() == 2 ? " both use " : " all use ";
        lines.push_back(line + KeyName(key) + ".");
    }
    return lines;
}

FrontendKeys readKeyAssignments(const SettingsFile& file) {
    return readFrontendSettings(file.read()).keys;
}

void applyKeyAssignments(const SettingsFile& file, const FrontendKeys& keys, PadKeys pad) {
    file.update([&](IniImage& image) {
        writeFrontendKeys(image, keys);
        if (pad == PadKeys::Follow)
            writeJoystickMapping(image, withFrontEndKeys(readJoystickMapping(image), keys));
    });
}

}  // namespace zum
