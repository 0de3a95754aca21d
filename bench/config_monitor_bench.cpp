// The joystick dialog's monitor on a pad on an emulated event device, read through ZumConf's
// own joystick access. The dialog runs on Qt's offscreen platform, shown, so that a changed
// colour costs a repaint.
// - One tick with nothing pushed (target: at most 50 us, and no label repainted): the colour
//   decision alone, and the whole tick of the dialog with an idle pad or no pad at all.
// - From a button's event written to the device to its label painted red, the message loop
//   running as ZumConf runs it (target: within one frame, 16.7 ms).
// It starts itself again under umockdev-wrapper, which loads the emulation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "EmulatedPad.h"
#include "JoystickMonitor.h"
#include "qt_joystick_assignment_dialog.h"
#include "zumconf_program.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the label repaints and colour changes.
struct LabelChanges : QObject {
    long long count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint || e->type() == QEvent::PaletteChange) ++count;
        return false;
    }
};

void BM_MonitorLightsIdle(benchmark::State& state) {
    const zum::JoystickState centred;
    for (auto _ : state) benchmark::DoNotOptimize(zum::monitorLights(centred));
    state.SetLabel("target: at most 50 us");
}
BENCHMARK(BM_MonitorLightsIdle);

void tickDialog(benchmark::State& state, bool plugPad) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    zum::test::EmulatedPads pads;
    if (plugPad) pads.plug(zum::test::xbox360Pad(), 0);
    zum::ZumConfJoysticks joysticks;
    zum::JoystickAssignmentDialog dialog(folder,
                                         [&](std::int32_t id) { return joysticks.open(id); });
    dialog.show();
    QCoreApplication::processEvents();
    LabelChanges changes;
    for (auto* label : dialog.findChildren<QLabel*>()) label->installEventFilter(&changes);
    for (auto _ : state) dialog.tick();
    QCoreApplication::processEvents();
    state.counters["label repaints"] = static_cast<double>(changes.count);
    state.SetLabel("target: at most 50 us, no label repainted");
}

void BM_MonitorTickIdleEmulatedPad(benchmark::State& state) {
    tickDialog(state, true);
}
BENCHMARK(BM_MonitorTickIdleEmulatedPad);

void BM_MonitorTickNoJoystick(benchmark::State& state) {
    tickDialog(state, false);
}
BENCHMARK(BM_MonitorTickNoJoystick);

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Button 1's event written to the device, then the message loop run until button 1's
// label has been painted red; and the same for its release.
void eventToLabelPainted() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    zum::test::EmulatedPads pads;
    const std::string node = pads.plug(zum::test::xbox360Pad(), 0);
    zum::ZumConfJoysticks joysticks;
    zum::JoystickAssignmentDialog dialog(folder,
                                         [&](std::int32_t id) { return joysticks.open(id); });
    dialog.show();
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("button1Label"));
    struct Painted : QObject {
        bool red = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                red = static_cast<QLabel*>(o)->palette().color(QPalette::WindowText) ==
                      QColor(Qt::red);
            return false;
        }
    } painted;
    label->installEventFilter(&painted);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

    std::vector<double> lit, unlit;
    for (int i = 0; i < 200; ++i) {
        for (const int value : {1, 0}) {
            const auto start = Clock::now();
            pads.key(node, BTN_SOUTH, value);
            while (painted.red != (value == 1))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            (value ? lit : unlit).push_back(ms(Clock::now() - start));
        }
    }
    const auto print = [](const char* what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::printf(
            "%-46s n=%zu  median %6.3f ms  p99 %6.3f ms  max %6.3f ms   "
            "[target: within one frame, 16.7 ms]\n",
            what, v.size(), v[v.size() / 2], v[v.size() * 99 / 100], v.back());
    };
    print("button event to its label painted red", lit);
    print("release event to the label painted normal", unlit);
}

}  // namespace

int main(int argc, char** argv) {
    zum::test::restartUnderUmockdev(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    eventToLabelPainted();
    return 0;
}
