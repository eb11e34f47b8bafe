// The in-process figures of make bench. Each *_bench.cpp in this folder adds
// its own benchmarks; they run in one QApplication, with the data set written
// once into a scratch folder (bench::dataFolder() of BenchSupport.h). The
// figures that have a yardstick or an aim close the run in a small table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "bench/BenchSupport.h"

namespace {

// The offscreen platform warns on the terminal each time a window is raised
// ("This plugin does not support raise()"): a write no display's platform
// makes, and a tenth of a system map click. Those are not timed.
QtMessageHandler g_printed = nullptr;

void printUnlessThePlatformCannot(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (g_printed) g_printed(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  g_printed = qInstallMessageHandler(printUnlessThePlatformCannot);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::benchmark::Initialize(&argc, argv);
  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  // The figures that have a yardstick or an aim, side by side.
  tarnwick::bench::printSummary();
  return 0;
}
