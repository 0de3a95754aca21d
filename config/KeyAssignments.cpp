#include "KeyAssignments.h"

namespace zum {

namespace {
constexpr KeyAssignmentRow kRows[] = {
    {"Select:", "Edit1", 0, &FrontendKeys::select}, {"Cancel:", "Edit2", 0, &FrontendKeys::cancel},
    {"Up:", "Edit7", 1, &FrontendKeys::up},         {"Down:", "Edit4", 1, &FrontendKeys::down},
    {"Left:", "Edit5", 1, &FrontendKeys::left},     {"Right:", "Edit6", 1, &FrontendKeys::right},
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
