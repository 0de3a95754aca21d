#pragma once
// The front end's six keys as ZumConf's key dialog shows and writes them.
#include <span>
#include <string>
#include <vector>

#include "FrontendSettings.h"
#include "SettingsFile.h"

namespace zum {

struct KeyAssignmentRow {
    const char* caption;  // the field's label
    const char* field;    // the field's control name
    int group;            // 0: Select and Cancel, 1: the four directions
    KeyCode FrontendKeys::*key;
};

// In reading order: Select, Cancel, Up, Down, Left, Right.
std::span<const KeyAssignmentRow> keyAssignmentRows();

// One line for each key that two or more actions hold, in the order of the rows:
// "Up and Down both use K.", "Select, Up and Left all use Space."; no key ("None") clashes
// with nothing.
std::vector<std::string> keyClashLines(const FrontendKeys& keys);

FrontendKeys readKeyAssignments(const SettingsFile& file);

// What Apply does to the pad's section besides the six keys.
enum class PadKeys {
    AsTheyAre,  // left alone
    Follow,     // its stick and buttons 1 and 2 take the six keys; the rest as it was
};
// Writes the six keys, changed or not, and the pad's keys as `pad` says, in one save (raises
// zum::Error when the file cannot be written).
void applyKeyAssignments(const SettingsFile& file, const FrontendKeys& keys,
                         PadKeys pad = PadKeys::AsTheyAre);

}  // namespace zum
