#include "KeyAssignments.h"

namespace zum {

namespace {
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

FrontendKeys readKeyAssignments(const SettingsFile& file) {
    return readFrontendSettings(file.read()).keys;
}

void applyKeyAssignments(const SettingsFile& file, const FrontendKeys& keys) {
    file.update([&](IniImage& image) { writeFrontendKeys(image, keys); });
}

}  // namespace zum
