// The menu layout editor on large menus (targets: load 10,000 items and show the first menu
// in at most 50 ms, save them in at most 100 ms, rename an item by one keystroke in a menu
// of 1,000 items in at most 1 ms). The window runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <random>

#include "MenuEditor.h"
#include "MenuEditorBitmaps.h"
#include "QtBenchmarkMain.h"
#include "menu_editor_window.h"

namespace {

namespace fs = std::filesystem;

// A cabinet folder whose "Main" menu has `items` launchers, made and saved by the editor,
// with a theme of 50 icons of 128 x 128 pixels.
struct Cabinet {
    fs::path folder;
    explicit Cabinet(int items) {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("zum-bench-menu-" + std::to_string(rd()));
        fs::create_directories(folder / "Themes" / "Bench");
        std::ofstream(folder / "ZumTV.ini", std::ios::binary) << "[Zumfe]\r\nTheme=Bench\r\n";
        for (int i = 0; i < 50; ++i) {
            std::ofstream(folder / "Themes" / "Bench" / ("game" + std::to_string(i) + ".bmp"),
                          std::ios::binary)
                << zum::test::paintedBitmap(128, 128, [i](int x, int y) {
                       return static_cast<std::uint32_t>((x * 2) << 16 | (y * 2) << 8 | i * 5);
                   });
        }
        zum::MenuEditor editor(zum::IniImage{}, "");
        editor.newMenu("Main");
        for (int n = 1; n <= items; ++n) {
            editor.newItem("Game number " + std::to_string(n), "Launcher");
            editor.setText(zum::ItemField::Exe,
                           "C:\\Emulators\\emu" + std::to_string(n % 7) + "\\emu.exe");
            editor.setText(zum::ItemField::Params, "-fullscreen rom" + std::to_string(n) + ".zip");
            editor.updateIcon("game" + std::to_string(n % 50) + ".bmp");
        }
        editor.save(folder);
    }
    ~Cabinet() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string label(const char* target) const {
        return std::to_string(fs::file_size(folder / "Menu.ini") / 1024) + " KiB menu file; " +
               target;
    }
};

// A message box would wait for a click; none is expected here.
void failOnMessages(zum::MenuEditorWindow& window, benchmark::State& state) {
    window.setPrompts({[](QWidget*) { return false; },
                       [&state](QWidget*, const QString& message) {
                           state.SkipWithError(message.toStdString().c_str());
                       },
                       {},
                       {}});
}

void BM_LoadAndShowFirstMenu(benchmark::State& state) {
    const Cabinet cabinet(10000);
    for (auto _ : state) {
        zum::MenuEditor editor = zum::MenuEditor::load(cabinet.folder);
        editor.selectFirstItem();
        benchmark::DoNotOptimize(editor.view());
    }
    state.SetLabel(cabinet.label("logic; target <= 50 ms with the window"));
}
BENCHMARK(BM_LoadAndShowFirstMenu)->Unit(benchmark::kMillisecond);

void BM_WindowLoadAndShowFirstMenu(benchmark::State& state) {
    const Cabinet cabinet(10000);
    for (auto _ : state) {
        zum::MenuEditorWindow window(cabinet.folder);
        failOnMessages(window, state);
        window.show();
        benchmark::DoNotOptimize(window.editor().itemNumber());
    }
    state.SetLabel(cabinet.label("window created and shown; target <= 50 ms"));
}
BENCHMARK(BM_WindowLoadAndShowFirstMenu)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    const Cabinet cabinet(10000);
    zum::MenuEditor editor = zum::MenuEditor::load(cabinet.folder);
    for (auto _ : state) editor.save(cabinet.folder);
    state.SetLabel(cabinet.label("built and written; target <= 100 ms"));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// Each keystroke renames the item: alternately one letter more and one less.
void BM_WindowRenameKeystroke(benchmark::State& state) {
    const Cabinet cabinet(1000);
    zum::MenuEditorWindow window(cabinet.folder);
    failOnMessages(window, state);
    window.show();
    auto* items = window.findChild<QComboBox*>(QStringLiteral("itemBox"));
    items->setCurrentIndex(499);
    emit items->activated(499);
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("nameEdit"));
    bool add = true;
    for (auto _ : state) {
        if (add) {
            QTest::keyClick(name, Qt::Key_X);
        } else {
            QTest::keyClick(name, Qt::Key_Backspace);
        }
        add = !add;
    }
    if (window.editor().items()[499].rfind("Game number 500", 0) != 0)
        state.SkipWithError("the keystrokes did not rename item 500");
    state.SetLabel("menu of 1,000 items; target <= 1 ms (1000 us)");
}
BENCHMARK(BM_WindowRenameKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return zum::bench::runQtBenchmarks(argc, argv);
}
