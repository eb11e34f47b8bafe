// The whole program beside a bare Qt window with one label, each started as
// a process of its own: the time to the first paint and the peak memory. And
// the data set written by the build's own writer.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"

namespace tarnwick::bench {
namespace {

constexpr int kStartRuns = 15;
constexpr int kMemoryRuns = 3;
constexpr int kDataSetRuns = 11;

void StartToSplashPainted(benchmark::State& state) {
  std::vector<double> programCpu, bareCpu, programWall, bareWall;
  for (auto _ : state) {
    // Taken in turns, so that a busy moment of the machine hits both alike.
    for (int run = 0; run < kStartRuns; ++run) {
      const ChildRun program = runChild({TARNWICK_BENCH_PROGRAM});
      const ChildRun bare = runChild({TARNWICK_BENCH_BARE});
      // One failed child ends the benchmark at once; no counters or summary rows are written for
      // it.
      if (!program.ok || !bare.ok) return state.SkipWithError("a start-up program failed");
      programCpu.push_back(program.cpuMs);
      bareCpu.push_back(bare.cpuMs);
      programWall.push_back(program.wallMs);
      bareWall.push_back(bare.wallMs);
    }
    // Only the program's median wall time is reported as the iteration's time; the bare window's
    // figures go to counters and the table.
    state.SetIterationTime(median(programWall) / 1000);
  }
  // Index 0 is the program and index 1 is the bare window. The ratio column divides the two: 120
  // ms against 100 ms shows "1.20x", outside the 1.15x aim.
  const double cpu[] = {median(programCpu), median(bareCpu)};
  const double wall[] = {median(programWall), median(bareWall)};
  state.counters["program_cpu_ms"] = cpu[0];
  state.counters["bare_cpu_ms"] = cpu[1];
  state.counters["program_wall_ms"] = wall[0];
  state.counters["bare_wall_ms"] = wall[1];
  const std::string runs = " (median of " + std::to_string(kStartRuns) + ")";
  addSummaryRow({"splash painted, CPU ms" + runs, format(cpu[0], 1), format(cpu[1], 1), format(cpu[0] / cpu[1], 2) + "x",
                 "within 1.15x"});
  addSummaryRow({"splash painted, wall ms" + runs, format(wall[0], 1), format(wall[1], 1),
                 format(wall[0] / wall[1], 2) + "x", "within 1.15x"});
}
BENCHMARK(StartToSplashPainted)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// This finds the "peak_kib " line the child printed and reads the number after its 9 characters,
// in KiB divided by 1024: "peak_kib 204800" gives 200.0. Output without the marker gives 0.
double peakMiB(const ChildRun& run) {
  const auto at = run.output.find("peak_kib ");
  return at == std::string::npos ? 0 : std::stod(run.output.substr(at + 9)) / 1024;
}

void PeakMemoryAfterTour(benchmark::State& state) {
  std::vector<double> program, bare;
  for (auto _ : state) {
    for (int run = 0; run < kMemoryRuns; ++run) {
      // Given the data folder, the program opens every screen before it reports, so its peak
      // covers the whole tour.
      const ChildRun tour = runChild({TARNWICK_BENCH_PROGRAM, "tour", dataFolder().string()});
      const ChildRun window = runChild({TARNWICK_BENCH_BARE});
      if (!tour.ok || !window.ok) return state.SkipWithError("a tour program failed");
      program.push_back(peakMiB(tour));
      bare.push_back(peakMiB(window));
    }
  }
  const double mib[] = {median(program), median(bare)};
  state.counters["program_MiB"] = mib[0];
  state.counters["bare_MiB"] = mib[1];
  addSummaryRow({"peak memory after the whole tour, MiB", format(mib[0], 1), format(mib[1], 1),
                 format(mib[0] / mib[1], 2) + "x", "within 1.5x"});
}
// There is no manual time here: the figure is memory, and the framework's own time covers all six
// child runs.
BENCHMARK(PeakMemoryAfterTour)->Iterations(1)->Unit(benchmark::kMillisecond);

void WriteDataSet(benchmark::State& state) {
  // Every run rewrites the same folder that the other benchmarks read.
  const std::string folder = dataFolder().string();
  std::vector<double> cpu, wall;
  for (auto _ : state) {
    for (int run = 0; run < kDataSetRuns; ++run) {
      const ChildRun writer = runChild({TARNWICK_DATASET_WRITER, folder});
      if (!writer.ok) return state.SkipWithError("the data-set writer failed");
      cpu.push_back(writer.cpuMs);
      wall.push_back(writer.wallMs);
    }
    state.SetIterationTime(median(wall) / 1000);
  }
  state.counters["cpu_ms"] = median(cpu);
  state.counters["wall_ms"] = median(wall);
  const std::string runs = " (median of " + std::to_string(kDataSetRuns) + ")";
  addSummaryRow({"data set written, CPU ms" + runs, format(median(cpu), 1), "", "", "under 20 ms"});
  addSummaryRow({"data set written, wall ms" + runs, format(median(wall), 1), "", "", "under 20 ms"});
}
BENCHMARK(WriteDataSet)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick::bench
