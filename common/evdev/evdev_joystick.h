#pragma once
// Pads through the kernel's event devices (libevdev) and udev's list of them, numbered
// as SDL's joystick layer numbers them, so that stored mappings keep their meaning.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JoystickReader.h"

struct udev;
struct udev_monitor;
struct udev_device;
struct libevdev;

namespace zum {

// The pads present, in SDL's order: those found at start in udev's order, then each one
// plugged in later at the end; an unplugged pad leaves its place. The udev monitor's
// descriptor becomes readable when a device comes or goes.
class EvdevJoystickList {
  public:
    struct Pad {
        std::string syspath;
        std::string devnode;
        std::string name;  // as the pad calls itself; empty when it says nothing
    };

    EvdevJoystickList();  // raises zum::Error when udev cannot be reached
    ~EvdevJoystickList();
    EvdevJoystickList(const EvdevJoystickList&) = delete;
    EvdevJoystickList& operator=(const EvdevJoystickList&) = delete;

    // Takes the monitor's pending events; true when the list changed.
    bool update();
    const std::vector<Pad>& pads() const { return pads_; }
    int count() const { return static_cast<int>(pads_.size()); }
    int monitorDescriptor() const;

  private:
    void consider(udev_device* device);

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    std::vector<Pad> pads_;
};

// The pad at one index of the list. It reads centred with every button released while no
// pad is there or the pad cannot be opened, and opens the pad as soon as it is.
class EvdevJoystick : public JoystickReader {
  public:
    // `report` is told once per plugging why a pad cannot be opened.
    using Report = std::function<void(const std::string&)>;

    EvdevJoystick(EvdevJoystickList& list, int index, Report report = {});
    ~EvdevJoystick() override;
    EvdevJoystick(const EvdevJoystick&) = delete;
    EvdevJoystick& operator=(const EvdevJoystick&) = delete;

    JoystickReading read() override;
    std::vector<int> descriptors() const override;
    // The kernel's key code of each button, by button number from 1; empty while no pad is
    // open.
    const std::vector<unsigned>& buttonCodes() const { return buttons_; }

    bool isOpen() const { return device_ != nullptr; }
    // Counts of what the reading shows, as SDL numbers them.
    int axisCount() const { return static_cast<int>(axes_.size()); }
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    bool hasHat() const { return hasHat_; }

    // A position between `minimum` and `maximum` on the mapping's 0..65535 scale, scaled
    // as SDL scales it (so that its -32768..32767 plus 32768 gives the same number). Any
    // int range is taken; one without width reads as the centre, 32768.
    static std::uint32_t axisPosition(int value, int minimum, int maximum);

  private:
    void close();
    void tryOpen();
    void drain(JoystickReading& reading);
    void apply(unsigned type, unsigned code, int value, JoystickReading& reading);
    void takeState();

    EvdevJoystickList& list_;
    int index_;
    Report report_;
    int fd_ = -1;
    libevdev* device_ = nullptr;
    std::string openSyspath_;
    std::string reportedSyspath_;    // the pad whose failure was told already
    std::vector<unsigned> axes_;     // event codes by SDL axis number
    std::vector<unsigned> buttons_;  // event codes by SDL button number
    bool hasHat_ = false;
    JoystickState state_;
};

}  // namespace zum
