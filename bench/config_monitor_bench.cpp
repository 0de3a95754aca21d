// One tick of the joystick dialog's monitor with nothing pushed (target: at most 50 us, and
// no label repainted): the colour decision alone, and the whole tick of the dialog reading an
// idle SDL virtual joystick, or no joystick at all. The dialog runs on Qt's offscreen
// platform, shown, so that a changed colour would cost a repaint.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <filesystem>

#include "JoystickMonitor.h"
#include "QtBenchmarkMain.h"
#include "qt_joystick_assignment_dialog.h"
#include "zumconf_program.h"

namespace {

// Counts the label repaints and colour changes that the ticks cause.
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

void tickDialog(benchmark::State& state, bool attachJoystick) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    zum::ZumConfJoysticks joysticks;
    const int index =
        attachJoystick ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 32, 0) : -1;
    {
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
    if (index >= 0) SDL_JoystickDetachVirtual(index);
}

void BM_MonitorTickIdleVirtualJoystick(benchmark::State& state) {
    tickDialog(state, true);
}
BENCHMARK(BM_MonitorTickIdleVirtualJoystick);

void BM_MonitorTickNoJoystick(benchmark::State& state) {
    tickDialog(state, false);
}
BENCHMARK(BM_MonitorTickNoJoystick);

}  // namespace

int main(int argc, char** argv) {
    return zum::bench::runQtBenchmarks(argc, argv);
}
