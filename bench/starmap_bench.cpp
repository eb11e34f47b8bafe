// The star map's frame at 1920 by 1080 with a trade run drawn: one zoom
// step (the names placed again for the new view) and the whole chart
// painted, on the universe and on a system's own map (New York, a stop of
// the run). The aim is a frame within 16 ms.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench/BenchSupport.h"
#include "data/RecordFile.h"
#include "kit/form/Windows.h"
#include "maps/StarMap.h"

namespace tarnwick::bench {
namespace {

constexpr int kUniverse = -1, kNewYork = 36;

void frames(benchmark::State& state, int system, const std::string& figure) {
  data::setProgramFolder(dataFolder());
  destroyWindows();
  auto& map = form<StarMap>();
  map.resize(1920, 1080);
  map.show();
  // A run of five hops across the universe, with its profits.
  kit::RunOnMap run;
  run.way = {0, 1, 25, 37, 36, 38, 28, 32, 12, 10, 41, 42};
  run.stops = {0, 25, 36, 32, 10, 42};
  map.showRun(run, {12000, 8400, 15300, 9900, 11100});
  if (system != kUniverse) map.showSystem(system);
  map.fitAll();
  QImage frame(map.chart()->size(), QImage::Format_ARGB32_Premultiplied);
  std::vector<double> cpu;
  int step = 0;
  for (auto _ : state) {
    const Stopwatch watch;
    map.zoomAboutCentre(step++ % 8 < 4 ? 1.25 : 0.8);  // in four steps and out again
    QPainter painter(&frame);
    map.paintChart(painter, map.chart()->size());
    painter.end();
    cpu.push_back(watch.cpuMs());
    state.SetIterationTime(watch.wallMs() / 1000);
  }
  destroyWindows();
  state.counters["cpu_ms"] = median(cpu);
  addSummaryRow({figure, format(median(cpu), 2), "", "", "under 16 ms"});
}

void StarMapFrame(benchmark::State& state) {
  frames(state, kUniverse, "star map frame at 1920x1080 with a run, CPU ms");
}
BENCHMARK(StarMapFrame)->Iterations(80)->UseManualTime()->Unit(benchmark::kMillisecond);

void StarMapSystemFrame(benchmark::State& state) {
  frames(state, kNewYork, "star map frame of a system's map at 1920x1080, CPU ms");
}
BENCHMARK(StarMapSystemFrame)->Iterations(80)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick::bench
