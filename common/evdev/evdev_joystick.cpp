#include "evdev_joystick.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <libudev.h>
#include <linux/input.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string_view>

#include "Error.h"

namespace zum {

namespace {

constexpr int kMaskButtons = 32;  // the reading's mask holds buttons 1 to 32

std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

// A pad as udev classifies it, with an event device node.
bool isPad(udev_device* device) {
    const char* joystick = udev_device_get_property_value(device, "ID_INPUT_JOYSTICK");
    const std::string node = text(udev_device_get_devnode(device));
    return joystick && std::string_view(joystick) == "1" && node.starts_with("/dev/input/event");
}

// The name of the input device above the event node, as the kernel reports it.
std::string padName(udev_device* device) {
    udev_device* input = udev_device_get_parent_with_subsystem_devtype(device, "input", nullptr);
    if (!input) return {};
    std::string name = text(udev_device_get_sysattr_value(input, "name"));
    while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    return name;
}

bool hungUp(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

EvdevJoystickList::EvdevJoystickList() {
    udev_ = udev_new();
    if (!udev_) throw Error("Cannot reach udev for the list of joysticks");
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_) {
        udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr);
        if (udev_monitor_enable_receiving(monitor_) < 0) {
            udev_monitor_unref(monitor_);
            monitor_ = nullptr;
        } else {
            const int fd = udev_monitor_get_fd(monitor_);
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }

    udev_enumerate* e = udev_enumerate_new(udev_);
    udev_enumerate_add_match_subsystem(e, "input");
    udev_enumerate_scan_devices(e);
    for (udev_list_entry* entry = udev_enumerate_get_list_entry(e); entry;
         entry = udev_list_entry_get_next(entry)) {
        udev_device* device = udev_device_new_from_syspath(udev_, udev_list_entry_get_name(entry));
        if (!device) continue;
        consider(device);
        udev_device_unref(device);
    }
    udev_enumerate_unref(e);
}

EvdevJoystickList::~EvdevJoystickList() {
    if (monitor_) udev_monitor_unref(monitor_);
    udev_unref(udev_);
}

void EvdevJoystickList::consider(udev_device* device) {
    if (!isPad(device)) return;
    const std::string syspath = text(udev_device_get_syspath(device));
    for (const Pad& p : pads_)
        if (p.syspath == syspath) return;
    pads_.push_back({syspath, text(udev_device_get_devnode(device)), padName(device)});
}

int EvdevJoystickList::monitorDescriptor() const {
    return monitor_ ? udev_monitor_get_fd(monitor_) : -1;
}

bool EvdevJoystickList::update() {
    if (!monitor_) return false;
    // Asked at every reading, mostly with nothing there: a look at the descriptor is much
    // cheaper than udev's receive.
    pollfd waiting{udev_monitor_get_fd(monitor_), POLLIN, 0};
    if (::poll(&waiting, 1, 0) <= 0) return false;
    bool changed = false;
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const std::string action = text(udev_device_get_action(device));
        const std::size_t before = pads_.size();
        if (action == "add") {
            consider(device);
        } else if (action == "remove") {
            const std::string syspath = text(udev_device_get_syspath(device));
            std::erase_if(pads_, [&](const Pad& p) { return p.syspath == syspath; });
        }
        changed = changed || pads_.size() != before;
        udev_device_unref(device);
    }
    return changed;
}

EvdevJoystick::EvdevJoystick(EvdevJoystickList& list, int index, Report report)
    : list_(list), index_(index), report_(std::move(report)) {
    tryOpen();
}

EvdevJoystick::~EvdevJoystick() {
    close();
}

std::uint32_t EvdevJoystick::axisPosition(int value, int minimum, int maximum) {
    // A range without width (or upside down) tells nothing: the stick is where it rests.
    if (maximum <= minimum) return 32768;
    // Linear over the range to the nearest unit, as SDL scales it: both readers agree. The
    // differences in 64 bits: a range may span all of int.
    const auto offset = static_cast<std::int64_t>(value) - minimum;
    const auto width = static_cast<std::int64_t>(maximum) - minimum;
    const float norm = static_cast<float>(offset) / static_cast<float>(width);
    const float scaled = std::floor(norm * 65535.0f - 32768.0f + 0.5f);  // to the nearest
    // Clamped before it becomes an int: a value far outside its range is a huge float.
    const int sdl = static_cast<int>(std::clamp(scaled, -32768.0f, 32767.0f));
    return static_cast<std::uint32_t>(sdl + 32768);
}

void EvdevJoystick::close() {
    if (device_) libevdev_free(device_);
    device_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    openSyspath_.clear();
    axes_.clear();
    buttons_.clear();
    hasHat_ = false;
    state_ = JoystickState{};
}

void EvdevJoystick::tryOpen() {
    const auto& pads = list_.pads();
    if (index_ < 0 || index_ >= static_cast<int>(pads.size())) return;
    const EvdevJoystickList::Pad& pad = pads[static_cast<std::size_t>(index_)];
    const int fd = ::open(pad.devnode.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int rc = fd < 0 ? -errno : 0;
    libevdev* device = nullptr;
    if (rc == 0) rc = libevdev_new_from_fd(fd, &device);
    if (rc < 0) {
        if (fd >= 0) ::close(fd);
        if (report_ && reportedSyspath_ != pad.syspath)
            report_("cannot open joystick " + std::to_string(index_) + " (" + pad.devnode +
                    "): " + std::strerror(-rc));
        reportedSyspath_ = pad.syspath;
        return;
    }
    fd_ = fd;
    device_ = device;
    openSyspath_ = pad.syspath;
    reportedSyspath_.clear();

    // SDL's order: buttons from BTN_JOYSTICK up to the last key, then those below it;
    // axes by code without the hats.
    for (unsigned code = BTN_JOYSTICK; code < KEY_MAX; ++code)
        if (libevdev_has_event_code(device_, EV_KEY, code)) buttons_.push_back(code);
    for (unsigned code = 0; code < BTN_JOYSTICK; ++code)
        if (libevdev_has_event_code(device_, EV_KEY, code)) buttons_.push_back(code);
    for (unsigned code = 0; code < ABS_MAX; ++code) {
        if (code >= ABS_HAT0X && code <= ABS_HAT3Y) continue;
        if (libevdev_has_event_code(device_, EV_ABS, code)) axes_.push_back(code);
    }
    hasHat_ = libevdev_has_event_code(device_, EV_ABS, ABS_HAT0X) ||
              libevdev_has_event_code(device_, EV_ABS, ABS_HAT0Y);
    takeState();
}

// The state as the pad holds it now. A button already held counts as held, not as a new
// press: its press came before the pad was opened or before the events were lost.
void EvdevJoystick::takeState() {
    state_ = JoystickState{};
    JoystickReading ignored;
    for (std::size_t b = 0; b < buttons_.size() && b < kMaskButtons; ++b)
        if (libevdev_get_event_value(device_, EV_KEY, buttons_[b])) state_.buttons |= 1u << b;
    for (unsigned code : {unsigned(ABS_HAT0X), unsigned(ABS_HAT0Y)})
        if (libevdev_has_event_code(device_, EV_ABS, code))
            apply(EV_ABS, code, libevdev_get_event_value(device_, EV_ABS, code), ignored);
    for (std::size_t a = 0; a < axes_.size() && a < 2; ++a)
        apply(EV_ABS, axes_[a], libevdev_get_event_value(device_, EV_ABS, axes_[a]), ignored);
}

void EvdevJoystick::apply(unsigned type, unsigned code, int value, JoystickReading& reading) {
    if (type == EV_KEY) {
        const auto it = std::find(buttons_.begin(), buttons_.end(), code);
        const auto b = static_cast<std::size_t>(it - buttons_.begin());
        if (it == buttons_.end() || b >= kMaskButtons) return;
        const std::uint32_t bit = 1u << b;
        if (value == 0) {
            state_.buttons &= ~bit;
        } else if (value == 1 && !(state_.buttons & bit)) {
            // Only a change counts: a press the state already holds is not a second one.
            state_.buttons |= bit;
            reading.pressedSinceLastRead |= bit;
        }
    } else if (type == EV_ABS) {
        const input_absinfo* info = libevdev_get_abs_info(device_, code);
        if (!info) return;
        if (code == ABS_HAT0X || code == ABS_HAT0Y) {
            // Three zones over the range: low, centre, high. A range of one value (or none)
            // is the centre.
            const std::int64_t span = static_cast<std::int64_t>(info->maximum) - info->minimum + 1;
            const std::int64_t zone =
                span > 1 ? (static_cast<std::int64_t>(value) - info->minimum) * 3 / span : 1;
            const std::uint8_t low = code == ABS_HAT0X ? kHatLeft : kHatUp;
            const std::uint8_t high = code == ABS_HAT0X ? kHatRight : kHatDown;
            state_.hat &= static_cast<std::uint8_t>(~(low | high));
            if (zone <= 0) state_.hat |= low;
            if (zone >= 2) state_.hat |= high;
            return;
        }
        if (!axes_.empty() && code == axes_[0])
            state_.x = axisPosition(value, info->minimum, info->maximum);
        else if (axes_.size() > 1 && code == axes_[1])
            state_.y = axisPosition(value, info->minimum, info->maximum);
    }
}

void EvdevJoystick::drain(JoystickReading& reading) {
    input_event ev;
    unsigned flags = LIBEVDEV_READ_FLAG_NORMAL;
    for (;;) {
        // Read only when libevdev holds events or the device has some (or hung up): a read
        // that finds nothing costs as much as one that finds a report, at every report.
        if (flags == LIBEVDEV_READ_FLAG_NORMAL) {
            const int pending = libevdev_has_event_pending(device_);
            if (pending == 0) return;
            if (pending < 0) {
                close();
                return;
            }
        }
        const int rc = libevdev_next_event(device_, flags, &ev);
        if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            // Events were lost: libevdev hands the differences; the state is then taken
            // whole at the end of the sync.
            flags = LIBEVDEV_READ_FLAG_SYNC;
            continue;
        }
        if (rc == -EAGAIN) {
            if (flags == LIBEVDEV_READ_FLAG_SYNC) {
                flags = LIBEVDEV_READ_FLAG_NORMAL;
                const std::uint32_t before = state_.buttons;
                takeState();
                reading.pressedSinceLastRead |= state_.buttons & ~before;
                continue;
            }
            // A device that hung up reads as empty, not as failed: it is gone all the same.
            if (hungUp(fd_)) close();
            return;
        }
        if (rc < 0) {  // the pad is gone (ENODEV) or cannot be read any more
            close();
            return;
        }
        if (flags == LIBEVDEV_READ_FLAG_NORMAL) apply(ev.type, ev.code, ev.value, reading);
    }
}

JoystickReading EvdevJoystick::read() {
    JoystickReading r;
    if (list_.update() || !device_) {
        const auto& pads = list_.pads();
        const bool stillThere = index_ >= 0 && index_ < static_cast<int>(pads.size()) &&
                                pads[static_cast<std::size_t>(index_)].syspath == openSyspath_;
        if (device_ && !stillThere) close();
        if (index_ < 0 || index_ >= static_cast<int>(pads.size())) reportedSyspath_.clear();
        if (!device_) tryOpen();
    }
    if (device_) drain(r);
    if (!device_) return JoystickReading{};
    r.state = state_;
    return r;
}

std::vector<int> EvdevJoystick::descriptors() const {
    std::vector<int> fds;
    if (const int m = list_.monitorDescriptor(); m >= 0) fds.push_back(m);
    if (fd_ >= 0) fds.push_back(fd_);
    return fds;
}

}  // namespace zum
