#include "zumjoy_program.h"

#include <unistd.h>

#include <QApplication>
#include <QSystemTrayIcon>
#include <cstdio>
#include <optional>

#include "CabinetOption.h"
#include "Error.h"
#include "JoystickKeys.h"
#include "JoystickMapping.h"
#include "evdev_joystick.h"
#include "qt_joystick_watch.h"
#include "qt_tray_window.h"
#include "x11_display.h"
#include "x11_instance_guard.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

namespace zum {

int runZumJoy(int argc, char** argv, const std::function<void()>& beforePadsListed) {
    // The settings file is read from the current folder, or from the one named here.
    const auto cabinet = enterCabinetFolder("ZumJoy", argc, argv, OtherArguments::Kept);
    if (!cabinet) return kBadArgumentsExit;
    std::optional<XTestInjector> injector;
    std::optional<XkbKeyboardLayout> layout;
    std::optional<X11InstanceGuard> guard;  // two copies would send every key twice
    try {
        // First, so that a second copy leaves before it sets up anything else.
        guard.emplace(::getuid());
        if (guard->state() == X11InstanceGuard::State::HeldByAnother) {
            std::fprintf(stderr, "ZumJoy: already running on display %s\n",
                         X11Display::displayName().c_str());
            return 1;
        }
        injector.emplace();
        layout.emplace();
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumJoy: %s\n", e.what());
        return 1;
    }

    const JoystickMapping mapping =
        loadJoystickMapping(cabinet->empty() ? std::filesystem::path(".") : *cabinet);

    if (beforePadsListed) beforePadsListed();
    std::optional<EvdevJoystickList> pads;
    try {
        pads.emplace();
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumJoy: %s\n", e.what());
        return 1;
    }
    // A pad that cannot be opened is told once; the program runs on and tries again when
    // the pad is plugged in anew.
    EvdevJoystick joystick(*pads, mapping.joystickId, [](const std::string& why) {
        std::fprintf(stderr, "ZumJoy: %s\n", why.c_str());
    });

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    JoystickKeys keys(mapping, joystick, *injector, *layout,
                      [] { QCoreApplication::processEvents(); });
    // Ticks when the pad or udev has something, and every 33 ms while something is held.
    JoystickWatch watch(joystick, [&] {
        keys.poll().tick();
        return keys.poll().anythingHeld();
    });
    TrayWindow window({}, [] { return QSystemTrayIcon::isSystemTrayAvailable(); });
    return app.exec();
}

}  // namespace zum
