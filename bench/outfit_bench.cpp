// Figures of outfitting on the installed data set: a loadout's totals, fit
// for me for every ship at its own maximum level with no budget, and the
// ships-for-traders table with the files read as the window reads them.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "catalog/Catalog.h"
#include "data/RecordFile.h"
#include "outfit/Fit.h"
#include "outfit/Loadout.h"
#include "outfit/Traders.h"

namespace {

using namespace tarnwick;

void useDataSet() { tarnwick::data::setProgramFolder(tarnwick::bench::dataFolder()); }

void LoadoutTotals(benchmark::State& state) {
  useDataSet();
  const auto c = catalog::readCatalog();
  // The first ship with every mount holding the first gun and turret that fit.
  outfit::Loadout l = outfit::emptyLoadout(c, 0);
  for (auto& g : l.guns) g = outfit::fittingWeapons(c, 0, catalog::Kind::Gun).front();
  for (auto& t : l.turrets) t = outfit::fittingWeapons(c, 0, catalog::Kind::Turret).front();
  const bench::Stopwatch watch;
  for (auto _ : state) benchmark::DoNotOptimize(outfit::totals(c, l));
  bench::addSummaryRow({"a loadout's totals, CPU ms",
                        bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 4), "", "", "under 1 ms"});
}
BENCHMARK(LoadoutTotals)->Unit(benchmark::kMicrosecond);

void FitForMeEveryShipAtItsMaximum(benchmark::State& state) {
  useDataSet();
  const auto c = catalog::readCatalog();
  const bench::Stopwatch watch;
  for (auto _ : state)
    for (int ship = 0; ship < static_cast<int>(c.ships.size()); ++ship)
      benchmark::DoNotOptimize(
          outfit::fitForMe(c, {ship, c.ships[ship].requiredLevel, std::nullopt, outfit::Objective::Both, std::nullopt}));
  bench::addSummaryRow({"fit for me, all 31 ships, no budget, CPU ms",
                        bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2), "", "",
                        "under 200 ms"});
}
BENCHMARK(FitForMeEveryShipAtItsMaximum)->Unit(benchmark::kMillisecond);

void ShipsForTradersFilesRead(benchmark::State& state) {
  useDataSet();
  const bench::Stopwatch watch;
  for (auto _ : state) {
    const auto universe = routes::readUniverse();
    benchmark::DoNotOptimize(outfit::shipsForTraders(catalog::readCatalog(), universe, 126, 40, 100000));
  }
  bench::addSummaryRow({"ships for traders from one base, files read, CPU ms",
                        bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2), "", "",
                        "under 2000 ms"});
}
BENCHMARK(ShipsForTradersFilesRead)->Unit(benchmark::kMillisecond);

}  // namespace
