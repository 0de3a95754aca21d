#pragma once
// Runs a joystick tick when the reader's descriptors say that something changed, and at a
// fixed cadence while something is held; nothing else wakes the program.
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "JoystickReader.h"

namespace zum {

class JoystickWatch : public QObject {
    Q_OBJECT
  public:
    static constexpr int kHeldInterval = 33;  // milliseconds, the cadence of ZumJoy's poll
    // After a tick that changed nothing, the descriptors rest this long (milliseconds), so
    // that a pad reporting a thousand times a second (a noisy stick) is read in batches. A
    // report that changes something is taken at once when it follows a quiet time.
    static constexpr int kSettleInterval = 16;

    // What a tick says: whether something is held after it, and whether it changed
    // anything (a key sent, a direction or button taken or let go).
    struct Tick {
        bool held = false;
        bool changed = true;
    };

    // The descriptors to wait on, asked again after every tick: a pad's descriptor comes
    // and goes with the pad.
    using Descriptors = std::function<std::vector<int>()>;

    // `tick` runs one tick and says whether something is held after it; while it is, the
    // watch ticks every `interval` ms. With no descriptor to wait on, it ticks every
    // `interval` ms all the time.
    JoystickWatch(Descriptors descriptors, std::function<bool()> tick, int interval = kHeldInterval,
                  QObject* parent = nullptr);
    JoystickWatch(const JoystickReader& reader, std::function<bool()> tick,
                  int interval = kHeldInterval, QObject* parent = nullptr);
    // A tick that says whether it changed anything: after one that did not, the watch rests.
    JoystickWatch(Descriptors descriptors, std::function<Tick()> tick, int interval = kHeldInterval,
                  QObject* parent = nullptr);
    JoystickWatch(const JoystickReader& reader, std::function<Tick()> tick,
                  int interval = kHeldInterval, QObject* parent = nullptr);

    bool timerRunning() const { return timer_.isActive(); }
    // The descriptors rest after a tick that changed nothing.
    bool settling() const { return settle_.isActive(); }
    int interval() const { return timer_.interval(); }
    // The descriptors whose readiness wakes the watch now.
    std::vector<int> watchedDescriptors() const;

  private:
    void runTick();
    void watchDescriptors();
    void watchDescriptors(const std::vector<int>& fds);

    Descriptors descriptors_;
    std::function<Tick()> tick_;
    QTimer timer_;
    QTimer settle_;
    std::map<int, QSocketNotifier*> notifiers_;  // children of this object
};

}  // namespace zum
