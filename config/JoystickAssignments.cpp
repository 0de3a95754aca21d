/*
 * Ties each row of the joystick dialog to one key of a JoystickMapping. A constant table holds the
 * control names in a fixed order, and assignedKey picks the mapping member a row edits, so code
 * walking the rows need not name the members. Reading turns the settings file's content into a
 * mapping, and applying writes a whole mapping within one update of the file.
 */
#include "JoystickAssignments.h"

namespace zum {

namespace {

using C = JoystickControl;

constexpr JoystickAssignmentRow button(int n, const char* field, const char* label,
                                       const char* caption, const char* checkBox) {
    return {C::Button, n, field, label, caption, checkBox};
}

// The order matters beyond the dialog: monitorLights uses a row's position as its bit number in
// redRows. Button n stands at position n + 4, so button 1 is row 5 and button 32 is row 36, which
// fits the 64 bits.
constexpr JoystickAssignmentRow kRows[] = {
    {C::Up, 0, "upKeyField", "upLabel", "Up:", nullptr},
    {C::Down, 0, "downKeyField", "downLabel", "Down:", nullptr},
    {C::Left, 0, "leftKeyField", "leftLabel", "Left:", nullptr},
    {C::Right, 0, "rightKeyField", "rightLabel", "Right:", nullptr},
    {C::QuitKey, 0, "quitKeyField", nullptr, nullptr, nullptr},
    button(1, "button1KeyField", "button1Label", "1", "button1QuitBox"),
    button(2, "button2KeyField", "button2Label", "2", "button2QuitBox"),
    button(3, "button3KeyField", "button3Label", "3", "button3QuitBox"),
    button(4, "button4KeyField", "button4Label", "4", "button4QuitBox"),
    button(5, "button5KeyField", "button5Label", "5", "button5QuitBox"),
    button(6, "button6KeyField", "button6Label", "6", "button6QuitBox"),
    button(7, "button7KeyField", "button7Label", "7", "button7QuitBox"),
    button(8, "button8KeyField", "button8Label", "8", "button8QuitBox"),
    button(9, "button9KeyField", "button9Label", "9", "button9QuitBox"),
    button(10, "button10KeyField", "button10Label", "10", "button10QuitBox"),
    button(11, "button11KeyField", "button11Label", "11", "button11QuitBox"),
    button(12, "button12KeyField", "button12Label", "12", "button12QuitBox"),
    button(13, "button13KeyField", "button13Label", "13", "button13QuitBox"),
    button(14, "button14KeyField", "button14Label", "14", "button14QuitBox"),
    button(15, "button15KeyField", "button15Label", "15", "button15QuitBox"),
    button(16, "button16KeyField", "button16Label", "16", "button16QuitBox"),
    button(17, "button17KeyField", "button17Label", "17", "button17QuitBox"),
    button(18, "button18KeyField", "button18Label", "18", "button18QuitBox"),
    button(19, "button19KeyField", "button19Label", "19", "button19QuitBox"),
    button(20, "button20KeyField", "button20Label", "20", "button20QuitBox"),
    button(21, "button21KeyField", "button21Label", "21", "button21QuitBox"),
    button(22, "button22KeyField", "button22Label", "22", "button22QuitBox"),
    button(23, "button23KeyField", "button23Label", "23", "button23QuitBox"),
    button(24, "button24KeyField", "button24Label", "24", "button24QuitBox"),
    button(25, "button25KeyField", "button25Label", "25", "button25QuitBox"),
    button(26, "button26KeyField", "button26Label", "26", "button26QuitBox"),
    button(27, "button27KeyField", "button27Label", "27", "button27QuitBox"),
    button(28, "button28KeyField", "button28Label", "28", "button28QuitBox"),
    button(29, "button29KeyField", "button29Label", "29", "button29QuitBox"),
    button(30, "button30KeyField", "button30Label", "30", "button30QuitBox"),
    button(31, "button31KeyField", "button31Label", "31", "button31QuitBox"),
    button(32, "button32KeyField", "button32Label", "32", "button32QuitBox"),
};
// Five rows come before the buttons. A missing row, or a changed kJoystickButtons without matching
// rows, stops the build here.
static_assert(std::size(kRows) == 5 + kJoystickButtons);

}  // namespace

std::span<const JoystickAssignmentRow> joystickAssignmentRows() {
    return kRows;
}

// The result refers into `m`, so assigning to it edits the mapping, and it must not outlive `m`.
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
    // Button numbers start at 1, positions at 0: button 32 is at 31. A 0 here would wrap to a huge
    // index.
    return m.buttons.at(static_cast<std::size_t>(row.button - 1));
}

// Dropping the const lets both overloads share one switch. Nothing is written through it, and the
// key goes back as a copy, so `m` stays unchanged.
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
