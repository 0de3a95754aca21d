#pragma once
// Runs the poll tick when the joystick reader's descriptors say that something changed,
// and every 33 ms while something is held; nothing else wakes the program.
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <map>

#include "JoystickReader.h"

namespace zum {

class JoystickWatch : public QObject {
    Q_OBJECT
  public:
    static constexpr int kHeldInterval = 33;  // milliseconds, the cadence of the poll

    // `tick` runs one poll tick and says whether something is held after it. A reader
    // without descriptors is ticked every 33 ms all the time.
    JoystickWatch(const JoystickReader& reader, std::function<bool()> tick,
                  QObject* parent = nullptr);

    bool timerRunning() const { return timer_.isActive(); }

  private:
    void runTick();
    void watchDescriptors();

    const JoystickReader& reader_;
    std::function<bool()> tick_;
    QTimer timer_;
    std::map<int, QSocketNotifier*> notifiers_;  // children of this object
};

}  // namespace zum
