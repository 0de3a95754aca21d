/*
 * Emulates game pads through a umockdev testbed: a pad's description becomes udev text plus a
 * record of prepared ioctl answers, and its movements are input events written to the device's
 * descriptor. Plugging builds both texts, loads them and notes the sysfs path, which unplugging
 * later looks up by device node. The record is written once, at plugging, so events sent
 * afterwards do not change its answers about keys and axes. The process must run under the
 * umockdev wrapper before a testbed object is made, which the restart function arranges for
 * programs started by hand.
 */
#include "EmulatedPad.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <umockdev.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace zum::test {

namespace {

std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string s;
    // Two digits and the terminating null that snprintf writes.
    char b[3];
    for (std::uint8_t byte : bytes) {
        std::snprintf(b, sizeof b, "%02X", byte);
        s += b;
    }
    return s;
}

// Sets bit c % 8 of byte c / 8 for each code, the layout of the kernel's event bitmasks. EV_SYN,
// EV_KEY and EV_ABS (0, 1 and 3) in 8 bytes give 0B 00 00 and so on. A code beyond the mask is
// dropped, so `bytes` must cover the highest code that matters.
std::vector<std::uint8_t> bitmask(std::size_t bytes, const std::vector<unsigned>& codes) {
    std::vector<std::uint8_t> mask(bytes);
    for (unsigned c : codes)
        if (c / 8 < bytes) mask[c / 8] |= static_cast<std::uint8_t>(1u << (c % 8));
    return mask;
}

// Copies the object's memory as it lies, in the host's byte order: 0x010001 becomes 01 00 01 00 on
// a little-endian machine. Only for plain structs and numbers without pointers.
template <typename T>
std::vector<std::uint8_t> bytesOf(const T& value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    return {p, p + sizeof value};
}

// A string query answered into a buffer of `size` bytes; the result is its length.
std::string stringQuery(const char* name, const std::string& value, std::size_t size) {
    std::vector<std::uint8_t> bytes(value.begin(), value.end());
    bytes.push_back(0);
    // Taken before the padding: the answer counts the text and its null, not the buffer. "Xbox 360
    // Controller" gives 20, whether 255 or 128 bytes were asked for. The text with its null has to
    // fit in `size`, since the resize would otherwise cut it.
    const std::size_t length = bytes.size();
    bytes.resize(size);
    return std::string(name) + "(0) " + std::to_string(length) + " " + hex(bytes) + "\n";
}

// The answers to every query that libevdev and SDL put to an event device, one line per
// query and buffer size.
std::string ioctlRecord(const PadShape& shape, const std::vector<unsigned>& held) {
    std::string r;
    r += "EVIOCGVERSION 0 " + hex(bytesOf(std::int32_t{0x010001})) + "\n";
    const input_id id{BUS_USB, shape.vendor, shape.product, 0x110};
    r += "EVIOCGID 0 " + hex(bytesOf(id)) + "\n";
    for (std::size_t size : {255u, 128u}) {  // libevdev asks with 255 bytes, SDL with 128
        r += stringQuery("EVIOCGNAME", shape.name, size);
    }
    r += stringQuery("EVIOCGPHYS", "usb-0000:00:14.0-1/input0", 255);
    r += stringQuery("EVIOCGUNIQ", "", 255);
    std::vector<unsigned> types = {EV_SYN, EV_KEY, EV_ABS};
    r += "EVIOCGBIT(0) 8 " + hex(bitmask(8, types)) + "\n";
    // 96 bytes hold 768 bits, one for each key code the kernel defines. BTN_SOUTH (0x130, 304)
    // lands in byte 38, bit 0.
    r += "EVIOCGBIT(1) 96 " + hex(bitmask(96, shape.keys)) + "\n";
    std::vector<unsigned> axes;
    for (const PadAxis& a : shape.axes) axes.push_back(a.code);
    r += "EVIOCGBIT(3) 8 " + hex(bitmask(8, axes)) + "\n";
    // All-zero masks answer these queries with "none supported" instead of leaving them without an
    // answer.
    for (unsigned t : {EV_REL, EV_MSC, EV_SW, EV_LED, EV_SND})
        r += "EVIOCGBIT(" + std::to_string(t) + ") 8 " + hex(bitmask(8, {})) + "\n";
    // Type 21 is EV_FF, whose 128 codes take 16 bytes.
    r += "EVIOCGBIT(21) 16 " + hex(bitmask(16, {})) + "\n";
    r += "EVIOCGPROP(0) 8 " + hex(bitmask(8, {})) + "\n";
    for (const PadAxis& a : shape.axes) {
        // The kernel's struct starts with the value, PadAxis with the code and the range, so the
        // fields are reordered here. Fuzz, flat and resolution stay 0.
        const input_absinfo info{a.value, a.minimum, a.maximum, 0, 0, 0};
        const std::string name =
            a.code == 0 ? std::string("EVIOCGABS") : "EVIOCGABS(" + std::to_string(a.code) + ")";
        r += name + " 0 " + hex(bytesOf(info)) + "\n";
    }
    // The keys down at this moment, unlike EVIOCGBIT(1), which lists the keys the pad has. A held
    // key should therefore be among the shape's keys too.
    r += "EVIOCGKEY(0) 96 " + hex(bitmask(96, held)) + "\n";
    r += "EVIOCGLED(0) 8 " + hex(bitmask(8, {})) + "\n";
    r += "EVIOCGSW(0) 8 " + hex(bitmask(8, {})) + "\n";
    return r;
}

}  // namespace

PadShape xbox360Pad() {
    PadShape pad;
    pad.name = "Xbox 360 Controller";
    pad.vendor = 0x045e;
    pad.product = 0x028e;
    pad.keys = {BTN_SOUTH,  BTN_EAST,  BTN_NORTH, BTN_WEST,   BTN_TL,    BTN_TR,
                BTN_SELECT, BTN_START, BTN_MODE,  BTN_THUMBL, BTN_THUMBR};
    // The value is left at its default of 0: the middle for sticks and hats, the lower end for
    // ABS_Z and ABS_RZ.
    pad.axes = {{ABS_X, -32768, 32767},  {ABS_Y, -32768, 32767},  {ABS_Z, 0, 255},
                {ABS_RX, -32768, 32767}, {ABS_RY, -32768, 32767}, {ABS_RZ, 0, 255},
                {ABS_HAT0X, -1, 1},      {ABS_HAT0Y, -1, 1}};
    return pad;
}

input_event event(unsigned type, unsigned code, int value) {
    // Zeroes the timestamp as well, which no caller here fills in.
    input_event e{};
    e.type = static_cast<std::uint16_t>(type);
    e.code = static_cast<std::uint16_t>(code);
    e.value = value;
    return e;
}

void restartUnderUmockdev(int argc, char** argv) {
    // The wrapper preloads its library; the testbed's own check knows it only once a
    // testbed exists.
    const char* preload = std::getenv("LD_PRELOAD");
    // Ends the recursion: the program started again below finds the library here and returns.
    if (preload && std::string_view(preload).find("libumockdev-preload") != std::string_view::npos)
        return;
    std::vector<char*> args{const_cast<char*>("umockdev-wrapper")};
    args.insert(args.end(), argv, argv + argc);
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    // Reached only when execvp failed, as a successful one replaces the process. _Exit then leaves
    // without running exit handlers or static destructors.
    std::perror("umockdev-wrapper");
    std::_Exit(127);
}

EmulatedPads::EmulatedPads() : testbed_(umockdev_testbed_new()) {
    if (!umockdev_in_mock_environment())
        throw std::runtime_error("not under umockdev-wrapper: the emulated devices cannot be seen");
    // An array, not a pointer to a literal, because mkdtemp writes the final name over the X's.
    char pattern[] = "/tmp/zum-pads-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
}

EmulatedPads::~EmulatedPads() {
    for (int fd : pulled_) ::close(fd);
    g_object_unref(testbed_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::string EmulatedPads::plug(const PadShape& shape, int number,
                               const std::vector<unsigned>& heldKeys) {
    const std::string n = std::to_string(number);
    const std::string input = "/devices/virtual/input/input" + n;
    const std::string devnode = "/dev/input/event" + n;
    // Two udev records parted by a blank line: the event node, then its parent input device. Event
    // nodes have major 13 and minors from 64, so number 3 becomes event3 with 13:67. The P: paths
    // leave out the /sys that the stored path carries.
    const std::string description =
        "P: " + input + "/event" + n + "\nN: input/event" + n + "\nE: DEVNAME=" + devnode +
        "\nE: ID_INPUT=1\nE: ID_INPUT_JOYSTICK=1\nE: MAJOR=13\nE: MINOR=" +
        std::to_string(64 + number) +
        "\nE: SUBSYSTEM=input\nA: dev=13:" + std::to_string(64 + number) +
        "\nL: device=../../input" + n + "\n\nP: " + input +
        "\nE: ID_INPUT=1\nE: ID_INPUT_JOYSTICK=1\nE: NAME=\"" + shape.name +
        "\"\nE: SUBSYSTEM=input\nA: name=" + shape.name + "\n";
    const std::filesystem::path record = folder_ / ("event" + n + ".ioctl");
    // The temporary stream closes at the end of this statement, so the record is complete on disk
    // before umockdev loads it.
    std::ofstream(record) << ioctlRecord(shape, heldKeys);
    GError* error = nullptr;
    // The second call runs only if the first succeeded, so at most one of them sets `error`.
    if (!umockdev_testbed_add_from_string(testbed_, description.c_str(), &error) ||
        !umockdev_testbed_load_ioctl(testbed_, devnode.c_str(), record.c_str(), &error)) {
        const std::string message = error ? error->message : "unknown";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot emulate " + devnode + ": " + message);
    }
    plugged_.emplace_back(devnode, "/sys" + input + "/event" + n);
    return devnode;
}

void EmulatedPads::unplug(const std::string& devnode) {
    const auto it = std::find_if(plugged_.begin(), plugged_.end(),
                                 [&](const auto& p) { return p.first == devnode; });
    // An unknown or already unplugged node is ignored.
    if (it == plugged_.end()) return;
    // The message names the device by its sysfs path, so it goes out while that path still exists.
    umockdev_testbed_uevent(testbed_, it->second.c_str(), "remove");
    umockdev_testbed_remove_device(testbed_, it->second.c_str());
    plugged_.erase(it);
}

void EmulatedPads::pull(const std::string& devnode) {
    // The emulated device is a terminal: with its other end closed, it hangs up on the
    // reader as a gone device does. The number stays taken, for umockdev closes it later.
    // The terminal's far end is kept open here: its number stays taken until the end, as
    // umockdev expects of a device it made.
    const int fd = umockdev_testbed_get_dev_fd(testbed_, devnode.c_str());
    char far[64];
    if (fd < 0 || ::ptsname_r(fd, far, sizeof far) != 0)
        throw std::runtime_error("cannot pull " + devnode);
    // Opened before the dup2 below, because the far end cannot be opened once the near end is
    // closed. O_NOCTTY keeps it from becoming the test's controlling terminal.
    const int keep = ::open(far, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // dup2 closes the terminal's near end and puts /dev/null under the same number in one step.
    if (keep < 0 || null < 0 || ::dup2(null, fd) < 0)
        throw std::runtime_error("cannot pull " + devnode);
    ::close(null);
    pulled_.push_back(keep);
    // The entry in `plugged_` stays, so a later unplug can still send udev's message.
    removeNode(devnode);
}

void EmulatedPads::removeNode(const std::string& devnode) {
    gchar* root = umockdev_testbed_get_root_dir(testbed_);
    // Joined as strings because the node starts with a slash: path's operator/ would drop the root
    // and name the real /dev.
    const std::string path = std::string(root) + devnode;
    g_free(root);
    ::unlink(path.c_str());
}

void EmulatedPads::send(const std::string& devnode, const std::vector<input_event>& events) {
    const int fd = umockdev_testbed_get_dev_fd(testbed_, devnode.c_str());
    if (fd < 0) throw std::runtime_error("no emulated device " + devnode);
    std::vector<input_event> all = events;
    // Readers take the events as one change at this report. Two events thus go out as three
    // structs in a single write.
    all.push_back(event(EV_SYN, SYN_REPORT, 0));
    const auto size = static_cast<ssize_t>(all.size() * sizeof(input_event));
    // Catches a failed write (-1) and a partial one alike.
    if (::write(fd, all.data(), all.size() * sizeof(input_event)) != size)
        throw std::runtime_error("cannot write to " + devnode);
}

// By the kernel's convention, value 1 is a press, 0 a release and 2 a repeat.
void EmulatedPads::key(const std::string& devnode, unsigned code, int value) {
    send(devnode, {event(EV_KEY, code, value)});
}

void EmulatedPads::axis(const std::string& devnode, unsigned code, int value) {
    send(devnode, {event(EV_ABS, code, value)});
}

}  // namespace zum::test
