#pragma once
// The main() of a benchmark program that needs Qt's application object: on the offscreen
// platform, so that it needs no display.
#include <benchmark/benchmark.h>

#include <QApplication>

namespace zum::bench {

inline int runQtBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zum::bench
