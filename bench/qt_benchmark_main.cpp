// main() for benchmarks of widgets: one application for all of them, on the platform that
// QT_QPA_PLATFORM names (offscreen, or xcb on a display).
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    benchmark::AddCustomContext("platform", QApplication::platformName().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
