// The universe map and the system map driven as a player would: squares,
// the loader's drawing, the clicks, Jump To and the base prices.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "app/Alpha.h"
#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "app/program.h"
#include "data/Colours.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "tests/MapFixture.h"
#include "trade/Allprice.h"
#include "market/TradeLists.h"

using namespace tarnwick;

namespace {

// Each test starts from the small fixture universe. TearDown destroys the windows and sets a quit
// handler that does nothing, so a quit requested during a test runs no action.
class MapScreens : public ::testing::Test {
 protected:
  void SetUp() override { tarnwick::testing::writeMaps(folder, tarnwick::testing::smallUniverse()); }
  void TearDown() override {
    destroyWindows();
    setQuitHandler([] {});
  }

  // Opens system i from the universe map, as a click on its square does.
  Details& open(int i) {
    form<Mapper>().system(i)->click();
    return form<Details>();
  }
  // The base prices file with one record written for the named base.
  void writeBase(const std::string& name, const std::string& record) {
    // Writes one row per entry of trade::kBaseList, and every row but the named base's stays
    // empty. A name missing from the list writes a file of empty rows.
    std::vector<std::string> rows(161);
    for (int i = 0; i < 161; ++i)
      if (trade::kBaseList[i] == name) rows[i] = record;
    folder.writeRows("alpha.dll", 360, rows);
  }

  tarnwick::testing::ProgramFolder folder;
};

// Clicks the control's centre, so the press lands inside it whatever its size.
void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

QString caption(const kit::Form& window, const char* name, int index = -1) {
  return kit::text(window.control(name, index));
}

// Visibility is taken relative to the window, so a control counts as shown even before the window
// is.
bool shown(const kit::Form& window, const char* name, int index = -1) {
  return window.control(name, index)->isVisibleTo(const_cast<kit::Form*>(&window));
}

int shownCount(const kit::Form& window, const char* name, int count) {
  int n = 0;
  for (int k = 0; k < count; ++k) n += shown(window, name, k) ? 1 : 0;
  return n;
}

// A base record: faction, 38 prices (oxygen given), and "Yes" for water only.
std::string baseRecord(const std::string& name, const std::string& oxygen) {
  // Oxygen sits at price index 25 and water at flag index 37; the price tests read these as
  // Label23 25 and Label3 37.
  std::string row = name + ",Armed Forces,New London,Bretonia,";
  for (int k = 0; k < 38; ++k) row += (k == 25 ? oxygen : "100") + std::string(",");
  for (int k = 0; k < 38; ++k) row += (k == 37 ? "Yes" : "No") + std::string(",");
  return row;
}

}  // namespace

// The menu's Map button opens the universe map. A system opened from it replaces the map until
// Back brings it back. Command1 then hides the universe map and leaves the menu 1830 wide.
TEST_F(MapScreens, UniverseMapOpensSystemsAndReturns) {
  auto& menu = form<Alpha>();
  menu.control<QPushButton>("Map")->click();
  auto& mapper = form<Mapper>();
  EXPECT_TRUE(mapper.isVisible());
  EXPECT_EQ(mapper.system(0)->toolTip(), "New London");
  EXPECT_EQ(mapper.system(46)->toolTip(), "Unknown2");
  EXPECT_EQ(kit::twips(mapper.system(0), "twipsLeft"), 1800);
  EXPECT_EQ(kit::backColor(mapper.system(33)), 0xFF80FF);
  EXPECT_EQ(mapper.control("Label17")->toolTip(), "") << "a storyline square";
  // Line78 starts where Line77 ends, so the two drawn segments join.
  EXPECT_EQ(mapper.control("Line78")->property("twipsX1"), mapper.control("Line77")->property("twipsX2"));
  EXPECT_NE(mapper.control("Line83"), nullptr);

  auto& details = open(46);
  EXPECT_EQ(details.windowTitle(), "Unknown2 System");
  EXPECT_TRUE(mapper.isHidden());
  details.control<QPushButton>("Back")->click();
  EXPECT_TRUE(details.isHidden());
  EXPECT_TRUE(mapper.isVisible());
  mapper.control<QPushButton>("Command1")->click();
  EXPECT_TRUE(mapper.isHidden());
  EXPECT_EQ(menu.outerWidth(), 1830);
}

TEST_F(MapScreens, LoaderDrawsNewLondon) {
  auto& map = open(0);
  EXPECT_EQ(map.windowTitle(), "New London System");
  QWidget* suffolk = map.control("Picture1", 0);
  EXPECT_EQ(kit::twips(suffolk, "twipsLeft"), 3229);
  EXPECT_EQ(kit::twips(suffolk, "twipsTop"), 6030);
  EXPECT_EQ(kit::pictureName(suffolk), "ship");
  EXPECT_EQ(suffolk->toolTip(), "Battleship Suffolk");
  EXPECT_EQ(suffolk->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(caption(map, "Label17", 0), "Battleship Suffolk");
  EXPECT_EQ(kit::foreColor(map.control("Label17", 0)), 25000);
  EXPECT_EQ(kit::foreColor(map.control("Label17", 1)), 27500);
  EXPECT_EQ(kit::twips(map.control("Picture5", 0), "twipsLeft"), 4260);
  EXPECT_EQ(kit::pictureName(map.control("Picture6", 0)), "d");
  EXPECT_EQ(kit::pictureName(map.control("Picture3", 0)), "hol");
  EXPECT_TRUE(shown(map, "Line19", 0));
  EXPECT_EQ(caption(map, "Label19"), "Bases");
  EXPECT_EQ(caption(map, "Label20"), "Secrets");
  EXPECT_EQ(caption(map, "Label21", 0), "Vanguard");
  // All three Label18 lines are empty for New London, which has lanes, holes and gates. Unknown2
  // shows the 'No Lanes' and 'No Gates' texts in the same lines when a kind is missing.
  for (int n = 0; n < 3; ++n) EXPECT_EQ(caption(map, "Label18", n), "") << n;
}

// Each case gives a system, a box array, its capacity and how many boxes the system shows. Full
// arrays are shown at capacity, system 1 shows 7 of its 18 base boxes, and system 46 shows none.
TEST_F(MapScreens, FullAndEmptyKinds) {
  struct Case {
    int system;
    const char* array;
    int size;
    int shown;
  } const cases[] = {
      {12, "Picture1", 18, 18}, {36, "Line19", 10, 10}, {36, "Picture4", 5, 5}, {22, "Picture2", 17, 17},
      {11, "Picture5", 3, 3},   {21, "Picture6", 5, 5},  {1, "Picture1", 18, 7},  {46, "Picture1", 18, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(shownCount(open(c.system), c.array, c.size), c.shown) << c.system << " " << c.array;

  auto& map = open(22);
  EXPECT_EQ(caption(map, "Label21", 16), "Vengeance");
  open(1);
  EXPECT_EQ(caption(map, "Label17", 4), "Sheffield Station");
  EXPECT_EQ(caption(map, "Label17", 5), "") << "a nameless miner leaves a gap";
  EXPECT_EQ(kit::pictureName(map.control("Picture1", 6)), "ast");
  EXPECT_EQ(caption(map, "Label20"), "No Secrets");
  EXPECT_EQ(caption(map, "Label21", 0), "") << "nothing left of Omicron Gamma's secrets";
}

// After passing through system 12 (18 bases), and on one road through system 1 (7), every base box
// of Unknown2 must be hidden and empty. Each must also be parked in a row at left 6240 + 120·k and
// top 8520, so box 0 sits at 6240 and box 17 at 8280.
TEST_F(MapScreens, NothingStaysFromTheSystemBefore) {
  // Straight from a full system, and by way of one that places fewer boxes,
  // so that boxes of two systems before must stay parked too.
  for (const std::vector<int>& road : {std::vector<int>{12, 46}, std::vector<int>{12, 1, 46}}) {
    // Each road starts from new windows, so the first road leaves nothing behind for the second.
    destroyWindows();
    for (int system : road) open(system);
    auto& map = form<Details>();
    EXPECT_EQ(shownCount(map, "Picture1", 18), 0) << road.size();
    for (int k = 0; k < 18; ++k) {
      EXPECT_EQ(caption(map, "Label17", k), "") << k;
      EXPECT_EQ(kit::twips(map.control("Picture1", k), "twipsLeft"), 6240 + 120 * k) << k;
      EXPECT_EQ(kit::twips(map.control("Picture1", k), "twipsTop"), 8520) << k;
      EXPECT_EQ(map.control("Picture1", k)->toolTip(), "") << k;
      EXPECT_EQ(kit::pictureName(map.control("Picture1", k)), "") << k;
    }
  }
  auto& map = form<Details>();
  EXPECT_EQ(caption(map, "Label19"), "No bases");
  EXPECT_EQ(caption(map, "Label18", 0), "No Lanes");
  EXPECT_EQ(caption(map, "Label18", 1), "") << "Unknown2 has its hole";
  EXPECT_EQ(caption(map, "Label18", 2), "No Gates");
  // Exactly one of the six hole boxes is shown, for Unknown2's single hole.
  EXPECT_EQ(shownCount(map, "Picture3", 6), 1);
  EXPECT_EQ(kit::pictureName(map.control("Picture5", 0)), "sunr");
}

// Clicking a hole or gate box fills the info line, and gotoo is offered only when the destination
// resolves. Pressing gotoo retitles the same window to the arrival system, hides gotoo again and
// keeps the info line shown.
TEST_F(MapScreens, JumpToThroughHolesAndGates) {
  struct Case {
    int from;
    const char* box;
    const char* kind;
    const char* name;
    const char* arrival;  // "" when Jump To is not offered
  } const cases[] = {
      {0, "Picture3", "Jump Hole:", "Cambridge Jump Hole", "Cambridge System"},
      {0, "Picture4", "Jump Gate:", "New London -> Manchester", "Manchester System"},
      {21, "Picture3", "Jump Hole:", "Unknown Jump Hole", "Unknown2 System"},
      {22, "Picture3", "Jump Hole:", "Unknown Jump Hole", "Unknown1 System"},
      {29, "Picture4", "Jump Gate:", "New Tokyo-Honshu", "Honshu System"},
      {2, "Picture3", "Jump Hole:", "Atlantis Jump Hole", ""},
      {0, "Picture5", "Sun:", "Medium White", ""},
      {0, "Picture6", "Planet:", "Planet New London", ""},
  };
  for (const auto& c : cases) {
    auto& map = open(c.from);
    click(map.control(c.box, 0));
    EXPECT_EQ(caption(map, "Label26"), c.kind) << c.name;
    EXPECT_EQ(caption(map, "Label27"), c.name);
    EXPECT_EQ(shown(map, "gotoo"), *c.arrival != '\0') << c.name;
    if (!*c.arrival) continue;
    map.control<QPushButton>("gotoo")->click();
    EXPECT_EQ(map.windowTitle(), c.arrival);
    EXPECT_FALSE(shown(map, "gotoo")) << c.name;
    EXPECT_EQ(caption(map, "Label27"), c.name) << "the information line stays";
    EXPECT_TRUE(shown(map, "Label27")) << c.name;
  }
  // A hole click offers Jump To, and the following click on a sun must withdraw it.
  auto& map = open(0);
  click(map.control("Picture3", 0));
  click(map.control("Picture5", 0));
  EXPECT_FALSE(shown(map, "gotoo")) << "any other click takes Jump To away";
}

// Command1 shows the legend as Label1 texts and leg pictures, with Command2 shown in its place,
// and a jump hides it again. Then a base panel opened and left with Back must not carry into the
// next system: kResetWidth, no legend, info line, price labels or highlight.
TEST_F(MapScreens, LegendAndBackLeaveTheMapPlain) {
  auto& map = open(0);
  map.control<QPushButton>("Command1")->click();
  EXPECT_TRUE(shown(map, "Label1", 8));
  EXPECT_TRUE(shown(map, "leg", 7));
  EXPECT_EQ(kit::pictureName(map.control("leg", 5)), "hol");
  EXPECT_TRUE(shown(map, "Command2"));
  click(map.control("Picture3", 0));
  map.control<QPushButton>("gotoo")->click();
  EXPECT_FALSE(shown(map, "Label1", 0)) << "the jump hides the legend";
  EXPECT_TRUE(shown(map, "Command1"));
  EXPECT_FALSE(shown(map, "Command2"));

  writeBase("Battleship Suffolk", baseRecord("Battleship Suffolk", "10"));
  open(0);
  map.control<QPushButton>("Command1")->click();
  click(map.control("Label17", 0));
  ASSERT_EQ(map.outerWidth(), Details::kPanelWidth);
  map.control<QPushButton>("Back")->click();
  open(1);
  EXPECT_EQ(map.outerWidth(), Details::kResetWidth);
  EXPECT_FALSE(shown(map, "Label1", 0));
  EXPECT_FALSE(shown(map, "Label26"));
  EXPECT_FALSE(shown(map, "Label3", 0));
  EXPECT_EQ(kit::backColor(map.control("Label17", 0)), 0);
}

// The same map stays open while the base file is rewritten before each click, so each click reads
// the prices again. Oxygen at 10, 12 and 8 gives 65535, 65280 and 255.
TEST_F(MapScreens, BaseShowsItsColouredPrices) {
  struct Case {
    const char* oxygen;
    int colour;
  } const cases[] = {{"10", 65535}, {"12", 65280}, {"8", 255}};
  auto& map = open(0);
  for (const auto& c : cases) {
    writeBase("Battleship Suffolk", baseRecord("Battleship Suffolk", c.oxygen));
    click(map.control("Picture1", 0));
    EXPECT_EQ(kit::text(map.control("Label23", 25)), c.oxygen);
    EXPECT_EQ(kit::foreColor(map.control("Label23", 25)), c.colour) << c.oxygen;
  }
  EXPECT_EQ(caption(map, "Label26"), "Base:");
  EXPECT_EQ(caption(map, "Label27"), "Battleship Suffolk");
  EXPECT_EQ(caption(map, "Label30"), "Armed Forces");
  EXPECT_TRUE(shown(map, "Label29"));
  EXPECT_TRUE(shown(map, "Label28"));
  EXPECT_EQ(map.outerWidth(), 13755);
  EXPECT_EQ(kit::backColor(map.control("Label17", 0)), 100);
  // Water, the record's only Yes, gets the sold colour 65280 and a bold price. Index 36, unsold,
  // keeps 12632256 and a plain price.
  EXPECT_EQ(kit::foreColor(map.control("Label3", 37)), 65280) << "water is sold";
  EXPECT_TRUE(map.control("Label23", 37)->font().bold());
  EXPECT_FALSE(map.control("Label23", 36)->font().bold());
  EXPECT_EQ(kit::foreColor(map.control("Label3", 36)), 12632256);
  EXPECT_TRUE(shown(map, "Label24", 5));
  EXPECT_EQ(caption(map, "Label3", 15), "H-fuel");
  EXPECT_EQ(caption(map, "Label3", 21), "MOX fuel");
  EXPECT_EQ(caption(map, "Label3", 37), "water");

  click(map.control("Label17", 1));  // a base without a price record in the file
  EXPECT_EQ(kit::backColor(map.control("Label17", 0)), 0);
  EXPECT_FALSE(map.control("Label23", 37)->font().bold()) << "nothing of the earlier base stays";
  EXPECT_EQ(kit::foreColor(map.control("Label3", 37)), 12632256);
}

// Bases without a price record still show their kind and name. Only Planet Baden Baden, which
// matches the hyphenated record written, opens the price panel at 13755; the others stay at 11025.
TEST_F(MapScreens, BasesWithoutPrices) {
  struct Case {
    int system, line;
    const char* kind;
    const char* name;
    bool panel;
  } const cases[] = {
      {20, 0, "Miner:", "Monkey Docking Ring", false},
      {40, 0, "Base:", "Prison Station Mitchell", false},
      {43, 0, "Base:", "Planet Baden Baden", true},
      {43, 1, "Base:", "Nowhere Base", false},
  };
  writeBase("Planet Baden-Baden", baseRecord("Planet Baden-Baden", "12"));
  for (const auto& c : cases) {
    auto& map = open(c.system);
    click(map.control("Label17", c.line));
    EXPECT_EQ(caption(map, "Label26"), c.kind) << c.name;
    EXPECT_EQ(caption(map, "Label27"), c.name);
    EXPECT_EQ(map.outerWidth(), c.panel ? 13755 : 11025) << c.name;
    EXPECT_EQ(shown(map, "Label23", 25), c.panel) << c.name;
    EXPECT_EQ(shown(map, "Label28"), c.panel) << c.name;
  }
  auto& map = open(1);
  click(map.control("Picture1", 5));
  EXPECT_FALSE(shown(map, "Label26")) << "a nameless miner shows nothing";
  click(map.control("Label17", 12));
  EXPECT_FALSE(shown(map, "Label26")) << "an empty line shows nothing";
}

// Selecting a secret by its icon highlights its list line with back colour 100, and a background
// click clears both. Selecting it by the list line shows the same secret without the highlight.
TEST_F(MapScreens, SecretLocationsByIconAndByList) {
  auto& map = open(0);
  click(map.control("Picture2", 0));
  EXPECT_EQ(caption(map, "Label26"), "Secret:");
  EXPECT_EQ(caption(map, "Label27"), "Vanguard");
  EXPECT_EQ(kit::backColor(map.control("Label21", 0)), 100);
  QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(300, 30));  // the bare background
  EXPECT_FALSE(shown(map, "Label26"));
  EXPECT_EQ(kit::backColor(map.control("Label21", 0)), 0);
  click(map.control("Label21", 0));
  EXPECT_EQ(caption(map, "Label27"), "Vanguard");
  EXPECT_EQ(kit::backColor(map.control("Label21", 0)), 0) << "the list line is not highlighted";
  click(map.control("Label21", 1));
  EXPECT_FALSE(shown(map, "Label26")) << "an empty line only resets";
}

// Only alien artifacts gets rows in goob1 and goob2. Clicking the first commodity name on the
// Suffolk's panel opens Allprice at the top-left corner, and the map stays shown beside it.
TEST_F(MapScreens, CommodityNameFillsThePriceTable) {
  writeBase("Battleship Suffolk", baseRecord("Battleship Suffolk", "10"));
  std::string prices = "alien artifacts,270,", flags = "alien artifacts,x,";
  for (int j = 0; j < 161; ++j) {
    prices += (j == 1 ? "300" : "270") + std::string(",");
    flags += (j == 2 ? "2" : "0") + std::string(",");
  }
  folder.writeRows("goob1.dll", 690, {prices});
  folder.writeRows("goob2.dll", 360, {flags});
  auto& map = open(0);
  click(map.control("Picture1", 0));
  click(map.control("Label3", 0));

  auto& table = form<Allprice>();
  EXPECT_TRUE(table.isVisible());
  EXPECT_TRUE(map.isVisible()) << "the map stays beside it";
  EXPECT_EQ(table.windowTitle(), "alien artifacts Prices");
  EXPECT_EQ(kit::twips(&table, "twipsLeft"), 0);
  EXPECT_EQ(kit::twips(&table, "twipsTop"), 0);
  EXPECT_EQ(kit::text(table.standardPrice()), "270");
  EXPECT_EQ(kit::text(table.baseName(0)), "Aberdeen Border Station");
  EXPECT_EQ(kit::text(table.baseName(160)).toStdString(), trade::kBaseList[160]);
  struct Cell {
    int j;
    const char* text;
    int back;
  } const cells[] = {{0, "", data::kWhite}, {1, "300", data::kWhite}, {2, "270", data::kLightGreen}};
  for (const auto& c : cells) {
    EXPECT_EQ(kit::text(table.price(c.j)), c.text) << c.j;
    EXPECT_EQ(kit::backColor(table.price(c.j)), c.back) << c.j;
  }

  click(map.control("Label3", 1));  // no records for it: every cell empty and white again
  EXPECT_EQ(table.windowTitle(), "alien organisms Prices");
  EXPECT_EQ(kit::text(table.price(1)), "");
  EXPECT_EQ(kit::backColor(table.price(2)), data::kWhite);
}
