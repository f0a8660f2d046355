// Strumvalen Guitar benchmarks - the main of the benchmarks of the program library: a QApplication (offscreen
// unless QT_QPA_PLATFORM names another), since windows and menus are widgets, and the resource locator on the
// program's pictures and samples: STRUMVALEN_CODEBASE, or else the build's program folder beside bench/.
#include "global/AppClass.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("STRUMVALEN_CODEBASE")) {
        const QDir program(QCoreApplication::applicationDirPath() + QStringLiteral("/../program"));
        qputenv("STRUMVALEN_CODEBASE", program.absolutePath().toLocal8Bit());
    }
    AppClass locator(nullptr, false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
