// The sell prices screen, the price table and the factions screen, driven as
// a player would on small fixtures.
#include <gtest/gtest.h>

#include <QComboBox>
#include "kit/controls/TextBox.h"
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/Alpha.h"
#include "kit/form/Windows.h"
#include "app/program.h"
#include "data/Colours.h"
#include "kit/reader/Accessible.h"
#include "tests/TestSupport.h"
#include "trade/Allprice.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "trade/SellPrice.h"

using namespace tarnwick;

namespace {

// Each test gets a fresh program folder, and TearDown closes every window and puts back a quit
// handler that does nothing, so no window or handler outlives the test that made it.
class TradeScreens : public ::testing::Test {
 protected:
  void TearDown() override {
    destroyWindows();
    // The quit test installs a handler that captures a local counter by reference; replacing it
    // here keeps a later quit from touching that counter after its test has ended.
    setQuitHandler([] {});
  }
  tarnwick::testing::ProgramFolder folder;
};

// Finds the push button by its object name on that window and clicks it as a player would; the
// checks that follow read the window right after.
void press(kit::Form& window, const char* name) { window.control<QPushButton>(name)->click(); }

// Joins every entry with '|' so a whole list is compared as one string: entries Base 1 and Base 2
// give "Base 1|Base 2", and an empty list gives "".
QString items(const QComboBox* combo) {
  QStringList all;
  for (int i = 0; i < combo->count(); ++i) all << combo->itemText(i);
  return all.join('|');
}

// Rows "Base r,p r," of comods2.dll for records 1..count.
std::vector<std::string> listingRows(int count) {
  std::vector<std::string> rows;
  // Record 3, for instance, becomes "Base 3,30,", so the prices of records 1..4 read 10|20|30|40.
  for (int r = 1; r <= count; ++r) rows.push_back("Base " + std::to_string(r) + "," + std::to_string(r) + "0,");
  return rows;
}

}  // namespace

// Each comods.dll row gives a commodity its price and its first and last listing record, e.g.
// "alien artifacts,270,1,4," lists records 1 to 4 of comods2.dll; the fourth row is empty and the
// sixth holds only a name.
TEST_F(TradeScreens, ShowListsOnlyTheChosenCommoditysRun) {
  folder.writeRows("comods.dll", 50,
                   {"alien artifacts,270,1,4,", "alien organisms,100,5,5,", "basic alloys,40,7,6,", "",
                    "boron,120,6,99999999,", "cardamine"});
  // Seven listing records are enough for the ranges 1..4 and 5..5, while boron's 6..99999999 runs
  // past the end.
  folder.writeRows("comods2.dll", 40, listingRows(7));
  auto& screen = form<SellPrice>();
  struct Case {
    const char* name;
    int commodity;
    QString price, bases, prices;
  };
  // In this order, on one window: each Show replaces what the one before listed.
  const Case cases[] = {
      {"nothing chosen reads nothing", -1, "", "", ""},
      {"many rows", 0, "270", "Base 1|Base 2|Base 3|Base 4", "10|20|30|40"},
      {"first = last gives one row", 1, "100", "Base 5", "50"},
      {"last below first gives none", 2, "40", "", ""},
      {"missing record", 3, "", "", ""},
      {"a range past the file is damaged: none", 4, "120", "", ""},
      {"a record without its fields", 5, "", "", ""},
  };
  // Index -1 chooses nothing; every case also checks that Show leaves neither list with a row
  // selected.
  for (const auto& c : cases) {
    screen.goods()->setCurrentIndex(c.commodity);
    press(screen, "Command3");
    EXPECT_EQ(kit::text(screen.control("Text1")), c.price) << c.name;
    EXPECT_EQ(items(screen.bases()), c.bases) << c.name;
    EXPECT_EQ(items(screen.prices()), c.prices) << c.name;
    EXPECT_EQ(screen.bases()->currentIndex(), -1) << c.name;
    EXPECT_EQ(screen.prices()->currentIndex(), -1) << c.name;
  }
}

// Command4 moves up and Command5 down from Combo1's row, and Combo2 is set to the same row, so a
// hand-made mismatch is brought back into step.
TEST_F(TradeScreens, UpAndDownMoveBothListsFromCombo1) {
  folder.writeRows("comods.dll", 50, {"x,270,1,9,"});
  folder.writeRows("comods2.dll", 40, listingRows(9));
  auto& screen = form<SellPrice>();
  press(screen, "Command5");  // lists still empty
  EXPECT_EQ(screen.bases()->currentIndex(), -1);

  screen.goods()->setCurrentIndex(0);
  press(screen, "Command3");
  struct Step {
    const char* name;
    int combo1, combo2;  // chosen by hand first; -2 leaves it
    const char* button;
    int expected;
  };
  // From nothing chosen, up stays at -1 and down takes row 0; with Combo1 on 3 and Combo2 on 7,
  // down gives 4 on both; with 6 and 1, up gives 5; on row 8, the last of nine, down stays at 8.
  const Step steps[] = {
      {"up with nothing chosen", -2, -2, "Command4", -1},
      {"down with nothing chosen takes the first row", -2, -2, "Command5", 0},
      {"up on the first row", -2, -2, "Command4", 0},
      {"down brings Combo2 back into step", 3, 7, "Command5", 4},
      {"up brings Combo2 back into step", 6, 1, "Command4", 5},
      {"down on the last row", 8, 8, "Command5", 8},
  };
  for (const auto& s : steps) {
    if (s.combo1 != -2) screen.bases()->setCurrentIndex(s.combo1);
    if (s.combo2 != -2) screen.prices()->setCurrentIndex(s.combo2);
    press(screen, s.button);
    EXPECT_EQ(screen.bases()->currentIndex(), s.expected) << s.name;
    EXPECT_EQ(screen.prices()->currentIndex(), s.expected) << s.name;
  }
  // Row 8 is record 9, whose price listingRows writes as "90".
  EXPECT_EQ(screen.prices()->currentText(), "90");
}

// Opens the sell prices screen from the menu, shows a commodity and selects a row, goes Back and
// returns, to check the sizes each window gets and that the screen comes back as it was left
// rather than refilled.
TEST_F(TradeScreens, SellPricesBackSetsItsOwnSizeAndKeepsTheList) {
  folder.writeRows("comods.dll", 50, {"x,270,1,2,"});
  folder.writeRows("comods2.dll", 40, listingRows(2));
  auto& menu = form<Alpha>();
  menu.show();
  press(menu, "Command3");  // Updates widens the menu
  press(menu, "Commodities");
  auto& screen = form<SellPrice>();
  EXPECT_TRUE(menu.isHidden());
  EXPECT_EQ(screen.outerWidth(), 5340 + 120);
  screen.goods()->setCurrentIndex(0);
  press(screen, "Command3");
  // Down selects row 0, the selection checked after returning.
  press(screen, "Command5");

  press(screen, "Command1");
  EXPECT_TRUE(screen.isHidden());
  EXPECT_FALSE(menu.isHidden());
  // Back gives the menu its own width again even though Updates widened it.
  EXPECT_EQ(menu.outerWidth(), 1830);
  EXPECT_EQ(screen.outerWidth(), 7305);
  EXPECT_EQ(screen.outerHeight(), 3600);

  // Opening it again keeps the height Back set, and the commodity, price, list and selection it
  // had.
  press(menu, "Commodities");
  EXPECT_FALSE(screen.isHidden());
  EXPECT_EQ(screen.outerHeight(), 3600);
  EXPECT_EQ(screen.goods()->currentText(), "alien artifacts");
  EXPECT_EQ(kit::text(screen.control("Text1")), "270");
  EXPECT_EQ(items(screen.bases()), "Base 1|Base 2");
  EXPECT_EQ(screen.bases()->currentIndex(), 0);
}

// Cells of the first three columns start at left 120 + 2640 per column and top 360 + 240 per row,
// so cell 119 sits at 5400, 9720; cells from 120 form a fourth column at left 8040 from top 120,
// so cell 160 also ends at 9720; each price stands 2040 right of its base name.
TEST_F(TradeScreens, PriceTableStandsInFourColumns) {
  auto& table = form<Allprice>();
  const struct {
    int k, left, top;
  } cells[] = {{0, 120, 360}, {39, 120, 9720}, {40, 2760, 360}, {119, 5400, 9720}, {120, 8040, 120}, {160, 8040, 9720}};
  for (const auto& c : cells) {
    EXPECT_EQ(kit::twips(table.baseName(c.k), "twipsLeft"), c.left) << c.k;
    EXPECT_EQ(kit::twips(table.baseName(c.k), "twipsTop"), c.top) << c.k;
    EXPECT_EQ(kit::twips(table.price(c.k), "twipsLeft"), c.left + 2040) << c.k;
    EXPECT_EQ(kit::twips(table.price(c.k), "twipsTop"), c.top) << c.k;
  }
  EXPECT_EQ(table.objectName(), "Allprice");
  // Indexed controls carry their index in brackets after the name.
  EXPECT_EQ(table.price(0)->objectName(), "Label4(0)");
  EXPECT_EQ(table.baseName(160)->objectName(), "Label3(160)");
}

// Fills all 161 cells, the title, the standard price and the colours, then presses Back: only the
// price texts may go, and the window must hide.
TEST_F(TradeScreens, PriceTableBackEmptiesEveryPriceAndKeepsTheRest) {
  auto& table = form<Allprice>();
  table.setWindowTitle("water Prices");
  kit::setText(table.standardPrice(), "30");
  for (int k = 0; k < 161; ++k) {
    kit::setText(table.baseName(k), QStringLiteral("Base %1").arg(k));
    kit::setText(table.price(k), QString::number(k + 1));
    kit::setBackColor(table.price(k), k % 2 ? data::kLightGreen : data::kWhite);
  }
  table.moveTo(0, 0);
  table.show();

  press(table, "Command1");
  EXPECT_TRUE(table.isHidden());
  QStringList prices;
  for (int k = 0; k < 161; ++k)
    if (!kit::text(table.price(k)).isEmpty()) prices << QString::number(k);
  EXPECT_EQ(prices.join(' '), "") << "prices left after Back";
  EXPECT_EQ(kit::text(table.baseName(0)), "Base 0");
  EXPECT_EQ(kit::text(table.baseName(160)), "Base 160");
  // Odd cells were coloured light green; the colour survives Back.
  EXPECT_EQ(kit::backColor(table.price(1)), data::kLightGreen);
  EXPECT_EQ(kit::text(table.standardPrice()), "30");
  EXPECT_EQ(table.windowTitle(), "water Prices");
}

// Walking the 44 groups in order, each must start just after the one before, hold at least one
// record and fit the screen's rows; ending with next at 162 means the last group ends at record
// 161.
TEST_F(TradeScreens, FactionRangesCoverTheFileWithoutGaps) {
  long long next = 1;
  for (int k = 0; k < 44; ++k) {
    const RecordRange range = factionRecords(k);
    EXPECT_EQ(range.first, next) << k;
    EXPECT_GE(range.last, range.first) << k;
    EXPECT_LE(range.last - range.first + 1, Factions2::kRows) << k;
    next = range.last + 1;
  }
  EXPECT_EQ(next, 162);
  // The screen's list holds the same 44 factions the walk covers.
  EXPECT_EQ(form<Factions2>().factions()->count(), 44);
}

// Writes "Base r,Sys r,Reg," for records 1..159 with one short record, then shows factions in turn
// on one screen, checking which rows are shown and the height set for each.
TEST_F(TradeScreens, FactionsShowTheChosenGroupInAWindowSizedToIt) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 161; ++r) rows.push_back("Base " + std::to_string(r) + ",Sys " + std::to_string(r) + ",Reg,");
  // Index 150 holds record 151, the single record the Universal case below shows.
  rows[150] = "Short Base";        // record 151 lacks its system and region
  rows.resize(159);                // records 160 and 161 are missing
  folder.writeRows("faction.dll", 60, rows);

  auto& menu = form<Alpha>();
  press(menu, "Factions");
  auto& screen = form<Factions2>();
  EXPECT_EQ(screen.outerHeight(), 870);
  // A shown row gives "base/system" and must have its region box shown alike; a hidden row must
  // hold no text.
  const auto shown = [&] {
    QStringList bases;
    for (int i = 0; i < Factions2::kRows; ++i) {
      const bool visible = !screen.cell(i, 0)->isHidden();
      EXPECT_EQ(!screen.cell(i, 2)->isHidden(), visible) << i;
      if (visible) bases << screen.cell(i, 0)->text() + "/" + screen.cell(i, 1)->text();
      else EXPECT_EQ(screen.cell(i, 0)->text(), "") << "hidden row " << i << " keeps text";
    }
    return bases.join(' ').toStdString();
  };
  struct Case {
    const char* faction;  // "" for nothing chosen
    std::string rows;
    int height;
  };
  // Heights follow 1935 + 360 × (last − first) + 240: one record gives 2175, R Police's records
  // 120..129 give 5415, Xenos's three give 2895, and Zoners's seven give 4335 though none is
  // shown; the final nothing-chosen case keeps that height, and Alliance after R Police proves its
  // ten rows were cleared.
  const Case cases[] = {
      {"", "", 870},
      {"Alliance", "Base 5/Sys 5", 2175},
      {"R Police",
       "Base 120/Sys 120 Base 121/Sys 121 Base 122/Sys 122 Base 123/Sys 123 Base 124/Sys 124 Base 125/Sys 125 "
       "Base 126/Sys 126 Base 127/Sys 127 Base 128/Sys 128 Base 129/Sys 129",
       5415},
      {"Alliance", "Base 5/Sys 5", 2175},
      {"Universal", "Short Base/", 2175},
      {"Xenos", "Base 152/Sys 152 Base 153/Sys 153 Base 154/Sys 154", 2895},
      {"Zoners", "", 4335},  // its group runs past the file's end: none of it
      {"", "", 4335},
  };
  for (const auto& c : cases) {
    // findText("") finds no entry, so the empty name selects index -1.
    screen.factions()->setCurrentIndex(screen.factions()->findText(c.faction));
    press(screen, "Command1");
    EXPECT_EQ(shown(), c.rows) << c.faction;
    EXPECT_EQ(screen.outerHeight(), c.height) << c.faction;
  }
  press(screen, "Back");
  EXPECT_TRUE(screen.isHidden());
  EXPECT_EQ(menu.outerWidth(), 1830);
  EXPECT_FALSE(menu.isHidden());
}

// Presses the Quit button of each trade screen with a counting handler, then closes windows to see
// which quit and which only hide.
TEST_F(TradeScreens, EveryQuitQuitsAndThePriceTableHidesOnClose) {
  int quits = 0;
  setQuitHandler([&] { ++quits; });
  press(form<SellPrice>(), "Command2");
  press(form<Factions2>(), "Quit");
  press(form<Allprice>(), "Command2");
  EXPECT_EQ(quits, 3);
  auto& table = form<Allprice>();
  table.show();
  // The price table is built to hide on close, so closing it calls no quit.
  table.close();
  EXPECT_TRUE(table.isHidden());
  form<SellPrice>().close();
  EXPECT_EQ(quits, 4) << "only the map's windows hide on close";
}

// On the built data set.
class TradeScreensDataSet : public TradeScreens {
 protected:
  // Writes the built data set into the folder before any window reads it.
  void SetUp() override { folder.writeDataSet(); }
};

// Three factions are checked for height, their last row shown and the next hidden; then every
// faction is checked for blank fields in its shown rows.
TEST_F(TradeScreensDataSet, EveryFactionFillsItsRowsAndHeight) {
  auto& screen = form<Factions2>();
  struct Case {
    const char* faction;
    int rows, height;
  };
  const Case cases[] = {{"Alliance", 1, 2175}, {"R Police", 10, 5415}, {"Zoners", 7, 4335}};
  for (const auto& c : cases) {
    screen.factions()->setCurrentIndex(screen.factions()->findText(c.faction));
    press(screen, "Command1");
    EXPECT_EQ(screen.outerHeight(), c.height) << c.faction;
    EXPECT_FALSE(screen.cell(c.rows - 1, 0)->isHidden()) << c.faction;
    // A group that fills every row has no row after it to check.
    if (c.rows < Factions2::kRows) { EXPECT_TRUE(screen.cell(c.rows, 0)->isHidden()) << c.faction; }
  }
  // Every shown row of every faction carries a base, a system and a region.
  for (int g = 0; g < 44; ++g) {
    screen.factions()->setCurrentIndex(g);
    press(screen, "Command1");
    for (int i = 0; i < Factions2::kRows; ++i)
      for (int c = 0; c < 3; ++c)
        if (!screen.cell(i, c)->isHidden()) { EXPECT_NE(screen.cell(i, c)->text(), "") << g << " row " << i; }
  }
}

// Each of the 38 commodities must show a price, at least one base, one price per base and no blank
// entry in either list.
TEST_F(TradeScreensDataSet, EveryCommodityListsBasesWithPrices) {
  auto& screen = form<SellPrice>();
  for (int k = 0; k < 38; ++k) {
    screen.goods()->setCurrentIndex(k);
    press(screen, "Command3");
    const QString name = screen.goods()->currentText();
    EXPECT_NE(kit::text(screen.control("Text1")), "") << name.toStdString();
    EXPECT_GT(screen.bases()->count(), 0) << name.toStdString();
    EXPECT_EQ(screen.prices()->count(), screen.bases()->count()) << name.toStdString();
    EXPECT_EQ(screen.bases()->findText(""), -1) << name.toStdString();
    EXPECT_EQ(screen.prices()->findText(""), -1) << name.toStdString();
  }
}

// Base prices: each box is heard with the base it was filled for, whatever
// the list shows since; the prices are one Tab stop the arrows move within.
TEST_F(TradeScreensDataSet, BasePricesAreHeardWithTheirBaseAndAreOneTabStop) {
  auto& coms = form<Coms>();
  coms.show();
  // The window must be active before focus moves and key clicks reach its boxes.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&coms));
  coms.baseList()->setCurrentIndex(coms.baseList()->findText("Planet New London"));
  coms.getInfo();
  const struct {
    int k;
    const char* name;
  } boxes[] = {{0, "alien artifacts price at Planet New London"}, {13, "food price at Planet New London"},
               {37, "water price at Planet New London"}};
  // The list moves to another base without Get Info; the boxes must still be named for New London.
  coms.baseList()->setCurrentIndex(coms.baseList()->findText("Planet New Tokyo"));
  for (const auto& b : boxes) EXPECT_EQ(kit::spokenName(coms.price(b.k)), b.name);
  EXPECT_EQ(kit::spokenName(coms.control("Text1")), "system of Planet New London");
  int stops = 0;
  // Counts the price boxes, named Text3(k), among the window's Tab stops.
  for (QWidget* stop : coms.tabStops()) stops += stop->objectName().startsWith("Text3(");
  EXPECT_EQ(stops, 1);
  // The stop is the box last reached.
  coms.price(13)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(coms.price(13), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), coms.price(14));
  const auto stopsNow = coms.tabStops();
  EXPECT_NE(std::find(stopsNow.begin(), stopsNow.end(), coms.price(14)), stopsNow.end());
  EXPECT_EQ(std::find(stopsNow.begin(), stopsNow.end(), coms.price(0)), stopsNow.end());
}
