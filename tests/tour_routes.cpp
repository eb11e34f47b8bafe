// Tour stops of the trade routes window: before a base is chosen, and from
// the base prices screen with a trade chosen.
#include <QComboBox>
#include <QTableView>

#include "kit/form/Windows.h"
#include "tests/Tour.h"
#include "trade/Coms.h"
#include "trade/Routes.h"

namespace tarnwick {
namespace {

tour::Stop empty("Routes-nothing-chosen", [] { return &form<Routes>(); });
tour::Stop fromComs("Routes-Planet-New-London", [] {
  auto& coms = form<Coms>();
  coms.baseList()->setCurrentIndex(126);
  auto& routes = form<Routes>();
  routes.openFrom(coms, 126);
  routes.trades()->setCurrentIndex(routes.trades()->model()->index(0, 0));
  return &routes;
});

}  // namespace
}  // namespace tarnwick

#include <QTest>
#include <gtest/gtest.h>

#include "trade/TradeRuns.h"

namespace tarnwick {
namespace {

// The run's search, off the window's thread, ended.
TradeRuns& planned(TradeRuns& runs) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return !runs.planning(); }, 120000)) << "the search did not end";
  return runs;
}

tour::Stop tradeRuns("TradeRuns-Planet-New-London-Humpback", [] {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 126, 18);
  return &planned(runs);
});
// As wide as a 1366 by 768 screen, as a maximised window is there.
tour::Stop tradeRunsWide("TradeRuns-wide", [] {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 126, 18);
  runs.resize(1366, 700);
  return &runs;
});

}  // namespace
}  // namespace tarnwick

#include "maps/Mapper.h"

namespace tarnwick {
namespace {

tour::Stop runOnMap("Mapper-with-trade-run", [] {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 126, 18);
  planned(runs).showOnMap();
  return &form<Mapper>();
});

}  // namespace
}  // namespace tarnwick

#include "trade/RunChecklist.h"

namespace tarnwick {
namespace {

tour::Stop runChecklist("RunChecklist-step-1", [] {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 126, 18);
  planned(runs).showChecklist();
  return &form<RunChecklist>();
});

}  // namespace
}  // namespace tarnwick
