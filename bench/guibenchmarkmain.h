#ifndef YAVO_GUIBENCHMARKMAIN_H
#define YAVO_GUIBENCHMARKMAIN_H

#include "benchhome.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

// The main() of a benchmark that needs a headless application of the given
// class (QApplication where it makes widgets; the includer includes it),
// with its settings and data in a folder of its own: what it builds may read
// settings, and the user's are none of its business.
#define YAVO_BENCHMARK_MAIN_WITH(Application)                       \
    int main(int argc, char **argv)                                 \
    {                                                               \
        qputenv("QT_QPA_PLATFORM", "offscreen");                    \
        const BenchHome home;                                       \
        Application app(argc, argv);                                \
        benchmark::Initialize(&argc, argv);                         \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))     \
            return 1;                                               \
        benchmark::RunSpecifiedBenchmarks();                        \
        benchmark::Shutdown();                                      \
        return 0;                                                   \
    }

// The main() of a benchmark that needs a headless QGuiApplication (text
// documents lay out their text with fonts).
#define YAVO_GUI_BENCHMARK_MAIN() YAVO_BENCHMARK_MAIN_WITH(QGuiApplication)

#endif
