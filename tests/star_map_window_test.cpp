// The star map on the installed data set, driven as a player would: opened
// with Ctrl+G, zoomed and panned, a system's map and a base's prices, the
// trade run and the avoid lists over it, the way between two systems, and
// the picture out.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <memory>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "app/Alpha.h"
#include "kit/actions/Actions.h"
#include "kit/store/Pilot.h"
#include "kit/form/Windows.h"
#include "maps/StarMap.h"
#include "routes/Trades.h"
#include "tests/TestSupport.h"
#include "trade/TradeRuns.h"
#include "universe/SystemMap.h"

using namespace tarnwick;

namespace {

// No members of its own; every test runs on the fixture DataSetWindows sets up.
class StarMapWindow : public tarnwick::testing::DataSetWindows {};

// Indexes into the map's spots, as spot(k) and chosenSystem() use them; the tests rely on Leeds
// being the nearest system above New London.
constexpr int kNewLondon = 0, kManchester = 1, kLeeds = 3, kNewYork = 36;

// Opens the map through the menu's "Star Map" action, as a player would, then sets one size and
// fits the whole universe, so each test starts from the same view whatever the window was left at.
StarMap& opened() {
  form<Alpha>().show();
  EXPECT_TRUE(kit::runAction(form<Alpha>(), "Star Map"));
  auto& map = form<StarMap>();
  map.resize(1280, 860);
  map.fitAll();
  return map;
}

// The spot a reader hears as that ("Base, Planet Manhattan").
int spotSaid(const StarMap& map, const QString& said) {
  // First spot whose spoken name begins with the text; -1 when none does, which callers assert
  // against.
  for (int k = 0; k < map.spotCount(); ++k)
    if (map.spot(k)->accessibleName().startsWith(said)) return k;
  return -1;
}

TEST_F(StarMapWindow, ShowsEveryNameClearOfTheSquaresAtEachZoom) {
  // Listed under More… (the menu's actions) with its key.
  form<Alpha>().show();
  // actionMenu hands back a menu that the unique_ptr deletes; it is reset before the map opens.
  std::unique_ptr<QMenu> more(form<Alpha>().actionMenu());
  QStringList entries;
  for (QAction* entry : more->actions()) entries << entry->text() + "=" + entry->shortcut().toString();
  EXPECT_TRUE(entries.contains("Star Map=Ctrl+G")) << entries.join(", ").toStdString();
  more.reset();
  auto& map = opened();
  EXPECT_TRUE(map.isVisible());
  EXPECT_EQ(map.objectName(), "StarMap");
  ASSERT_EQ(map.spotCount(), maps::kSystemCount);
  // Zooms 1, 1.5625 (two steps of 1.25) and 4, each from a fresh fitAll so the factors do not
  // compound.
  for (const double zoom : {1.0, 1.25 * 1.25, 4.0}) {
    map.fitAll();
    if (zoom > 1) map.zoomAboutCentre(zoom);
    int written = 0;
    for (int a = 0; a < map.spotCount(); ++a) {
      const QRectF name = map.nameBox(a);
      // An empty box means that name is not written at this zoom; it is then neither counted nor
      // checked.
      if (name.isEmpty()) continue;
      ++written;
      EXPECT_TRUE(QRectF(map.chart()->rect()).contains(name)) << "cut at the edge: " << map.spotName(a).toStdString();
      for (int b = 0; b < map.spotCount(); ++b) {
        EXPECT_FALSE(name.intersects(map.spotBox(b))) << map.spotName(a).toStdString() << " over a square";
        if (b != a && !map.nameBox(b).isEmpty())
          EXPECT_FALSE(name.intersects(map.nameBox(b))) << map.spotName(a).toStdString() << " over "
                                                        << map.spotName(b).toStdString();
      }
    }
    // Only the fitted whole universe must write every name; closer views may leave some out.
    if (zoom == 1.0) EXPECT_EQ(written, maps::kSystemCount) << "the whole universe shows every name";
  }
  // Each system a control a reader hears: name, region, bases.
  const QString said = map.spot(kNewLondon)->accessibleName();
  EXPECT_TRUE(said.startsWith("New London, Bretonia, ")) << said.toStdString();
  EXPECT_TRUE(said.contains("Planet New London")) << said.toStdString();
}

// Plus zooms by exactly 1.25 about the view's centre, which moves less than half a pixel.
TEST_F(StarMapWindow, ZoomsAboutThePointerAndTheCentreAndFits) {
  auto& map = opened();
  map.fitAll();
  const double fit = map.scale();
  const QPointF centre = map.centre();
  QTest::keyClick(map.spot(kNewLondon), Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(map.scale(), fit * 1.25);
  EXPECT_NEAR(map.centre().x(), centre.x(), 0.5);
  EXPECT_NEAR(map.centre().y(), centre.y(), 0.5);
  // The wheel about the pointer: the point under it stays.
  const QPointF pointer = map.spotBox(kLeeds).center();
  // One wheel notch (120) at Leeds's square: the scale grows and Leeds stays under the pointer
  // within half a pixel.
  QWheelEvent wheel(pointer, map.chart()->mapToGlobal(pointer), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(map.chart(), &wheel);
  EXPECT_GT(map.scale(), fit * 1.25);
  EXPECT_NEAR(map.spotBox(kLeeds).center().x(), pointer.x(), 0.5);
  EXPECT_NEAR(map.spotBox(kLeeds).center().y(), pointer.y(), 0.5);
  // Shift and an arrow pan; Ctrl+0 fits again.
  const QPointF before = map.spotBox(kLeeds).center();
  // Shift+Left moves Leeds to the right on screen; Ctrl+0 then returns to the exact fitted scale.
  QTest::keyClick(map.spot(kLeeds), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_GT(map.spotBox(kLeeds).center().x(), before.x());
  QTest::keyClick(map.spot(kLeeds), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(map.scale(), fit);
  // The arrows alone move to the nearest system that way: Leeds is above New London.
  map.spot(kNewLondon)->setFocus();
  QTest::keyClick(map.spot(kNewLondon), Qt::Key_Up);
  EXPECT_EQ(map.chosenSystem(), kLeeds);
}

// Return on New York opens its system map, with one spot per base in readSystemMap; Return on
// Manhattan opens the price pane, one row per commodity, beside the chart rather than over it;
// Backspace goes back to the universe with New York still chosen, and pressBack closes the window.
TEST_F(StarMapWindow, ShowsASystemsMapAndABasesPricesAndReturns) {
  auto& map = opened();
  QTest::keyClick(map.spot(kNewYork), Qt::Key_Return);
  EXPECT_EQ(map.systemShown(), kNewYork);
  EXPECT_TRUE(map.windowTitle().startsWith("New York System"));
  const maps::SystemMap drawn = maps::readSystemMap(kNewYork);
  const int manhattan = spotSaid(map, "Base, Planet Manhattan");
  ASSERT_GE(manhattan, 0);
  int bases = 0;
  for (int k = 0; k < map.spotCount(); ++k) bases += map.spot(k)->accessibleName().startsWith("Base, ");
  EXPECT_EQ(bases, static_cast<int>(drawn.bases.size()));
  QTest::keyClick(map.spot(manhattan), Qt::Key_Return);
  ASSERT_TRUE(map.pricePane()->isVisible());
  EXPECT_EQ(map.pricePane()->rowCount(), trade::kCommodityCount);
  EXPECT_EQ(map.pricePane()->item(0, 0)->text(), "alien artifacts");
  EXPECT_FALSE(map.pricePane()->geometry().intersects(map.chart()->geometry()));
  QTest::keyClick(map.spot(manhattan), Qt::Key_Backspace);
  EXPECT_EQ(map.systemShown(), -1);
  EXPECT_FALSE(map.pricePane()->isVisible());
  EXPECT_EQ(map.chosenSystem(), kNewYork) << "back on the system it left";
  EXPECT_TRUE(map.pressBack());
  EXPECT_FALSE(map.isVisible());
}

TEST_F(StarMapWindow, DrawsTheRunFromTradeRunsAndTheWayRoundAvoidedSystems) {
  auto& runs = form<TradeRuns>();
  // Planning finishes in the background, so the test waits up to 120 seconds for planning() to end
  // before reading the run.
  runs.openFrom(runs, 126, 18);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.planning(); }, 120000));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  EXPECT_TRUE(kit::runAction(runs, "Run on Map"));
  auto& map = form<StarMap>();
  EXPECT_TRUE(map.isVisible()) << "Ctrl+M puts the star map in front";
  // A run of n hops has n + 1 stops, the origin first.
  ASSERT_EQ(map.run().stops.size(), runs.run()->hops.size() + 1);
  // The third stop when there is one, else the second.
  const int second = map.run().stops[2 < map.run().stops.size() ? 2 : 1];
  EXPECT_TRUE(map.spot(second)->accessibleName().contains("stop ")) << map.spot(second)->accessibleName().toStdString();
  EXPECT_TRUE(map.spot(map.run().stops.front())->accessibleName().contains("origin of the run"));
  // Inside a stop's system the run's bases there are said (and ringed).
  QTest::keyClick(map.spot(map.run().stops[1]), Qt::Key_Return);
  int ringed = 0;
  for (int k = 0; k < map.spotCount(); ++k) ringed += map.spot(k)->accessibleName().contains("a stop of the run");
  EXPECT_GT(ringed, 0);
  map.showUniverse();

  // The way between two systems, round an avoided one, against the jump graph.
  kit::sharedPilot().modify([](pilot::Pilot& p) { p.avoidSystems = {"Leeds"}; });
  EXPECT_TRUE(map.spot(kLeeds)->accessibleName().endsWith("avoided"));
  map.chooseSystem(kNewLondon);
  map.chooseSystem(kManchester);
  EXPECT_TRUE(kit::runAction(map, "Way to here"));
  routes::Avoid avoid;
  avoid.systems = {kLeeds};
  const auto expected = routes::wayAvoiding(routes::JumpGraph::read(), avoid, kNewLondon, kManchester);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(map.way(), expected);
  EXPECT_TRUE(kit::runAction(map, "Way from here"));
  EXPECT_EQ(map.way().front(), kManchester);
  EXPECT_EQ(map.way().back(), kNewLondon);
  kit::sharedPilot().modify([](pilot::Pilot& p) { p.avoidSystems.clear(); });

  // Closing Trade Runs takes the run off.
  runs.close();
  EXPECT_TRUE(map.run().stops.empty());
}

// The PNG has the chart's size in device pixels, and the SVG keeps names as text; the clipboard is
// cleared first, so Copy must put a new image on it.
TEST_F(StarMapWindow, SavesThePictureAsPngOrSvgAndCopiesIt) {
  auto& map = opened();
  QTemporaryDir dir;
  ASSERT_TRUE(map.savePicture(dir.filePath("map.png")));
  ASSERT_TRUE(map.savePicture(dir.filePath("map.svg")));
  QImage png(dir.filePath("map.png"));
  EXPECT_EQ(png.size(), map.chart()->size() * map.devicePixelRatioF());
  QFile svg(dir.filePath("map.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray drawing = svg.readAll();
  EXPECT_TRUE(drawing.contains("<svg"));
  EXPECT_TRUE(drawing.contains("Omicron Theta")) << "names stay text in the drawing";
  QApplication::clipboard()->clear();
  EXPECT_TRUE(kit::runAction(map, "Copy"));
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

}  // namespace
