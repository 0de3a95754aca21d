#include "qt_joystick_watch.h"

#include <algorithm>
#include <vector>

namespace zum {

JoystickWatch::JoystickWatch(const JoystickReader& reader, std::function<bool()> tick,
                             QObject* parent)
    : QObject(parent), reader_(reader), tick_(std::move(tick)) {
    timer_.setInterval(kHeldInterval);
    connect(&timer_, &QTimer::timeout, this, &JoystickWatch::runTick);
    // The first tick at once: a pad plugged in before the start may be held already.
    QTimer::singleShot(0, this, &JoystickWatch::runTick);
    watchDescriptors();
}

void JoystickWatch::runTick() {
    const bool held = tick_();
    watchDescriptors();
    const bool polled = reader_.descriptors().empty();
    if (held || polled) {
        if (!timer_.isActive()) timer_.start();
    } else {
        timer_.stop();
    }
}

// The pad's descriptor comes and goes with the pad: follow the reader's list.
void JoystickWatch::watchDescriptors() {
    const std::vector<int> fds = reader_.descriptors();
    for (auto it = notifiers_.begin(); it != notifiers_.end();) {
        if (std::find(fds.begin(), fds.end(), it->first) == fds.end()) {
            // Later: this may run inside the notifier's own signal.
            it->second->setEnabled(false);
            it->second->deleteLater();
            it = notifiers_.erase(it);
        } else {
            ++it;
        }
    }
    for (int fd : fds) {
        if (notifiers_.count(fd)) continue;
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &JoystickWatch::runTick);
        notifiers_.emplace(fd, notifier);
    }
}

}  // namespace zum
