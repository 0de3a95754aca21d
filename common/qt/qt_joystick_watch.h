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

    bool timerRunning() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }
    // The descriptors whose readiness wakes the watch now.
    std::vector<int> watchedDescriptors() const;

  private:
    void runTick();
    void watchDescriptors();

    Descriptors descriptors_;
    std::function<bool()> tick_;
    QTimer timer_;
    std::map<int, QSocketNotifier*> notifiers_;  // children of this object
};

}  // namespace zum
