// The star map in the tour: the universe with a trade run and a system's
// map with a base's prices, as a 1366 by 768 screen shows them maximised.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "kit/form/Windows.h"
#include "maps/StarMap.h"
#include "tests/Tour.h"
#include "trade/TradeRuns.h"

namespace tarnwick {
namespace {

StarMap& onLaptopScreen() {
  auto& map = form<StarMap>();
  map.resize(1366, 740);
  map.fitAll();
  return map;
}

tour::Stop starMapRun("StarMap-with-trade-run", [] {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 126, 18);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !runs.planning(); }, 120000)) << "the search did not end";
  runs.showOnMap();  // Trade Runs stays open beside it, or the run goes
  return &onLaptopScreen();
});

tour::Stop starMapSystem("StarMap-system-NewYork", [] {
  auto& map = onLaptopScreen();
  map.showSystem(36);
  for (int k = 0; k < map.spotCount(); ++k)
    if (map.spot(k)->accessibleName().startsWith(QLatin1String("Base, Planet Manhattan")))
      QTest::keyClick(map.spot(k), Qt::Key_Return);
  return &map;
});

}  // namespace
}  // namespace tarnwick
