// The equipment tables: fixed rows, shapes, the by-maker reorderings, the
// runs of records that the equipment screens read, and numbers that grow as
// a player expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/Fields.h"
#include "tests/TableSupport.h"

using namespace tarnwick;
using tarnwick::data::FieldList;
using tarnwick::data::LeadingNumber;
using tarnwick::data::SplitFields;
using tarnwick::testing::number;
using tarnwick::testing::recordFields;
using tarnwick::testing::tableRows;

namespace {

// An inclusive range of 1-based record numbers that all share one key.
struct Run {
  std::string key;
  int first, last;
};

// The level runs of the gun and turret screens and the maker runs of the
// by-maker screens.
const Run kGunLevels[] = {{"1", 1, 4},     {"2", 5, 12},    {"3", 13, 22},   {"4", 23, 39},
                          {"5", 40, 61},   {"6", 62, 94},   {"7", 95, 119},  {"8", 120, 138},
                          {"9", 139, 147}, {"10", 148, 164}};
// Keys are matched against field 1 of facguns.txt; their order matches the first list in
// factions.txt, which the by-maker test checks against the table itself.
const Run kGunMakers[] = {
    {"Blood Dragons", 1, 4},   {"Bounty Hunters", 5, 15}, {"Bretonia", 16, 23}, {"Bundschuh", 24, 26},
    {"Civilian", 27, 36},      {"Corsairs", 37, 44},      {"Gaians", 45, 48},   {"GC", 49, 51},
    {"GMG", 52, 55},           {"Hogosha", 56, 58},       {"IMG", 59, 63},      {"Junkers", 64, 66},
    {"Kusari", 67, 74},        {"LaneHackers", 75, 77},   {"Liberty", 78, 89},  {"LWB", 90, 96},
    {"Mollys", 97, 99},        {"Nomad", 100, 104},       {"Order", 105, 110},  {"Outcasts", 111, 120},
    {"Red Hessians", 121, 124}, {"Rheinland", 125, 132},  {"Rogues", 133, 137}, {"Secret", 138, 152},
    {"Unioner", 153, 155},     {"Xenos", 156, 159},       {"Zoners", 160, 164}};
// Level runs of turrets.txt, contiguous from 1 to 81; level 10 is record 81 alone.
const Run kTurretLevels[] = {{"1", 1, 4},   {"2", 5, 7},    {"3", 8, 12},   {"4", 13, 21}, {"5", 22, 33},
                             {"6", 34, 52}, {"7", 53, 64},  {"8", 65, 77},  {"9", 78, 80}, {"10", 81, 81}};
// Maker runs of factrts.txt, in the second list's spelling ("Lane Hackers", turned into the
// table's spelling by makerCode); Nomad's run, record 56, sits between Mollys and Order but comes
// last here.
const Run kTurretMakers[] = {
    {"Blood Dragons", 1, 2},  {"Bounty Hunters", 3, 9}, {"Bretonia", 10, 15},   {"Bundschuh", 16, 17},
    {"Civilian", 18, 23},     {"Corsairs", 24, 28},     {"GMG", 29, 31},        {"Hogosha", 32, 33},
    {"IMG", 34, 36},          {"Junkers", 37, 39},      {"Kusari", 40, 45},     {"Lane Hackers", 46, 47},
    {"Liberty", 48, 53},      {"Mollys", 54, 55},       {"Order", 57, 60},      {"Outcasts", 61, 66},
    {"Red Hessians", 67, 68}, {"Rheinland", 69, 74},    {"Rogues", 75, 78},     {"Zoners", 79, 81},
    {"Nomad", 56, 56}};

// The turret rows write the lane hackers' name as one word.
std::string makerCode(const std::string& caption) { return caption == "Lane Hackers" ? "LaneHackers" : caption; }

// Level of each turret, by name, from the by-maker table.
std::map<std::string, int> turretLevels() {
  // Field 0 of factrts.txt is the name, field 1 the level; if a name were repeated, its later row
  // would win.
  std::map<std::string, int> levels;
  for (const auto& row : tableRows("factrts.txt")) levels[SplitFields(row)[0]] = number(SplitFields(row)[1]);
  return levels;
}

// A weapon row's numbers, whichever table it comes from.
struct Weapon {
  // Parsed from Guns.txt (level in field 3) or turrets.txt (level looked up by name).
  std::string type;
  int level;
  double hull, shield, range, speed, rate, drain;
  // Damage per second from both kinds of damage: Starbeam's 14 hull and 7 shield at rate 8.33 give
  // 21 × 8.33 = 174.93.
  double perSecond() const { return (hull + shield) * rate; }
};

std::vector<Weapon> weapons(const char* file) {
  std::vector<Weapon> out;
  // Turret rows carry no level, so it comes from factrts.txt by name; levels.at throws if a turret
  // has no row there.
  const bool guns = std::string(file) == "Guns.txt";
  const auto levels = turretLevels();
  for (const auto& row : tableRows(file)) {
    const auto f = SplitFields(row);
    const int s = guns ? 4 : 3;  // first number after the type (and a gun's level)
    out.push_back({f[2], guns ? number(f[3]) : levels.at(f[0]), LeadingNumber(f[s]), LeadingNumber(f[s + 1]),
                   LeadingNumber(f[s + 2]), LeadingNumber(f[s + 3]), LeadingNumber(f[s + 4]),
                   LeadingNumber(f[s + 5])});
  }
  return out;
}

}  // namespace

// Whole rows compared as text, closing comma included; records are 1-based, hence at(record - 1).
TEST(EquipmentTables, FixedRows) {
  struct Case {
    const char* file;
    int record;
    std::string text;
  };
  const Case cases[] = {
      {"shipfile.txt", 1, "Anubis,Order,07A,Very Heavy Fighter,4200,70,6,1,5,6,29,1100,16,Planet Toledo_Battleship Osiris"},
      {"Guns.txt", 1, "Starbeam,Civilian,Laser,1,14,7,600,750,8.33,4,"},
      {"Guns.txt", 164, "DIAMONDBACK,Secret,Unknown,10,1173,586,699,600,2,293,"},
      {"facguns.txt", 1, "Tanto,Blood Dragons,Laser,5,40,20,600,750,8.33,12,"},
      {"facguns.txt", 164, "Fury 3,Zoners,Photon,8,176,88,649,700,5.88,53,"},
      {"turrets.txt", 1, "Starbeam,Civilian,Laser,14,7,700,700,8.33,4,"},
      {"turrets.txt", 81, "Nomad,Nomad,Unknown,697,348,1200,1000,1,0,"},
      {"factrts.txt", 1, "Tanto,6,Laser,52,26,700,700,8.33,16,"},
      {"factrts.txt", 18, "Starbeam,1,Laser,14,7,700,700,8.33,4,"},
      {"various.txt", 1, "Wasp,Missile,2285,91,Disruptor,,37,18,50,8.71,200,1,2500,CD88a,"},
      {"various.txt", 13, "Javelin,Missile,750,25,Standard,1,489,244,16,2.9,90,0.5,1000,J63,"},
      {"various.txt", 18, "Starkiller,Torpedo,7833,373,Standard, ,2424,1212,25,0.58,50,0.5,1500,T-92,"},
      {"various.txt", 20, "Drone,Mine,750,25,Standard,,326,163,16,60,M433,"},
      {"various.txt", 30, "Sentry,Graviton,765,17,600,13,654,14,1270,1000,1080,"},
      {"factions.txt", 1,
       "Blood Dragons,Bounty Hunters,Bretonia,Bundschuh,Civilian,Corsairs,Gaians,GC,GMG,Hogosha,IMG,Junkers,"
       "Kusari,LaneHackers,Liberty,LWB,Mollys,Nomad,Order,Outcasts,Red Hessians,Rheinland,Rogues,Secret,"
       "Unioner,Xenos,Zoners,"},
      {"factions.txt", 2,
       "Blood Dragons,Bounty Hunters,Bretonia,Bundschuh,Civilian,Corsairs,GMG,Hogosha,IMG,Junkers,Kusari,"
       "Lane Hackers,Liberty,Mollys,Order,Outcasts,Red Hessians,Rheinland,Rogues,Zoners"},
  };
  for (const auto& c : cases) EXPECT_EQ(tableRows(c.file).at(c.record - 1), c.text) << c.file << " " << c.record;

  struct Field {
    const char* file;
    int record, field;
    std::string text;
  };
  // Single fields whose exact spelling must survive: a doubled space, a non-breaking space before
  // Liberty, a field holding one blank, a trailing " *".
  const Field fields[] = {
      {"Guns.txt", 50, 0, "Scrambler  1"},     {"Guns.txt", 78, 0, "Scrambler 2"},
      {"Guns.txt", 32, 0, "Vulture *"},        {"shipfile.txt", 24, 1, "\u00A0Liberty"},
      {"shipfile.txt", 19, 0, "Humpback"},     {"shipfile.txt", 26, 13, "No Idea :)"},
      {"various.txt", 19, 5, " "},             {"various.txt", 3, 1, "Gun"},
      {"various.txt", 3, 3, "0"},              {"various.txt", 59, 0, "Adv. Barrier"},
      {"turrets.txt", 34, 0, "Tanto"},         {"Guns.txt", 148, 0, "Energy Blaster"}};
  for (const auto& f : fields)
    EXPECT_EQ(recordFields(f.file, f.record)[f.field], f.text) << f.file << " " << f.record;
}

TEST(EquipmentTables, RowsHaveTheirFieldCounts) {
  struct Shape {
    const char* file;
    std::size_t rows;
    int first, last;      // records of one shape
    std::size_t fields;   // SplitFields count, the empty one after a closing comma included
    bool closingComma;
  };
  const Shape shapes[] = {
      {"Guns.txt", 164, 1, 164, 11, true},    {"facguns.txt", 164, 1, 164, 11, true},
      {"turrets.txt", 81, 1, 81, 10, true},   {"factrts.txt", 81, 1, 81, 10, true},
      {"various.txt", 59, 1, 19, 15, true},   {"various.txt", 59, 20, 59, 12, true},
      {"shipfile.txt", 31, 1, 31, 14, false}, {"factions.txt", 2, 1, 1, 28, true},
      {"factions.txt", 2, 2, 2, 20, false}};
  // The row count is exact, and only records first to last are held to this shape.
  for (const auto& s : shapes) {
    const auto& rows = tableRows(s.file);
    ASSERT_EQ(rows.size(), s.rows) << s.file;
    for (int n = s.first; n <= s.last; ++n) {
      const auto f = SplitFields(rows[n - 1]);
      EXPECT_EQ(f.size(), s.fields) << s.file << ": " << rows[n - 1];
      // A closing comma leaves an empty last field: Starbeam's gun row has ten values, then the
      // comma, so 11 fields ending in an empty one.
      EXPECT_EQ(f[f.size() - 1].empty(), s.closingComma) << s.file << ": " << rows[n - 1];
    }
  }
}

TEST(EquipmentTables, ByMakerTablesReorderTheirSources) {
  const auto& guns = tableRows("Guns.txt");
  const auto& facguns = tableRows("facguns.txt");
  // Takes the rows by value, so sorting leaves the tables that tableRows returns untouched; equal
  // sorted copies mean the same rows with the same counts.
  auto sorted = [](std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  EXPECT_EQ(sorted(facguns), sorted(guns)) << "the same rows, text for text";
  // Within a maker the levels rise; rows of one maker and level keep the
  // order of the table by level.
  for (std::size_t i = 1; i < facguns.size(); ++i) {
    // Field 1 is the maker and field 3 the level; pairs that cross from one maker to the next are
    // skipped.
    const auto a = SplitFields(facguns[i - 1]), b = SplitFields(facguns[i]);
    if (a[1] != b[1]) continue;
    EXPECT_LE(number(a[3]), number(b[3])) << facguns[i];
    if (a[3] == b[3]) {
      // The row's position in Guns.txt, for rows of one maker and one level.
      const auto at = [&](const std::string& row) { return std::find(guns.begin(), guns.end(), row) - guns.begin(); };
      EXPECT_LT(at(facguns[i - 1]), at(facguns[i])) << facguns[i];
    }
  }
  // Collapses runs of one maker into one entry; a maker whose rows were split up would show twice
  // and fail the comparison.
  std::vector<std::string> makers;
  for (const auto& row : facguns)
    if (makers.empty() || makers.back() != SplitFields(row)[1]) makers.push_back(SplitFields(row)[1]);
  // The first factions list ends with a comma, so its last field is empty; pop_back leaves the 27
  // names.
  auto listed = SplitFields(tableRows("factions.txt")[0]).all();
  listed.pop_back();
  EXPECT_EQ(makers, listed);

  // A turret by maker is the turret by level with its level for its maker.
  const auto& turrets = tableRows("turrets.txt");
  const auto& factrts = tableRows("factrts.txt");
  ASSERT_EQ(factrts.size(), turrets.size());
  std::map<std::string, FieldList> byName;
  for (const auto& row : turrets) byName[SplitFields(row)[0]] = SplitFields(row);
  // A repeated name would fold two turrets into one entry and shrink the map.
  ASSERT_EQ(byName.size(), turrets.size()) << "turret names are unique";
  for (const auto& run : kTurretLevels)
    for (int n = run.first; n <= run.last; ++n) {
      auto fields = SplitFields(turrets[n - 1]).all();
      // The by-maker row puts the level where the turret row has its maker.
      fields[1] = n == 81 ? "10" : run.key;
      std::string expected;
      // Rejoins every field but the empty last one, each followed by a comma: the Starbeam turret
      // becomes "Starbeam,1,Laser,14,7,700,700,8.33,4,", which is factrts record 18.
      for (std::size_t f = 0; f + 1 < fields.size(); ++f) expected += fields[f] + ",";
      EXPECT_EQ(std::count(factrts.begin(), factrts.end(), expected), 1) << expected;
    }
  std::set<std::string> turretMakers;
  for (const auto& row : turrets) turretMakers.insert(SplitFields(row)[1]);
  // The second factions list has no closing comma, so every field is a name; Nomad is added
  // because that list lacks it.
  std::set<std::string> expectedMakers = {"Nomad"};
  const auto secondList = SplitFields(tableRows("factions.txt")[1]);
  for (const auto& maker : secondList.all()) expectedMakers.insert(makerCode(maker));
  EXPECT_EQ(turretMakers, expectedMakers);
}

TEST(EquipmentTables, ScreenRunsFallOnTheirRows) {
  for (const auto& run : kGunLevels)
    for (int n = run.first; n <= run.last; ++n) EXPECT_EQ(recordFields("Guns.txt", n)[3], run.key) << "Guns " << n;
  for (const auto& run : kGunMakers)
    for (int n = run.first; n <= run.last; ++n)
      EXPECT_EQ(recordFields("facguns.txt", n)[1], run.key) << "facguns " << n;

  // factrts.txt holds a level where the maker would be, so each row's maker comes from turrets.txt
  // by name.
  std::map<std::string, std::string> makerOf;
  for (const auto& row : tableRows("turrets.txt")) makerOf[SplitFields(row)[0]] = SplitFields(row)[1];
  const auto levels = turretLevels();
  for (const auto& run : kTurretLevels)
    for (int n = run.first; n <= run.last; ++n)
      EXPECT_EQ(levels.at(recordFields("turrets.txt", n)[0]), std::stoi(run.key)) << "turrets " << n;
  // Nomad, record 81, is the only turret at level 10.
  EXPECT_EQ(levels.at("Nomad"), 10);
  for (const auto& run : kTurretMakers)
    for (int n = run.first; n <= run.last; ++n)
      EXPECT_EQ(makerOf.at(recordFields("factrts.txt", n)[0]), makerCode(run.key)) << "factrts " << n;

  struct Group {
    int first, last;
    std::set<std::string> classWords;
    const char* kind;  // field 4 of a missile or mine; nullptr for shields
  };
  // Groups of various.txt by record, 1 to 59 with no gap; records 1 to 3 may give "Gun" as their
  // class, as record 3 does.
  const Group groups[] = {
      {1, 3, {"Missile", "Gun"}, "Disruptor"}, {4, 7, {"Missile"}, "EMP"},
      {8, 12, {"Missile"}, "Homing"},          {13, 17, {"Missile"}, "Standard"},
      {18, 19, {"Torpedo"}, "Standard"},       {20, 29, {"Mine"}, nullptr},
      {30, 39, {"Graviton"}, nullptr},         {40, 49, {"Positron"}, nullptr},
      {50, 59, {"Molecular"}, nullptr}};
  for (const auto& g : groups)
    for (int n = g.first; n <= g.last; ++n) {
      const auto f = recordFields("various.txt", n);
      EXPECT_EQ(g.classWords.count(f[1]), 1u) << "various " << n;
      if (g.kind) { EXPECT_EQ(f[4], g.kind) << "various " << n; }
    }
  // Mines (20 to 29) carry no single kind in the table above, but each is Standard or Homing.
  for (int n = 20; n <= 29; ++n) EXPECT_TRUE(recordFields("various.txt", n)[4] == "Standard" || recordFields("various.txt", n)[4] == "Homing");
}

// Each pair of one type where the first has the lower level: none of the six statistics may fall,
// so every row is compared with every other.
TEST(EquipmentTables, WeaponsGrowWithLevelWithinEachType) {
  for (const char* file : {"Guns.txt", "turrets.txt"}) {
    const auto all = weapons(file);
    for (const auto& low : all)
      for (const auto& high : all) {
        if (low.type != high.type || low.level >= high.level) continue;
        const std::vector<double> a = {low.hull, low.shield, low.range, low.speed, low.rate, low.drain};
        const std::vector<double> b = {high.hull, high.shield, high.range, high.speed, high.rate, high.drain};
        for (std::size_t s = 0; s < a.size(); ++s)
          EXPECT_LE(a[s], b[s]) << file << " " << low.type << " level " << low.level << " over " << high.level
                                << ", statistic " << s;
      }
    // Pulse weapons must hit shields more than three times as hard as hulls; every other type hits
    // hulls harder.
    for (const auto& w : all) {
      if (w.type == "Pulse")
        EXPECT_GT(w.shield, 3 * w.hull) << file << ": pulse weapons mostly damage shields";
      else
        EXPECT_GT(w.hull, w.shield) << file << " " << w.type;
    }
  }
  // Starting at 0 and 1e9, any level 9 or level 10 gun replaces them; the weakest level 10 gun
  // must still outdo the strongest level 9 per second.
  double strongestNine = 0, weakestSpecial = 1e9;
  for (const auto& gun : weapons("Guns.txt")) {
    if (gun.level == 9) strongestNine = std::max(strongestNine, gun.perSecond());
    if (gun.level == 10) weakestSpecial = std::min(weakestSpecial, gun.perSecond());
  }
  EXPECT_GT(weakestSpecial, strongestNine) << "the specials are the strongest guns";
}

TEST(EquipmentTables, MissilesMinesAndShieldsGrowWithinEachFamily) {
  struct Family {
    int first, last;
    std::vector<int> fields;  // each grows from the weakest to the strongest
  };
  const Family families[] = {
      {1, 3, {2, 6, 7}},    {4, 7, {2, 3, 6, 7}},  {8, 12, {2, 3, 6, 7}}, {13, 17, {2, 3, 6, 7}},
      {18, 19, {2, 3, 6, 7}}, {20, 29, {2, 3, 6, 7}},
      // shields: capacity, regeneration and price on each class of ship
      {30, 39, {2, 3, 4, 5, 6, 7, 8, 9, 10}}, {40, 49, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {50, 59, {2, 3, 4, 5, 6, 7, 8, 9, 10}}};
  // Starts at first + 1, so each record is compared only with the one before it in the same
  // family, and each listed field must strictly rise.
  for (const auto& family : families)
    for (int n = family.first + 1; n <= family.last; ++n)
      for (int f : family.fields)
        EXPECT_LT(LeadingNumber(recordFields("various.txt", n - 1)[f]), LeadingNumber(recordFields("various.txt", n)[f]))
            << "various " << n << ", field " << f;
  // Each EMP missile's field 7 is more than five times its field 6.
  for (int n = 4; n <= 7; ++n)
    EXPECT_GT(number(recordFields("various.txt", n)[7]), 5 * number(recordFields("various.txt", n)[6])) << "EMP " << n;
  // For every shield, field 4 is below field 6, field 5 at most field 7, and field 9 below field
  // 10.
  for (int n = 30; n <= 59; ++n) {
    const auto f = recordFields("various.txt", n);
    EXPECT_LT(number(f[4]), number(f[6])) << "a heavy fighter's shield holds more than a light fighter's: " << n;
    EXPECT_LE(number(f[5]), number(f[7])) << n;
    EXPECT_LT(number(f[9]), number(f[10])) << n;
  }
}

TEST(EquipmentTables, ShipsAreCoherentWithTheirClass) {
  std::set<std::string> bases;
  for (const auto& row : tableRows("mainfile.txt")) bases.insert(SplitFields(row)[0]);
  // A place is known when it equals a base name of mainfile.txt ignoring case; the four-iterator
  // std::equal also needs equal lengths, so a name inside a longer one does not count.
  auto known = [&](const std::string& place) {
    for (const auto& base : bases)
      if (std::equal(base.begin(), base.end(), place.begin(), place.end(),
                     [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
        return true;
    return false;
  };
  std::map<std::string, std::vector<FieldList>> byClass;
  for (const auto& row : tableRows("shipfile.txt")) {
    const auto f = SplitFields(row);
    byClass[f[3]].push_back(f);
    EXPECT_LE(number(f[8]), number(f[9])) << "optimum level within maximum: " << row;
    std::string rest = f[13];
    int places = 0;
    // Field 13 splits on '_' and the loop stops at the first empty piece: "Planet
    // Toledo_Battleship Osiris" gives two places; Anubis and Starflier skip the known-base check.
    for (std::string place = data::TakeField(rest, '_'); !place.empty(); place = data::TakeField(rest, '_')) {
      ++places;
      if (f[0] != "Anubis" && f[0] != "Starflier") { EXPECT_TRUE(known(place)) << f[0] << ": " << place; }
    }
    EXPECT_TRUE(places >= 1 && places <= 6) << row;
    if (f[0] == "Humpback") { EXPECT_EQ(places, 5); }
  }
  // Exactly four classes: Freighter and the three fighter classes below.
  ASSERT_EQ(byClass.size(), 4u);

  // Freighters carry the most; each fighter class outdoes the lighter one in
  // shield, price and the level it asks for (the Order's ship is cheap, as
  // all Order equipment is).
  int fighterCargo = 0;
  // The largest field 5 among fighters; each freighter must carry more than that.
  for (const char* cls : {"Light Fighter", "Heavy Fighter", "Very Heavy Fighter"})
    for (const auto& f : byClass[cls]) fighterCargo = std::max(fighterCargo, number(f[5]));
  for (const auto& f : byClass["Freighter"]) EXPECT_GT(number(f[5]), fighterCargo) << f[0];
  // Each class is compared only with the next lighter one; field 4 must rise for every pair, while
  // an Order ship in the heavier class is spared the checks on fields 11 and 12.
  const char* const ladder[] = {"Light Fighter", "Heavy Fighter", "Very Heavy Fighter"};
  for (int c = 1; c < 3; ++c)
    for (const auto& lighter : byClass[ladder[c - 1]])
      for (const auto& heavier : byClass[ladder[c]]) {
        EXPECT_LT(number(lighter[4]), number(heavier[4])) << lighter[0] << " / " << heavier[0];
        if (heavier[1] == "Order") continue;
        EXPECT_LT(number(lighter[11]), number(heavier[11])) << lighter[0] << " / " << heavier[0];
        EXPECT_LE(number(lighter[12]), number(heavier[12])) << lighter[0] << " / " << heavier[0];
      }
}
