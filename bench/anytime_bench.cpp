// The worst cases of the planner and of Fit for me, as the windows ask them:
// each search watched as the window watches it, stopped at a quarter second.
// Printed: the time until the first answer shown (median, 99th percentile,
// worst), the share proved best within the quarter second, and the worst
// bound shown then ("at most 3 % below the best possible").
//
// Times are of this thread's CPU: the machine is shared, and the wall clock
// counts the other work too; the wall clock's worst is printed beside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

#include "bench/BenchSupport.h"
#include "catalog/Catalog.h"
#include "data/RecordFile.h"
#include "outfit/Fit.h"
#include "routes/TradeRuns.h"

namespace {

using namespace tarnwick;

constexpr double kQuarterSecond = 250;

double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One search: when its first answer came, whether it was proved best within
// the quarter second, how far below the best it may be then.
struct Outcome {
  double firstCpu = 0, firstWall = 0;
  bool proved = false;
  double shortfall = 0;
};

struct Sweep {
  std::vector<Outcome> outcomes;
  void report(const std::string& what) const {
    std::vector<double> first, wall;
    int proved = 0;
    double worstShortfall = 0;
    for (const Outcome& o : outcomes) {
      first.push_back(o.firstCpu);
      wall.push_back(o.firstWall);
      proved += o.proved;
      worstShortfall = std::max(worstShortfall, o.shortfall);
    }
    std::sort(first.begin(), first.end());
    const auto at = [&](double share) {
      return first.empty() ? 0.0 : first[std::min(first.size() - 1, static_cast<std::size_t>(share * first.size()))];
    };
    const double worstWall = wall.empty() ? 0 : *std::max_element(wall.begin(), wall.end());
    const double share = outcomes.empty() ? 0 : 100.0 * proved / static_cast<double>(outcomes.size());
    std::printf("%s: %zu searches; first answer CPU ms median %.1f, p99 %.1f, worst %.1f (wall worst %.1f); "
                "proved best within 250 ms %.1f %%; worst bound shown: at most %.1f %% below the best possible\n",
                what.c_str(), outcomes.size(), bench::median(first), at(0.99), first.empty() ? 0 : first.back(),
                worstWall, share, worstShortfall * 100);
    bench::addSummaryRow({what + ", first answer, worst CPU ms", bench::format(first.empty() ? 0 : first.back(), 1), "",
                          "", "under 250 ms"});
    bench::addSummaryRow({what + ", first answer, median / p99 CPU ms",
                          bench::format(bench::median(first), 1) + " / " + bench::format(at(0.99), 1), "", "", ""});
    bench::addSummaryRow({what + ", proved best within 250 ms, %", bench::format(share, 1), "", "",
                          what.find("fit") == std::string::npos ? "at least 95 %" : "100 %"});
    bench::addSummaryRow({what + ", worst bound shown, % below the best possible", bench::format(worstShortfall * 100, 1),
                          "", "", ""});
  }
};

// A clock for one search: CPU of this thread and the wall, from now.
struct Clocks {
  double cpu = threadCpuMs();
  bench::Stopwatch wall;
  double cpuMs() const { return threadCpuMs() - cpu; }
};

void TradeRunWorstCasesEveryOrigin(benchmark::State& state) {
  data::setProgramFolder(bench::dataFolder());
  const routes::Universe universe = routes::readUniverse();
  Sweep sweep;
  for (auto _ : state) {
    for (const std::int64_t hold : {140LL, 10'000LL})
      for (const int jumps : {3, 6}) {
        for (int origin = 0; origin < routes::kBaseCount; ++origin)
          for (const bool loop : {false, true})
            for (const auto objective : {routes::Objective::TotalProfit, routes::Objective::ProfitPerJump}) {
              const routes::RunRequest request{origin, hold, 1000, 8, jumps, loop, true, objective};
              Outcome outcome;
              bool shown = false;
              Clocks clocks;
              routes::SearchWatch watch;
              // As the window: out of time, the first run still comes.
              watch.stopped = [&] { return shown && clocks.cpuMs() >= kQuarterSecond; };
              watch.steps = std::numeric_limits<std::int64_t>::max() / 2;
              watch.improved = [&](const routes::Run&) {
                if (shown) return;
                shown = true;
                outcome.firstCpu = clocks.cpuMs();
                outcome.firstWall = clocks.wall.wallMs();
              };
              // A planner of its own, as the window's search has.
              const routes::Run run = routes::bestRun(universe, request, watch);
              if (!shown) {
                outcome.firstCpu = clocks.cpuMs();
                outcome.firstWall = clocks.wall.wallMs();
              }
              outcome.proved = run.complete && clocks.cpuMs() <= kQuarterSecond;
              outcome.shortfall = routes::shortfall(run, objective);
              sweep.outcomes.push_back(outcome);
            }
      }
  }
  sweep.report("trade runs, 8 hops, no base twice, every origin");
}
BENCHMARK(TradeRunWorstCasesEveryOrigin)->Unit(benchmark::kMillisecond)->Iterations(1);

void FitForMeWorstCasesEveryShip(benchmark::State& state) {
  data::setProgramFolder(bench::dataFolder());
  const catalog::Catalog c = catalog::readCatalog();
  Sweep sweep;
  int words = 0;
  for (auto _ : state) {
    for (int ship = 0; ship < static_cast<int>(c.ships.size()); ++ship)
      for (const int level : {10, 25, 40})
        for (const long long budget : {5000LL, 120'480LL})
          for (const double energy : {300.0, 1000.0})
            for (const auto objective : {outfit::Objective::Hull, outfit::Objective::Shield, outfit::Objective::Both}) {
              Outcome outcome;
              bool shown = false;
              Clocks clocks;
              outfit::FitWatch watch;
              watch.stopped = [&] { return shown && clocks.cpuMs() >= kQuarterSecond; };
              watch.improved = [&](const outfit::Fit&) {
                if (shown) return;
                shown = true;
                outcome.firstCpu = clocks.cpuMs();
                outcome.firstWall = clocks.wall.wallMs();
              };
              const outfit::Fit fit = outfit::fitForMe(c, {ship, level, budget, objective, energy}, watch);
              if (!fit.fitted) {
                ++words;
                continue;
              }
              if (!shown) {
                outcome.firstCpu = clocks.cpuMs();
                outcome.firstWall = clocks.wall.wallMs();
              }
              outcome.proved = fit.complete && clocks.cpuMs() <= kQuarterSecond;
              outcome.shortfall = fit.complete || fit.bound <= 0 ? 0 : std::clamp(1 - fit.value / fit.bound, 0.0, 1.0);
              sweep.outcomes.push_back(outcome);
            }
  }
  std::printf("fit for me: %d requests answered in words (the level below the ship's)\n", words);
  sweep.report("fit for me, levels 10/25/40, budgets 5,000/120,480, energy 300/1,000");
}
BENCHMARK(FitForMeWorstCasesEveryShip)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
