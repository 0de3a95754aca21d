#pragma once
// Pads on emulated event devices (umockdev): plugged and unplugged with udev's events,
// answering the event-device queries, and moved by writing input events. A program using
// it runs under umockdev-wrapper, which loads the library that redirects /dev and /sys.
#include <linux/input.h>
#include <poll.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "JoystickReader.h"

struct _UMockdevTestbed;

namespace zum::test {

struct PadAxis {
    unsigned code;
    int minimum, maximum, value = 0;
};

struct PadShape {
    std::string name;
    std::uint16_t vendor = 0, product = 0;
    std::vector<unsigned> keys;  // EV_KEY codes
    std::vector<PadAxis> axes;   // EV_ABS codes, hats included
};

// Axes 0 to 5, 11 buttons and one hat, as an Xbox 360 pad describes itself.
PadShape xbox360Pad();

class EmulatedPads {
  public:
    EmulatedPads();
    ~EmulatedPads();
    EmulatedPads(const EmulatedPads&) = delete;
    EmulatedPads& operator=(const EmulatedPads&) = delete;

    // Plugs a pad in, with `heldKeys` already down; returns its device node. `number`
    // picks event<number> and input<number>.
    std::string plug(const PadShape& shape, int number, const std::vector<unsigned>& heldKeys = {});
    void unplug(const std::string& devnode);
    // The device goes without udev's message (yet): its descriptors hang up and its node
    // goes; udev still lists it.
    void pull(const std::string& devnode);
    // Takes the device node away while the device stays listed, so that opening it fails.
    void removeNode(const std::string& devnode);

    // One event, or several closed by one report.
    void send(const std::string& devnode, const std::vector<input_event>& events);
    void key(const std::string& devnode, unsigned code, int value);
    void axis(const std::string& devnode, unsigned code, int value);

  private:
    _UMockdevTestbed* testbed_;
    std::filesystem::path folder_;
    std::vector<std::pair<std::string, std::string>> plugged_;  // devnode, syspath
    std::vector<int> pulled_;                                   // the far ends of pulled devices
};

input_event event(unsigned type, unsigned code, int value);

// For programs started by hand (the benchmarks): returns at once under umockdev-wrapper,
// otherwise runs this program again under it and does not return.
void restartUnderUmockdev(int argc, char** argv);

// Waits until one of the reader's descriptors is readable: the pad's event or udev's
// message has arrived. A hang is caught by the test's time limit.
inline void waitForReader(const JoystickReader& reader) {
    std::vector<pollfd> fds;
    for (int fd : reader.descriptors()) fds.push_back({fd, POLLIN, 0});
    if (fds.empty()) throw std::logic_error("the reader has no descriptor to wait on");
    while (::poll(fds.data(), fds.size(), -1) < 0) {
    }
}

}  // namespace zum::test
