// The pilot's avoid lists as the windows take them at each change of the
// pilot: a hundred thousand names no list knows (a file from elsewhere),
// turned into positions and into the words that name the unknown ones.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "pilot/Limits.h"

namespace {

void AvoidListsOfAHundredThousandNames(benchmark::State& state) {
  tarnwick::pilot::Pilot pilot;
  for (int i = 0; i < 100000; ++i) pilot.avoidFactions.push_back("Faction " + std::to_string(i));
  pilot.avoidFactions.push_back("Navy");
  const tarnwick::bench::Stopwatch watch;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarnwick::pilot::avoidOf(pilot));
    benchmark::DoNotOptimize(tarnwick::pilot::unknownWords(tarnwick::pilot::unknownOf(pilot)));
  }
  tarnwick::bench::addSummaryRow({"avoid lists of 100,000 unknown names, per change, CPU ms",
                                  tarnwick::bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2),
                                  "", "", "under 50 ms"});
}
BENCHMARK(AvoidListsOfAHundredThousandNames)->Unit(benchmark::kMillisecond);

}  // namespace
