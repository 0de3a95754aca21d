#include "zumjoy_program.h"

#include <unistd.h>

#include <QApplication>
#include <QSystemTrayIcon>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "CabinetOption.h"
#include "Error.h"
#include "InstanceLockName.h"
#include "JoystickMapping.h"
#include "JoystickPoll.h"
#include "KeystrokeString.h"
#include "Sendkeys.h"
#include "posix_instance_lock.h"
#include "qt_tray_window.h"
#include "sdl_joystick.h"
#include "x11_display.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

namespace zum {

int runZumJoy(int argc, char** argv, const std::function<void()>& afterJoystickStart) {
    // The settings file is read from the current folder, or from the one named here.
    if (!enterCabinetFolder("ZumJoy", argc, argv, OtherArguments::Kept)) return kBadArgumentsExit;
    std::optional<XTestInjector> injector;
    std::optional<XkbKeyboardLayout> layout;
    try {
        injector.emplace();
        layout.emplace();
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumJoy: %s\n", e.what());
        return 1;
    }

    // Two copies would send every key twice.
    const std::string display = X11Display::displayName();
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    InstanceLock lock(instanceLockPath(runtimeDir ? runtimeDir : "", ::getuid(), display));
    if (lock.state() == InstanceLock::State::HeldByAnother) {
        std::fprintf(stderr, "ZumJoy: already running on display %s\n", display.c_str());
        return 1;
    }
    if (lock.state() == InstanceLock::State::Unavailable)
        std::fprintf(stderr, "ZumJoy: %s; going on without the guard against a second copy\n",
                     lock.error().c_str());

    const JoystickMapping mapping = loadJoystickMapping();

    std::optional<SdlJoystickSubsystem> sdl;
    try {
        sdl.emplace();
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumJoy: %s\n", e.what());
        return 1;
    }
    if (afterJoystickStart) afterJoystickStart();
    SdlJoystick joystick(mapping.JoystickID);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    TSendkeys sendkeys(*injector, *layout, [] { QCoreApplication::processEvents(); });
    JoystickPoll poll(mapping, joystick,
                      [&](KeyCode code) { sendkeys.SendKeys(keystrokeStringFor(code)); });
    TrayWindow window([&] { poll.Timer1Timer(); },
                      [] { return QSystemTrayIcon::isSystemTrayAvailable(); });
    return app.exec();
}

}  // namespace zum
