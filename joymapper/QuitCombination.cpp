#include "QuitCombination.h"

#include <utility>

namespace zum {

QuitCombination::QuitCombination(QuitAction action, KeyCode quitKey, EmitKey emitKey,
                                 ProgramCloser* closer, Report report)
    : action_(action),
      quitKey_(quitKey),
      emitKey_(std::move(emitKey)),
      closer_(closer),
      report_(std::move(report)) {}

void QuitCombination::formed() {
    if (action_ != QuitAction::Close || !closer_) {
        if (emitKey_) emitKey_(quitKey_);
        return;
    }
    closer_->closeProgram([weak = std::weak_ptr(self_)](const ProgramCloser::Answer& answer) {
        if (const auto self = weak.lock()) (*self)->answered(answer);
    });
}

void QuitCombination::answered(const ProgramCloser::Answer& answer) {
    if (answer.outcome != ProgramCloser::Outcome::Unreachable) {
        told_ = false;  // a later failure is news again
        return;
    }
    // Told once, not at every press: the combination may be pressed again and again.
    if (!told_ && report_) report_("the quit combination sends the quit key: " + answer.why);
    told_ = true;
    if (emitKey_) emitKey_(quitKey_);
}

}  // namespace zum
