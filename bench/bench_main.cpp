// orvant_bench: the tick and the time engine under Google Benchmark. The main window needs a
// QApplication, so this is the benchmark's own main; it runs offscreen unless told otherwise.

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns at every window shown that it cannot pass size hints on; the
// table reads better without.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints"))) {
        qtHandler(type, context, text);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtHandler = qInstallMessageHandler(dropSizeHintWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
