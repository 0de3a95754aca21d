// One whole ZumFE frame at 1920 x 1080 on SDL's software renderer (offscreen video driver):
// the frame computed from the menu file and the theme, drawn and presented. Also the cost
// of a repaint tick whose frame has not changed (computed and compared, not drawn), and the
// same 1920 x 1080 frame scaled to fill a 3840 x 2160 screen (FillScreen).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "BitmapBytes.h"
#include "Canvas.h"
#include "Clock.h"
#include "MenuSchema.h"
#include "MenuScreen.h"
#include "ScreenFit.h"
#include "fontconfig_match.h"
#include "sdl_canvas.h"
#include "sdl_image_list.h"
#include "sdl_window.h"
#include "ttf_text.h"

namespace {

using namespace zum;

constexpr int kWidth = 1920, kHeight = 1080;

std::string bitmap(int w, int h, Uint32 rgb, bool magentaCorners) {
    const Uint8 r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if (!magentaCorners) return test::bitmapBytes(w, h, r, g, b);
    return test::bitmapBytes(
        w, h, r, g, b,
        {SDL_Rect{0, 0, w / 8, h / 8}, SDL_Rect{w - w / 8, h - h / 8, w / 8, h / 8}});
}

class NoMessages : public MessageSink {
  public:
    void showMessage(const std::string&) override {}
};

struct Screen {
    // A window of the screen's size; the theme is kWidth x kHeight, scaled to fill it.
    explicit Screen(int screenWidth = kWidth, int screenHeight = kHeight)
        : fit(fitToScreen(kWidth, kHeight, screenWidth, screenHeight)) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlWindow::startVideo(true);
        window = std::make_unique<SdlWindow>("bench", 0, 0, fit.windowWidth, fit.windowHeight);
        window->show();
        images = std::make_unique<SdlImageList>(window->renderer(), window->pixelFormat(), false);
        images->setScale(fit.scale);
        images->addFromMemory("background.bmp", bitmap(kWidth, kHeight, 0x142A5C, false));
        images->addFromMemory("keyedbackground.bmp", bitmap(kWidth, kHeight, 0x142A5C, true));
        images->addFromMemory("activemenuitem.bmp", bitmap(240, 240, 0xFFB300, true));
        for (int i = 0; i < 8; ++i) {
            images->addFromMemory("tile" + std::to_string(i) + ".bmp",
                                  bitmap(192, 192, 0x404040 + i * 0x101010, true));
        }
        text = std::make_unique<TtfText>(window->renderer(), "DejaVu Sans", 18, matchFontFile,
                                         fit.scale);
    }
    ~Screen() {
        text.reset();
        images.reset();
        window.reset();
        SdlWindow::stopVideo();
    }
    ScreenFit fit;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlImageList> images;
    std::unique_ptr<TtfText> text;
};

Screen& screen() {
    static Screen s;
    return s;
}

FrontendState state(int items) {
    FrontendState s;
    s.layout.ScreenWidth = kWidth;
    s.layout.ScreenHeight = kHeight;
    s.layout.Columns = 6;
    s.layout.IconSize = 192;
    s.layout.HighlightSize = 240;
    s.layout.ColumnGap = 64;
    s.layout.RowGap = 64;
    s.layout.FontColor = {0, 0, 128};
    std::string menu = "[Main]\nNumItems=" + std::to_string(items) + "\n";
    for (int i = 1; i <= items; ++i) {
        menu += itemKey(i, ItemField::Name) + "=Item number " + std::to_string(i) + "\n";
        menu += itemKey(i, ItemField::Icon) + "=tile" + std::to_string(i % 8) + ".bmp\n";
    }
    s.menuFile = MenuFile(IniImage::parse(menu));
    s.currentMenu = "Main";
    s.gridCursor = items - 1;  // the highlight on screen, among the last rows
    return s;
}

std::string clockNow() {
    const std::time_t now = std::time(nullptr);
    return ClockText(*std::localtime(&now), ClockFormats{});
}

Frame compute(FrontendState& s, Screen& sc, ReportOnce& reports) {
    Frame frame;
    Canvas canvas(kWidth, kHeight, *sc.text, *sc.images, reports, frame);
    FolderListActions none;
    drawFrame(s, canvas, clockNow(), none);
    return frame;
}

// A whole frame: computed, drawn on the back buffer and presented.
void BM_Frame(benchmark::State& st) {
    Screen& sc = screen();
    FrontendState s = state(static_cast<int>(st.range(0)));
    NoMessages quiet;
    ReportOnce reports(quiet);
    SdlCanvas canvas(sc.window->renderer(), *sc.images, *sc.text);
    std::size_t commands = 0;
    for (auto _ : st) {
        const Frame frame = compute(s, sc, reports);
        canvas.execute(frame);
        canvas.present();
        commands = frame.size();
    }
    st.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_Frame)->Arg(12)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The 1920 x 1080 frame scaled to fill a 3840 x 2160 screen (target: at most 8 ms).
void BM_ScaledFrame4K(benchmark::State& st) {
    static Screen& sc = *new Screen(3840, 2160);  // after screen(): SDL is started once
    FrontendState s = state(static_cast<int>(st.range(0)));
    NoMessages quiet;
    ReportOnce reports(quiet);
    SdlCanvas canvas(sc.window->renderer(), *sc.images, *sc.text, sc.fit);
    for (auto _ : st) {
        const Frame frame = compute(s, sc, reports);
        canvas.execute(frame);
        canvas.present();
    }
}
BENCHMARK(BM_ScaledFrame4K)->Arg(12)->Unit(benchmark::kMillisecond);

// Start-up's share of filling a 4K screen: a 1920 x 1080 background and a 192-pixel icon
// with transparent corners, each decoded and scaled smoothly to twice its size.
void BM_LoadScaledPicture(benchmark::State& st) {
    static Screen& sc = *new Screen(3840, 2160);
    const int side = static_cast<int>(st.range(0));
    const std::string bytes =
        side == 192 ? bitmap(192, 192, 0x404040, true) : bitmap(kWidth, kHeight, 0x142A5C, false);
    int n = 0;
    for (auto _ : st) {
        SdlImageList images(sc.window->renderer(), sc.window->pixelFormat(), false);
        images.setScale(sc.fit.scale);
        images.addFromMemory("p" + std::to_string(n++) + ".bmp", bytes);
    }
}
BENCHMARK(BM_LoadScaledPicture)->Arg(192)->Arg(1080)->Unit(benchmark::kMillisecond);

// The same with a background that has transparent pixels (drawn with blending).
void BM_FrameKeyedBackground(benchmark::State& st) {
    Screen& sc = screen();
    FrontendState s = state(static_cast<int>(st.range(0)));
    NoMessages quiet;
    ReportOnce reports(quiet);
    SdlCanvas canvas(sc.window->renderer(), *sc.images, *sc.text);
    for (auto _ : st) {
        Frame frame = compute(s, sc, reports);
        for (auto& c : frame) {
            if (c.text == "background.bmp") c.text = "keyedbackground.bmp";
        }
        canvas.execute(frame);
        canvas.present();
    }
}
BENCHMARK(BM_FrameKeyedBackground)->Arg(100)->Unit(benchmark::kMillisecond);

// A repaint tick while nothing changes: the frame is computed and found equal to the last.
void BM_UnchangedTick(benchmark::State& st) {
    Screen& sc = screen();
    FrontendState s = state(static_cast<int>(st.range(0)));
    NoMessages quiet;
    ReportOnce reports(quiet);
    const Frame last = compute(s, sc, reports);
    for (auto _ : st) {
        const Frame frame = compute(s, sc, reports);
        benchmark::DoNotOptimize(frame == last);
    }
}
BENCHMARK(BM_UnchangedTick)->Arg(12)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
