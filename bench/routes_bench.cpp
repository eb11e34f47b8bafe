// Figures of the trade routes on the installed data set: the jump graph with
// every shortest way, the best trades from one base with the files read as
// the window reads them, and from every base.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "data/RecordFile.h"
#include "routes/TradeRuns.h"
#include "routes/Trades.h"

namespace {

using namespace tarnwick;

// The data set of the run, written once for every figure.
void useDataSet() { tarnwick::data::setProgramFolder(tarnwick::bench::dataFolder()); }

// There is no stopwatch or summary row; only the framework's own timing columns report this
// figure.
void JumpGraphWithAllShortestWays(benchmark::State& state) {
  useDataSet();
  for (auto _ : state) benchmark::DoNotOptimize(routes::JumpGraph::read());
}
BENCHMARK(JumpGraphWithAllShortestWays)->Unit(benchmark::kMillisecond);

// The universe is read inside the loop, so reading the files is part of each timed pass.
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

// The files are read once per pass, then trades are found from each base, 0 to kBaseCount - 1.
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

// Trade runs on the data set, files read once: a Humpback's hold of 140 and
// 1,000 credits.
namespace {

using namespace tarnwick;

// Every trade run below uses the same hold and credits.
constexpr std::int64_t kHold = 140, kCredits = 1000;

// CPU time per iteration is the total divided by the iteration count: 500 ms over 20 iterations
// gives 25.00.
void addRunRow(const char* what, const bench::Stopwatch& watch, const benchmark::State& state, const char* aim) {
  bench::addSummaryRow({what, bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2), "", "", aim});
}

void TradeRunFourHopsThreeJumpsOneOrigin(benchmark::State& state) {
  useDataSet();
  // Here the universe is read before the stopwatch starts, so only the planning is timed.
  const routes::Universe universe = routes::readUniverse();
  const bench::Stopwatch watch;
  for (auto _ : state) benchmark::DoNotOptimize(routes::bestRun(universe, {126, kHold, kCredits, 4, 3}));
  addRunRow("trade run, 4 hops of 3 jumps, one origin, CPU ms", watch, state, "under 50 ms");
}
BENCHMARK(TradeRunFourHopsThreeJumpsOneOrigin)->Unit(benchmark::kMillisecond);

void TradeRunFourHopsEveryOrigin(benchmark::State& state) {
  useDataSet();
  const routes::Universe universe = routes::readUniverse();
  const bench::Stopwatch watch;
  for (auto _ : state) {
    // The planner is built once per pass and reused for every origin, so its construction is timed
    // along with the searches.
    routes::RunPlanner planner(universe, kHold, 3);
    for (int origin = 0; origin < routes::kBaseCount; ++origin)
      benchmark::DoNotOptimize(planner.best({origin, kHold, kCredits, 4, 3}));
  }
  addRunRow("best 4-hop trade run from all 161 bases, CPU ms", watch, state, "under 2000 ms");
}
BENCHMARK(TradeRunFourHopsEveryOrigin)->Unit(benchmark::kMillisecond)->Iterations(1);

void TradeRunSixHopUniqueLoop(benchmark::State& state) {
  useDataSet();
  const routes::Universe universe = routes::readUniverse();
  const bench::Stopwatch watch;
  // The same origin, hold and credits as the 4-hop run, with 6 in place of 4 and two flags set.
  for (auto _ : state) benchmark::DoNotOptimize(routes::bestRun(universe, {126, kHold, kCredits, 6, 3, true, true}));
  addRunRow("trade run, 6-hop loop, no base twice, CPU ms", watch, state, "under 300 ms");
}
BENCHMARK(TradeRunSixHopUniqueLoop)->Unit(benchmark::kMillisecond);

}  // namespace
