// The map files read into placed objects, the jump destinations and the
// price rules of the system map, without a window.
#include <gtest/gtest.h>

#include "universe/MapPosition.h"
#include "market/MapPrices.h"
#include "universe/SystemMap.h"
#include "tests/MapFixture.h"

namespace maps = tarnwick::maps;
using tarnwick::testing::at;
using tarnwick::testing::ProgramFolder;
using tarnwick::testing::SystemRows;
using tarnwick::testing::times;

// Writes the fixture universe into a ProgramFolder, then reads systems 0 and 46 back. The lane
// ends are compared against MapPosition with the map's own zoom of 0.8, so they follow any change
// in placement.
TEST(SystemMapFiles, PlaceObjectsByTheirRange) {
  ProgramFolder folder;
  tarnwick::testing::writeMaps(folder, tarnwick::testing::smallUniverse());

  const maps::SystemMap london = maps::readSystemMap(0);
  EXPECT_EQ(london.zoom, 0.8);
  ASSERT_EQ(london.bases.size(), 2u);
  EXPECT_EQ(london.bases[0].name, "Battleship Suffolk");
  EXPECT_EQ(london.bases[0].icon, "ship");
  // These are the placement test's base figures, 3229 and 6030, floored from 3229.696 and
  // 6030.784.
  EXPECT_EQ(london.bases[0].left, 3229);
  EXPECT_EQ(london.bases[0].top, 6030);
  EXPECT_EQ(london.planets.at(0).icon, "d");
  EXPECT_EQ(london.suns.at(0).left, 4260);
  ASSERT_EQ(london.lanes.size(), 1u);
  EXPECT_EQ(london.lanes[0].x1, maps::MapPosition(340, 0.401115, 0.8));
  EXPECT_EQ(london.lanes[0].y2, maps::MapPosition(340, 0.449895, 0.8));

  const maps::SystemMap unknown2 = maps::readSystemMap(46);
  // System 46 has zoom 3, yet its centred sun still sits at 4260, as in the placement test's
  // zoom-3 sun case.
  EXPECT_EQ(unknown2.zoom, 3);
  EXPECT_FALSE(unknown2.hasBases);
  EXPECT_TRUE(unknown2.bases.empty());
  ASSERT_EQ(unknown2.holes.size(), 1u);
  EXPECT_EQ(unknown2.holes[0].name, "Omicron Alpha Jump Hole");
  EXPECT_EQ(unknown2.suns.at(0).top, 4260) << "a centred sun ignores the zoom";
}

// The index row's second and third fields give the first and last object record, counted from 1. A
// range of 1..20 over 20 objects places the first 18. A range of 2..4 over two objects, a first of
// 0, a range of 2..1, an empty row or no index file places none at all.
TEST(SystemMapFiles, DamagedFilesShowNothingOfTheirKind) {
  struct Case {
    const char* what;
    std::vector<std::string> index, objects;
    std::vector<std::string> expected;  // names of the bases placed
  } const cases[] = {
      {"more bases than boxes: the first 18", {"S,1,20,1"}, times(20, at("Station", "0.5", "0.5")),
       times(18, "Station")},
      {"range past the end of the object file: damaged", {"S,2,4,1"}, {at("A", "0.5", "0.5"), at("B", "0.5", "0.5")}, {}},
      {"first record 0, last not", {"S,0,2,1"}, {at("A", "0.5", "0.5"), at("B", "0.5", "0.5")}, {}},
      {"index record without fields", {""}, {at("A", "0.5", "0.5")}, {}},
      {"no index file at all", {}, {at("A", "0.5", "0.5")}, {}},
      {"last before first", {"S,2,1,1"}, {at("A", "0.5", "0.5"), at("B", "0.5", "0.5")}, {}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh folder, so no file of an earlier case is read.
    ProgramFolder folder;
    // An empty index list leaves bases.dll unwritten, which gives the no-index-file case.
    if (!c.index.empty()) folder.writeRows("bases.dll", 60, c.index);
    folder.writeRows("bass.dll", 80, c.objects);
    std::vector<std::string> names;
    for (const auto& base : maps::readSystemMap(0).bases) names.push_back(base.name);
    EXPECT_EQ(names, c.expected) << c.what;
  }
}

// Lower-case spellings get the plain base icon. The two bare miner names give an empty list line,
// while a named gas miner keeps its name as its line.
TEST(SystemMapFiles, IconsByNameAndCode) {
  struct Case {
    const char* name;
    const char* icon;
    const char* listLine;
  } const cases[] = {
      {"Asteroid Miner", "ast", ""},          {"Gas Miner", "gas", ""},
      {"Gas Miner Naha", "base", "Gas Miner Naha"}, {"Battleship Suffolk", "ship", "Battleship Suffolk"},
      {"Luxury Liner Hawaii", "lux", "Luxury Liner Hawaii"}, {"battleship", "base", "battleship"},
      {"asteroid miner", "base", "asteroid miner"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(maps::baseIcon(c.name), c.icon) << c.name;
    EXPECT_EQ(maps::baseListLine(c.name), c.listLine) << c.name;
  }

  ProgramFolder folder;
  SystemRows suns;
  // The fourth field of a row is the icon code. sunn is kept for a sun and m for a planet. star, a
  // sun's code on a planet, and a missing code all show no picture.
  suns.suns = {at("A", "0.5", "0.5", "sunn"), at("B", "0.5", "0.5", "star"), at("C", "0.5", "0.5")};
  suns.planets = {at("D", "0.5", "0.5", "m"), at("E", "0.5", "0.5", "sun")};
  tarnwick::testing::writeMaps(folder, {{5, suns}});
  const maps::SystemMap map = maps::readSystemMap(5);
  ASSERT_EQ(map.suns.size(), 3u);
  EXPECT_EQ(map.suns[0].icon, "sunn");
  EXPECT_EQ(map.suns[1].icon, "") << "an unknown code shows no picture";
  EXPECT_EQ(map.suns[2].icon, "");
  EXPECT_EQ(map.planets.at(0).icon, "m");
  EXPECT_EQ(map.planets.at(1).icon, "") << "a sun's code is no planet's";
}

// Names resolve through the fixture's systems. Cambridge Jump Hole from system 0 reaches 2. A
// gate's name joins two places with ' -> ' or '-'. The shared name Unknown Jump Hole resolves only
// from a system that another system's hole leads back to. Unresolved cases become -1 through
// value_or.
TEST(JumpDestinations, ResolveWhereTheDataCan) {
  ProgramFolder folder;
  tarnwick::testing::writeMaps(folder, tarnwick::testing::smallUniverse());
  constexpr int kNone = -1;
  struct Case {
    maps::JumpKind kind;
    const char* name;
    int from;
    int expected;
  } const cases[] = {
      {maps::JumpKind::Hole, "Cambridge Jump Hole", 0, 2},
      {maps::JumpKind::Gate, "New London -> Manchester", 0, 1},
      {maps::JumpKind::Gate, "New Tokyo-Honshu", 29, 32},
      {maps::JumpKind::Hole, "Unknown Jump Hole", 21, 46},  // Unknown2 has the hole back to Omicron Alpha
      {maps::JumpKind::Hole, "Unknown Jump Hole", 22, 20},  // Unknown1 has the hole back to Omicron Gamma
      {maps::JumpKind::Hole, "Unknown Jump Hole", 0, kNone},
      {maps::JumpKind::Hole, "Omega Jump Hole", 0, kNone},
      {maps::JumpKind::Gate, "New London -> Atlantis", 0, kNone},
      {maps::JumpKind::Gate, "Atlantis-Nowhere", 0, kNone},
      {maps::JumpKind::Hole, "Hole", 0, kNone},
      {maps::JumpKind::Gate, "Leeds ->", 0, kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(maps::jumpDestination(c.kind, c.name, c.from).value_or(kNone), c.expected) << c.name << " from " << c.from;
}

// k picks a commodity whose standard price priceColour uses. For k = 25, 10 is standard, 12 is
// high and 8 is low. An empty price counts as low, and the trailing space in '30 ' is ignored.
TEST(MapPrices, ColoursAgainstTheStandardPrice) {
  struct Case {
    const char* price;
    int k;
    int colour;
  } const cases[] = {
      {"10", 25, maps::kStdColour}, {"12", 25, maps::kHighColour}, {"8", 25, maps::kLowColour},
      {"", 35, maps::kLowColour},   {"30 ", 37, maps::kStdColour}, {"271", 0, maps::kHighColour},
  };
  for (const auto& c : cases) EXPECT_EQ(maps::priceColour(c.price, c.k), c.colour) << c.k << " '" << c.price << "'";
}

// isNonTrading decides from the name alone; only trading names go on to findBase. 'Planet Baden
// Baden' and 'ld 14' must find the same base as their hyphenated, capitalised spellings, and an
// unknown name gives nullopt.
TEST(MapPrices, MapNamesFindTheirBase) {
  struct Case {
    const char* name;
    bool nonTrading;
    std::optional<int> base;
  } const cases[] = {
      {"Aberdeen Border Station", false, 0},
      {"Planet Baden Baden", false, maps::findBase("Planet Baden-Baden")},
      {"ld 14", false, maps::findBase("LD-14")},
      {"Nowhere Base", false, std::nullopt},
      {"Monkey Docking Ring", true, std::nullopt},
      {"", true, std::nullopt},
  };
  // The Baden-Baden spelling must exist, so its case compares against a real base rather than
  // nullopt.
  ASSERT_TRUE(maps::findBase("Planet Baden-Baden").has_value());
  for (const auto& c : cases) {
    EXPECT_EQ(maps::isNonTrading(c.name), c.nonTrading) << c.name;
    if (!c.nonTrading) { EXPECT_EQ(maps::findBase(c.name), c.base) << c.name; }
  }
  // nonTradingKind gives the heading shown for a non-trading name: Miner: for the docking ring,
  // Base: for Tekagi's Base.
  EXPECT_EQ(maps::nonTradingKind("Robot Docking Ring"), "Miner:");
  EXPECT_EQ(maps::nonTradingKind("Tekagi's Base"), "Base:");
}

TEST(MapPrices, PriceTableCells) {
  ProgramFolder folder;
  std::string prices = "alien artifacts,270,", flags = "a,b,";
  // Only the exact flag '2' marks a sale; cell 4's '2 ' does not. A price equal to the standard at
  // a base not selling it shows blank, as in cells 0, 4 and 160. A different price (300) or a sold
  // cell shows its text.
  for (int j = 0; j < 161; ++j) {
    prices += (j == 1 || j == 3 ? "300" : j == 5 || j == 6 ? "" : "270") + std::string(",");
    flags += (j == 2 || j == 3 || j == 5 ? "2" : j == 4 ? "2 " : "0") + std::string(",");
  }
  folder.writeRows("goob1.dll", 690, {prices, "water,30,31,30,"});
  folder.writeRows("goob2.dll", 360, {flags, flags});

  const maps::PriceTable table = maps::readPriceTable(0);
  EXPECT_EQ(table.standard, "270");
  struct Cell {
    int j;
    const char* text;
    bool sold;
  } const cells[] = {
      {0, "", false}, {1, "300", false}, {2, "270", true}, {3, "300", true}, {4, "", false},
      {5, "", true},  // an empty price that the base sells: green all the same
      {6, "", false}, {160, "", false},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(table.cells[c.j].text, c.text) << c.j;
    EXPECT_EQ(table.cells[c.j].sold, c.sold) << c.j;
  }

  // Row 1 pairs water's short record (standard 30, then 31, 30) with the same flags. So cell 1,
  // equal to the standard and unsold, is blank, and cells past the record's end keep only their
  // sold flag.
  const maps::PriceTable shortRecord = maps::readPriceTable(1);
  EXPECT_EQ(shortRecord.cells[0].text, "31");
  EXPECT_EQ(shortRecord.cells[1].text, "");
  EXPECT_EQ(shortRecord.cells[2].text, "") << "past the record's end: empty";
  EXPECT_TRUE(shortRecord.cells[2].sold) << "past the record's end: green where the base sells it";
  EXPECT_EQ(shortRecord.cells[4].text, "");
  EXPECT_FALSE(shortRecord.cells[4].sold) << "and white where it does not";

  // Index 5 has no row in either file, so the standard is empty and no cell is marked sold.
  const maps::PriceTable missing = maps::readPriceTable(5);
  EXPECT_EQ(missing.standard, "");
  EXPECT_FALSE(missing.cells[3].sold);
}
