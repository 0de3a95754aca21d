#pragma once
// The colour identifiers a theme's layout file may name for its text colour.
#include <optional>
#include <string_view>

#include "Frame.h"

namespace zum {

// The colour an identifier stands for, matched without regard to case ("clWhite",
// "CLWHITE"). The desktop's element colours (clBtnFace, ...) are the classic Windows
// defaults; clNone and clDefault give black. Nothing for a name that is not an identifier.
std::optional<Rgb> colorFromIdentifier(std::string_view name);

}  // namespace zum
