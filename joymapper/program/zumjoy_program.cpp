#include "zumjoy_program.h"

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "CabinetOption.h"
#include "Error.h"
#include "JoystickKeys.h"
#include "JoystickMapping.h"
#include "evdev_joystick.h"
#include "qt_joystick_watch.h"
#include "qt_tray_window.h"
#include "sdbus_program_closer.h"
#include "x11_display.h"
#include "x11_instance_guard.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

namespace zum {

namespace {

// The front end's CloseProgram with the bus in the message loop: the bus's descriptor and
// its timeout wake the closer, so that an answer is taken as soon as it comes.
class LoopProgramCloser : public ProgramCloser {
  public:
    LoopProgramCloser() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &owner_, [this] { run(); });
    }

    void closeProgram(Done done) override {
        closer_.closeProgram(std::move(done));
        follow();
    }

  private:
    void run() {
        closer_.process();
        follow();
    }

    void follow() {
        const SdBusProgramCloser::Wait w = closer_.wait();
        if (w.descriptor != descriptor_) {
            // Later: this may run inside a notifier's own signal.
            for (QSocketNotifier* n : {reading_, writing_}) {
                if (!n) continue;
                n->setEnabled(false);
                n->deleteLater();
            }
            reading_ = writing_ = nullptr;
            descriptor_ = w.descriptor;
            if (descriptor_ >= 0) {
                reading_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, &owner_);
                writing_ = new QSocketNotifier(descriptor_, QSocketNotifier::Write, &owner_);
                for (QSocketNotifier* n : {reading_, writing_})
                    QObject::connect(n, &QSocketNotifier::activated, &owner_, [this] { run(); });
            }
        }
        if (writing_) writing_->setEnabled(w.forWriting);
        if (w.timeoutMs >= 0)
            timer_.start(w.timeoutMs);
        else
            timer_.stop();
    }

    SdBusProgramCloser closer_;  // the user's session bus
    QObject owner_;              // of the notifiers
    QTimer timer_;
    int descriptor_ = -1;
    QSocketNotifier* reading_ = nullptr;
    QSocketNotifier* writing_ = nullptr;
};

}  // namespace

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

    LoopProgramCloser closer;  // reaches the bus at the first use of the quit combination
    JoystickKeys keys(
        mapping, joystick, *injector, *layout, [] { QCoreApplication::processEvents(); }, &closer,
        [](const std::string& why) { std::fprintf(stderr, "ZumJoy: %s\n", why.c_str()); });
    // Ticks when the pad or udev has something, and every 33 ms while something is held.
    // A report that changes nothing (a noisy stick inside its bounds) lets the watch rest.
    JoystickWatch watch(joystick, [&] {
        const bool changed = keys.poll().tick();
        return JoystickWatch::Tick{keys.poll().anythingHeld(), changed};
    });
    TrayWindow window({}, [] { return QSystemTrayIcon::isSystemTrayAvailable(); });
    return app.exec();
}

}  // namespace zum
