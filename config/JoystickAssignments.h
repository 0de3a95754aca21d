#pragma once
// The joystick section as ZumConf's joystick dialog shows and writes it. The row table names
// the field, label and check box of each direction and button, and the key each one edits.
#include <span>

#include "JoystickMapping.h"
#include "SettingsFile.h"

namespace zum {

enum class JoystickControl { Up, Down, Left, Right, QuitKey, Button };

struct JoystickAssignmentRow {
    JoystickControl control;
    int button;            // 1 to 32 for a button row, else 0
    const char* field;     // the key field's control name
    const char* label;     // the label the monitor colours; nullptr for the quit key
    const char* caption;   // the label's caption
    const char* checkBox;  // the quit check box of a button row, else nullptr
};

// Up, Down, Left, Right, the quit key, then buttons 1 to 32: 37 rows.
std::span<const JoystickAssignmentRow> joystickAssignmentRows();

// The key of the row, in the mapping.
KeyCode& assignedKey(JoystickMapping& mapping, const JoystickAssignmentRow& row);
KeyCode assignedKey(const JoystickMapping& mapping, const JoystickAssignmentRow& row);

JoystickMapping readJoystickAssignments(const SettingsFile& file);
// Writes all 71 keys, the joystick number as it was read (raises zum::Error when the file cannot
// be written).
void applyJoystickAssignments(const SettingsFile& file, const JoystickMapping& mapping);

}  // namespace zum
