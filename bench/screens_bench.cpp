// The program's windows in this process: each screen's first opening (the
// window built from nothing, pictures included, shown and painted) and the
// click on a system square that draws and shows that system's map. The
// closing table gives CPU time, which other work on the machine disturbs
// least; the wall-clock time is Google Benchmark's own column.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <map>
#include <string>

#include "bench/BenchSupport.h"
#include "bench/ScreenTour.h"
#include "data/RecordFile.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"

namespace tarnwick::bench {
namespace {

// The median CPU time of each screen's first opening measured so far.
std::map<std::string, double>& firstOpenings() {
  static std::map<std::string, double> medians;
  return medians;
}

void FirstOpening(benchmark::State& state, const Screen* screen) {
  data::setProgramFolder(dataFolder());
  std::vector<double> cpu;
  for (auto _ : state) {
    destroyWindows();  // the image store too: its pictures are decoded afresh
    const Stopwatch watch;
    showPainted(screen->open());
    cpu.push_back(watch.cpuMs());
    state.SetIterationTime(watch.wallMs() / 1000);
  }
  destroyWindows();
  state.counters["cpu_ms"] = median(cpu);
  firstOpenings()[screen->name] = median(cpu);
  const auto heaviest = std::max_element(firstOpenings().begin(), firstOpenings().end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
  addSummaryRow({"heaviest first opening, CPU ms", format(heaviest->second, 2) + " " + heaviest->first, "", "",
                 "under 30 ms"});
}

const bool registered = [] {
  for (const Screen& screen : screens())
    benchmark::RegisterBenchmark(("FirstOpening/" + std::string(screen.name)).c_str(), FirstOpening, &screen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

void SystemMapClick(benchmark::State& state) {
  data::setProgramFolder(dataFolder());
  destroyWindows();
  clickSystem(0);  // both windows exist before the first timed click
  std::array<std::vector<double>, maps::kSystemCount> cpu;
  int next = 0;
  for (auto _ : state) {
    form<Details>().hide();  // the way back to the universe map is not the click
    showPainted(form<Mapper>());
    const Stopwatch watch;
    clickSystem(next);
    cpu[next].push_back(watch.cpuMs());
    state.SetIterationTime(watch.wallMs() / 1000);
    next = (next + 1) % maps::kSystemCount;
  }
  destroyWindows();
  std::vector<double> perSystem;
  for (const auto& system : cpu)
    if (!system.empty()) perSystem.push_back(median(system));
  const double middle = median(perSystem);
  const double worst = perSystem.empty() ? 0 : *std::max_element(perSystem.begin(), perSystem.end());
  state.counters["cpu_median_ms"] = middle;
  state.counters["cpu_worst_ms"] = worst;
  addSummaryRow({"system map click, median of the 47, CPU ms", format(middle, 2), "", "", "under 2 ms"});
  addSummaryRow({"system map click, worst of the 47, CPU ms", format(worst, 2), "", "", ""});
}
// Enough clicks for every system to be timed several times over.
BENCHMARK(SystemMapClick)->Iterations(maps::kSystemCount * 9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick::bench
