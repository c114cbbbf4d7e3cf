// The main() of the benchmarks: Qt's application object, which text, widgets
// and the event loop need, is made before any benchmark runs, on the
// offscreen platform unless another is asked for, and kept until they have
// all run (torn down among the static destructors it would be unsafe).
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
