// Find's figures: opening it with one character typed (reading every name,
// matching, listing), and each further character typed.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Find.h"
#include "data/RecordFile.h"
#include "find/Matching.h"
#include "kit/Windows.h"

namespace {

// The installed data set, written once into a scratch folder that the record
// files then read from.
void useDataSet() {
  static const bool written = [] {
    const auto folder = std::filesystem::temp_directory_path() / "tarnwick-find-bench";
    std::filesystem::create_directories(folder);
    const std::string command = std::string("\"") + TARNWICK_DATASET_WRITER + "\" \"" + folder.string() + "\"";
    if (std::system(command.c_str()) != 0) return false;
    tarnwick::data::setProgramFolder(folder);
    return true;
  }();
  (void)written;
}

// Opening Find with one character typed: the names read afresh, matched and listed.
void BM_FindOpenWithOneCharacter(benchmark::State& state) {
  useDataSet();
  auto& find = tarnwick::form<tarnwick::Find>();
  for (auto _ : state) {
    find.textBox()->clear();
    find.open("k");
  }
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
  for (auto _ : state) {
    length = length % word.size() + 1;
    if (length == 1) length = 2;
    find.textBox()->setText(word.left(length));
  }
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
