// Find's figures: opening it with one character typed (reading every name,
// matching, listing), and each further character typed.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <string>

#include "app/Find.h"
#include "bench/BenchSupport.h"
#include "data/RecordFile.h"
#include "find/Matching.h"
#include "kit/form/Windows.h"

namespace {

// The data set of the run, written once for every figure.
void useDataSet() { tarnwick::data::setProgramFolder(tarnwick::bench::dataFolder()); }

// Opening Find with one character typed: the names read afresh, matched and listed.
void BM_FindOpenWithOneCharacter(benchmark::State& state) {
  useDataSet();
  auto& find = tarnwick::form<tarnwick::Find>();
  const tarnwick::bench::Stopwatch watch;
  for (auto _ : state) {
    find.textBox()->clear();
    find.open("k");
  }
  tarnwick::bench::addSummaryRow({"Find opened with one character typed, CPU ms",
                                  tarnwick::bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2),
                                  "", "", "under 5 ms"});
  state.counters["names"] = static_cast<double>(tarnwick::findables().size());
  find.hide();
}
BENCHMARK(BM_FindOpenWithOneCharacter)->Unit(benchmark::kMillisecond);

// Each further character: the list follows the text as it grows.
void BM_FindFurtherCharacter(benchmark::State& state) {
  useDataSet();
  auto& find = tarnwick::form<tarnwick::Find>();
  find.open("o");
  const QString word = QStringLiteral("omicron gamma");
  int length = 1;
  const tarnwick::bench::Stopwatch watch;
  for (auto _ : state) {
    length = length % word.size() + 1;
    if (length == 1) length = 2;
    find.textBox()->setText(word.left(length));
  }
  tarnwick::bench::addSummaryRow({"Find, each further character, CPU ms",
                                  tarnwick::bench::format(watch.cpuMs() / static_cast<double>(state.iterations()), 2),
                                  "", "", "under 2 ms"});
  find.hide();
}
BENCHMARK(BM_FindFurtherCharacter)->Unit(benchmark::kMillisecond);

// Reading every name, as Find does when it opens.
void BM_FindReadNames(benchmark::State& state) {
  useDataSet();
  for (auto _ : state) benchmark::DoNotOptimize(tarnwick::findables());
}
BENCHMARK(BM_FindReadNames)->Unit(benchmark::kMillisecond);

// The matching alone, over every name, without widgets.
void BM_FindMatchOnly(benchmark::State& state) {
  useDataSet();
  std::vector<std::string> names;
  for (const auto& findable : tarnwick::findables()) names.push_back(findable.name.toStdString());
  const tarnwick::find::Matcher matcher(names);
  for (auto _ : state) benchmark::DoNotOptimize(matcher.match("kyu"));
}
BENCHMARK(BM_FindMatchOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
