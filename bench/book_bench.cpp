// The pilot's book: the Pilot's Log opened on a book of a million runs (its
// first rows and totals painted), one change written, and a change made by a
// second copy seen by this one. The book lives in a scratch data folder.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTableView>

#include "bench/BenchSupport.h"
#include "bench/ScreenTour.h"
#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"
#include "pilot/Book.h"
#include "kit/form/Windows.h"
#include "trade/PilotsLog.h"

namespace tarnwick::bench {
namespace {

// The book is topped up to this many log rows, and every timed opening must total exactly this
// many runs.
constexpr long long kRuns = 1'000'000;
constexpr int kChanges = 50;

// A scratch data and config folder, the shared pilot's book opened there.
QTemporaryDir& scratch() {
  static QTemporaryDir folder;
  // This runs once, on the first call. The data and config homes are pointed into the scratch
  // folder before the shared pilot reloads, so the reload and every later benchmark in this file
  // use the book there.
  static const bool moved = [] {
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path() + "/config"));
    kit::sharedPilot().reload();
    return true;
  }();
  (void)moved;
  return folder;
}

void PilotsLogOfAMillionRuns(benchmark::State& state) {
  scratch();
  auto& shared = kit::sharedPilot();
  const long long id = shared.pilot().id;
  // Rows are only added when the book is short, counting on from its present count, so a second
  // run in the same folder skips the million inserts.
  if (shared.book().logCount(id) < kRuns) {
    // All appends share one SQLite transaction; otherwise each row would be committed on its own.
    sqlite3_exec(shared.book().handle(), "BEGIN", nullptr, nullptr, nullptr);
    for (long long n = shared.book().logCount(id); n < kRuns; ++n)
      shared.book().appendLog(id, {"2026-12-13 14:10", "Planet New London", "140 water to Planet Leeds, Leeds",
                                   n % 5000, n % 3 ? std::optional<long long>(n % 4000) : std::nullopt,
                                   "2026-12-13 13:40"});
    sqlite3_exec(shared.book().handle(), "COMMIT", nullptr, nullptr, nullptr);
  }
  std::vector<double> wall, cpu;
  // Destroying the windows before the stopwatch starts makes each iteration build the log from
  // nothing, and the tear-down is not timed.
  for (auto _ : state) {
    destroyWindows();
    const Stopwatch watch;
    auto& log = form<PilotsLog>();
    showPainted(log);
    while (!log.totals()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    wall.push_back(watch.wallMs());
    cpu.push_back(watch.cpuMs());
    // Manual time is given in seconds, e.g. 640 ms becomes 0.64.
    state.SetIterationTime(watch.wallMs() / 1000);
    if (log.totals()->runs != kRuns) return state.SkipWithError("the totals do not count every run");
  }
  destroyWindows();
  state.counters["wall_ms"] = median(wall);
  addSummaryRow({"Pilot's Log of 1,000,000 runs: first rows painted and totals summed, wall ms", format(median(wall), 1), "",
                 "", "under 1000 ms"});
}
BENCHMARK(PilotsLogOfAMillionRuns)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// credits is raised before each change, so every modify stores a value that differs from the one
// in the book.
void OneChangeWritten(benchmark::State& state) {
  scratch();
  auto& shared = kit::sharedPilot();
  std::vector<double> wall;
  long long credits = shared.pilot().credits;
  for (auto _ : state) {
    for (int n = 0; n < kChanges; ++n) {
      const Stopwatch watch;
      shared.modify([&](pilot::Pilot& p) { p.credits = ++credits; });
      wall.push_back(watch.wallMs());
    }
    // The median covers every change timed so far; with one iteration, that is the 50 changes of
    // this pass.
    state.SetIterationTime(median(wall) / 1000);
  }
  addSummaryRow({"one change written to the book, wall ms (median of " + std::to_string(kChanges) + ")",
                 format(median(wall), 2), "", "", "under 50 ms"});
}
BENCHMARK(OneChangeWritten)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A pilot whose avoid list holds a hundred thousand names no list knows (a
// book from elsewhere): each typed change is still one field written.
void OneChangeWithAHundredThousandUnknownNames(benchmark::State& state) {
  scratch();
  auto& shared = kit::sharedPilot();
  // The 100,000 names are written once, before the timing, and only the credit changes after them
  // are timed.
  shared.modify([](pilot::Pilot& p) {
    p.avoidFactions.clear();
    for (int i = 0; i < 100000; ++i) p.avoidFactions.push_back("Faction " + std::to_string(i));
  });
  std::vector<double> wall;
  long long credits = shared.pilot().credits;
  for (auto _ : state) {
    for (int n = 0; n < 10; ++n) {
      const Stopwatch watch;
      shared.modify([&](pilot::Pilot& p) { p.credits = ++credits; });
      wall.push_back(watch.wallMs());
    }
    state.SetIterationTime(median(wall) / 1000);
  }
  // The list is emptied again so later figures in this process start from an empty avoid list.
  shared.modify([](pilot::Pilot& p) { p.avoidFactions.clear(); });
  addSummaryRow({"one change with 100,000 unknown names on the avoid list, wall ms (median of 10)",
                 format(median(wall), 2), "", "", "under 50 ms"});
}
BENCHMARK(OneChangeWithAHundredThousandUnknownNames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A second Book on the same file writes the change, and the shared pilot must notice it through
// the event loop.
void AChangeSeenByASecondCopy(benchmark::State& state) {
  scratch();
  auto& shared = kit::sharedPilot();
  pilot::Book other;
  other.open(QFile::encodeName(kit::bookPath()).toStdString());
  std::vector<double> wall;
  for (auto _ : state) {
    for (int n = 0; n < 10; ++n) {
      // apply receives both the old and the new state. Each pass raises reserve by one over what
      // this copy last read.
      pilot::Pilots before = other.readPilots(), after = before;
      after.now().reserve = before.now().reserve + 1;
      const long long wanted = after.now().reserve;
      QElapsedTimer clock;
      clock.start();
      other.apply(before, after);
      // The wait is capped at 5000 ms; a change never seen is recorded as about 5000 ms rather
      // than failing the run.
      while (shared.pilot().reserve != wanted && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
      // Nanoseconds to milliseconds: 12,300,000 ns gives 12.3.
      wall.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    state.SetIterationTime(median(wall) / 1000);
  }
  addSummaryRow({"a change seen by a second copy, wall ms (median of 10)", format(median(wall), 1), "", "",
                 "within 1000 ms"});
}
BENCHMARK(AChangeSeenByASecondCopy)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick::bench
