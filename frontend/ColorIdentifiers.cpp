/*
 * Looks an identifier up by a linear scan of a constant table, ignoring case, and returns a copy
 * of the colour found. The table is the only data, and nothing is changed at run time.
 */
#include "ColorIdentifiers.h"

#include "CaseInsensitive.h"

namespace zum {

namespace {
// The name views a string literal, so the entries own nothing and the whole table can be
// constexpr.
struct NamedColor {
    std::string_view name;
    Rgb color;
};

// The three numbers are red, green and blue, as clRed {255, 0, 0} shows. The scan stops at the
// first match, so a name entered twice would only ever give its first colour.
constexpr NamedColor kColors[] = {
    {"clBlack", {0, 0, 0}},
    {"clMaroon", {128, 0, 0}},
    {"clGreen", {0, 128, 0}},
    {"clOlive", {128, 128, 0}},
    {"clNavy", {0, 0, 128}},
    {"clPurple", {128, 0, 128}},
    {"clTeal", {0, 128, 128}},
    {"clGray", {128, 128, 128}},
    {"clSilver", {192, 192, 192}},
    {"clRed", {255, 0, 0}},
    {"clLime", {0, 255, 0}},
    {"clYellow", {255, 255, 0}},
    {"clBlue", {0, 0, 255}},
    {"clFuchsia", {255, 0, 255}},
    {"clAqua", {0, 255, 255}},
    {"clWhite", {255, 255, 255}},
    {"clMoneyGreen", {192, 220, 192}},
    {"clSkyBlue", {166, 202, 240}},
    {"clCream", {255, 251, 240}},
    {"clMedGray", {160, 160, 164}},
    // The desktop's colours of screen elements. Linux has no such table, so these are
    // the classic Windows scheme's values, which themes written for Windows expect.
    {"clScrollBar", {212, 208, 200}},
    {"clBackground", {58, 110, 165}},
    {"clActiveCaption", {10, 36, 106}},
    {"clInactiveCaption", {128, 128, 128}},
    {"clMenu", {212, 208, 200}},
    {"clWindow", {255, 255, 255}},
    {"clWindowFrame", {0, 0, 0}},
    {"clMenuText", {0, 0, 0}},
    {"clWindowText", {0, 0, 0}},
    {"clCaptionText", {255, 255, 255}},
    {"clActiveBorder", {212, 208, 200}},
    {"clInactiveBorder", {212, 208, 200}},
    {"clAppWorkSpace", {128, 128, 128}},
    {"clHighlight", {10, 36, 106}},
    {"clHighlightText", {255, 255, 255}},
    {"clBtnFace", {212, 208, 200}},
    {"clBtnShadow", {128, 128, 128}},
    {"clGrayText", {128, 128, 128}},
    {"clBtnText", {0, 0, 0}},
    {"clInactiveCaptionText", {212, 208, 200}},
    {"clBtnHighlight", {255, 255, 255}},
    {"cl3DDkShadow", {64, 64, 64}},
    {"cl3DLight", {212, 208, 200}},
    {"clInfoText", {0, 0, 0}},
    {"clInfoBk", {255, 255, 225}},
    {"clGradientActiveCaption", {166, 202, 240}},
    {"clGradientInactiveCaption", {192, 192, 192}},
    // "No colour" and "the default colour" as a text colour: black, the canvas default.
    {"clNone", {0, 0, 0}},
    {"clDefault", {0, 0, 0}},
};
}  // namespace

std::optional<Rgb> colorFromIdentifier(std::string_view name) {
    // "CLTEAL" passes six entries and matches the seventh, giving {0, 128, 128}. clNone and
    // clDefault return a real black, so a caller cannot tell them from clBlack; only an unknown
    // name gives nothing.
    for (const NamedColor& c : kColors) {
        if (equalsIgnoreCase(c.name, name)) return c.color;
    }
    return std::nullopt;
}

}  // namespace zum
