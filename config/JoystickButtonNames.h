#pragma once
// The names of a pad's buttons beside their numbers, where the kernel's gamepad codes say
// what a button is ("1 (A)", "8 (Start)"). The stored numbers do not change.
#include <string>
#include <vector>

namespace zum {

// The caption of button `button` (1 to 32) of a pad whose buttons send `codes` (the kernel's
// key code of each button, by number): the number, with the gamepad name where the code
// has one.
std::string buttonCaption(int button, const std::vector<unsigned>& codes);

// True when the pad has that button; a pad not known (no codes) has them all.
bool padHasButton(int button, const std::vector<unsigned>& codes);

}  // namespace zum
