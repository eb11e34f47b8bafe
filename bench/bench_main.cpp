// The in-process figures of make bench. Each *_bench.cpp in this folder adds
// its own benchmarks; they run in one QApplication, with the data set written
// once into a scratch folder (bench::dataFolder() of BenchSupport.h). The
// figures that have a yardstick or an aim close the run in a small table.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/BenchSupport.h"

int main(int argc, char** argv) {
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
