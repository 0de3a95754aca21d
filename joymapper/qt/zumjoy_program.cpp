/*
 * Sets the program up one step at a time, then hands control to the Qt event loop. Each step that
 * fails prints its reason or returns its exit code before the later ones start. In the loop, the
 * window's timer ticks the poll, the poll reports key codes, and the sender injects them as
 * keystrokes.
 */
#include "zumjoy_program.h"

#include <unistd.h>

#include <QApplication>
#include <QSystemTrayIcon>
#include <cstdio>
#include <optional>

#include "CabinetOption.h"
#include "Error.h"
#include "JoystickMapping.h"
#include "JoystickPoll.h"
#include "KeystrokeString.h"
#include "Sendkeys.h"
#include "qt_tray_window.h"
#include "sdl_joystick.h"
#include "x11_display.h"
#include "x11_instance_guard.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

namespace zum {

int runZumJoy(int argc, char** argv, const std::function<void()>& afterJoystickStart) {
    // The settings file is read from the current folder, or from the one named here.
    const auto cabinet = enterCabinetFolder("ZumJoy", argc, argv, OtherArguments::Kept);
    if (!cabinet) return kBadArgumentsExit;
    // Declared outside the try block because the sender uses injector and layout until the event
    // loop ends; only their construction is guarded.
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

    std::optional<SdlJoystickSubsystem> sdl;
    try {
        sdl.emplace();
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumJoy: %s\n", e.what());
        return 1;
    }
    if (afterJoystickStart) afterJoystickStart();
    // Created after the callback, so a pad plugged in there is already present, and declared after
    // sdl, so it is destroyed before the subsystem shuts down.
    SdlJoystick joystick(mapping.joystickId);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    TSendkeys sendkeys(*injector, *layout, [] { QCoreApplication::processEvents(); });
    // The lambdas hold references: window uses poll, and poll uses sendkeys. This order of
    // declaration destroys each user before what it uses.
    JoystickPoll poll(mapping, joystick,
                      [&](KeyCode code) { sendkeys.SendKeys(keystrokeStringFor(code)); });
    TrayWindow window([&] { poll.Timer1Timer(); },
                      [] { return QSystemTrayIcon::isSystemTrayAvailable(); });
    return app.exec();
}

}  // namespace zum
