// Figures of the trade routes on the installed data set: the jump graph with
// every shortest way, the best trades from one base with the files read as
// the window reads them, and from every base.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "data/RecordFile.h"
#include "routes/Trades.h"

namespace {

using namespace tarnwick;

// The data set of the run, written once for every figure.
void useDataSet() { tarnwick::data::setProgramFolder(tarnwick::bench::dataFolder()); }

void JumpGraphWithAllShortestWays(benchmark::State& state) {
  useDataSet();
  for (auto _ : state) benchmark::DoNotOptimize(routes::JumpGraph::read());
}
BENCHMARK(JumpGraphWithAllShortestWays)->Unit(benchmark::kMillisecond);

void BestTradesFromOneBaseWithinThreeJumpsFilesRead(benchmark::State& state) {
  useDataSet();
  const bench::Stopwatch watch;
  for (auto _ : state) {
    const routes::Universe universe = routes::readUniverse();
    benchmark::DoNotOptimize(routes::bestTrades(universe, 126, routes::kDefaultJumps));
    benchmark::DoNotOptimize(routes::roundTrips(universe, 126, routes::kDefaultJumps));
  }
  bench::addSummaryRow({"trades from one base within 3 jumps, files read, CPU ms",
                        bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2), "", "", "under 2 ms"});
}
BENCHMARK(BestTradesFromOneBaseWithinThreeJumpsFilesRead)->Unit(benchmark::kMillisecond);

void BestTradesFromEveryBaseFilesReadOnce(benchmark::State& state) {
  useDataSet();
  const bench::Stopwatch watch;
  for (auto _ : state) {
    const routes::Universe universe = routes::readUniverse();
    for (int base = 0; base < routes::kBaseCount; ++base) {
      benchmark::DoNotOptimize(routes::bestTrades(universe, base, routes::kDefaultJumps));
      benchmark::DoNotOptimize(routes::roundTrips(universe, base, routes::kDefaultJumps));
    }
  }
  bench::addSummaryRow({"trades from all 161 bases, files read once, CPU ms",
                        bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2), "", "",
                        "under 150 ms"});
}
BENCHMARK(BestTradesFromEveryBaseFilesReadOnce)->Unit(benchmark::kMillisecond);

}  // namespace
