#include "Messages.h"

namespace zum {

void ReportOnce::report(std::string_view subject, const std::string& text) {
    if (muted_) return;
    if (!reported_.emplace(subject).second) return;
    sink_.showMessage(text);
}

}  // namespace zum
