// The weaponry menu and the equipment and ship screens, driven as a player
// would, on small record files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include "kit/controls/TextBox.h"
#include <QListWidget>
#include <filesystem>
#include <set>

#include "app/Alpha.h"
#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "app/program.h"
#include "equipment/GunMakers.h"
#include "equipment/Guns2.h"
#include "equipment/Mines.h"
#include "equipment/Missiles.h"
#include "equipment/Shields.h"
#include "equipment/Ships2.h"
#include "equipment/Thrusters.h"
#include "equipment/Trts2.h"
#include "equipment/Turrets.h"
#include "equipment/Weapons.h"
#include "tests/TestSupport.h"

using namespace tarnwick;

namespace {

// Tests write the record files they need into the folder; where a test removes one, the screens
// must cope with its absence.
class Equipment : public ::testing::Test {
 protected:
  // Windows are destroyed so each test's form<> calls load them afresh, which the on-load height
  // check in the menu test relies on; the quit handler is reset because EveryQuitEndsTheProgram
  // installs one that captures a local counter, which would dangle after that test.
  void TearDown() override {
    destroyWindows();
    setQuitHandler([] {});
  }
  tarnwick::testing::ProgramFolder folder;
};

// Finds a button by control name and, for control arrays, by index; the default -1 is passed when
// no index is given. A failed ASSERT returns from this helper only, reporting the name and index,
// and the calling test goes on.
void press(const kit::Form& window, const QString& name, int index = -1) {
  auto* button = window.control<QAbstractButton>(name, index);
  ASSERT_NE(button, nullptr) << name.toStdString() << index;
  button->click();
}

// Text of element row of a control array, such as Text1, whose row-th box holds the first cell of
// that table row.
QString cell(const kit::Form& window, const char* array, int row) { return kit::text(window.control(array, row)); }

// Rows "n.0,n.1,...,n.(fields-1)," for records 1 to count: a cell tells which
// record and field it shows.
std::vector<std::string> numberedRows(int count, int fields) {
  // numberedRows(2, 3) gives "1.0,1.1,1.2," and "2.0,2.1,2.2,", so a cell showing "23.0" shows
  // field 0 of record 23.
  std::vector<std::string> rows;
  for (int n = 1; n <= count; ++n) {
    std::string row;
    for (int k = 0; k < fields; ++k) row += std::to_string(n) + "." + std::to_string(k) + ",";
    rows.push_back(row);
  }
  return rows;
}

// How many leading rows of a table a player sees: rows whose cells show and
// start above the window's lower edge; -1 when those are not leading rows.
int rowsShown(const kit::Form& window, const equipment::CellTable& table) {
  const int clientHeight = window.outerHeight() - kit::kFrameHeight;
  int shown = 0;
  for (int r = 0; r < table.rowCount(); ++r) {
    int cellsShown = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
      const QWidget* cell = table.cell(r, c);
      cellsShown += !cell->isHidden() && kit::twips(cell, "twipsTop") < clientHeight;
    }
    // A row counts only if all its cells show and every row above it did: with 9 columns, rows 0
    // and 1 fully shown give 2, while a half-shown row, or a shown row 2 after a hidden row 1,
    // gives -1.
    if (cellsShown != 0 && (cellsShown != table.columnCount() || shown != r)) return -1;
    shown += cellsShown ? 1 : 0;
  }
  return shown;
}

QStringList rowTexts(const equipment::CellTable& table, int row) {
  QStringList texts;
  for (int c = 0; c < table.columnCount(); ++c) texts << table.cell(row, c)->text();
  return texts;
}

bool panelShown(const Weapons& menu) {
  return !menu.control("Label1")->isHidden() && !menu.control("Label10")->isHidden() && !menu.control("List1")->isHidden();
}
// panelShown samples three panel controls, while panelHidden needs all ten labels and the list
// hidden, so a half-shown panel passes neither.
bool panelHidden(const Weapons& menu) {
  for (int i = 1; i <= 10; ++i)
    if (!menu.control(QStringLiteral("Label%1").arg(i))->isHidden()) return false;
  return menu.control("List1")->isHidden();
}

}  // namespace

// Each case opens a screen from the menu and comes back by that screen's own button; the menu must
// reappear at the case's height, keeping its panel except after guns by level, with Label11 always
// shown.
TEST_F(Equipment, MenuHeightsAndPanelAcrossEveryReturn) {
  struct Case {
    const char* name;
    const char* openButton;  // on the menu, after General Info
    std::function<void()> back;
    int height;
    bool panelStays;
  };
  const Case cases[] = {
      {"guns by level", "Command1", [] { press(form<Guns2>(), "Command1"); }, 1710, false},
      {"guns by maker", "Command2", [] { press(form<GunMakers>(), "Command1"); }, 1830, true},
      {"turrets by level", "Command3", [] { press(form<Turrets>(), "Command1"); }, 1710, true},
      {"turrets by maker", "Command4", [] { press(form<Trts2>(), "Command1"); }, 1710, true},
      {"missiles", "Command5", [] { press(form<Missiles>(), "Back"); }, 1710, true},
      {"mines", "Command8", [] { press(form<Mines>(), "Back"); }, 1710, true},
      {"shields", "Command9", [] { press(form<Shields>(), "Back"); }, 1710, true},
      {"thrusters", "Command10", [] { press(form<Thrusters>(), "Back"); }, 1830, true},
  };
  for (const auto& c : cases) {
    // Each case starts from a newly loaded menu so the previous case's return height does not
    // carry over.
    destroyWindows();
    auto& menu = form<Weapons>();
    EXPECT_EQ(menu.outerHeight(), 1830) << "on load";
    menu.show();
    // Two presses of Command6 leave the panel shown at height 4800, the state every case returns
    // from.
    press(menu, "Command6");
    press(menu, "Command6");
    EXPECT_EQ(menu.outerHeight(), 4800);
    EXPECT_TRUE(panelShown(menu));
    press(menu, c.openButton);
    EXPECT_TRUE(menu.isHidden()) << c.name;
    c.back();
    EXPECT_TRUE(menu.isVisible()) << c.name;
    EXPECT_EQ(menu.outerHeight(), c.height) << c.name;
    EXPECT_EQ(c.panelStays ? panelShown(menu) : panelHidden(menu), true) << c.name;
    EXPECT_FALSE(menu.control("Label11")->isHidden()) << c.name;
  }
}

// Command6 then Command7 hides the menu and leaves the main window at width 1950; pressing Guns
// again brings it back to 1830 and shows the menu short with its panel hidden.
TEST_F(Equipment, MainMenuOpensWeaponryShortAndItsBackLeavesTheMenuAt1950) {
  auto& alpha = form<Alpha>();
  alpha.show();
  press(alpha, "Guns");
  auto& menu = form<Weapons>();
  press(menu, "Command6");
  press(menu, "Command7");
  EXPECT_EQ(alpha.outerWidth(), 1950);
  EXPECT_TRUE(menu.isHidden());
  press(alpha, "Guns");
  EXPECT_EQ(alpha.outerWidth(), 1830);
  EXPECT_EQ(menu.outerHeight(), 1710);
  EXPECT_TRUE(panelHidden(menu));
  EXPECT_TRUE(menu.isVisible());

  // The list lines are compared exactly, tabs and padding spaces included.
  const auto* list = menu.control<QListWidget>("List1");
  ASSERT_EQ(list->count(), 12);
  EXPECT_EQ(list->item(0)->text(), "1\t      500\t    150");
  EXPECT_EQ(list->item(9)->text(), "10\t     Find \t34698");
  EXPECT_EQ(list->item(11)->text(), "Order\t  Cheap\tCheap");
  EXPECT_EQ(kit::text(menu.control("Label4")), " Level           Buy          Sell");
}

// Each screen is given a shown run or note first, then opened from the menu: it must come up at
// its own short height with no rows shown.
TEST_F(Equipment, MenuPreparesEachTableScreenShortWithEveryRowHidden) {
  folder.writeRows("Guns.dll", 80, numberedRows(164, 10));
  struct Case {
    const char* button;
    std::function<TableScreen&()> screen;
    int height;
  };
  const Case cases[] = {
      {"Command1", [] () -> TableScreen& { return form<Guns2>(); }, 1320},
      {"Command2", [] () -> TableScreen& { return form<GunMakers>(); }, 1695},
      {"Command3", [] () -> TableScreen& { return form<Turrets>(); }, 1005},
      {"Command4", [] () -> TableScreen& { return form<Trts2>(); }, 1800},
  };
  auto& menu = form<Weapons>();
  // LWB's run shows the note Label7, which opening from the menu must hide again, as checked after
  // the loop.
  press(form<GunMakers>(), "Command3", 15);  // LWB shows the note
  // Guns2's Command5 button 2 leaves 3 in the level box, which opening from the menu keeps.
  press(form<Guns2>(), "Command5", 2);
  for (const auto& c : cases) {
    press(menu, c.button);
    TableScreen& screen = c.screen();
    EXPECT_EQ(screen.outerHeight(), c.height) << c.button;
    EXPECT_EQ(rowsShown(screen, screen.table()), 0) << c.button;
    EXPECT_TRUE(screen.isVisible()) << c.button;
    // Command1 returns to the menu so the next case's button can be pressed there.
    press(screen, "Command1");
  }
  EXPECT_TRUE(form<GunMakers>().control("Label7")->isHidden());
  EXPECT_EQ(kit::text(form<Guns2>().control("Text4")), "3") << "the level box keeps its text";
}

// Files of numbered records make each shown cell name its record, so a run's first record and
// length are read from its first and last Text1 boxes.
TEST_F(Equipment, TableScreensShowTheRunOfTheButton) {
  folder.writeRows("Guns.dll", 80, numberedRows(164, 10));
  folder.writeRows("facguns.dll", 80, numberedRows(164, 10));
  folder.writeRows("Turrets.dll", 80, numberedRows(81, 9));
  folder.writeRows("factrts.dll", 80, numberedRows(81, 9));
  using Screen = std::function<TableScreen&()>;
  const Screen guns = [] () -> TableScreen& { return form<Guns2>(); };
  const Screen makers = [] () -> TableScreen& { return form<GunMakers>(); };
  const Screen turrets = [] () -> TableScreen& { return form<Turrets>(); };
  const Screen turretMakers = [] () -> TableScreen& { return form<Trts2>(); };
  struct Case {
    const char* name;
    Screen screen;
    int index;
    QString box;
    int first, rows, height;
    bool note;
  };
  // Heights grow by 240 per shown row on every screen: Guns2's 2820 for 4 rows and 5940 for 17
  // differ by 13 × 240; GunMakers' 2955 is 3 × 240 + 2235; Turrets go from 2460 to 6060 for 4 to
  // 19 rows, Trts2 from 2550 to 2790 for 1 to 2.
  const Case cases[] = {
      {"level 1", guns, 0, "1", 1, 4, 2820, false},
      {"level 4", guns, 3, "4", 23, 17, 5940, true},
      {"level 6", guns, 5, "6", 62, 33, 9780, true},
      {"level 7", guns, 6, "7", 95, 25, 7860, false},
      {"Specials", guns, 9, "10", 148, 17, 5940, false},
      {"Golden C", makers, 7, "GC", 49, 3, 2955, false},
      {"Lane Hackers", makers, 13, "LaneHackers", 75, 3, 2955, false},
      {"LWB", makers, 15, "LWB", 90, 7, 3915, true},
      {"Secret", makers, 23, "Secret", 138, 15, 5835, false},
      {"turret level 1", turrets, 0, "1", 1, 4, 2460, false},
      {"turret level 6", turrets, 5, "6", 34, 19, 6060, false},
      {"turret level 9", turrets, 8, "9", 78, 4, 2460, false},
      {"Bounty Hunters", turretMakers, 1, "Bounty Hunters", 3, 7, 3990, false},
      {"Lane Hackers turrets", turretMakers, 11, "Lane Hackers", 46, 2, 2790, false},
      {"Nomad", turretMakers, 20, "Nomad", 56, 1, 2550, false},
  };
  for (const auto& c : cases) {
    TableScreen& screen = c.screen();
    // Each run button is pressed twice, so a repeated press must leave the same run rather than
    // toggle or shift it.
    for (int repeat = 0; repeat < 2; ++repeat) press(screen, screen.constants().runButtons, c.index);
    EXPECT_EQ(kit::text(screen.control("Text4")), c.box) << c.name;
    EXPECT_EQ(screen.outerHeight(), c.height) << c.name;
    EXPECT_EQ(rowsShown(screen, screen.table()), c.rows) << c.name;
    EXPECT_EQ(cell(screen, "Text1", 0), QStringLiteral("%1.0").arg(c.first)) << c.name;
    EXPECT_EQ(cell(screen, "Text1", c.rows - 1), QStringLiteral("%1.0").arg(c.first + c.rows - 1)) << c.name;
    // Only screens that have Label7 check the note; it shows for level 4, level 6 and LWB.
    if (QWidget* note = screen.control("Label7")) { EXPECT_EQ(note->isHidden(), !c.note) << c.name; }
  }
}

// One record per file shows how fields reach columns: guns by level drop field 3 ("1"), guns by
// maker drop field 1 and show field 3 ("5") second, and turrets show their nine fields in order.
TEST_F(Equipment, TableScreensPutEachFieldInItsColumn) {
  folder.writeRows("Guns.dll", 80, {"Starbeam,Civilian,Laser,1,14,7,600,750,8.33,4,"});
  folder.writeRows("facguns.dll", 80, {"Tanto,Blood Dragons,Laser,5,40,20,600,750,8.33,12,"});
  folder.writeRows("Turrets.dll", 80, {"Starbeam,Civilian,Laser,14,7,700,700,8.33,4,"});
  // Only record 18 holds data, because Trts2's run button 4 starts there; the 17 rows before it
  // are empty strings.
  std::vector<std::string> factrts(18);
  factrts[17] = "Starbeam,1,Laser,14,7,700,700,8.33,4,";
  folder.writeRows("factrts.dll", 80, factrts);
  struct Case {
    const char* name;
    std::function<TableScreen&()> screen;
    int index;
    QStringList row;
  };
  const Case cases[] = {
      {"guns by level", [] () -> TableScreen& { return form<Guns2>(); }, 0,
       {"Starbeam", "Civilian", "Laser", "14", "7", "600", "750", "8.33", "4"}},
      {"guns by maker", [] () -> TableScreen& { return form<GunMakers>(); }, 0,
       {"Tanto", "5", "Laser", "40", "20", "600", "750", "8.33", "12"}},
      {"turrets by level", [] () -> TableScreen& { return form<Turrets>(); }, 0,
       {"Starbeam", "Civilian", "Laser", "14", "7", "700", "700", "8.33", "4"}},
      {"turrets by maker", [] () -> TableScreen& { return form<Trts2>(); }, 4,
       {"Starbeam", "1", "Laser", "14", "7", "700", "700", "8.33", "4"}},
  };
  for (const auto& c : cases) {
    TableScreen& screen = c.screen();
    press(screen, screen.constants().runButtons, c.index);
    EXPECT_EQ(rowTexts(screen.table(), 0), c.row) << c.name;
    // The second row has no record behind it, so all nine of its cells are empty.
    EXPECT_EQ(rowTexts(screen.table(), 1), QStringList(9, "")) << c.name << ": records past the file's end";
  }
}

// Secret covers records 138 to 152 and Unioner the three after, so after the long run rows 3
// onward must be hidden and row 2 shows record 155.
TEST_F(Equipment, ShorterRunAfterALongOneShowsNothingOfTheOldRows) {
  folder.writeRows("facguns.dll", 80, numberedRows(164, 10));
  auto& makers = form<GunMakers>();
  press(makers, "Command3", 23);  // Secret, 15 rows
  press(makers, "Command3", 24);  // Unioner, 3 rows
  EXPECT_EQ(makers.outerHeight(), 2955);
  for (int r = 3; r <= 13; ++r) EXPECT_TRUE(makers.control("Text1", r)->isHidden()) << r;
  EXPECT_EQ(cell(makers, "Text1", 2), "155.0");

  // A short record, then no file at all: the cells it lacks stay empty.
  std::filesystem::remove(folder.path() / "facguns.dll");
  folder.writeRows("facguns.dll", 80, {"Only,Name,Type,"});
  press(makers, "Command3", 0);
  // The second column takes field 3, absent from this three-field record, and the third takes
  // field 2, "Type"; field 1 is dropped, as in the column test.
  EXPECT_EQ(rowTexts(makers.table(), 0), QStringList({"Only", "", "Type", "", "", "", "", "", ""}));
  EXPECT_EQ(rowTexts(makers.table(), 1), QStringList(9, ""));
  std::filesystem::remove(folder.path() / "facguns.dll");
  press(makers, "Command3", 4);
  // With no file, run 4 still lays out its 10 rows, all empty, and the height keeps the makers'
  // rule of 240 per row plus 2235.
  EXPECT_EQ(makers.outerHeight(), 240 * 10 + 2235);
  EXPECT_EQ(rowsShown(makers, makers.table()), 10);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(rowTexts(makers.table(), r), QStringList(9, "")) << r;
}

// Records 1 to 3 form the Disruptor run with Nomad CD last, 4 to 7 EMP, 8 to 12 Homing, 13 onward
// Standard with Javelin first, and 18 to 19 Command1; heights are 360 per row plus 1500, so 2 rows
// give 2220 and 5 give 3300.
TEST_F(Equipment, MissilesShowOneKindAndComeBackEmpty) {
  auto rows = numberedRows(59, 14);
  rows[12] = "Javelin,Missile,750,25,Standard,1,489,244,16,2.9,90,0.5,1000,J63,";
  rows[2] = "Nomad CD,Gun,3000,0,Disruptor,,1,1,1,1,1,1,1,,";
  folder.writeRows("various.dll", 120, rows);
  auto& menu = form<Weapons>();
  press(menu, "Command5");
  auto& missiles = form<Missiles>();
  EXPECT_EQ(missiles.outerHeight(), 1020);

  press(missiles, "Standard");
  // The Javelin row drops fields 1, 4, 5 and 13 and keeps the others in order.
  EXPECT_EQ(rowTexts(missiles.table(), 0),
            QStringList({"Javelin", "750", "25", "489", "244", "16", "2.9", "90", "0.5", "1000"}));
  EXPECT_EQ(missiles.outerHeight(), 3300);
  struct Case {
    const char* button;
    int rows, height;
    const char* lastName;
  };
  const Case cases[] = {{"Command1", 2, 2220, "19.0"}, {"Disruptor", 3, 2580, "Nomad CD"}, {"EMP", 4, 2940, "7.0"},
                        {"Homing", 5, 3300, "12.0"}};
  for (const auto& c : cases) {
    press(missiles, c.button);
    EXPECT_EQ(rowsShown(missiles, missiles.table()), c.rows) << c.button;
    EXPECT_EQ(missiles.outerHeight(), c.height) << c.button;
    EXPECT_EQ(cell(missiles, "Text1", c.rows - 1), c.lastName) << c.button;
  }
  press(missiles, "Disruptor");
  // Row 2 is the Nomad CD record, whose field 3 is 0 while its later numeric fields are 1.
  EXPECT_EQ(cell(missiles, "Text3", 2), "0") << "the gun-mounted disruptor";

  // Back leaves the missile window at width 7920; reopening from the menu must restore the short
  // height with no rows shown.
  press(missiles, "Back");
  EXPECT_EQ(missiles.outerWidth(), 7920);
  press(menu, "Command5");
  EXPECT_EQ(missiles.outerHeight(), 1020);
  EXPECT_EQ(rowsShown(missiles, missiles.table()), 0);
}

// Record 20 leads the mine table and the tenth row shows record 29, so rewriting record 29 between
// visits must show up after reopening.
TEST_F(Equipment, MinesAreReadAfreshOnEveryVisit) {
  auto rows = numberedRows(59, 11);
  rows[19] = "Drone,Mine,750,25,Standard,,326,163,16,60,M433,";
  folder.writeRows("various.dll", 120, rows);
  auto& menu = form<Weapons>();
  press(menu, "Command8");
  auto& mines = form<Mines>();
  EXPECT_TRUE(mines.isVisible());
  // The mine row drops fields 1, 5 and 10 and moves the type in field 4 to the last column.
  EXPECT_EQ(rowTexts(mines.table(), 0), QStringList({"Drone", "750", "25", "326", "163", "16", "60", "Standard"}));
  EXPECT_EQ(cell(mines, "Text1", 9), "29.0");
  const int height = mines.outerHeight();

  press(mines, "Back");
  rows[28] = "Changed,Mine,1,2,Homing,,3,4,5,6,X,";
  folder.writeRows("various.dll", 120, rows);
  press(menu, "Command8");
  EXPECT_EQ(cell(mines, "Text1", 9), "Changed");
  EXPECT_EQ(cell(mines, "Text9", 9), "Homing");
  EXPECT_EQ(mines.outerHeight(), height) << "the window keeps its design height";

  // With the file gone, the next visit shows empty cells rather than the previous records.
  std::filesystem::remove(folder.path() / "various.dll");
  press(mines, "Back");
  press(menu, "Command8");
  EXPECT_EQ(rowTexts(mines.table(), 0), QStringList(8, ""));
}

// Graviton's rows start at record 30 and Molecular covers records 50 to 59, each showing ten rows.
TEST_F(Equipment, ShieldsTableInfoAndBack) {
  auto rows = numberedRows(59, 11);
  rows[29] = "Sentry,Graviton,765,17,600,13,654,14,1270,1000,1080,";
  folder.writeRows("various.dll", 120, rows);
  auto& menu = form<Weapons>();
  press(menu, "Command9");
  auto& shields = form<Shields>();
  EXPECT_EQ(shields.outerHeight(), 945);

  press(shields, "Graviton");
  // Columns come in three groups, each led by a later field: field 8 then 2 and 3, field 9 then 4
  // and 5, field 10 then 6 and 7.
  EXPECT_EQ(rowTexts(shields.table(), 0),
            QStringList({"Sentry", "1270", "765", "17", "1000", "600", "13", "1080", "654", "14"}));
  EXPECT_EQ(kit::text(shields.control("Label9", 0)), "1");
  EXPECT_FALSE(shields.control("Label9", 9)->isHidden());
  EXPECT_EQ(rowsShown(shields, shields.table()), 10);
  EXPECT_EQ(shields.outerHeight(), 5200);

  // Two presses of Command1 give the info view: no rows, the Label9 row numbers and Label5 hidden,
  // and Label10 holding the text for the kind last shown, Graviton.
  press(shields, "Command1");
  press(shields, "Command1");
  EXPECT_EQ(shields.outerHeight(), 1600);
  EXPECT_EQ(rowsShown(shields, shields.table()), 0);
  EXPECT_TRUE(shields.control("Label9", 0)->isHidden());
  EXPECT_TRUE(shields.control("Label3", 2)->isHidden());
  EXPECT_TRUE(shields.control("Label5")->isHidden());
  const QString info = kit::text(shields.control("Label10"));
  EXPECT_EQ(info.count('\r'), 2) << "set, not appended";
  EXPECT_TRUE(info.startsWith("Graviton protects best against Laser, Photon and Pulse; worst against Particle"));
  EXPECT_FALSE(shields.control("Label10")->isHidden());

  // Choosing a kind leaves the info view: Label10 hides and Label3 shows again.
  press(shields, "Positron");
  EXPECT_TRUE(shields.control("Label10")->isHidden());
  EXPECT_FALSE(shields.control("Label3", 2)->isHidden());

  press(shields, "Back");
  EXPECT_EQ(rowTexts(shields.table(), 0), QStringList(10, "")) << "Back empties the cells";
  press(menu, "Command9");
  EXPECT_EQ(shields.outerHeight(), 945);
  press(shields, "Molecular");
  EXPECT_EQ(cell(shields, "Text1", 0), "50.0");
  EXPECT_EQ(cell(shields, "Text1", 9), "59.0");
}

namespace {

// Builds one record per name in Ships2::shipNames(), in that order, with filler fields; the last
// field lists bases separated by '_'.
std::vector<std::string> shipRows() {
  std::vector<std::string> rows;
  for (const QString& name : Ships2::shipNames())
    rows.push_back(name.toStdString() + ",Maker,R1,Heavy Fighter,1,2,3,4,5,6,7,8,9,Base A_Base B_Base C_Base D_Base E");
  // Replaces a ship's record by name; Titan gets seven bases while shownBases reads six labels,
  // and the test expects A to F.
  const auto set = [&](const char* name, const std::string& row) { rows[Ships2::shipNames().indexOf(name)] = row; };
  set("Anubis", "Anubis,Order,07A,Very Heavy Fighter,4200,70,6,1,5,6,29,1100,16,Planet Toledo_Battleship Osiris");
  set("Banshee", "Banshee,Mollys,B2,Light Fighter,1,2,3,4,5,6,7,8,9,Ring A_Ring B_Ring C");
  set("Clydesdale", "Clydesdale,Civilian,C1,Freighter,1,2,3,4,5,6,7,8,9,Dock A");
  set("Humpback", "Humpback,Civilian,H1,Freighter,1,2,3,4,5,6,7,8,9,One_Two_Three_Four_Five");
  set("Starflier", "Starflier,Liberty,S1,Light Fighter,1,2,3,4,5,6,7,8,9,No Idea :)");
  set("Rhino", "Rhino,\xC2\xA0Liberty,R2,Freighter,1,2,3,4,5,6,7,8,9,Dock B");
  set("Titan", "Titan,Outcasts,T1,Very Heavy Fighter,1,2,3,4,5,6,7,8,9,A_B_C_D_E_F_G");
  return rows;
}

// Collects the texts of those of the first six Label20 labels that are not hidden, so bases left
// from a ship with more of them drop out only if hidden.
QStringList shownBases(const Ships2& ships) {
  QStringList bases;
  for (int i = 0; i < 6; ++i)
    if (!ships.control("Label20", i)->isHidden()) bases << kit::text(ships.control("Label20", i));
  return bases;
}

// Chooses a ship by its combo text and presses Get, as a player would.
void getInfo(Ships2& ships, const char* name) {
  auto* combo = ships.control<QComboBox>("Combo1");
  combo->setCurrentIndex(combo->findText(name));
  press(ships, "Get");
}

}  // namespace

TEST_F(Equipment, ShipsShowTheChosenShip) {
  folder.writeRows("shipfile.dll", 170, shipRows());
  auto& ships = form<Ships2>();
  press(ships, "Get");
  // Get with nothing chosen leaves Label17 empty and Picture1 15 twips wide, one pixel at the
  // ratio the picture test checks.
  EXPECT_EQ(kit::text(ships.control("Label17")), "") << "nothing chosen changes nothing";
  EXPECT_EQ(kit::twips(ships.control("Picture1"), "twipsWidth"), 15);

  // Fields 1 to 11 of the Anubis record land in Text1 boxes 0 to 10, field 12 in Text3, and its
  // two bases in the first Label20 labels.
  getInfo(ships, "Anubis");
  QStringList boxes;
  for (int k = 0; k <= 10; ++k) boxes << kit::text(ships.control("Text1", k));
  EXPECT_EQ(boxes, QStringList({"Order", "07A", "Very Heavy Fighter", "4200", "70", "6", "1", "5", "6", "29", "1100"}));
  EXPECT_EQ(kit::text(ships.control("Text3")), "16");
  EXPECT_EQ(shownBases(ships), QStringList({"Planet Toledo", "Battleship Osiris"}));
  EXPECT_EQ(kit::text(ships.control("Label17")), "Anubis");
  EXPECT_EQ(ships.control("Picture1")->toolTip(), "Anubis");

  struct Case {
    const char* ship;
    QStringList bases;
    std::array<bool, 4> ticked;
  };
  // Every ship ticks the first two boxes, Light Fighters also the third and Very Heavy Fighters
  // the fourth; the cases run from five bases down to one and back up, so leftover labels would
  // show.
  const Case cases[] = {
      {"Humpback", {"One", "Two", "Three", "Four", "Five"}, {true, true, false, false}},
      {"Banshee", {"Ring A", "Ring B", "Ring C"}, {true, true, true, false}},
      {"Clydesdale", {"Dock A"}, {true, true, false, false}},
      {"Starflier", {"No Idea :)"}, {true, true, true, false}},
      {"Titan", {"A", "B", "C", "D", "E", "F"}, {true, true, false, true}},
      {"Anubis", {"Planet Toledo", "Battleship Osiris"}, {true, true, false, true}},
  };
  for (const auto& c : cases) {
    getInfo(ships, c.ship);
    EXPECT_EQ(shownBases(ships), c.bases) << c.ship;
    for (int i = 0; i < 4; ++i) {
      auto* box = ships.control<QCheckBox>("Check1", i);
      EXPECT_EQ(box->isChecked(), c.ticked[i]) << c.ship << " box " << i;
      EXPECT_FALSE(box->isEnabled());
    }
  }
  getInfo(ships, "Rhino");
  // The leading bytes of Rhino's maker field reach the box unchanged.
  EXPECT_EQ(kit::text(ships.control("Text1", 0)), QString::fromUtf8("\xC2\xA0Liberty"));
}

// With no data file each of the 31 ships still gets its own picture, named Image1(k) after its
// combo index; the box takes the image's pixel size times 15 in twips and must end above the
// bases.
TEST_F(Equipment, EveryShipHasItsOwnPictureAndTheBoxGrowsToIt) {
  auto& ships = form<Ships2>();
  auto* combo = ships.control<QComboBox>("Combo1");
  ASSERT_EQ(combo->count(), 31);
  std::set<QByteArray> seen;
  for (int k = 0; k < 31; ++k) {
    // No data file: the boxes stay empty, the picture is still set.
    combo->setCurrentIndex(k);
    press(ships, "Get");
    const QWidget* picture = ships.control("Picture1");
    const QPixmap pixmap = form<Pics>().picture(kit::controlName("Image1", k));
    ASSERT_FALSE(pixmap.isNull()) << k;
    EXPECT_EQ(kit::pictureName(picture), kit::controlName("Image1", k));
    EXPECT_EQ(kit::twips(picture, "twipsWidth"), pixmap.width() * 15) << k;
    EXPECT_EQ(kit::twips(picture, "twipsHeight"), pixmap.height() * 15) << k;
    EXPECT_GE(kit::twips(picture, "twipsWidth"), 2200) << k;
    EXPECT_LE(kit::twips(picture, "twipsWidth"), 3900) << k;
    EXPECT_LE(kit::twips(picture, "twipsTop") + kit::twips(picture, "twipsHeight"), 3630) << "above the bases, " << k;
    EXPECT_EQ(kit::text(ships.control("Label17")), combo->itemText(k));
    EXPECT_EQ(kit::text(ships.control("Text1", 0)), "");
    const QImage image = pixmap.toImage();
    // Raw pixel bytes of each image go into a set, so 31 entries means no two ships share a
    // picture.
    seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), 31u);
  EXPECT_FALSE(form<Pics>().picture("hangar").isNull());
  EXPECT_EQ(kit::pictureName(&ships), "hangar");
}

TEST_F(Equipment, NoShipPictureCutsItsShipAtAnEdge) {
  // A ship or its engine glow running into an edge looks cut off: the outermost
  // rows and columns of every picture are dark empty space, one colour throughout.
  for (int k = 0; k < 31; ++k) {
    const QImage image = form<Pics>().picture(kit::controlName("Image1", k)).toImage();
    ASSERT_FALSE(image.isNull()) << k;
    // The top-left pixel sets the space colour and qGray below 16 keeps it dark; border pixels
    // differing from it are counted, corners twice, which is harmless when the count must be zero.
    const QRgb space = image.pixel(0, 0);
    EXPECT_LT(qGray(space), 16) << k;
    const int right = image.width() - 1, bottom = image.height() - 1;
    int cut = 0;
    for (int x = 0; x <= right; ++x) cut += (image.pixel(x, 0) != space) + (image.pixel(x, bottom) != space);
    for (int y = 0; y <= bottom; ++y) cut += (image.pixel(0, y) != space) + (image.pixel(right, y) != space);
    EXPECT_EQ(cut, 0) << "Image1(" << k << ")";
  }
}

// Each window's quit button must call the handler once, giving ten for the ten buttons; TearDown's
// reset keeps the handler from touching this local afterwards.
TEST_F(Equipment, EveryQuitEndsTheProgram) {
  int quits = 0;
  setQuitHandler([&] { ++quits; });
  const std::pair<std::function<kit::Form&()>, const char*> buttons[] = {
      {[] () -> kit::Form& { return form<Weapons>(); }, "QUIT"},   {[] () -> kit::Form& { return form<Guns2>(); }, "Command2"},
      {[] () -> kit::Form& { return form<GunMakers>(); }, "Command2"}, {[] () -> kit::Form& { return form<Turrets>(); }, "Command2"},
      {[] () -> kit::Form& { return form<Trts2>(); }, "Command2"}, {[] () -> kit::Form& { return form<Missiles>(); }, "Quit"},
      {[] () -> kit::Form& { return form<Mines>(); }, "Quit"},     {[] () -> kit::Form& { return form<Shields>(); }, "Quit"},
      {[] () -> kit::Form& { return form<Thrusters>(); }, "Quit"}, {[] () -> kit::Form& { return form<Ships2>(); }, "QUIT"},
  };
  // Windows are fetched inside the loop, each just before its button is pressed.
  for (const auto& [window, button] : buttons) press(window(), button);
  EXPECT_EQ(quits, 10);
}
