#include "FrameSchedule.h"

#include <algorithm>

namespace zum {

std::int64_t untilNextStep(std::int64_t wallMs, std::int64_t stepMs) {
    const std::int64_t intoStep = ((wallMs % stepMs) + stepMs) % stepMs;
    return stepMs - intoStep + 1;
}

int FrameSchedule::waitMs(std::uint64_t nowMs, std::int64_t untilFrameChangesMs) const {
    if (!timerOn_) return -1;
    std::uint64_t due = nextTick_;
    if (!forceRedraw_ && !eventsSinceFrame_) {
        // Nothing but the frame's own change can make the next frame differ: ticks before
        // it would draw the same frame again. Any event wakes the loop at once.
        due = std::max<std::uint64_t>(due, nowMs + std::max<std::int64_t>(untilFrameChangesMs, 0));
    }
    return static_cast<int>(due > nowMs ? due - nowMs : 0);
}

bool FrameSchedule::tickDue(std::uint64_t nowMs) {
    if (!timerOn_ || nowMs < nextTick_) return false;
    nextTick_ += kRepaintMilliseconds;
    if (nextTick_ <= nowMs) nextTick_ = nowMs + kRepaintMilliseconds;
    return true;
}

bool FrameSchedule::buildOnTick(bool contentChanged) const {
    // The state, the theme and the menu file change only through events.
    return forceRedraw_ || eventsSinceFrame_ || framesShown_ == 0 || contentChanged;
}

bool FrameSchedule::frameBuilt(bool sameAsLastShown) {
    eventsSinceFrame_ = false;
    return forceRedraw_ || framesShown_ == 0 || !sameAsLastShown;
}

void FrameSchedule::frameShown() {
    ++framesShown_;
    forceRedraw_ = false;
}

}  // namespace zum
