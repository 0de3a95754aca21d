#include "zumconf_program.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "CabinetOption.h"
#include "Error.h"
#include "ThemeForScreen.h"
#include "evdev_joystick.h"
#include "qt_joystick_watch.h"
#include "x11_display.h"

namespace zum {

namespace {
// Qt aborts the program when its X platform finds no display. When Qt would take X (no
// platform chosen by environment or argument), the display is tried first, so that the
// user reads why and the program ends with a failure status. Returns that reason.
std::optional<std::string> missingDisplay(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return std::nullopt;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "-platform" || arg == "--platform") return std::nullopt;
    }
    try {
        const X11Display display;
    } catch (const Error& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

constexpr std::string_view kThemeForScreenOption = "--theme-for-screen";

// The value of "--theme-for-screen WxH" (or "=WxH"), an empty text when it has none;
// nothing when the option is not given.
std::optional<std::string_view> themeForScreenArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == kThemeForScreenOption) return i + 1 < argc ? argv[i + 1] : "";
        if (arg.starts_with(kThemeForScreenOption) && arg.size() > kThemeForScreenOption.size() &&
            arg[kThemeForScreenOption.size()] == '=')
            return arg.substr(kThemeForScreenOption.size() + 1);
    }
    return std::nullopt;
}

// The session's first start of a cabinet: no window, only the settings file's theme set to
// the one made for the screen, whose name goes to standard output (nothing when none fits
// and the stored theme stays).
int runThemeForScreen(const std::filesystem::path& cabinet, std::string_view sizeText) {
    const auto screen = parseScreenSize(sizeText);
    if (!screen) {
        std::fprintf(stderr, "ZumConf: \"%.*s\" is not a screen size such as 1920x1080\n",
                     static_cast<int>(sizeText.size()), sizeText.data());
        return kBadArgumentsExit;
    }
    try {
        const ThemeForScreenResult result = setThemeForScreen(cabinet, *screen);
        if (result.theme) std::printf("%s\n", result.theme->c_str());
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumConf: %s\n", e.what());
        return 1;
    }
    return 0;
}
}  // namespace

ZumConfJoysticks::ZumConfJoysticks() {
    try {
        pads_ = std::make_unique<EvdevJoystickList>();
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumConf: %s\n", e.what());
    }
}

ZumConfJoysticks::~ZumConfJoysticks() = default;

int ZumConfJoysticks::count() const {
    if (!pads_) return 0;
    pads_->update();
    return pads_->count();
}

std::vector<std::string> ZumConfJoysticks::names() const {
    std::vector<std::string> names;
    if (!pads_) return names;
    pads_->update();
    for (const EvdevJoystickList::Pad& pad : pads_->pads()) names.push_back(pad.name);
    return names;
}

int ZumConfJoysticks::monitorDescriptor() const {
    return pads_ ? pads_->monitorDescriptor() : -1;
}

JoystickProbe ZumConfJoysticks::open(std::int32_t joystickId) {
    const auto none = [] { return JoystickProbe([] { return std::optional<JoystickState>(); }); };
    if (!pads_) return none();
    watched_.reset();
    try {
        watchedPads_ = std::make_unique<EvdevJoystickList>();
    } catch (const Error& e) {
        std::fprintf(stderr, "ZumConf: %s\n", e.what());
        watchedPads_.reset();
        return none();
    }
    watched_ = std::make_unique<EvdevJoystick>(
        *watchedPads_, joystickId,
        [](const std::string& why) { std::fprintf(stderr, "ZumConf: %s\n", why.c_str()); });
    EvdevJoystick* joystick = watched_.get();
    JoystickProbe probe(
        [joystick]() -> std::optional<JoystickState> {
            const JoystickReading reading = joystick->read();
            if (!joystick->isOpen()) return std::nullopt;
            return reading.state;
        },
        [joystick] { return joystick->descriptors(); });
    EvdevJoystickList* pads = watchedPads_.get();
    probe.name = [pads, joystickId]() -> std::string {
        if (joystickId < 0 || joystickId >= pads->count()) return {};
        return pads->pads()[static_cast<std::size_t>(joystickId)].name;
    };
    probe.buttonCodes = [joystick] { return joystick->buttonCodes(); };
    return probe;
}

namespace {
// Runs `then` once from the message loop after the window's first paint, that is once its
// picture has gone to the X server. A child of the window: gone with it.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    std::function<void()> then_;
};
}  // namespace

ZumConfWindows::ZumConfWindows(const std::filesystem::path& cabinetFolder,
                               ZumConfJoysticks& joysticks)
    : mainWindow(cabinetFolder, [&joysticks] { return joysticks.count(); }),
      cabinetFolder_(cabinetFolder),
      joysticks_(joysticks) {
    mainWindow.setKeyAssignmentDialog([this] { return &keyAssignmentDialog(); });
    mainWindow.setMenuEditor([this] { return &menuEditor(); });
    mainWindow.setJoystickAssignmentDialog([this] { return &joystickAssignmentDialog(); });
    // The list follows the pads plugged in and out, woken by udev's monitor only.
    mainWindow.setJoystickNames([&joysticks] { return joysticks.names(); });
    if (const int monitor = joysticks.monitorDescriptor(); monitor >= 0) {
        new JoystickWatch([monitor] { return std::vector<int>{monitor}; },
                          [this] {
                              mainWindow.refreshJoysticks();
                              return false;
                          },
                          JoystickWatch::kHeldInterval, &mainWindow);
    }
    // A tool window never made holds no edits: asking for its edits does not make it.
    mainWindow.addPendingWork(
        {QStringLiteral("Front-end key assignments (not applied)"),
         [this] { return keyAssignmentDialog_ && keyAssignmentDialog_->hasPendingEdits(); },
         [this] { return keyAssignmentDialog_->applyEdits(); }});
    mainWindow.addPendingWork({QStringLiteral("Joystick assignments (not applied)"),
                               [this] {
                                   return joystickAssignmentDialog_ &&
                                          joystickAssignmentDialog_->hasPendingEdits();
                               },
                               [this] { return joystickAssignmentDialog_->applyEdits(); }});
    mainWindow.addPendingWork({QStringLiteral("Menu layout (not saved)"),
                               [this] { return menuEditor_ && menuEditor_->editor().modified(); },
                               [this] { return menuEditor_->saveMenus(); }});
    new AfterFirstPaint(mainWindow, [this] { makeToolWindows(); });
}

ZumConfWindows::~ZumConfWindows() = default;

KeyAssignmentDialog& ZumConfWindows::keyAssignmentDialog() {
    if (!keyAssignmentDialog_)
        keyAssignmentDialog_ = std::make_unique<KeyAssignmentDialog>(cabinetFolder_);
    return *keyAssignmentDialog_;
}

MenuEditorWindow& ZumConfWindows::menuEditor() {
    if (!menuEditor_) menuEditor_ = std::make_unique<MenuEditorWindow>(cabinetFolder_);
    return *menuEditor_;
}

JoystickAssignmentDialog& ZumConfWindows::joystickAssignmentDialog() {
    if (!joystickAssignmentDialog_) {
        joystickAssignmentDialog_ = std::make_unique<JoystickAssignmentDialog>(
            cabinetFolder_, [this](std::int32_t id) { return joysticks_.open(id); });
    }
    return *joystickAssignmentDialog_;
}

void ZumConfWindows::makeToolWindows() {
    keyAssignmentDialog();
    menuEditor();
    joystickAssignmentDialog();
}

int runZumConf(int argc, char** argv, const std::function<void()>& afterPadsListed) {
    // Every file is found in the current folder, or in the one named here, which ZumConf
    // then makes current.
    const auto cabinet = enterCabinetFolder("ZumConf", argc, argv, OtherArguments::Kept);
    if (!cabinet) return kBadArgumentsExit;
    if (const auto size = themeForScreenArgument(argc, argv)) {
        std::error_code ec;
        return runThemeForScreen(cabinet->empty() ? std::filesystem::current_path(ec) : *cabinet,
                                 *size);
    }
    if (const auto reason = missingDisplay(argc, argv)) {
        std::fprintf(stderr, "ZumConf: %s\n", reason->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    // Only the main window's close box ends the program; the tool windows merely hide.
    QApplication::setQuitOnLastWindowClosed(false);

    ZumConfJoysticks joysticks;
    if (afterPadsListed) afterPadsListed();

    std::filesystem::path folder = *cabinet;
    if (folder.empty()) {
        std::error_code ec;
        folder = std::filesystem::current_path(ec);
        if (ec) folder = ".";
    }

    ZumConfWindows windows(folder, joysticks);
    windows.mainWindow.show();
    return app.exec();
}

}  // namespace zum
