// What a player meets in the first hour at our own windows: names on the
// universe map that do not collide, tables sized to what they show, one
// number style on screen and plain numbers in copies, type-ahead by words in
// the base lists, remembered inputs, Fit for me keeping to what can be
// bought, and windows that come to the front without hiding ours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <string_view>
#include <QToolTip>

#include "app/Alpha.h"
#include "app/Find.h"
#include "equipment/Compare.h"
#include "equipment/Outfitting.h"
#include "equipment/ShipsForTraders.h"
#include "find/Matching.h"
#include "catalog/Catalog.h"
#include "kit/actions/Actions.h"
#include "kit/form/Navigation.h"
#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"
#include "kit/tables/TableText.h"
#include "kit/tables/Tables.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "maps/StarMap.h"
#include "routes/RunWords.h"
#include "routes/TradeRuns.h"
#include "tests/TestSupport.h"
#include "trade/TradeRuns.h"
#include "universe/MapLabels.h"

using namespace tarnwick;
using catalog::Kind;

namespace {

constexpr int kPlanetNewLondon = 126;
constexpr int kHumpback = 18;

// Plans are worked out off the window's thread: wait for the one asked for.
bool planned(const TradeRuns& runs) { return QTest::qWaitFor([&] { return !runs.planning(); }, 120000); }

// ---- Names beside their squares -------------------------------------------

// Every character 6 units wide, "…" one more.
int width6(int, int characters, bool shortened) { return 6 * characters + (shortened ? 6 : 0); }

TEST(MapLabels, EachNameGoesWhereItCollidesLeastAndIsShortenedOnlyWhenNothingFits) {
  struct Case {
    const char* what;
    std::vector<maps::Box> squares;
    std::vector<int> lengths;
    maps::Box area;
    std::vector<maps::Segment> lines;
    std::vector<maps::Side> sides;  // expected, per name
    std::vector<int> kept;          // characters kept, per name
  };
  const Case cases[] = {
      {"alone: below", {{50, 50, 10, 10}}, {4}, {0, 0, 200, 200}, {}, {maps::Side::Below}, {4}},
      {"a square right below: above",
       {{50, 50, 10, 10}, {50, 62, 10, 10}},
       {4, 2},
       {0, 0, 200, 200},
       {},
       {maps::Side::Above, maps::Side::Below},
       {4, 2}},
      {"at the right edge: a long name goes left, inside the map",
       {{185, 50, 10, 10}}, {10}, {0, 0, 200, 200}, {}, {maps::Side::Left}, {10}},
      {"a line under the square: not across it",
       {{50, 50, 10, 10}}, {4}, {0, 0, 200, 200}, {{40, 66, 80, 66}}, {maps::Side::Above}, {4}},
      {"boxed in by the edges: shortened to what fits",
       {{20, 14, 10, 10}}, {12}, {0, 0, 50, 38}, {}, {maps::Side::Below}, {7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    maps::LabelRequest request;
    request.squares = c.squares;
    request.obstacles = c.squares;
    request.lengths = c.lengths;
    request.width = width6;
    request.height = 12;
    request.area = c.area;
    request.lines = c.lines;
    const auto labels = maps::placeLabels(request);
    ASSERT_EQ(labels.size(), c.squares.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].side, c.sides[i]) << i;
      EXPECT_EQ(labels[i].characters, c.kept[i]) << i;
      EXPECT_EQ(labels[i].shortened, c.kept[i] < c.lengths[i]) << i;
      EXPECT_EQ(labels[i].box.width, width6(0, labels[i].characters, labels[i].shortened));
      EXPECT_GE(labels[i].box.left, c.area.left);
      EXPECT_LE(labels[i].box.right(), c.area.right());
      EXPECT_GE(labels[i].box.top, c.area.top);
      EXPECT_LE(labels[i].box.bottom(), c.area.bottom());
      for (const auto& square : c.squares) EXPECT_EQ(maps::overlap(labels[i].box, square), 0) << i;
    }
  }
  EXPECT_TRUE(maps::crosses({0, 0, 10, 10}, {4, 4, 2, 2}));
  EXPECT_FALSE(maps::crosses({0, 0, 10, 0}, {4, 4, 2, 2}));
  EXPECT_FALSE(maps::crosses({0, 0, 3, 3}, {4, 4, 2, 2}));
}

class Readable : public tarnwick::testing::DataSetWindows {};

TEST_F(Readable, TheUniverseMapsNamesStayInsideAndClearOfEachOtherAndOfTheSquares) {
  form<Alpha>().show();
  form<Alpha>().control<QPushButton>("Map")->click();
  auto& map = form<Mapper>();
  ASSERT_TRUE(map.isVisible());
  const QRect inside = map.rect();
  const auto* systems = map.control<QComboBox>("Combo1");
  int shortened = 0;
  // A square with a neighbour close on all four sides has no room for a
  // name anywhere: only its name may lie over another square.
  const auto boxedIn = [&](int i) {
    const QRect square = map.system(i)->geometry();
    const int step = square.width() * 3 / 2;
    int neighbours = 0;
    for (const QPoint& at : {QPoint(step, 0), QPoint(-step, 0), QPoint(0, step), QPoint(0, -step)})
      for (int j = 0; j < maps::kSystemCount; ++j)
        if (map.system(j)->geometry().contains(square.center() + at)) ++neighbours;
    return neighbours == 4;
  };
  for (int i = 0; i < maps::kSystemCount; ++i) {
    const QRect box = map.nameBox(i);
    SCOPED_TRACE(systems->itemText(i).toStdString());
    EXPECT_TRUE(inside.contains(box)) << "inside the map";
    for (int j = 0; j < maps::kSystemCount; ++j) {
      if (!boxedIn(i)) EXPECT_FALSE(box.intersects(map.system(j)->geometry())) << "over the square of " << j;
      if (j != i) EXPECT_FALSE(box.intersects(map.nameBox(j))) << "over the name of " << systems->itemText(j).toStdString();
    }
    if (map.nameShown(i) != systems->itemText(i)) ++shortened;
  }
  EXPECT_LE(shortened, 3) << "shortened only where nothing fits";
  // The names that ran together or off the edge, whole and apart.
  for (const char* name : {"Manchester", "Magellan", "Omicron Theta", "Unknown2", "Sigma-17"})
    EXPECT_EQ(map.nameShown(systems->findText(name)), name);
}

// ---- Tables and numbers ----------------------------------------------------

TEST(Numbers, CopiesGiveNumbersASpreadsheetReads) {
  const std::pair<const char*, const char*> cases[] = {
      {"17,722", "17722"},       {"1,739.8", "1739.8"},   {"-1,000,000", "-1000000"}, {"999", "999"},
      {"12,34", "12,34"},        {"Planet New London, New London", "Planet New London, New London"},
      {"1,000 best", "1,000 best"}, {"", ""}};
  for (const auto& [shown, plain] : cases) EXPECT_EQ(kit::plainNumber(shown), plain) << shown;
  EXPECT_EQ(kit::tsv({"Cost"}, {{"12,345"}}), "Price\n12345\n");
}

TEST(ReadableTables, ColumnsFitTheirTextTheRestGoesToTextAndACutCellShowsItAll) {
  QStandardItemModel model(2, 3);
  model.setHorizontalHeaderLabels({"Name", "Way", "Profit"});
  const QString longWay = QStringLiteral("New London \u2192 Manchester by gate \u2192 Leeds by hole \u2192 Dublin by gate");
  model.setItem(0, 0, new QStandardItem("Planet New London"));
  model.setItem(0, 1, new QStandardItem(longWay));
  auto* number = new QStandardItem("17,722");
  number->setTextAlignment(Qt::AlignRight);
  model.setItem(0, 2, number);
  QTableView view;
  view.setModel(&model);
  view.resize(1200, 200);
  view.show();
  kit::makeReadable(&view);
  QApplication::processEvents();
  // Wide: nothing cut; the room left over goes to the two text columns, none to the number.
  const int room = view.viewport()->width();
  EXPECT_EQ(view.columnWidth(0) + view.columnWidth(1) + view.columnWidth(2), room);
  EXPECT_EQ(view.columnWidth(2), std::max(static_cast<QAbstractItemView&>(view).sizeHintForColumn(2), view.horizontalHeader()->sectionSizeHint(2)));
  EXPECT_GE(view.columnWidth(1), static_cast<QAbstractItemView&>(view).sizeHintForColumn(1));
  EXPECT_FALSE(view.horizontalHeader()->stretchLastSection());
  // Narrow: the long way gives way so that every column stays in sight, the
  // number whole, and the cut cell's tool tip is the whole of it.
  view.resize(300, 200);
  QApplication::processEvents();
  EXPECT_LT(view.columnWidth(1), static_cast<QAbstractItemView&>(view).sizeHintForColumn(1));
  EXPECT_LE(view.columnWidth(0) + view.columnWidth(1) + view.columnWidth(2), view.viewport()->width());
  EXPECT_EQ(view.columnWidth(2), std::max(static_cast<QAbstractItemView&>(view).sizeHintForColumn(2),
                                          view.horizontalHeader()->sectionSizeHint(2)));
  const QRect cell = view.visualRect(model.index(0, 1));
  QHelpEvent help(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
  QApplication::sendEvent(view.viewport(), &help);
  EXPECT_EQ(QToolTip::text(), longWay);
  QToolTip::hideText();
}

TEST_F(Readable, TradeRunsShowsWholeColumnsGroupedNumbersAndPricesPerUnit) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  runs.control<QLineEdit>("credits")->setText("1,000,000");
  ASSERT_TRUE(planned(runs));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  QApplication::processEvents();
  const QTableView* plan = runs.plan();
  const auto* model = plan->model();
  // At the default size every column is in sight, and every number whole.
  int across = 0;
  for (int c = 0; c < model->columnCount(); ++c) {
    across += plan->columnWidth(c);
    const int wanted = std::max(static_cast<const QAbstractItemView*>(plan)->sizeHintForColumn(c),
                                plan->horizontalHeader()->sectionSizeHint(c));
    if (kit::isNumberColumn(plan, c))
      EXPECT_GE(plan->columnWidth(c), wanted) << model->headerData(c, Qt::Horizontal).toString().toStdString();
  }
  EXPECT_LE(across, plan->viewport()->width());
  const auto& hop = runs.run()->hops.front();
  EXPECT_EQ(model->index(0, 3).data().toString(),
            QString::fromStdString(routes::unitPrices(routes::readUniverse().market, hop)));
  EXPECT_TRUE(model->index(0, 3).data().toString().contains(QStringLiteral(" \u2192 ")));
  EXPECT_EQ(model->index(0, 8).data().toString(), QLocale(QLocale::English).toString(qlonglong(hop.creditsAfter)));
  // The totals say the jumps in plain words, and the tool tip what a hop within a system counts.
  const QString totals = kit::text(runs.control("totals"));
  EXPECT_FALSE(totals.contains("counted")) << totals.toStdString();
  EXPECT_NE(totals.indexOf(QRegularExpression("profit [0-9,]+ in \\d+ jumps?")), -1) << totals.toStdString();
  EXPECT_TRUE(runs.control("totals")->toolTip().contains("counts as one"));
  // A long message wraps within the room made for it.
  runs.control<QLineEdit>("credits")->setText("lots");
  auto* error = runs.control<QLabel>("creditsError");
  EXPECT_TRUE(error->wordWrap());
  EXPECT_GE(error->height(), error->heightForWidth(error->width()));
}

// ---- Base lists -------------------------------------------------------------

TEST(TypeAhead, EveryTypedWordBeginsAWordOfTheNameOrItsSystem) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"new london", "Planet New London, New London", 1},
      {"new london", "Battleship Suffolk, New London", 2},  // after the planet
      {"new london", "Newark Station, New York", -1},
      {"lon pla", "Planet New London, New London", 2},
      {"lubeck", "L\u00fcbeck Border Station, Hamburg", 0},
      {"kyu", "Planet Kyushu, Kyushu", 1},
      {"ondon", "Planet New London, New London", -1},
      {"   ", "Planet New London, New London", -1},
  };
  for (const auto& [typed, name, place] : cases) EXPECT_EQ(find::wordsBegun(typed, name), place) << typed << " / " << name;
}

TEST_F(Readable, BaseListsShowTheSystemAndFindAnyWordTyped) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 0);
  auto* origin = runs.control<QComboBox>("origin");
  EXPECT_EQ(origin->itemText(kPlanetNewLondon), "Planet New London, New London");
  origin->setFocus();
  QTest::keyClicks(origin, "new london");
  EXPECT_EQ(origin->currentIndex(), kPlanetNewLondon);
  EXPECT_EQ(kit::copyText(runs).section('\n', 0, 0), "Trade run from Planet New London");
  // The same in Ships for Traders, whose new column says where each ship is sold.
  auto& traders = form<ShipsForTraders>();
  traders.openFrom(traders, -1);
  auto* base = traders.control<QComboBox>("base");
  QTest::keyClicks(base, "new london");
  EXPECT_EQ(base->currentIndex(), kPlanetNewLondon);
  traders.control<QLineEdit>("level")->setText("0");
  traders.control<QLineEdit>("credits")->setText("10000");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !traders.planning(); }, 120000));
  const auto& model = traders.model();
  ASSERT_GT(model.rowCount(), 0);
  const auto catalog = catalog::readCatalog();
  for (int r = 0; r < model.rowCount(); ++r) {
    const auto& ship = catalog.ships[static_cast<std::size_t>(model.rows()[r].ship)];
    const QString sold = model.index(r, 6).data().toString();
    for (const auto& b : ship.bases) EXPECT_TRUE(sold.contains(QString::fromStdString(b))) << ship.name;
  }
  EXPECT_EQ(model.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), "Sold at");
  EXPECT_TRUE(traders.table()->isColumnHidden(7)) << "no empty Note column";
}

// ---- Fit for me and remembered inputs --------------------------------------

TEST_F(Readable, FitForMeBuysOnlyWhatIsSoldUnlessFoundWeaponsAreTakenIn) {
  auto& window = form<Outfitting>();
  window.show();
  window.ship()->setCurrentIndex(window.ship()->findText("Defender"));
  QTest::keyClicks(window.control<QLineEdit>("level"), "12");
  QTest::keyClicks(window.control<QLineEdit>("budget"), "20,000");
  const auto foundOnMounts = [&] {
    int found = 0;
    const auto l = window.loadout();
    for (Kind kind : {Kind::Gun, Kind::Turret})
      for (int index : l.mounts(kind))
        if (index >= 0 && window.catalogShown().weapons(kind)[static_cast<std::size_t>(index)].price.found) ++found;
    return found;
  };
  const auto fit = [&] {
    window.control<QPushButton>("fit")->click();
    return QTest::qWaitFor([&] { return !window.fitting(); }, 120000);
  };
  auto* found = window.control<QCheckBox>("found");
  EXPECT_FALSE(found->isChecked());
  ASSERT_TRUE(fit());
  EXPECT_EQ(foundOnMounts(), 0);
  found->setChecked(true);
  ASSERT_TRUE(fit());
  ASSERT_GT(foundOnMounts(), 0) << "the found weapons, free, win once taken in";
  // A found weapon says so in its row, with its maker.
  for (int m = 0; m < window.ship()->count(); ++m) {
    QComboBox* mount = window.mount(Kind::Gun, m);
    if (!mount || !mount->isVisibleTo(&window)) continue;
    const int index = mount->currentData().toInt();
    if (index < 0 || !window.catalogShown().guns[static_cast<std::size_t>(index)].price.found) continue;
    const auto& gun = window.catalogShown().guns[static_cast<std::size_t>(index)];
    EXPECT_TRUE(mount->currentText().endsWith(", found, not sold")) << mount->currentText().toStdString();
    EXPECT_TRUE(mount->toolTip().contains("Found, not sold"));
    EXPECT_TRUE(mount->toolTip().contains("Made by " + QString::fromStdString(gun.maker)));
    const auto& rows = window.figures().rows();
    const auto totals = std::find_if(rows.begin(), rows.end(), [](const auto& f) { return f.name == "Weapons found, not bought"; });
    ASSERT_NE(totals, rows.end());
    EXPECT_TRUE(totals->value.contains(QString::fromStdString(gun.name) + ", made by " + QString::fromStdString(gun.maker)))
        << totals->value.toStdString();
  }
  // The ship's weapon levels beside the mounts; "above optimum" explained.
  const auto& defender = window.catalogShown().ships[static_cast<std::size_t>(window.ship()->currentIndex())];
  EXPECT_EQ(kit::text(window.control("WeaponLevels")),
            QStringLiteral("Weapon levels: optimum %1, maximum %2").arg(defender.optimum).arg(defender.maximum));
  QComboBox* gun0 = window.mount(Kind::Gun, 0);
  const int above = gun0->findText("above optimum", Qt::MatchContains);
  ASSERT_GT(above, 0);
  gun0->setCurrentIndex(above);
  EXPECT_TRUE(gun0->toolTip().startsWith("Above optimum: ")) << gun0->toolTip().toStdString();
  EXPECT_TRUE(gun0->toolTip().contains(QStringLiteral("optimum weapon level of %1").arg(defender.optimum)));
  EXPECT_EQ(gun0->accessibleDescription(), gun0->toolTip());

  // The inputs are remembered for the next start of the program.
  destroyWindows();
  kit::sharedPilot().reload();
  auto& again = form<Outfitting>();
  EXPECT_EQ(again.control<QLineEdit>("level")->text(), "12");
  EXPECT_EQ(again.control<QLineEdit>("budget")->text(), "20,000");
  EXPECT_TRUE(again.control<QCheckBox>("found")->isChecked());
  EXPECT_TRUE(kit::settingsPath().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
}

TEST_F(Readable, ADamagedSettingsFileCostsTheDefaultsAndAWordButNeverTheFile) {
  const std::tuple<const char*, QByteArray, const char*, const char*> damages[] = {
      {"garbage", QByteArray::fromRawData("\x00\xff[[[=\n\x01pilot1/level\x00=\xfe", 23),
       "Your settings file could not be read in full (lines 1, 2): those lines are left out, the rest kept; the old "
       "file is kept as tarnwick.ini.bad.",
       ".bad"},
      {"not ini", "[pilot1\nlevel=12\nincludeFound=true\n",
       "Your settings file could not be read in full (line 1): those lines are left out, the rest kept; the old file "
       "is kept as tarnwick.ini.bad.",
       ".bad"},
      // An older version's pilot, moved into the book.
      {"wrong kinds", "[pilot1]\nlevel=@Variant(\\0\\0\\0\\x7f)\nincludeFound=maybe\noutfitting\\objective=7\n"
                      "outfitting\\budget=" + QByteArray(500, '9') + "\n",
       "; the old settings file is kept as tarnwick.ini.imported. What could not be read took its default (lines 2, "
       "3, 4, 5).",
       ".imported"},
  };
  for (const auto& [what, bytes, word, kept] : damages) {
    SCOPED_TRACE(what);
    QDir().mkpath(QFileInfo(kit::settingsPath()).absolutePath());
    QFile file(kit::settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    for (const char* extra : {"", "-wal", "-shm"}) QFile::remove(kit::bookPath() + extra);
    // As the program starts with that file.
    kit::resetSettingsWord();
    kit::sharedPilot().reload();
    auto& window = form<Outfitting>();
    // The player is told, and the file is kept as it was.
    EXPECT_TRUE(kit::text(window.control("Message")).endsWith(word)) << kit::text(window.control("Message")).toStdString();
    QFile keptFile(kit::settingsPath() + kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), bytes);
    EXPECT_EQ(window.control<QComboBox>("objective")->currentIndex(), 2);
    EXPECT_FALSE(window.control<QCheckBox>("found")->isChecked());
    EXPECT_EQ(window.control<QLineEdit>("budget")->text(), "");
    EXPECT_EQ(window.control<QLineEdit>("level")->text(), "");
    // And it can be remembered again.
    window.control<QCheckBox>("found")->setChecked(true);
    kit::sharedPilot().reload();
    EXPECT_TRUE(kit::sharedPilot().pilot().includeFound);
    destroyWindows();
    QFile::remove(kit::settingsPath());
    QFile::remove(kit::settingsPath() + kept);
  }
}

// ---- Windows that come to the front without hiding ours --------------------

TEST_F(Readable, TheMapComesToTheFrontAndOurWindowsStay) {
  form<Alpha>().show();
  auto& outfitting = form<Outfitting>();
  outfitting.openFrom(outfitting, {});
  auto& compare = form<Compare>();
  compare.openFrom(compare);
  auto& traders = form<ShipsForTraders>();
  traders.openFrom(traders, kPlanetNewLondon);
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon, kHumpback);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&runs));
  ASSERT_TRUE(planned(runs));
  ASSERT_TRUE(runs.run() && !runs.run()->hops.empty());
  runs.plan()->setFocus();
  runs.plan()->setCurrentIndex(runs.plan()->model()->index(0, 0));
  QTest::keyClick(runs.plan(), Qt::Key_Return);
  // The run comes up on the star map, in front; ours stay.
  auto& map = form<StarMap>();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&map)) << "the star map has the focus";
  for (kit::Form* ours : std::initializer_list<kit::Form*>{&runs, &outfitting, &compare, &traders})
    EXPECT_TRUE(ours->isVisible()) << ours->objectName().toStdString();
  // Closing it: Trade Runs at the front again.
  map.close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&runs)) << "back at the window the map was opened beside";

  // Opening a Find result: ours stay too.
  auto& find = form<Find>();
  find.open("Planet Kyushu");
  ASSERT_GT(find.matches()->count(), 0);
  find.openMatch(0);
  for (kit::Form* ours : std::initializer_list<kit::Form*>{&runs, &outfitting, &compare, &traders})
    EXPECT_TRUE(ours->isVisible()) << ours->objectName().toStdString();
}

TEST_F(Readable, TheTradeRunsOriginFollowsOnlyABaseOfTheSystemMapShown) {
  // A base clicked on a system map, then another system shown: Ctrl+R there
  // leaves the origin as it was.
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, 0);
  auto* map = kit::showSystemMap(runs, routes::readUniverse().market.system[kPlanetNewLondon], kPlanetNewLondon);
  ASSERT_NE(map, nullptr);
  auto& details = static_cast<Details&>(*map);
  ASSERT_EQ(details.lastBase(), kPlanetNewLondon);
  ASSERT_TRUE(kit::runAction(details, "Trade Runs"));
  EXPECT_EQ(runs.control<QComboBox>("origin")->currentIndex(), kPlanetNewLondon) << "the prices shown: followed";
  runs.control<QComboBox>("origin")->setCurrentIndex(0);
  const int other = (details.systemShown() + 1) % maps::kSystemCount;
  details.LoadSystemMap(other, form<Mapper>().system(other)->toolTip());
  ASSERT_TRUE(kit::runAction(details, "Trade Runs"));
  EXPECT_EQ(runs.control<QComboBox>("origin")->currentIndex(), 0) << "another system shown: the origin stays";
}

}  // namespace

namespace {

// A hidden window keeps a one-pixel picture of itself: an empty size would
// reach an X server as 65535 by 65535 pixels, a 16 GiB buffer asked for each
// time the splash gives way to the main menu.
TEST_F(Readable, AHiddenWindowKeepsAOnePixelPictureNeverAnEmptySize) {
  auto& menu = form<Alpha>();
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  ASSERT_NE(menu.backingStore(), nullptr);
  menu.hide();
  EXPECT_EQ(menu.backingStore()->size(), QSize(1, 1));
}

}  // namespace
