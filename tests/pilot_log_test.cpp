// The pilot's log: its figures (hours from a run's first step to its Done,
// the totals) as plain rules, and the log in the windows: a checklist's Done
// records a run, the credits typed read by the one reader of amounts; the
// log window lists the runs with their totals, copies them, takes one out,
// and keeps them through a new start. Each test starts from a fresh
// configuration folder.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "kit/actions/Actions.h"
#include "kit/store/Pilot.h"
#include "pilot/Book.h"
#include "kit/form/Windows.h"
#include "pilot/Log.h"
#include "tests/TestSupport.h"
#include "trade/PilotsLog.h"
#include "trade/RunChecklist.h"
#include "trade/TradeRuns.h"

using namespace tarnwick;

namespace {

pilot::LogEntry entry(const char* started, const char* when, long long planned, std::optional<long long> actual) {
  pilot::LogEntry e{when, "Planet New London", "140 water to Planet Leeds, Leeds", planned, actual};
  e.started = started;
  return e;
}

// The current pilot's runs as the book keeps them.
std::vector<pilot::LogEntry> runsKept() {
  auto& shared = kit::sharedPilot();
  std::vector<pilot::LogEntry> runs;
  for (const auto& row : shared.book().logRows(shared.pilot().id, 0, 1000)) runs.push_back(row.entry);
  return runs;
}

TEST(PilotsLog, HoursAndTotals) {
  struct Case {
    const char *started, *when;
    std::optional<double> hours;
    const char* noHours;  // the word the log shows instead
  } const cases[] = {
      {"2026-12-13 13:40", "2026-12-13 14:10", 0.5, ""},
      {"2026-12-31 23:30", "2027-01-01 00:30", 1.0, ""},  // over a year's end
      {"2024-02-28 23:00", "2024-03-01 01:00", 26.0, ""},  // a leap day between
      {"2026-12-13 14:10", "2026-12-13 14:10", std::nullopt, "within a minute"},  // no time at all
      {"2026-12-13 14:10", "2026-12-13 13:40", std::nullopt, "not timed"},        // backwards
      {"", "2026-12-13 14:10", std::nullopt, "not timed"},                        // not known
      {"2026-13-13 14:10", "2026-12-13 14:10", std::nullopt, "not timed"},        // no such month
      {"2026-12-13 14:1x", "2026-12-13 14:10", std::nullopt, "not timed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pilot::hoursOf(entry(c.started, c.when, 0, {})), c.hours) << c.started;
    EXPECT_EQ(pilot::noHoursWord(entry(c.started, c.when, 0, {})), c.noHours) << c.started;
  }

  const std::vector<pilot::LogEntry> log = {
      entry("2026-12-13 13:00", "2026-12-13 13:30", 1'000, 900),
      entry("2026-12-13 14:00", "2026-12-13 15:00", 2'000, std::nullopt),
      entry("", "2026-12-13 16:00", 500, -100),  // a loss, its time not known
  };
  const pilot::LogTotals t = pilot::totals(log);
  EXPECT_EQ(t.runs, 3);
  EXPECT_EQ(t.planned, 3'500);
  EXPECT_EQ(t.actual, 800);
  EXPECT_EQ(t.reported, 2);
  EXPECT_DOUBLE_EQ(t.hours, 1.5);
  ASSERT_TRUE(t.perHour);
  EXPECT_DOUBLE_EQ(*t.perHour, (900 + 2'000) / 1.5) << "the reported profit, else the planned, of the timed runs";
  EXPECT_EQ(pilot::totalsLine(t), "3 runs: planned 3,500, actual 800 (2 reported); 1.5 hours flown, 1,933 an hour");
  EXPECT_EQ(pilot::totalsLine(pilot::totals({})), "No runs flown yet: a checklist's Done puts a run here.");
  EXPECT_EQ(pilot::totalsLine(pilot::totals({entry("", "", 10, std::nullopt)})), "1 run: planned 10");
}

class PilotsLogWindows : public tarnwick::testing::DataSetWindows {};

TEST_F(PilotsLogWindows, DoneRecordsTheRunAndTheLogListsCopiesAndRemovesIt) {
  // Done is offered on a run's last step only, and not for steps of no run.
  auto& checklist = form<RunChecklist>();
  checklist.showSteps({"Buy", "Fly", "Sell"});
  checklist.next();
  checklist.next();
  EXPECT_FALSE(checklist.control("done")->isVisible());
  EXPECT_FALSE(checklist.done());

  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 126);
  runs.control<QLineEdit>("credits")->setText("5,000");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.planning(); }, 120000));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  const long long planned = runs.run()->profit;
  runs.showChecklist();
  EXPECT_FALSE(checklist.control("done")->isVisible()) << "not before the last step";
  while (checklist.current() + 1 < checklist.steps().size()) checklist.next();
  ASSERT_TRUE(checklist.control("done")->isVisible());

  // Credits typed go through the one reader: a wrong amount records nothing.
  auto* creditsNow = checklist.control<QLineEdit>("creditsNow");
  creditsNow->setText("12.5");
  EXPECT_FALSE(checklist.done());
  EXPECT_TRUE(kit::text(checklist.control("doneMessage")).startsWith("Credits: a whole number"));
  EXPECT_TRUE(runsKept().empty());
  creditsNow->setText("6,234");
  QTest::keyClick(creditsNow, Qt::Key_Return);
  ASSERT_EQ(runsKept().size(), 1u);
  const pilot::LogEntry recorded = runsKept().front();
  EXPECT_EQ(recorded.origin, "Planet New London");
  EXPECT_EQ(recorded.planned, planned);
  EXPECT_EQ(recorded.actual, 1'234);
  EXPECT_FALSE(recorded.plan.empty());
  EXPECT_TRUE(pilot::minutesOf(recorded.when) && pilot::minutesOf(recorded.started));
  EXPECT_FALSE(checklist.done()) << "recorded once";
  EXPECT_FALSE(checklist.control("done")->isEnabled());
  // The credits held now are the pilot's, and the next run is planned with them.
  EXPECT_EQ(kit::sharedPilot().pilot().credits, 6'234);
  EXPECT_EQ(runs.control<QLineEdit>("credits")->text(), "6,234");
  EXPECT_EQ(kit::text(checklist.control("doneMessage")),
            "Recorded in the pilot's log (Ctrl+H shows it); you hold 6,234 credits now.");

  // A second run, no credits given; then the log, through its key.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.planning(); }, 120000));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  const long long plannedAgain = runs.run()->profit;
  runs.showChecklist();
  while (checklist.current() + 1 < checklist.steps().size()) checklist.next();
  ASSERT_TRUE(checklist.done());
  runs.hide();
  checklist.hide();
  ASSERT_TRUE(kit::runAction(form<TradeRuns>(), "Pilot's Log"));
  auto& log = form<PilotsLog>();
  ASSERT_TRUE(log.isVisible());
  EXPECT_EQ(log.objectName(), "PilotsLog");
  ASSERT_EQ(log.logModel().rowCount(), 2);
  EXPECT_EQ(log.table()->model()->index(0, 4).data().toString(), "1,234");
  EXPECT_EQ(log.table()->model()->index(1, 4).data().toString(), "");
  const QString totals = kit::text(log.control("totals"));
  EXPECT_TRUE(totals.startsWith(QStringLiteral("2 runs: planned %1, actual 1,234 (1 reported)")
                                    .arg(QString::fromStdString(routes::withCommas(planned + plannedAgain)))))
      << totals.toStdString();

  ASSERT_TRUE(kit::runAction(log, "Copy"));
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 1 + 2 + 1);
  EXPECT_EQ(lines[0], "Log of Pilot");
  EXPECT_EQ(lines[1], "Done\tOrigin\tPlan\tPlanned\tActual\tHours\tPer hour");
  EXPECT_EQ(lines[2].split('\t')[4], "1234");
  EXPECT_EQ(lines.back(), totals);

  // Delete takes the chosen run out, and the pilot keeps the rest through a new start.
  log.table()->setCurrentIndex(log.table()->model()->index(0, 0));
  QTest::keyClick(log.table(), Qt::Key_Delete);
  ASSERT_EQ(runsKept().size(), 1u);
  EXPECT_FALSE(runsKept().front().actual.has_value());
  kit::sharedPilot().reload();
  EXPECT_EQ(runsKept().size(), 1u);
  EXPECT_EQ(log.logModel().rowCount(), 1);
  log.hide();
}

}  // namespace
