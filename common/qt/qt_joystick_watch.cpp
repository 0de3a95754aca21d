#include "qt_joystick_watch.h"

#include <poll.h>

#include <algorithm>

namespace zum {

namespace {

// Hung up, failed or closed: such a descriptor stays ready whatever is read from it.
bool deadDescriptor(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

JoystickWatch::JoystickWatch(Descriptors descriptors, std::function<bool()> tick, int interval,
                             QObject* parent)
    : JoystickWatch(
          std::move(descriptors),
          [tick = std::move(tick)] {
              return Tick{tick(), true};
          },
          interval, parent) {}

JoystickWatch::JoystickWatch(const JoystickReader& reader, std::function<Tick()> tick, int interval,
                             QObject* parent)
    : JoystickWatch([&reader] { return reader.descriptors(); }, std::move(tick), interval, parent) {
}

JoystickWatch::JoystickWatch(Descriptors descriptors, std::function<Tick()> tick, int interval,
                             QObject* parent)
    : QObject(parent), descriptors_(std::move(descriptors)), tick_(std::move(tick)) {
    timer_.setInterval(interval);
    timer_.setTimerType(Qt::PreciseTimer);  // the cadence of a held direction
    connect(&timer_, &QTimer::timeout, this, &JoystickWatch::runTick);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleInterval);
    // What came meanwhile wakes the watch as soon as the descriptors are watched again.
    connect(&settle_, &QTimer::timeout, this, [this] { watchDescriptors(); });
    // The first tick at once: a pad plugged in before the start may be held already.
    QTimer::singleShot(0, this, &JoystickWatch::runTick);
    watchDescriptors();
}

JoystickWatch::JoystickWatch(const JoystickReader& reader, std::function<bool()> tick, int interval,
                             QObject* parent)
    : JoystickWatch([&reader] { return reader.descriptors(); }, std::move(tick), interval, parent) {
}

std::vector<int> JoystickWatch::watchedDescriptors() const {
    std::vector<int> fds;
    for (const auto& [fd, notifier] : notifiers_)
        if (notifier->isEnabled()) fds.push_back(fd);
    return fds;
}

void JoystickWatch::runTick() {
    const Tick t = tick_();
    if (!t.changed && !settle_.isActive()) settle_.start();
    const std::vector<int> fds = descriptors_();
    watchDescriptors(fds);
    const bool held = t.held;
    const bool polled = fds.empty();
    if (held || polled) {
        if (!timer_.isActive()) timer_.start();
    } else {
        timer_.stop();
    }
}

// Follows the reader's list. A descriptor that the tick left hung up is not waited on:
// it would wake the watch at once, again and again; udev's message about the pad, on a
// descriptor of its own, brings the next tick. A number the reader hands again (a pad
// plugged in anew may get the old number) is looked at afresh after every tick.
void JoystickWatch::watchDescriptors() {
    watchDescriptors(descriptors_());
}

void JoystickWatch::watchDescriptors(const std::vector<int>& fds) {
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
        auto it = notifiers_.find(fd);
        if (it == notifiers_.end()) {
            auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, &JoystickWatch::runTick);
            it = notifiers_.emplace(fd, notifier).first;
        }
        // While settling, nothing wakes the watch but its timers.
        const bool enabled = !settle_.isActive() && !deadDescriptor(fd);
        if (it->second->isEnabled() != enabled) it->second->setEnabled(enabled);
    }
}

}  // namespace zum
