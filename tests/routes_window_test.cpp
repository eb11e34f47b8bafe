// The trade routes window on the installed data set, driven as a player
// would: opened with Ctrl+T's action from the base prices screen and the
// system map, sorted by its headings, a row chosen and shown on the map; and
// the price hints it adds to the prices of other screens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include "kit/controls/TextBox.h"
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <memory>

#include "app/Alpha.h"
#include "builder/tables/Tables.h"
#include "kit/actions/Actions.h"
#include "kit/form/Quit.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "market/MapPrices.h"
#include "maps/Mapper.h"
#include "routes/Trades.h"
#include "tests/TestSupport.h"
#include "trade/Allprice.h"
#include "trade/Coms.h"
#include "trade/Routes.h"

using namespace tarnwick;

namespace {

// Index of New London's base, used both as the origin list's index and as the base list's index on
// the prices screen. The tests pass it unchanged to setCurrentIndex on both lists and to
// routes::bestTrades and routes::roundTrips as the origin.
constexpr int kPlanetNewLondon = 126;
// Index of the Jumps column in the trades table. The copied heading line reads Commodity, Buy at,
// Buy price, Sell at, System, Jumps, which puts Jumps at index 5 and System at index 4. The path
// test reads index 4 as the trade's destination.
constexpr int kJumpsColumn = 5;

// Each test starts on a folder freshly written with the installed data set. TearDown destroys the
// windows and puts back a do-nothing quit handler. This is needed because EscapeHidesAndQuitQuits
// installs a handler that captures its local counter by reference, and that counter goes out of
// scope when the test ends.
class RoutesWindow : public ::testing::Test {
 protected:
  void SetUp() override { folder.writeDataSet(); }
  void TearDown() override {
    destroyWindows();
    setQuitHandler([] {});
  }

  // The base prices screen as the main menu opens it, with a base chosen.
  Coms& comsWith(int base) {
    // The main menu must be showing before its Bases button is clicked, because the click is what
    // brings up the prices screen. The base is chosen only after that, on the screen the button
    // opened.
    form<Alpha>().show();
    form<Alpha>().control<QPushButton>("Bases")->click();
    auto& coms = form<Coms>();
    coms.baseList()->setCurrentIndex(base);
    return coms;
  }
  tarnwick::testing::ProgramFolder folder;
};

// Reads through the view's own model. For the trades table that model is a sort proxy, so row
// numbers follow the order shown on screen, not the order of the source rows.
QString cell(const QTableView* view, int row, int column) { return view->model()->index(row, column).data().toString(); }

// Clicks 5 pixels in from the left edge of the column's heading, at half the header's height. This
// makes the header's own click-to-sort handling run, as it would for a mouse.
// sectionViewportPosition already allows for any horizontal scroll.
void clickHeading(QTableView* view, int column) {
  QHeaderView* header = view->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

// Collects the Jumps column from top to bottom. Any cell that is not a number becomes 0 through
// QString::toInt.
std::vector<int> jumpsShown(const QTableView* view) {
  std::vector<int> jumps;
  for (int r = 0; r < view->model()->rowCount(); ++r) jumps.push_back(cell(view, r, kJumpsColumn).toInt());
  return jumps;
}

}  // namespace

// The window is opened directly rather than from a screen, so no origin is handed in. It must list
// every base, select none, keep the default limit of 3 and show only the hint.
TEST_F(RoutesWindow, NothingChosenShowsEmptyTablesAndAHint) {
  auto& routes = form<Routes>();
  EXPECT_EQ(routes.origin()->currentIndex(), -1);
  EXPECT_EQ(routes.origin()->count(), trade::kBaseCount);
  EXPECT_EQ(kit::text(routes.jumpLimit()), "3");
  EXPECT_EQ(routes.trades()->model()->rowCount(), 0);
  EXPECT_EQ(routes.roundTrips()->model()->rowCount(), 0);
  EXPECT_TRUE(kit::text(routes.control("Hint")).startsWith("Choose an origin base"));
}

TEST_F(RoutesWindow, OpensFromComsWithItsBaseBesideIt) {
  auto& coms = comsWith(kPlanetNewLondon);
  // The test takes ownership of the returned menu, and the unique_ptr deletes it at the end. Each
  // entry is flattened to "text=shortcut", so a missing or different shortcut appears in the
  // failure message.
  std::unique_ptr<QMenu> menu(coms.actionMenu());
  QStringList entries;
  for (QAction* entry : menu->actions()) entries << entry->text() + "=" + entry->shortcut().toString();
  EXPECT_TRUE(entries.contains("Trade Routes=Ctrl+T")) << entries.join(", ").toStdString();

  // Ctrl+T reaches the screen's shortcut only when the screen is both exposed and the active
  // window. Without these two waits the key press can land on no window at all.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&coms));
  coms.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&coms));
  QTest::keyClick(&coms, Qt::Key_T, Qt::ControlModifier);
  auto& routes = form<Routes>();
  EXPECT_TRUE(routes.isVisible());
  EXPECT_TRUE(coms.isVisible()) << "the routes stand beside the screen";
  EXPECT_EQ(routes.origin()->currentIndex(), kPlanetNewLondon);

  // The expected trades are worked out straight from the data with the same jump limit of 3 that
  // the window starts with. The table is therefore checked against the route functions, not
  // against itself.
  const routes::Universe universe = routes::readUniverse();
  const auto trades = routes::bestTrades(universe, kPlanetNewLondon, 3);
  ASSERT_FALSE(trades.empty());
  ASSERT_EQ(routes.trades()->model()->rowCount(), static_cast<int>(trades.size()));
  EXPECT_EQ(cell(routes.trades(), 0, 0), QString::fromUtf8(trade::kCommodities[trades[0].commodity].data()));
  EXPECT_EQ(cell(routes.trades(), 0, 1), "Planet New London");
  // Column 7 holds the profit, and before any heading is clicked the top row must carry the profit
  // of the first trade from bestTrades.
  EXPECT_EQ(cell(routes.trades(), 0, 7).toInt(), trades[0].profit()) << "the best profit first";
  EXPECT_EQ(routes.roundTrips()->model()->rowCount(),
            static_cast<int>(routes::roundTrips(universe, kPlanetNewLondon, 3).size()));
  EXPECT_TRUE(kit::text(routes.control("Hint")).startsWith(QString::number(trades.size()) + " trades"));

  // A wider limit finds at least as many trades; the table copies as shown.
  routes.jumpLimit()->setCurrentIndex(9);
  EXPECT_GE(routes.trades()->model()->rowCount(), static_cast<int>(trades.size()));
  // Expects one heading line plus one line per row shown. SkipEmptyParts drops the empty piece a
  // final newline would leave.
  const QStringList lines = routes.toTsv().split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), routes.trades()->model()->rowCount() + 1);
  EXPECT_TRUE(lines[0].startsWith("Commodity\tBuy at\tBuy price\tSell at\tSystem\tJumps"));
}

TEST_F(RoutesWindow, HeadingsSortAndTheChosenRowShowsItsPath) {
  auto& coms = comsWith(kPlanetNewLondon);
  kit::runAction(coms, "Trade Routes");
  auto& routes = form<Routes>();
  QTableView* trades = routes.trades();

  // The first click may sort in either direction, so either order is accepted. The second click
  // must reverse it, which swaps the first and last values.
  clickHeading(trades, kJumpsColumn);
  const std::vector<int> first = jumpsShown(trades);
  ASSERT_GT(first.size(), 1u);
  EXPECT_NE(first.front(), first.back()) << "trades at several distances";
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()) || std::is_sorted(first.rbegin(), first.rend()));
  clickHeading(trades, kJumpsColumn);
  const std::vector<int> second = jumpsShown(trades);
  EXPECT_EQ(second.front(), first.back());
  EXPECT_EQ(second.back(), first.front());

  // The row farthest away shows its way, every jump by gate or hole.
  const int row = second.front() > second.back() ? 0 : static_cast<int>(second.size()) - 1;
  trades->setCurrentIndex(trades->model()->index(row, 0));
  const QString line = kit::text(routes.control("PathLine"));
  EXPECT_TRUE(line.startsWith("New London \u2192 ")) << line.toStdString();
  // The path has one arrow per jump, so a 4-jump trade shows four arrows after "New London". The
  // line must end with the System cell of that row followed by how the last jump is taken.
  EXPECT_EQ(line.count(QStringLiteral("\u2192")), std::max(second.front(), second.back())) << line.toStdString();
  EXPECT_TRUE(line.endsWith(cell(trades, row, 4) + " by gate") || line.endsWith(cell(trades, row, 4) + " by hole") ||
              line.endsWith(cell(trades, row, 4) + " by gate or by hole, either way"))
      << line.toStdString();

  // Choosing a round trip replaces the path line with an outbound line.
  routes.roundTrips()->setCurrentIndex(routes.roundTrips()->model()->index(0, 0));
  EXPECT_TRUE(kit::text(routes.control("PathLine")).startsWith("Out: New London")) << "a round trip shows both ways";
}

TEST_F(RoutesWindow, DoubleClickShowsTheTradeOnTheMapWithBackLeadingHome) {
  auto& coms = comsWith(kPlanetNewLondon);
  kit::runAction(coms, "Trade Routes");
  auto& routes = form<Routes>();
  routes.show();
  QTableView* trades = routes.trades();
  // The view's model is a sort proxy. mapToSource turns the top shown row into an index into
  // tradesModel().rows(). readMarket's system table then turns the trade's selling base into the
  // system the map must show.
  const auto* sorted = static_cast<const QSortFilterProxyModel*>(trades->model());
  const routes::Trade trade = routes.tradesModel().rows()[sorted->mapToSource(sorted->index(0, 0)).row()];
  const int system = routes::readMarket().system[trade.sellAt];

  // A double click as the platform delivers it: a click, then the second press.
  const QPoint at = trades->visualRect(trades->model()->index(0, 1)).center();
  QTest::mouseClick(trades->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(trades->viewport(), Qt::LeftButton, {}, at);

  auto& map = form<Details>();
  // The map opens alone, with the prices screen, main menu and system map all hidden. Back then
  // leads to the system map, and that map's Command1 leads to the main menu.
  EXPECT_FALSE(coms.isVisible());
  EXPECT_FALSE(form<Alpha>().isVisible());
  EXPECT_FALSE(form<Mapper>().isVisible());
  ASSERT_TRUE(map.isVisible());
  EXPECT_EQ(map.systemShown(), system);
  EXPECT_EQ(map.lastBase(), trade.sellAt) << "the base shown as if clicked";
  EXPECT_EQ(kit::text(map.control("Label26")), "Base:");
  EXPECT_EQ(map.outerWidth(), Details::kPanelWidth);

  map.control<QPushButton>("Back")->click();
  EXPECT_TRUE(form<Mapper>().isVisible());
  form<Mapper>().control<QPushButton>("Command1")->click();
  EXPECT_TRUE(form<Alpha>().isVisible());
}

TEST_F(RoutesWindow, OpensFromTheSystemMapWithTheBaseLastClicked) {
  // Opens New London's details. Label17 at index 0 is the first base row, and clicking it names
  // Battleship Suffolk in Label27.
  form<Mapper>().system(maps::systemIndex("New London"))->click();
  auto& map = form<Details>();
  emit map.control<kit::Label>("Label17", 0)->clicked();
  ASSERT_EQ(kit::text(map.control("Label27")), "Battleship Suffolk");
  emit map.clicked();  // a reset does not forget the base
  kit::runAction(map, "Trade Routes");
  // The routes window's origin must be the base clicked last, looked up by name.
  EXPECT_EQ(form<Routes>().origin()->currentIndex(), *maps::findBase("Battleship Suffolk"));
  EXPECT_TRUE(map.isVisible());
}

TEST_F(RoutesWindow, EscapeHidesAndQuitQuits) {
  auto& routes = form<Routes>();
  // Passes -1 as the base, the same value the origin list reports in the first test when nothing
  // is chosen.
  routes.openFrom(routes, -1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&routes));
  routes.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&routes));
  QTest::keyClick(&routes, Qt::Key_Escape);
  EXPECT_FALSE(routes.isVisible());

  int quits = 0;
  // Counts calls instead of ending the test run. One click must make exactly one call.
  setQuitHandler([&] { ++quits; });
  routes.control<QPushButton>("QUIT")->click();
  EXPECT_EQ(quits, 1);
}

TEST_F(RoutesWindow, PricesCarryHintsAsToolTipsOnly) {
  // Aberdeen Border Station sells H fuel at 384, standard 300.
  auto& coms = comsWith(0);
  coms.control<QPushButton>("Command1")->click();
  EXPECT_EQ(coms.price(15)->text(), "384");
  EXPECT_TRUE(coms.price(15)->toolTip().startsWith("+28 % over standard 300\nbest sale: ")) << coms.price(15)->toolTip().toStdString();
  EXPECT_EQ(coms.price(0)->toolTip(), "standard price 270") << "not sold here: no best sale";

  form<Mapper>().system(maps::systemIndex("New London"))->click();
  auto& map = form<Details>();
  emit map.control<kit::Label>("Label17", 0)->clicked();
  // Every tooltip on the clicked base's price labels must equal routes::priceHints for that base,
  // commodity by commodity.
  const auto hints = routes::priceHints(routes::readUniverse(), *maps::findBase("Battleship Suffolk"));
  for (int k = 0; k < trade::kCommodityCount; ++k)
    EXPECT_EQ(map.control("Label23", k)->toolTip().toStdString(), hints[k]) << k;

  // Label3 at index 37 opens the all-prices table for commodity 37. There, each base's tooltip
  // carries only the standard hint for its own price, with no best sale.
  emit map.control<kit::Label>("Label3", 37)->clicked();
  auto& table = form<Allprice>();
  const routes::Market market = routes::readMarket();
  for (int j = 0; j < trade::kBaseCount; ++j)
    EXPECT_EQ(table.price(j)->toolTip().toStdString(), routes::standardHint(market.price[j][37], 37)) << j;
}

// A base record with a field too many (a price written as two fields) moves
// every later price and flag: the base prices screen still shows its fields
// as stored, but no hint, trade or round trip is worked out from it, and the
// routes' hint line counts it.
TEST_F(RoutesWindow, ARecordOfAnotherShapeIsShownButNeverTraded) {
  // ",Bretonia,270," is 14 characters. The 15-character replacement adds one comma, and so one
  // field, and the changed record is written back as alpha.dll's only row.
  std::string record = tables::alphaRows().at(0);
  const auto at = record.find(",Bretonia,270,");
  ASSERT_NE(at, std::string::npos);
  record.replace(at, 14, ",Bretonia,2,70,");
  folder.writeRows("alpha.dll", 360, {record});

  auto& coms = comsWith(0);
  coms.control<QPushButton>("Command1")->click();
  EXPECT_EQ(coms.price(0)->text(), "2") << "the stored fields, as they are";
  EXPECT_EQ(coms.price(1)->text(), "70");
  for (int k = 0; k < trade::kCommodityCount; ++k) EXPECT_EQ(coms.price(k)->toolTip(), "") << k;

  auto& routes = form<Routes>();
  // Both the damaged base and an undamaged one are tried as origin. The damaged base must not
  // appear in any cell of either table, and the hint must count it as left out.
  for (int origin : {0, kPlanetNewLondon}) {  // the damaged base and another
    routes.origin()->setCurrentIndex(origin);
    EXPECT_TRUE(kit::text(routes.control("Hint")).endsWith(" 1 base left out: its record is damaged."))
        << kit::text(routes.control("Hint")).toStdString();
    for (const QTableView* view : {routes.trades(), routes.roundTrips()})
      for (int r = 0; r < view->model()->rowCount(); ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c)
          EXPECT_NE(cell(view, r, c), "Aberdeen Border Station") << origin << ": row " << r;
  }
  // After the loop the origin is New London. The hint's leading count must equal the rows shown,
  // so the damaged base added no row.
  EXPECT_TRUE(kit::text(routes.control("Hint")).startsWith(QString::number(routes.trades()->model()->rowCount())))
      << "New London's trades, the damaged base aside";
  // With the damaged base itself as origin, the hint opens by naming it as damaged.
  routes.origin()->setCurrentIndex(0);
  EXPECT_TRUE(kit::text(routes.control("Hint")).startsWith("The record of Aberdeen Border Station is damaged"))
      << kit::text(routes.control("Hint")).toStdString();
}
