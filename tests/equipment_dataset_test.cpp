// The equipment and ship screens on the data set the builder writes: the
// runs built into the screens meet the builder's row order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include "kit/controls/TextBox.h"

#include "kit/form/Windows.h"
#include "equipment/GunMakers.h"
#include "equipment/Guns2.h"
#include "equipment/Missiles.h"
#include "equipment/Ships2.h"
#include "equipment/Trts2.h"
#include "equipment/Turrets.h"
#include "tests/TestSupport.h"

using namespace tarnwick;

namespace {

// Each test gets a program folder holding the full data set the builder writes, written before any
// window opens so the screens read it when they first load.
class EquipmentDataSet : public ::testing::Test {
 protected:
  void SetUp() override { folder.writeDataSet(); }
  // Windows are destroyed after each test so none carries a shown run or height into the next.
  void TearDown() override { destroyWindows(); }
  tarnwick::testing::ProgramFolder folder;
};

// Reads the text of every cell in row r, left to right, so a whole table row can be compared at
// once.
QStringList row(const TableScreen& screen, int r) {
  QStringList texts;
  for (int c = 0; c < screen.table().columnCount(); ++c) texts << screen.table().cell(r, c)->text();
  return texts;
}

}  // namespace

TEST_F(EquipmentDataSet, RunsStartAndEndOnTheirTellingRows) {
  // A case presses run button index on a screen and names one table row and the cells it must
  // hold; "first" cases check row 0 and "last" cases the run's final row, so Specials at row 16 is
  // a 17-row run and turret level 9 at row 3 a 4-row run, the same lengths the numbered-file tests
  // see.
  struct Case {
    const char* name;
    std::function<TableScreen&()> screen;
    int index;
    int row;
    QStringList cells;
  };
  const Case cases[] = {
      {"level 1 first", [] () -> TableScreen& { return form<Guns2>(); }, 0, 0,
       {"Starbeam", "Civilian", "Laser", "14", "7", "600", "750", "8.33", "4"}},
      {"Specials last", [] () -> TableScreen& { return form<Guns2>(); }, 9, 16,
       {"DIAMONDBACK", "Secret", "Unknown", "1173", "586", "699", "600", "2", "293"}},
      {"Blood Dragons first", [] () -> TableScreen& { return form<GunMakers>(); }, 0, 0,
       {"Tanto", "5", "Laser", "40", "20", "600", "750", "8.33", "12"}},
      {"Zoners last", [] () -> TableScreen& { return form<GunMakers>(); }, 26, 4,
       {"Fury 3", "8", "Photon", "176", "88", "649", "700", "5.88", "53"}},
      {"turret level 1 first", [] () -> TableScreen& { return form<Turrets>(); }, 0, 0,
       {"Starbeam", "Civilian", "Laser", "14", "7", "700", "700", "8.33", "4"}},
      {"turret level 9 last", [] () -> TableScreen& { return form<Turrets>(); }, 8, 3,
       {"Nomad", "Nomad", "Unknown", "697", "348", "1200", "1000", "1", "0"}},
      {"turret Blood Dragons first", [] () -> TableScreen& { return form<Trts2>(); }, 0, 0,
       {"Tanto", "6", "Laser", "52", "26", "700", "700", "8.33", "16"}},
      {"turret Civilian first", [] () -> TableScreen& { return form<Trts2>(); }, 4, 0,
       {"Starbeam", "1", "Laser", "14", "7", "700", "700", "8.33", "4"}},
  };
  for (const auto& c : cases) {
    // Screens come from lambdas so each window is fetched only when its case runs.
    TableScreen& screen = c.screen();
    screen.control<QAbstractButton>(screen.constants().runButtons, c.index)->click();
    EXPECT_EQ(row(screen, c.row), c.cells) << c.name;
  }
  // Trts2's run button 20, pressed here by its control name, starts with the Nomad row.
  auto& makers = form<Trts2>();
  makers.control<QAbstractButton>("Command3", 20)->click();
  EXPECT_EQ(makers.table().cell(0, 0)->text(), "Nomad");
  EXPECT_EQ(makers.table().cell(0, 1)->text(), "10");
}

TEST_F(EquipmentDataSet, TorpedoesAndShipsOnTheBuiltData) {
  auto& missiles = form<Missiles>();
  missiles.control<QAbstractButton>("Command1")->click();
  EXPECT_EQ(missiles.table().cell(0, 0)->text(), "Starkiller");
  EXPECT_EQ(missiles.table().cell(0, 1)->text(), "7833");
  EXPECT_EQ(missiles.table().cell(0, 9)->text(), "1500");

  auto& ships = form<Ships2>();
  auto* combo = ships.control<QComboBox>("Combo1");
  // The combo is set by text and getInfo is then called directly, without pressing a button.
  combo->setCurrentIndex(combo->findText("Anubis"));
  ships.getInfo();
  EXPECT_EQ(kit::text(ships.control("Text1", 2)), "Very Heavy Fighter");
  EXPECT_EQ(kit::text(ships.control("Text3")), "16");
  EXPECT_EQ(kit::text(ships.control("Label20", 1)), "Battleship Osiris");
  combo->setCurrentIndex(combo->findText("Rhino"));
  ships.getInfo();
  // Rhino's maker field keeps its leading bytes from the built data, byte for byte.
  EXPECT_EQ(kit::text(ships.control("Text1", 0)), QString::fromUtf8("\xC2\xA0Liberty"));
}
