#pragma once
// When the front end's loop draws: the repaint timer's cadence, the sleep through ticks that
// could only draw the last frame again, and the frames that are not built or not shown. The
// window keeps one schedule, tells it what happened and asks it how long to wait and whether
// to draw; the times come from outside, so a made-up clock drives it in tests.
#include <cstdint>

namespace zum {

// Milliseconds from `wallMs` (the wall clock, milliseconds since the epoch) until the wall
// clock has passed its next whole multiple of `stepMs` by one millisecond: by then a clock
// that shows steps of `stepMs` shows its next text.
std::int64_t untilNextStep(std::int64_t wallMs, std::int64_t stepMs);

class FrameSchedule {
  public:
    // The repaint timer's interval.
    static constexpr std::uint64_t kRepaintMilliseconds = 33;

    // The timer's next tick is due at `nowMs`, on the loop's steady clock (milliseconds).
    void startAt(std::uint64_t nowMs) { nextTick_ = nowMs; }

    // The repaint timer; while it is off no tick comes and the loop waits without a limit.
    void setTimer(bool on) { timerOn_ = on; }
    bool timerOn() const { return timerOn_; }

    // An event was handled: the state may have changed, the next tick builds a frame.
    void eventHandled() { eventsSinceFrame_ = true; }
    // The window's pixels are stale (shown, exposed, resized, focus back): the next frame is
    // built and shown even when it equals the last one.
    void forceRedraw() { forceRedraw_ = true; }
    bool redrawForced() const { return forceRedraw_; }

    // How long the loop may wait for an event: -1 without a limit, 0 not at all.
    // `untilFrameChangesMs` is how long the frame stays the same by itself (the clock's next
    // text): with nothing else to show, the ticks before then are slept through.
    int waitMs(std::uint64_t nowMs, std::int64_t untilFrameChangesMs) const;

    // After the events, at `nowMs`: whether the timer ticks now. The next tick is then due
    // one interval later, or one interval after `nowMs` when the loop has fallen behind.
    bool tickDue(std::uint64_t nowMs);

    // On a tick: whether a frame is built. Not when nothing happened since the last one,
    // nothing forces it, one has been shown and its content (the clock's text) is the same.
    bool buildOnTick(bool contentChanged) const;

    // A frame was built; the events so far are in it. Whether it is shown: not when it
    // equals the last shown one, unless forced or none has been shown yet.
    bool frameBuilt(bool sameAsLastShown);
    // The built frame was shown in the window.
    void frameShown();
    unsigned long framesShown() const { return framesShown_; }

  private:
    std::uint64_t nextTick_ = 0;
    unsigned long framesShown_ = 0;
    bool timerOn_ = true;
    bool eventsSinceFrame_ = true;
    bool forceRedraw_ = true;
};

}  // namespace zum
