#include "JoystickAssignments.h"

namespace zum {

namespace {

using C = JoystickControl;

constexpr JoystickAssignmentRow button(int n, const char* field, const char* label,
                                       const char* caption, const char* checkBox) {
    return {C::Button, n, field, label, caption, checkBox};
}

constexpr JoystickAssignmentRow kRows[] = {
    {C::Up, 0, "Edit1", "Label1", "Up:", nullptr},
    {C::Down, 0, "Edit2", "Label2", "Down:", nullptr},
    {C::Left, 0, "Edit3", "Label3", "Left:", nullptr},
    {C::Right, 0, "Edit4", "Label4", "Right:", nullptr},
    {C::QuitKey, 0, "Edit37", nullptr, nullptr, nullptr},
    button(1, "Edit5", "Label5", "1", "CheckBox2"),
    button(2, "Edit6", "Label6", "2", "CheckBox3"),
    button(3, "Edit8", "Label8", "3", "CheckBox4"),
    button(4, "Edit7", "Label7", "4", "CheckBox6"),
    button(5, "Edit10", "Label10", "5", "CheckBox5"),
    button(6, "Edit9", "Label9", "6", "CheckBox7"),
    button(7, "Edit16", "Label16", "7", "CheckBox8"),
    button(8, "Edit15", "Label15", "8", "CheckBox15"),
    button(9, "Edit14", "Label14", "9", "CheckBox14"),
    button(10, "Edit13", "Label13", "10", "CheckBox13"),
    button(11, "Edit12", "Label12", "11", "CheckBox12"),
    button(12, "Edit11", "Label11", "12", "CheckBox11"),
    button(13, "Edit20", "Label20", "13", "CheckBox10"),
    button(14, "Edit19", "Label19", "14", "CheckBox9"),
    button(15, "Edit18", "Label18", "15", "CheckBox30"),
    button(16, "Edit17", "Label17", "16", "CheckBox31"),
    button(17, "Edit21", "Label21", "17", "CheckBox22"),
    button(18, "Edit22", "Label22", "18", "CheckBox21"),
    button(19, "Edit25", "Label23", "19", "CheckBox20"),
    button(20, "Edit24", "Label24", "20", "CheckBox19"),
    button(21, "Edit23", "Label25", "21", "CheckBox18"),
    button(22, "Edit36", "Label36", "22", "CheckBox17"),
    button(23, "Edit35", "Label35", "23", "CheckBox16"),
    button(24, "Edit34", "Label34", "24", "CheckBox29"),
    button(25, "Edit33", "Label33", "25", "CheckBox28"),
    button(26, "Edit32", "Label32", "26", "CheckBox27"),
    button(27, "Edit31", "Label31", "27", "CheckBox26"),
    button(28, "Edit30", "Label30", "28", "CheckBox25"),
    button(29, "Edit29", "Label29", "29", "CheckBox24"),
    button(30, "Edit28", "Label28", "30", "CheckBox23"),
    button(31, "Edit27", "Label27", "31", "CheckBox33"),
    button(32, "Edit26", "Label26", "32", "CheckBox32"),
};
static_assert(std::size(kRows) == 5 + kJoystickButtons);

}  // namespace

std::span<const JoystickAssignmentRow> joystickAssignmentRows() {
    return kRows;
}

KeyCode& assignedKey(JoystickMapping& m, const JoystickAssignmentRow& row) {
    switch (row.control) {
        case C::Up:
            return m.up;
        case C::Down:
            return m.down;
        case C::Left:
            return m.left;
        case C::Right:
            return m.right;
        case C::QuitKey:
            return m.quitKey;
        case C::Button:
            break;
    }
    return m.buttons.at(static_cast<std::size_t>(row.button - 1));
}

KeyCode assignedKey(const JoystickMapping& m, const JoystickAssignmentRow& row) {
    return assignedKey(const_cast<JoystickMapping&>(m), row);
}

JoystickMapping readJoystickAssignments(const SettingsFile& file) {
    return readJoystickMapping(file.read());
}

void applyJoystickAssignments(const SettingsFile& file, const JoystickMapping& mapping) {
    file.update([&](IniImage& image) { writeJoystickMapping(image, mapping); });
}

}  // namespace zum
