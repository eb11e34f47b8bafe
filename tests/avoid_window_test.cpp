// Where the pilot will not go, in the windows: the factions screen and Find
// put a faction, base or system on the pilot's avoid lists through their
// right-click menus; Trade Runs, Trade Routes and Ships for Traders keep to
// the lists and the reserve at once; the universe map greys the avoided
// systems under a run. Each test starts from a fresh configuration folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <memory>

#include "app/Find.h"
#include "equipment/ShipsForTraders.h"
#include "kit/actions/Actions.h"
#include "kit/store/Pilot.h"
#include "kit/form/Windows.h"
#include "maps/Mapper.h"
#include "pilot/Limits.h"
#include "routes/Avoid.h"
#include "tests/TestSupport.h"
#include "trade/Factions2.h"
#include "trade/Routes.h"
#include "trade/TradeRuns.h"
#include "universe/SystemMap.h"

using namespace tarnwick;

namespace {

constexpr int kPlanetNewLondon = 126;

class AvoidWindows : public tarnwick::testing::DataSetWindows {};

QStringList menuOf(kit::Form& window) {
  std::unique_ptr<QMenu> menu(window.actionMenu());
  QStringList entries;
  for (QAction* entry : menu->actions()) entries << entry->text();
  return entries;
}

bool settle(const TradeRuns& runs) { return QTest::qWaitFor([&] { return !runs.planning(); }, 120000); }

TEST_F(AvoidWindows, TheFactionsScreenAndFindPutFactionsBasesAndSystemsOnTheLists) {
  auto& factions = form<Factions2>();
  factions.show();
  EXPECT_FALSE(menuOf(factions).contains("Avoid this faction")) << "no faction chosen";
  factions.factions()->setCurrentIndex(factions.factions()->findText("Navy"));
  ASSERT_TRUE(menuOf(factions).contains("Avoid this faction"));
  ASSERT_TRUE(kit::runAction(factions, "Avoid this faction"));
  EXPECT_EQ(kit::sharedPilot().pilot().avoidFactions, std::vector<std::string>{"Navy"});
  EXPECT_FALSE(menuOf(factions).contains("Avoid this faction"));
  EXPECT_TRUE(menuOf(factions).contains("Allow this faction"));

  // Find: the kind of the chosen row decides the entry.
  struct Case {
    const char* typed;
    const char* kind;
    std::vector<std::string> pilot::Pilot::*list;
    const char* name;
  } const cases[] = {
      {"Planet New London", "base", &pilot::Pilot::avoidBases, "Planet New London"},
      {"Leeds", "system", &pilot::Pilot::avoidSystems, "Leeds"},
      {"Navy", "faction", &pilot::Pilot::avoidFactions, "Navy"},
  };
  openFind();
  auto& find = form<Find>();
  for (const Case& c : cases) {
    find.textBox()->setText(c.typed);
    int row = -1;
    for (int r = 0; r < find.matches()->count(); ++r)
      if (find.matches()->item(r)->text().startsWith(QStringLiteral("%1 \u2014 %2").arg(c.kind, c.typed))) row = r;
    ASSERT_GE(row, 0) << c.typed;
    find.matches()->setCurrentRow(row);
    const QString avoid = QStringLiteral("Avoid this %1").arg(c.kind), stop = QStringLiteral("Allow this %1").arg(c.kind);
    const bool already = std::string(c.kind) == "faction";
    EXPECT_EQ(menuOf(find).contains(avoid), !already) << c.typed;
    EXPECT_EQ(menuOf(find).contains(stop), already) << c.typed;
    for (const char* other : {"base", "system", "faction"})
      if (std::string(other) != c.kind) EXPECT_FALSE(menuOf(find).contains(QStringLiteral("Avoid this %1").arg(other)));
    if (!already) {
      ASSERT_TRUE(kit::runAction(find, avoid));
      // Said what it did, in Find's own line.
      const QString said = kit::text(find.control("Label2"));
      EXPECT_TRUE(said.startsWith(QStringLiteral("%1 avoided: ").arg(c.name))) << said.toStdString();
      EXPECT_TRUE(said.contains(std::string(c.kind) == "base" ? " 1 base left out" : " left out")) << said.toStdString();
    }
    EXPECT_EQ(kit::sharedPilot().pilot().*c.list, std::vector<std::string>{c.name}) << c.typed;
  }
  ASSERT_TRUE(kit::runAction(find, "Allow this faction"));
  EXPECT_TRUE(kit::sharedPilot().pilot().avoidFactions.empty());
  EXPECT_TRUE(kit::text(find.control("Label2")).startsWith("Navy allowed again: ")) << kit::text(find.control("Label2")).toStdString();
  // On the factions screen, which has no line of ours, the words come as a tip
  // and are what a reader hears of the control with the focus.
  factions.activateWindow();
  factions.factions()->setFocus();
  ASSERT_TRUE(kit::runAction(factions, "Avoid this faction"));
  EXPECT_TRUE(factions.factions()->accessibleDescription().startsWith("Navy avoided: "))
      << factions.factions()->accessibleDescription().toStdString();
  kit::runAction(factions, "Allow this faction");
  find.hide();
  factions.hide();
}

TEST_F(AvoidWindows, TradeRunsRoutesAndShipsForTradersKeepToThePilotsListsAtOnce) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon);
  runs.control<QLineEdit>("credits")->setText("20,000");
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  const routes::Universe universe = routes::readUniverse();
  const int first = runs.run()->hops.front().to;
  const std::string system(maps::kSystemList[static_cast<std::size_t>(universe.market.system[first])]);

  kit::sharedPilot().modify([&](pilot::Pilot& p) {
    p.avoidSystems = {system};
    p.reserve = 2'000;
  });
  EXPECT_EQ(runs.avoid().systems, std::vector<int>{universe.market.system[first]});
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  for (const auto& hop : runs.run()->hops) EXPECT_NE(universe.market.system[hop.to], universe.market.system[first]);
  EXPECT_LE(runs.run()->hops.front().load.cost, 18'000);
  EXPECT_TRUE(kit::text(runs.control("avoiding")).startsWith("2,000 credits kept in reserve. Avoiding 1 system: "));

  // The run on the map greys the avoided system, over the map and not in it.
  runs.showOnMap();
  auto& map = form<Mapper>();
  ASSERT_TRUE(map.runOverlay());
  EXPECT_EQ(map.run().avoided, std::vector<int>{universe.market.system[first]});
  const QImage drawn = map.runOverlay()->grab().toImage();
  EXPECT_NE(drawn.pixelColor(map.control("Command2", universe.market.system[first])->geometry().center()).alpha(), 0);
  runs.hide();

  // Trade Routes: no trade to a base of the system, and the hint says so.
  auto& routesWindow = form<Routes>();
  routesWindow.openFrom(runs, kPlanetNewLondon);
  EXPECT_TRUE(kit::text(routesWindow.control("Hint")).contains("Avoiding 1 system: "))
      << kit::text(routesWindow.control("Hint")).toStdString();
  ASSERT_GT(routesWindow.tradesModel().rowCount(), 0);
  for (const auto& trade : routesWindow.tradesModel().rows())
    EXPECT_NE(universe.market.system[trade.sellAt], universe.market.system[first]);
  kit::sharedPilot().modify([&](pilot::Pilot& p) { p.avoidBases = {"Planet New London"}; });
  EXPECT_TRUE(kit::text(routesWindow.control("Hint")).startsWith("Planet New London is on your avoid list: no routes lead from it."))
      << kit::text(routesWindow.control("Hint")).toStdString();
  EXPECT_EQ(routesWindow.tradesModel().rowCount(), 0);
  routesWindow.hide();

  // Ships for Traders: the origin ruled out, then the reserve said.
  auto& ships = form<ShipsForTraders>();
  // The level and credits typed, so they are the pilot's.
  for (const auto& [box, typed] : {std::pair{"level", "10"}, std::pair{"credits", "20,000"}}) {
    ships.control<QLineEdit>(box)->selectAll();
    QTest::keyClicks(ships.control<QLineEdit>(box), typed);
  }
  ships.openFrom(runs, kPlanetNewLondon);
  EXPECT_EQ(kit::text(ships.control("Message")), "Planning…");
  ASSERT_TRUE(QTest::qWaitFor([&] { return kit::text(ships.control("Message")) != "Planning…"; }, 120000));
  EXPECT_TRUE(kit::text(ships.control("Message"))
                  .startsWith("Planet New London is on your avoid list: no run leads from it. Avoiding 1 base and 1 system: "))
      << kit::text(ships.control("Message")).toStdString();
  kit::sharedPilot().modify([&](pilot::Pilot& p) { p.avoidBases.clear(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return kit::text(ships.control("Message")) != "Planning…"; }, 120000));
  EXPECT_TRUE(kit::text(ships.control("Message")).startsWith("2,000 credits kept in reserve. Avoiding 1 system: "))
      << kit::text(ships.control("Message")).toStdString();
  kit::sharedPilot().modify([&](pilot::Pilot& p) { p.avoidSystems.clear(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return kit::text(ships.control("Message")) != "Planning…"; }, 120000));
  EXPECT_EQ(kit::text(ships.control("Message")), "2,000 credits kept in reserve.");
  ships.hide();
}

}  // namespace
