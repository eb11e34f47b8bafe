// Figures of the trade routes on the installed data set: the jump graph with
// every shortest way, the best trades from one base with the files read as
// the window reads them, and from every base.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/RecordFile.h"
#include "routes/Trades.h"

namespace {

using namespace tarnwick;

// The data set, written once by the data-set writer into a scratch folder
// that the record files then read from.
void useDataSet() {
  static const bool written = [] {
    const auto folder = std::filesystem::temp_directory_path() / "tarnwick-routes-bench";
    std::filesystem::create_directories(folder);
    const std::string command = std::string("\"") + TARNWICK_DATASET_WRITER + "\" \"" + folder.string() + "\"";
    const bool ok = std::system(command.c_str()) == 0;
    data::setProgramFolder(folder);
    return ok;
  }();
  (void)written;
}

void JumpGraphWithAllShortestWays(benchmark::State& state) {
  useDataSet();
  for (auto _ : state) benchmark::DoNotOptimize(routes::JumpGraph::read());
}
BENCHMARK(JumpGraphWithAllShortestWays)->Unit(benchmark::kMillisecond);

void BestTradesFromOneBaseWithinThreeJumpsFilesRead(benchmark::State& state) {
  useDataSet();
  for (auto _ : state) {
    const routes::Universe universe = routes::readUniverse();
    benchmark::DoNotOptimize(routes::bestTrades(universe, 126, routes::kDefaultJumps));
    benchmark::DoNotOptimize(routes::roundTrips(universe, 126, routes::kDefaultJumps));
  }
}
BENCHMARK(BestTradesFromOneBaseWithinThreeJumpsFilesRead)->Unit(benchmark::kMillisecond);

void BestTradesFromEveryBaseFilesReadOnce(benchmark::State& state) {
  useDataSet();
  for (auto _ : state) {
    const routes::Universe universe = routes::readUniverse();
    for (int base = 0; base < routes::kBaseCount; ++base) {
      benchmark::DoNotOptimize(routes::bestTrades(universe, base, routes::kDefaultJumps));
      benchmark::DoNotOptimize(routes::roundTrips(universe, base, routes::kDefaultJumps));
    }
  }
}
BENCHMARK(BestTradesFromEveryBaseFilesReadOnce)->Unit(benchmark::kMillisecond);

}  // namespace
