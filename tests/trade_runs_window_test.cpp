// The trade runs window on the installed data set, driven as a player would:
// opened with Ctrl+R from the base prices screen and the ships screen, the
// inputs typed, the plan recomputed and copied.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "app/Alpha.h"
#include "equipment/Ships2.h"
#include "kit/reader/Accessible.h"
#include "kit/actions/Actions.h"
#include "kit/store/Pilot.h"
#include "kit/form/Quit.h"
#include "kit/form/Windows.h"
#include "maps/StarMap.h"
#include "routes/RunWords.h"
#include "routes/TradeRuns.h"
#include "tests/TestSupport.h"
#include "trade/Coms.h"
#include "trade/TradeRuns.h"

using namespace tarnwick;

namespace {

// Row of the base in the base prices list and in the window's origin combo; the same number is
// compared with hops' from and to, so list rows and base numbers line up, and the copied plan
// names it Planet New London.
constexpr int kPlanetNewLondon = 126;
// Row in the ships screen's Combo1, also passed to openFrom as the ship; the first test expects it
// to show as Humpback with a hold of 140.
constexpr int kHumpback = 18;

// Each test runs on the installed data set through the shared fixture; form<T>() comes from it
// and, as the first test relies on, hands back the same window that a shortcut or action opened.
class TradeRunsWindow : public tarnwick::testing::DataSetWindows {};

// Reads a named control's shown text through kit::text, so labels and fields compare as plain
// QStrings; used for the error labels, status, totals, hint and avoiding lines.
QString text(const TradeRuns& runs, const char* name) { return kit::text(runs.control(name)); }

// Waits for the search under way, off the window's thread, to end.
bool settle(const TradeRuns& runs) { return QTest::qWaitFor([&] { return !runs.planning(); }, 120000); }

// A search given all the time it needs, so a check that the run is proved
// best never depends on how busy the machine is; the usual time comes back.
struct AmpleSearchTime {
  // The search time is a static setting of TradeRuns, so it outlives the window and reaches later
  // tests; the destructor puts back the 4000 that the other tests also restore, even when an
  // ASSERT leaves the scope early.
  AmpleSearchTime() { TradeRuns::setSearchTime(120000); }
  ~AmpleSearchTime() { TradeRuns::setSearchTime(4000); }
};

TEST_F(TradeRunsWindow, OpensFromTheBasePricesScreenWithItsBaseAndFromTheShipsScreenWithItsShip) {
  form<Alpha>().show();
  form<Alpha>().control<QPushButton>("Bases")->click();
  auto& coms = form<Coms>();
  coms.baseList()->setCurrentIndex(kPlanetNewLondon);
  // The menu is handed to the test, which frees it through unique_ptr; each entry is flattened to
  // text=shortcut so a single contains check finds both the name and the key.
  std::unique_ptr<QMenu> menu(coms.actionMenu());
  QStringList entries;
  for (QAction* entry : menu->actions()) entries << entry->text() + "=" + entry->shortcut().toString();
  EXPECT_TRUE(entries.contains("Trade Runs=Ctrl+R")) << entries.join(", ").toStdString();
  // A window shortcut only fires in the active window, so Ctrl+R is sent only once the base prices
  // screen is exposed and active.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&coms));
  coms.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&coms));
  QTest::keyClick(&coms, Qt::Key_R, Qt::ControlModifier);
  auto& runs = form<TradeRuns>();
  ASSERT_TRUE(runs.isVisible());
  // The plan arrives only when the search ends, so every plan check waits for settle first; before
  // that, run() can still be empty.
  ASSERT_TRUE(settle(runs));
  EXPECT_EQ(runs.windowTitle(), "Trade Runs");
  EXPECT_EQ(runs.control<QComboBox>("origin")->currentIndex(), kPlanetNewLondon);
  EXPECT_EQ(runs.control<QComboBox>("origin")->count(), 161);
  EXPECT_EQ(runs.control<QComboBox>("ship")->count(), 32);
  // ASSERT rather than EXPECT, since the lines after dereference run() and would crash on an empty
  // one.
  ASSERT_TRUE(runs.run());
  EXPECT_FALSE(runs.run()->hops.empty());
  // One table row per hop, so the plan model and the run must agree in size.
  EXPECT_EQ(runs.planModel().rowCount(), static_cast<int>(runs.run()->hops.size()));
  EXPECT_EQ(runs.run()->hops.front().from, kPlanetNewLondon);

  // Second way in: the ships screen's Trade Runs action reaches the same runs window and carries
  // the chosen ship, and its hold, into the ship combo and the capacity field.
  auto& ships = form<Ships2>();
  ships.show();
  ships.control<QComboBox>("Combo1")->setCurrentIndex(kHumpback);
  EXPECT_TRUE(kit::runAction(ships, "Trade Runs"));
  EXPECT_EQ(runs.control<QComboBox>("ship")->currentText(), "Humpback");
  EXPECT_EQ(runs.control<QLineEdit>("capacity")->text(), "140");
}

TEST_F(TradeRunsWindow, WrongInputsSayWhatIsWrongAndComputeNothing) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon);
  auto* credits = runs.control<QLineEdit>("credits");
  auto* capacity = runs.control<QLineEdit>("capacity");
  // Thousands written with a comma or a space are accepted, and all three spellings parse to 1000;
  // each waits for settle so that request() and run() describe the typed value.
  for (const char* typed : {"1000", "1,000", "1 000"}) {
    credits->setText(typed);
    ASSERT_TRUE(settle(runs));
    EXPECT_EQ(text(runs, "creditsError"), "") << typed;
    ASSERT_TRUE(runs.run()) << typed;
    EXPECT_EQ(runs.request()->credits, 1000);
  }
  // Kept to show that returning to a valid input after the errors gives the same profit, so the
  // refused inputs leave nothing behind.
  const auto before = runs.run()->profit;
  // Each of these is refused: empty, letters, a misplaced comma, a negative, a fraction and a very
  // large number; the error label fills and run() and the table are empty at once, without any
  // wait for settle.
  for (const char* typed : {"", "abc", "1,00", "-5", "1.5", "2000000000000"}) {
    credits->setText(typed);
    EXPECT_FALSE(text(runs, "creditsError").isEmpty()) << typed;
    EXPECT_FALSE(runs.run()) << typed;
    EXPECT_EQ(runs.planModel().rowCount(), 0);
  }
  credits->setText("1,000");
  ASSERT_TRUE(settle(runs));
  EXPECT_EQ(runs.run()->profit, before);
  // The hold is typed key by key rather than set, so the field's editing path runs; a hold of zero
  // is an error, and the check after it shows that typing a hold does not switch the ship combo.
  capacity->clear();
  QTest::keyClicks(capacity, "0");
  EXPECT_FALSE(text(runs, "capacityError").isEmpty());
  EXPECT_FALSE(runs.run());
  EXPECT_EQ(runs.control<QComboBox>("ship")->currentText(), "Anubis") << "a typed hold keeps the ship chosen";
  capacity->clear();
  QTest::keyClicks(capacity, "500");
  ASSERT_TRUE(settle(runs));
  EXPECT_TRUE(text(runs, "capacityError").isEmpty());
  ASSERT_TRUE(runs.run());
}

TEST_F(TradeRunsWindow, RecomputesOnEveryInputAndCopiesThePlan) {
  auto& runs = form<TradeRuns>();
  // Opened with a ship, so the hold comes from Humpback; the credits are given with a comma, as a
  // player would type them.
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  runs.control<QLineEdit>("credits")->setText("5,000");
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run());
  // Kept as the profit before the hop count changes, to compare against a one-hop plan.
  const auto fourHops = runs.run()->profit;
  // Index 0 is a single hop: further down, index 3 copies as Hops 4, so the index is one less than
  // the count; the test expects one hop never to beat the longer plan.
  runs.control<QComboBox>("hops")->setCurrentIndex(0);
  ASSERT_TRUE(settle(runs));
  EXPECT_EQ(runs.planModel().rowCount(), 1);
  EXPECT_LE(runs.run()->profit, fourHops);
  runs.control<QComboBox>("hops")->setCurrentIndex(3);
  // With the loop box ticked, the last hop has to end back at the origin.
  runs.control<QCheckBox>("loop")->setChecked(true);
  ASSERT_TRUE(settle(runs));
  EXPECT_EQ(runs.run()->hops.back().to, kPlanetNewLondon);
  {
    // The ample time is in place before the unique box is ticked, because ticking it starts the
    // new search, and only a search run to its end can set complete.
    const AmpleSearchTime ample;
    runs.control<QCheckBox>("unique")->setChecked(true);
    ASSERT_TRUE(settle(runs));
    EXPECT_TRUE(runs.run()->complete);
    // Proved best: the totals say so and keep saying it; a reader is told
    // the answer once the inputs are quiet, the totals with it.
    EXPECT_TRUE(text(runs, "totals").endsWith(", best possible")) << text(runs, "totals").toStdString();
    // The status's spoken name follows the totals only once the inputs are quiet, so it is polled
    // for up to 3000 ms; it must read the totals followed by a full stop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return kit::spokenName(runs.control("status")) == text(runs, "totals") + "."; }, 3000))
        << kit::spokenName(runs.control("status")).toStdString();
    // Checked again after the wait, so that no later update drops the best-possible ending.
    EXPECT_TRUE(text(runs, "totals").endsWith(", best possible"));
  }
  // Objective index 1 and jumps index 1 copy below as Best by Profit per jump and Jumps per hop 1,
  // so the jumps index equals the count, unlike the hops index.
  runs.control<QComboBox>("objective")->setCurrentIndex(1);
  runs.control<QComboBox>("jumps")->setCurrentIndex(1);
  ASSERT_TRUE(settle(runs));
  // Every hop must then keep within a single jump.
  for (const auto& hop : runs.run()->hops) EXPECT_LE(hop.jumps, 1);

  // The copy: what it is, the inputs, the plan under its headings, the
  // totals; every number plain for a spreadsheet.
  ASSERT_TRUE(kit::runAction(runs, "Copy"));
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  // One title line, nine input lines, the column headings, one line per plan row and the totals;
  // SkipEmptyParts drops blank lines, so the count does not depend on a trailing newline.
  ASSERT_EQ(lines.size(), 1 + 9 + 1 + runs.planModel().rowCount() + 1);
  EXPECT_EQ(lines.front(), "Trade run from Planet New London");
  EXPECT_EQ(lines.mid(1, 9), QStringList({"Origin\tPlanet New London, New London", "Ship\tHumpback", "Hold\t140",
                                           "Credits\t5000", "Hops\t4", "Jumps per hop\t1", "Back to origin\tyes",
                                           "No base twice\tyes", "Best by\tProfit per jump"}));
  EXPECT_EQ(lines[10], "Hop\tBuy at\tLoad\tPrice per unit\tCost\tJumps\tSell at\tProfit\tCredits after");
  EXPECT_TRUE(lines[11].startsWith("1\tPlanet New London, New London\t"));
  // Field 8 is the ninth heading, Credits after.
  const QStringList first = lines[11].split('\t');
  // The copy writes credits with QString::number, plain digits, while the screen uses English
  // grouping: 12345 copies as 12345 but shows as 12,345.
  EXPECT_EQ(first[8], QString::number(runs.run()->hops.front().creditsAfter)) << "no thousands separators";
  EXPECT_EQ(runs.plan()->model()->index(0, 8).data().toString(),
            QLocale(QLocale::English).toString(qlonglong(runs.run()->hops.front().creditsAfter)))
      << "on screen, with them";
  // The totals are the last copied line.
  EXPECT_TRUE(lines.back().startsWith("Best run: profit "));
  // Whose inputs these are.
  EXPECT_TRUE(text(runs, "hint").startsWith(
      QStringLiteral("The inputs of %1. ").arg(QString::fromStdString(kit::sharedPilot().pilot().name))))
      << text(runs, "hint").toStdString();
}

TEST_F(TradeRunsWindow, ThePlanGrowsWithTheWindow) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon);
  const QSize plan = runs.plan()->size();
  const QPoint credits = runs.control("credits")->pos();
  // Growing the window by 200 by 150 must go entirely to the plan table: it grows by exactly that,
  // the credits field stays where it was, and the totals keep a fixed gap below the table.
  runs.resize(runs.width() + 200, runs.height() + 150);
  EXPECT_EQ(runs.plan()->width(), plan.width() + 200);
  EXPECT_EQ(runs.plan()->height(), plan.height() + 150);
  EXPECT_EQ(runs.control("credits")->pos(), credits);
  // QRect::bottom() is top plus height minus one, so the +1 gives the first row under the table,
  // and the gap of kit::toPixels(120) is measured from there.
  EXPECT_EQ(runs.control("totals")->y(), runs.plan()->geometry().bottom() + 1 + kit::toPixels(120));
}

}  // namespace

#include <set>

#include "maps/Details.h"
#include "maps/Mapper.h"

namespace {

TEST_F(TradeRunsWindow, ShowsTheRunOnTheUniverseMapUntilItCloses) {
  form<Alpha>().show();
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run());
  ASSERT_FALSE(runs.run()->hops.empty());
  auto& map = form<Mapper>();
  std::vector<QRect> squares;
  // The square of each of the 47 systems is kept, to show that drawing the run never moves them.
  for (int i = 0; i < 47; ++i) squares.push_back(map.system(i)->geometry());

  // Return on a row of the plan is what puts the run on the maps.
  runs.plan()->setFocus();
  runs.plan()->setCurrentIndex(runs.plan()->model()->index(0, 0));
  QTest::keyClick(runs.plan(), Qt::Key_Return);
  // The star map comes in front with the run; the universe map draws it too
  // whenever it is opened.
  EXPECT_TRUE(form<StarMap>().isVisible());
  // The star map and the universe map must hold the same stops.
  EXPECT_EQ(form<StarMap>().run().stops, map.run().stops);
  EXPECT_TRUE(runs.isVisible()) << "the run window stays beside the map";
  ASSERT_NE(map.runOverlay(), nullptr);
  EXPECT_TRUE(map.runOverlay()->isVisibleTo(&map));
  const routes::Universe universe = routes::readUniverse();
  const auto& hops = runs.run()->hops;
  // One stop per system visited: the origin's system, then the system of each hop's destination,
  // so 4 hops give 5 stops.
  ASSERT_EQ(map.run().stops.size(), hops.size() + 1);
  EXPECT_EQ(map.run().stops.front(), universe.market.system[kPlanetNewLondon]);
  for (std::size_t n = 0; n < hops.size(); ++n) EXPECT_EQ(map.run().stops[n + 1], universe.market.system[hops[n].to]);
  int jumps = 0;
  for (const auto& hop : hops) jumps += hop.jumps;
  // The way lists each system passed through: each jump adds one to the start, so hops of 2 and 3
  // jumps give 6 entries.
  EXPECT_EQ(static_cast<int>(map.run().way.size()), jumps + 1);
  for (int i = 0; i < 47; ++i) EXPECT_EQ(map.system(i)->geometry(), squares[static_cast<std::size_t>(i)]);
  // The overlay lets mouse clicks through to the system squares underneath, which the click below
  // relies on.
  EXPECT_TRUE(map.runOverlay()->testAttribute(Qt::WA_TransparentForMouseEvents));

  // A click on a stop's system opens its map with a ring round each of the
  // run's bases there, and nothing else of the map moves.
  const int sold = universe.market.system[hops.front().to];
  // A set, because the run can visit one base more than once, while the rings are counted one per
  // base.
  std::set<int> there;
  for (int base : map.run().bases)
    if (universe.market.system[base] == sold) there.insert(base);
  map.system(sold)->click();
  auto& details = form<Details>();
  EXPECT_TRUE(details.isVisible());
  EXPECT_EQ(details.runMarks().size(), there.size());
  for (const QRect& ring : details.runMarks()) {
    bool onABase = false;
    // Each ring has to match the geometry of one of the system's base pictures, Picture1 at index
    // k, over all kMostBases slots.
    for (int k = 0; k < maps::kMostBases; ++k)
      onABase = onABase || details.control("Picture1", k)->geometry() == ring;
    EXPECT_TRUE(onABase);
  }

  // The inputs change: the drawn run goes; Ctrl+M's action draws the new one; closing takes it off.
  runs.control<QComboBox>("hops")->setCurrentIndex(1);
  // Any change of input removes the drawn run at once, before the new search ends.
  EXPECT_EQ(map.runOverlay(), nullptr);
  ASSERT_TRUE(settle(runs));
  // Once the new plan is in, the action draws it again with the new number of stops.
  EXPECT_TRUE(kit::runAction(runs, "Run on Map"));
  ASSERT_NE(map.runOverlay(), nullptr);
  EXPECT_EQ(map.run().stops.size(), runs.run()->hops.size() + 1);
  // Closing the window clears both the overlay and the stops, so the system's map opened after it
  // shows no rings.
  runs.close();
  EXPECT_EQ(map.runOverlay(), nullptr);
  EXPECT_TRUE(map.run().stops.empty());
  map.system(sold)->click();
  EXPECT_TRUE(details.runMarks().empty()) << "no rings once the run is off the map";
}

}  // namespace

#include "trade/RunChecklist.h"

namespace {

TEST_F(TradeRunsWindow, TheChecklistShowsOneStepAtATime) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  // Index 1 gives a two-hop run, which keeps the checklist short.
  runs.control<QComboBox>("hops")->setCurrentIndex(1);
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run());
  runs.control<QPushButton>("checklist")->click();
  auto& checklist = form<RunChecklist>();
  ASSERT_TRUE(checklist.isVisible());
  const QStringList steps = checklist.steps();
  ASSERT_GE(steps.size(), 3);
  // Each commodity with its price per unit: bought at the first base, sold at the next.
  const auto& first = runs.run()->hops.front();
  const auto& market = routes::readUniverse().market;
  QStringList bought, sold;
  for (const auto& cargo : first.load.cargo) {
    const QString name = QString::fromUtf8(trade::kCommodities[static_cast<std::size_t>(cargo.commodity)].data());
    const auto commas = [](std::int64_t n) { return QString::fromStdString(routes::withCommas(n)); };
    // A bought line reads units, name and the origin's price, with commas: 1200 units at 35 give
    // "1,200 <name> at 35"; a sold line gives the name and the next base's price.
    bought << QStringLiteral("%1 %2 at %3").arg(commas(cargo.units), name, commas(market.price[first.from][cargo.commodity]));
    sold << QStringLiteral("%1 at %2").arg(name, commas(market.price[first.to][cargo.commodity]));
  }
  ASSERT_FALSE(bought.isEmpty());
  EXPECT_EQ(steps.front(), QStringLiteral("Buy %1 at Planet New London (spend %2)")
                               .arg(bought.join(" + "), QString::fromStdString(routes::withCommas(first.load.cost))));
  // The first sell step lists each commodity with the next base's price after a comma, then the
  // gain in brackets.
  EXPECT_TRUE(steps.filter(QStringLiteral("Sell all at ")).front().contains(", " + sold.join(", ") + " (+"))
      << steps.join('\n').toStdString();
  EXPECT_TRUE(steps.back().startsWith("Sell all at ") || steps.back().startsWith("Dock at "));
  // The last step ends with the credits held after the last hop, written with commas.
  EXPECT_TRUE(steps.back().endsWith("credits " + QString::fromStdString(routes::withCommas(runs.run()->hops.back().creditsAfter)) + ")"));
  for (const QString& step : steps)
    EXPECT_TRUE(step.startsWith("Buy ") || step.startsWith("Jump: ") || step.startsWith("Fly to ") ||
                step.startsWith("Sell all at ") || step.startsWith("Dock at "))
        << step.toStdString();

  const auto shown = [&] { return kit::text(checklist.control("count")); };
  EXPECT_EQ(shown(), QStringLiteral("step 1 of %1").arg(steps.size()));
  EXPECT_EQ(kit::text(checklist.control("step")), steps[0]);
  // Space and N step forward, Backspace and P step back; from step 1 the steps go 2, 3, 2, 1, and
  // a second P stays at 1, so the steps never run below the first.
  const std::vector<std::pair<Qt::Key, int>> keys = {
      {Qt::Key_Space, 2}, {Qt::Key_N, 3}, {Qt::Key_Backspace, 2}, {Qt::Key_P, 1}, {Qt::Key_P, 1}};
  for (const auto& [key, step] : keys) {
    QTest::keyClick(&checklist, key);
    EXPECT_EQ(shown(), QStringLiteral("step %1 of %2").arg(step).arg(steps.size()));
    EXPECT_EQ(kit::text(checklist.control("step")), steps[step - 1]);
  }
  // Qt hides a widget when its window flags change, so the visibility check after it shows that
  // the checklist is shown again once it is kept on top.
  checklist.control<QCheckBox>("keepOnTop")->setChecked(true);
  EXPECT_TRUE(checklist.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(checklist.isVisible());
  // The Back action closes the checklist.
  EXPECT_TRUE(kit::runAction(checklist, "Back"));
  EXPECT_FALSE(checklist.isVisible());
}

}  // namespace

namespace {

// A run that takes seconds to prove best: eight hops of up to six jumps, no
// base twice, a hold of 10,000 and 1,000 credits.
void askForASlowRun(TradeRuns& runs) {
  // Hops index 7 is eight hops and jumps index 6 is six jumps; the origin is set last, and it is
  // this 63 that openFrom(-1) reopens with in the closing test.
  runs.control<QLineEdit>("capacity")->setText("10000");
  runs.control<QComboBox>("hops")->setCurrentIndex(7);
  runs.control<QComboBox>("jumps")->setCurrentIndex(6);
  runs.control<QCheckBox>("unique")->setChecked(true);
  runs.control<QComboBox>("origin")->setCurrentIndex(63);
}

TEST_F(TradeRunsWindow, ANewInputDropsThePlanAtOnceAndOnlyItsOwnAnswerIsShown) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run());
  // Every plan shown, at any moment, is one for the inputs shown then.
  int shown = 0;
  // Runs on every refill of the table, so each shown run is checked against request() at that
  // moment; a reset that empties the plan is skipped.
  QObject::connect(&runs.planModel(), &QAbstractItemModel::modelReset, &runs, [&] {
    if (!runs.run()) return;
    ++shown;
    const auto asked = runs.request();
    // An ASSERT in the lambda returns only from the lambda, not from the test.
    ASSERT_TRUE(asked);
    EXPECT_EQ(runs.run()->hops.front().from, asked->origin);
    EXPECT_LE(static_cast<int>(runs.run()->hops.size()), asked->hops);
    for (const auto& hop : runs.run()->hops) EXPECT_LE(hop.jumps, asked->jumps);
  });
  // A short search time makes the slow request stop early, so the test does not wait long; the
  // usual 4000 is set back after settle.
  TradeRuns::setSearchTime(400);
  askForASlowRun(runs);
  // The new search begins, and the old plan goes, as soon as the inputs change.
  EXPECT_TRUE(runs.planning());
  EXPECT_FALSE(runs.run()) << "the old plan goes at once";
  EXPECT_EQ(runs.planModel().rowCount(), 0);
  EXPECT_TRUE(text(runs, "status").startsWith("Planning…"));
  // Copying while planning gives the inputs only, with no plan rows or totals.
  ASSERT_TRUE(kit::runAction(runs, "Copy"));
  EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("\n1\t")) << "no old plan copied";
  EXPECT_FALSE(QGuiApplication::clipboard()->text().contains("Best run")) << "no old totals copied";
  // Inputs changed while the search runs: the answers of the old ones never show.
  for (int hops : {6, 5, 7}) {
    QTest::qWait(30);
    runs.control<QComboBox>("hops")->setCurrentIndex(hops);
  }
  ASSERT_TRUE(settle(runs));
  TradeRuns::setSearchTime(4000);
  ASSERT_TRUE(runs.run());
  // At least one plan must have been shown, so the checks in the lambda actually ran.
  EXPECT_GT(shown, 0);
  EXPECT_EQ(runs.planModel().rowCount(), static_cast<int>(runs.run()->hops.size()));
}

TEST_F(TradeRunsWindow, OutOfTimeItShowsTheRunFoundHowCloseItIsAndSearchesLonger) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  ASSERT_TRUE(settle(runs));
  // A search time of 1 makes the slow run stop before it is proved best, so complete is false.
  TradeRuns::setSearchTime(1);
  askForASlowRun(runs);
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run());
  ASSERT_FALSE(runs.run()->complete);
  const QString status = text(runs, "status");
  EXPECT_TRUE(status.startsWith("The search stopped after ")) << status.toStdString();
  EXPECT_TRUE(status.contains("% below the best possible")) << status.toStdString();
  EXPECT_TRUE(text(runs, "totals").startsWith("Best run found: "));
  EXPECT_TRUE(text(runs, "totals").contains("% below the best possible"));
  auto* longer = runs.control<QPushButton>("searchLonger");
  ASSERT_TRUE(longer->isVisible());
  // Total profit is used as the measure, which the test expects searching longer never to lower.
  const double before = routes::objectiveValue(*runs.run(), routes::Objective::TotalProfit);
  TradeRuns::setSearchTime(4000);
  longer->click();
  EXPECT_TRUE(runs.planning());
  EXPECT_FALSE(longer->isVisible());
  // Searching longer keeps the run found so far on screen while it works.
  EXPECT_TRUE(runs.run()) << "searching longer keeps the run shown";
  ASSERT_TRUE(settle(runs));
  EXPECT_GE(routes::objectiveValue(*runs.run(), routes::Objective::TotalProfit), before);
  // Proved best at last: the totals say so, and keep saying it.
  if (runs.run()->complete) {
    EXPECT_TRUE(text(runs, "totals").startsWith("Best run: ")) << text(runs, "totals").toStdString();
    EXPECT_TRUE(text(runs, "totals").endsWith(", best possible")) << text(runs, "totals").toStdString();
    // The wait lets any late update land before the best-possible ending is checked again.
    QTest::qWait(800);
    EXPECT_TRUE(text(runs, "totals").endsWith(", best possible"));
    // A reader is told the answer once, the totals with it.
    EXPECT_EQ(kit::spokenName(runs.control("status")), text(runs, "totals") + ".");
  }
}

TEST_F(TradeRunsWindow, ClosingCancelsTheSearchAndLeavesNoResult) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  ASSERT_TRUE(settle(runs));
  askForASlowRun(runs);
  ASSERT_TRUE(runs.planning());
  runs.close();
  // Closing stops the search at once, with no wait.
  EXPECT_FALSE(runs.planning());
  // 600 ms leaves room for a late answer to arrive; none should.
  QTest::qWait(600);
  EXPECT_FALSE(runs.run()) << "nothing of the cancelled search arrives";
  EXPECT_EQ(runs.planModel().rowCount(), 0);
  // Opened again, it plans afresh.
  TradeRuns::setSearchTime(300);
  // -1 reopens with the origin last chosen, the 63 from askForASlowRun, as the final check shows.
  runs.openFrom(runs, -1);
  EXPECT_TRUE(runs.planning());
  ASSERT_TRUE(settle(runs));
  TradeRuns::setSearchTime(4000);
  ASSERT_TRUE(runs.run());
  EXPECT_EQ(runs.run()->hops.front().from, 63);
}

}  // namespace

namespace {

// The pilot's avoid lists and reserve: the plan keeps to them and says what
// avoiding cost, worked out off the window's thread with the plan; the copy
// carries both.
TEST_F(TradeRunsWindow, KeepsToTheAvoidListsAndTheReserveAndSaysWhatAvoidingCost) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  runs.control<QLineEdit>("credits")->setText("20,000");
  runs.control<QComboBox>("hops")->setCurrentIndex(1);
  // No avoid lists and 15,000 credits kept in reserve.
  runs.setLimits({}, 15'000);
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  // A copy of the run planned with nothing avoided, to compare against.
  const routes::Run free = *runs.run();
  EXPECT_EQ(text(runs, "avoiding"), "15,000 credits kept in reserve.");
  const routes::Universe universe = routes::readUniverse();
  routes::Avoid avoid;
  // Avoids the system the first free hop sells in, so the best run changes and the test expects it
  // to earn less.
  avoid.systems = {universe.market.system[free.hops.front().to]};
  runs.setLimits(avoid, 15'000);
  EXPECT_TRUE(runs.planning()) << "a new list plans afresh";
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  EXPECT_LT(runs.run()->profit, free.profit);
  // 20,000 credits less the 15,000 reserve leave 5,000 to spend on the first load.
  EXPECT_LE(runs.run()->hops.front().load.cost, 5'000) << "the reserve is never spent";
  const QString line = text(runs, "avoiding");
  EXPECT_TRUE(line.startsWith("15,000 credits kept in reserve. Avoiding 1 system: ")) << line.toStdString();
  EXPECT_TRUE(line.contains("; the best run without the avoid lists earns ")) << line.toStdString();
  ASSERT_TRUE(kit::runAction(runs, "Copy"));
  const QString copied = QGuiApplication::clipboard()->text();
  // The copy carries the reserve in plain digits and ends with the avoiding line.
  EXPECT_TRUE(copied.contains("\nReserve\t15000\n"));
  EXPECT_TRUE(copied.endsWith(line + '\n'));

  // An origin the list rules out says so at once.
  avoid.systems = {universe.market.system[kPlanetNewLondon]};
  // Avoiding the origin's own system leaves nothing to plan, and the status names the base and its
  // system.
  runs.setLimits(avoid, 0);
  ASSERT_TRUE(settle(runs));
  EXPECT_TRUE(runs.planModel().rowCount() == 0);
  EXPECT_TRUE(text(runs, "status").startsWith("Planet New London is in New London, a system you avoid"))
      << text(runs, "status").toStdString();
  // Limits set back to none at the end.
  runs.setLimits({}, 0);
}

}  // namespace
