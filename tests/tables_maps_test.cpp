// The map and secrets tables: the index tables against the system table,
// the relations between the tables, the telling rows, the record fit, and
// whether every system map comes out as a believable star system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "builder/tables/Tables.h"
#include "data/Fields.h"
#include "data/Text.h"
#include "universe/MapPosition.h"
#include "tests/EquipmentNames.h"
#include "tests/MapObjects.h"

using namespace tarnwick::tables;
using tarnwick::data::LeadingNumber;
using tarnwick::data::SplitFields;
using tarnwick::testing::MapKind;
using tarnwick::testing::placedSystem;

namespace {

using Rows = std::vector<std::string> (*)();

// An inclusive span of 1-based record numbers in an object table; {0, 0} marks a system with no
// records of that kind, and every reader of these ranges skips a row whose first number is 0.
struct Range {
  int first;
  int last;
};

// Every system's record ranges, zoom and index labels.
struct SystemRow {
  // Written as the first field of the bases, laners, secrits and aholes rows, and looked up by
  // systemIndex, so it must match kUniverse's name at the same position.
  const char* name;
  Range bases;
  // Kept as text, not a number, because it is compared byte for byte with the last field of the
  // bases row, where "2.5" and "1.25" must stay as written.
  const char* zoom;
  Range lanes, secrets, holes, gates, stars, planets;
  // Unlike the other index tables, the gates, suns and planets index rows begin with a code
  // instead of the name, and the three codes of one system can differ: Unknown1 files gates under
  // "Ew05" but suns and planets under "Ew06".
  const char* codes[3];  // "agates.txt", "suns.txt", "plan.txt"
};

// Row n is the expected content of row n of each of the seven index tables, so the order here is
// the tables' order; kUniverse lists the same systems in the same order, which the map tests
// depend on when they use one index for both.
const SystemRow kSystems[47] = {
      {"New London", {1, 8}, "1", {1, 8}, {1, 3}, {1, 3}, {1, 4}, {1, 1}, {1, 2}, {"Br01", "Br01", "Br01"}},
      {"Manchester", {9, 15}, "1", {9, 12}, {0, 0}, {4, 5}, {5, 7}, {2, 2}, {3, 4}, {"Br02", "Br02", "Br02"}},
      {"Cambridge", {16, 19}, "1", {13, 17}, {4, 5}, {6, 9}, {8, 9}, {3, 3}, {5, 7}, {"Br03", "Br03", "Br03"}},
      {"Leeds", {20, 27}, "1", {18, 22}, {6, 7}, {10, 15}, {10, 12}, {4, 4}, {8, 9}, {"Br04", "Br04", "Br04"}},
      {"Dublin", {28, 31}, "2", {0, 0}, {8, 9}, {16, 17}, {13, 13}, {5, 5}, {0, 0}, {"Br05", "Br05", "Br05"}},
      {"Edinburgh", {32, 36}, "2", {0, 0}, {0, 0}, {18, 19}, {14, 14}, {6, 7}, {10, 11}, {"Br06", "Br06", "Br06"}},
      {"Omega-3", {37, 39}, "2", {23, 25}, {0, 0}, {20, 21}, {15, 16}, {8, 8}, {12, 12}, {"Bw01", "Bw01", "Bw01"}},
      {"Omega-5", {40, 41}, "2", {0, 0}, {10, 13}, {22, 26}, {0, 0}, {0, 0}, {0, 0}, {"Bw02", "Bw02", "Bw02"}},
      {"Omega-7", {42, 48}, "3", {26, 27}, {14, 18}, {27, 28}, {17, 18}, {0, 0}, {0, 0}, {"Bw03", "Bw03", "Bw03"}},
      {"Omega-11", {49, 50}, "2.5", {0, 0}, {19, 22}, {29, 33}, {19, 19}, {9, 9}, {13, 14}, {"Bw04", "Bw04", "Bw04"}},
      {"Sigma-13", {51, 64}, "2", {28, 30}, {23, 28}, {34, 39}, {20, 21}, {10, 11}, {0, 0}, {"Bw05", "Bw05", "Bw05"}},
      {"Sigma-17", {65, 66}, "2.5", {0, 0}, {29, 30}, {40, 42}, {22, 22}, {12, 14}, {15, 15}, {"Bw06", "Bw06", "Bw06"}},
      {"Sigma-19", {67, 84}, "2", {31, 31}, {31, 33}, {43, 46}, {23, 24}, {15, 16}, {16, 18}, {"Bw07", "Bw07", "Bw07"}},
      {"Tau-23", {85, 89}, "2.5", {0, 0}, {34, 35}, {47, 49}, {25, 25}, {17, 17}, {0, 0}, {"Bw08", "Bw08", "Bw08"}},
      {"Tau-29", {90, 97}, "2", {32, 34}, {0, 0}, {50, 51}, {26, 27}, {18, 18}, {0, 0}, {"Bw09", "Bw09", "Bw09"}},
      {"Tau-31", {98, 103}, "1.8", {35, 37}, {36, 37}, {52, 53}, {28, 30}, {19, 19}, {19, 19}, {"Bw10", "Bw10", "Bw10"}},
      {"Tau-37", {104, 105}, "2.5", {0, 0}, {38, 39}, {54, 55}, {0, 0}, {20, 21}, {0, 0}, {"Ew01", "Ew01", "Ew01"}},
      {"Omicron Beta", {106, 106}, "3", {0, 0}, {40, 42}, {56, 57}, {0, 0}, {0, 0}, {20, 20}, {"Ew02", "Ew02", "Ew02"}},
      {"Omega-41", {107, 108}, "2", {0, 0}, {43, 44}, {58, 61}, {0, 0}, {22, 22}, {0, 0}, {"Ew03", "Ew03", "Ew03"}},
      {"Omicron Theta", {109, 109}, "2.5", {0, 0}, {45, 46}, {62, 65}, {0, 0}, {23, 23}, {21, 22}, {"Ew04", "Ew04", "Ew04"}},
      {"Unknown1", {110, 111}, "3", {0, 0}, {0, 0}, {67, 67}, {0, 0}, {25, 25}, {23, 24}, {"Ew05", "Ew06", "Ew06"}},
      {"Omicron Alpha", {112, 112}, "2", {0, 0}, {47, 51}, {68, 71}, {0, 0}, {26, 26}, {25, 29}, {"Ew06", "Ew07", "Ew07"}},
      {"Omicron Gamma", {113, 114}, "1.8", {0, 0}, {52, 68}, {72, 74}, {0, 0}, {27, 27}, {30, 32}, {"Ew08", "Ew08", "Ew08"}},
      {"Bering", {115, 116}, "1.5", {38, 39}, {69, 69}, {75, 76}, {31, 32}, {28, 28}, {0, 0}, {"Iw01", "Iw01", "Iw01"}},
      {"Hudson", {117, 118}, "1.5", {40, 41}, {0, 0}, {77, 78}, {33, 34}, {29, 29}, {33, 33}, {"Iw02", "Iw02", "Iw02"}},
      {"Magellan", {119, 121}, "1.5", {42, 43}, {70, 70}, {79, 81}, {35, 37}, {0, 0}, {0, 0}, {"Iw03", "Iw03", "Iw03"}},
      {"Cortez", {122, 123}, "1.5", {44, 45}, {71, 71}, {82, 83}, {38, 39}, {30, 30}, {34, 34}, {"Iw04", "Iw04", "Iw04"}},
      {"Kepler", {124, 125}, "1.5", {46, 47}, {72, 74}, {84, 85}, {40, 41}, {0, 0}, {0, 0}, {"Iw05", "Iw05", "Iw05"}},
      {"Galileo", {126, 127}, "1.5", {48, 50}, {75, 76}, {86, 88}, {42, 43}, {0, 0}, {0, 0}, {"Iw06", "Iw06", "Iw06"}},
      {"New Tokyo", {128, 134}, "1", {51, 59}, {0, 0}, {89, 90}, {44, 47}, {31, 31}, {35, 38}, {"Ku01", "Ku01", "Ku01"}},
      {"Shikoku", {135, 139}, "1", {60, 63}, {77, 78}, {91, 92}, {48, 50}, {32, 32}, {39, 41}, {"Ku02", "Ku02", "Ku02"}},
      {"Kyushu", {140, 144}, "1", {64, 66}, {79, 80}, {93, 96}, {51, 52}, {33, 34}, {42, 43}, {"Ku03", "Ku03", "Ku03"}},
      {"Honshu", {145, 150}, "1", {67, 75}, {81, 82}, {97, 100}, {53, 55}, {35, 35}, {44, 45}, {"Ku04", "Ku04", "Ku04"}},
      {"Hokkaido", {151, 157}, "2", {0, 0}, {83, 86}, {101, 103}, {56, 56}, {36, 36}, {0, 0}, {"Ku05", "Ku05", "Ku05"}},
      {"Chugoku", {158, 158}, "2", {0, 0}, {0, 0}, {104, 107}, {0, 0}, {0, 0}, {0, 0}, {"Ku06", "Ku06", "Ku06"}},
      {"Tohoku", {159, 161}, "1.5", {0, 0}, {0, 0}, {108, 109}, {0, 0}, {37, 37}, {0, 0}, {"Ku07", "Ku07", "Ku07"}},
      {"New York", {162, 173}, "1", {76, 85}, {87, 91}, {110, 113}, {57, 61}, {38, 38}, {46, 48}, {"Li01", "Li01", "Li01"}},
      {"California", {174, 179}, "1", {86, 91}, {92, 92}, {114, 115}, {62, 64}, {39, 39}, {49, 51}, {"Li02", "Li02", "Li02"}},
      {"Colorado", {180, 183}, "1", {92, 97}, {0, 0}, {116, 118}, {65, 67}, {40, 40}, {52, 54}, {"Li03", "Li03", "Li03"}},
      {"Texas", {184, 188}, "1", {98, 100}, {93, 95}, {119, 121}, {68, 70}, {41, 41}, {55, 58}, {"Li04", "Li04", "Li04"}},
      {"Alaska", {189, 189}, "1.25", {0, 0}, {0, 0}, {0, 0}, {71, 71}, {42, 42}, {0, 0}, {"Li05", "Li05", "Li05"}},
      {"New Berlin", {190, 197}, "1", {101, 108}, {96, 97}, {122, 124}, {72, 75}, {43, 43}, {59, 60}, {"Rh01", "Rh01", "Rh01"}},
      {"Hamburg", {198, 203}, "1", {109, 113}, {0, 0}, {125, 128}, {76, 78}, {44, 44}, {61, 63}, {"Rh02", "Rh02", "Rh02"}},
      {"Stuttgart", {204, 209}, "1", {114, 118}, {98, 102}, {129, 130}, {79, 81}, {45, 45}, {64, 67}, {"Rh03", "Rh03", "Rh03"}},
      {"Frankfurt", {210, 214}, "1", {119, 121}, {0, 0}, {131, 134}, {82, 83}, {46, 46}, {68, 70}, {"Rh04", "Rh04", "Rh04"}},
      {"Dresden", {215, 225}, "2", {122, 124}, {103, 103}, {135, 138}, {84, 84}, {47, 47}, {0, 0}, {"Rh05", "Rh05", "Rh05"}},
      {"Unknown2", {0, 0}, "3", {0, 0}, {0, 0}, {66, 66}, {0, 0}, {24, 24}, {0, 0}, {"Ew07", "Ew05", "Ew05"}},
};

// Where each system's square sits on the universe map (left, top in twips).
struct UniversePlace {
  const char* name;
  int left;
  int top;
};

// Indexed by the same system number as kSystems and placedSystem, so a destination found by
// systemIndex can be compared with the current system's own square.
const UniversePlace kUniverse[47] = {
      {"New London", 1800, 4560},
      {"Manchester", 2880, 4200},
      {"Cambridge", 2160, 4920},
      {"Leeds", 1800, 3840},
      {"Dublin", 1440, 5280},
      {"Edinburgh", 1080, 4200},
      {"Omega-3", 3240, 4920},
      {"Omega-5", 3240, 5640},
      {"Omega-7", 3960, 4920},
      {"Omega-11", 4320, 5280},
      {"Sigma-13", 5400, 2760},
      {"Sigma-17", 5760, 2760},
      {"Sigma-19", 5400, 2040},
      {"Tau-23", 1800, 2400},
      {"Tau-29", 2160, 2760},
      {"Tau-31", 1800, 3120},
      {"Tau-37", 2880, 960},
      {"Omicron Beta", 5040, 960},
      {"Omega-41", 5040, 5640},
      {"Omicron Theta", 6840, 4920},
      {"Unknown1", 6840, 3840},
      {"Omicron Alpha", 4320, 600},
      {"Omicron Gamma", 6120, 5640},
      {"Bering", 4680, 3840},
      {"Hudson", 4680, 4200},
      {"Magellan", 3240, 4200},
      {"Cortez", 3240, 3840},
      {"Kepler", 3600, 2760},
      {"Galileo", 4320, 2760},
      {"New Tokyo", 3960, 2040},
      {"Shikoku", 3960, 2400},
      {"Kyushu", 3600, 2040},
      {"Honshu", 4320, 2040},
      {"Hokkaido", 3960, 1680},
      {"Chugoku", 3960, 1320},
      {"Tohoku", 4680, 1320},
      {"New York", 3960, 3480},
      {"California", 3600, 3840},
      {"Colorado", 3960, 3120},
      {"Texas", 4320, 3840},
      {"Alaska", 4680, 3120},
      {"New Berlin", 5400, 4560},
      {"Hamburg", 5040, 4200},
      {"Stuttgart", 5040, 4560},
      {"Frankfurt", 5760, 4200},
      {"Dresden", 5400, 4920},
      {"Unknown2", 6840, 600},
};

// Produces the "first,last" pair of an index row; for example {1, 8} gives "1,8", and New London's
// bases row becomes "New London,1,8,1".
std::string rangeText(Range r) { return std::to_string(r.first) + "," + std::to_string(r.last); }

std::string fieldOf(const std::string& row, std::size_t i) { return SplitFields(row).at(i); }

// Linear search by exact name; it returns -1 for a name not on the universe map, including the
// empty name that destination gives for a gate whose name holds no "> ".
int systemIndex(const std::string& name) {
  for (int i = 0; i < 47; ++i)
    if (name == kUniverse[i].name) return i;
  return -1;
}

}  // namespace

TEST(MapIndexTables, MatchTheSystemTable) {
  const auto bases = basesRows(), laners = lanersRows(), secrits = secritsRows(), aholes = aholesRows(),
             agates = agatesRows(), suns = sunsRows(), plan = planRows();
  // Asserted rather than expected, because the loop below indexes every table by n up to 46 and
  // would read past a short table.
  ASSERT_EQ(bases.size(), 47u);
  for (const auto* t : {&laners, &secrits, &aholes, &agates, &suns, &plan}) ASSERT_EQ(t->size(), 47u);
  for (int n = 0; n < 47; ++n) {
    const SystemRow& s = kSystems[n];
    const std::string name = s.name;
    // Only the bases row ends in the zoom; the other six index rows end with an empty field after
    // a closing comma.
    EXPECT_EQ(bases[n], name + "," + rangeText(s.bases) + "," + s.zoom);
    EXPECT_EQ(laners[n], name + "," + rangeText(s.lanes) + ",");
    EXPECT_EQ(secrits[n], name + "," + rangeText(s.secrets) + ",");
    EXPECT_EQ(aholes[n], name + "," + rangeText(s.holes) + ",");
    EXPECT_EQ(agates[n], std::string(s.codes[0]) + "," + rangeText(s.gates) + ",");
    EXPECT_EQ(suns[n], std::string(s.codes[1]) + "," + rangeText(s.stars) + ",");
    EXPECT_EQ(plan[n], std::string(s.codes[2]) + "," + rangeText(s.planets) + ",");
  }
}

// For each index table, every record of its object table must belong to exactly one system's
// range, so there are no gaps, overlaps or out-of-range numbers.
TEST(MapIndexTables, CoverTheirObjectTablesExactlyOnce) {
  struct Pair {
    const char* name;
    Rows index;
    Rows objects;
    std::size_t records;
  };
  // The surp pair reuses the secrits index because surp records run parallel to the secrets
  // records, one per secret location, so both tables have 103 records under the same ranges.
  const Pair pairs[] = {
      {"bass", basesRows, bassRows, 225},     {"lanes", lanersRows, lanesRows, 124},
      {"secrets", secritsRows, secretsRows, 103}, {"holes", aholesRows, holesRows, 138},
      {"gates", agatesRows, gatesRows, 84},   {"sunz", sunsRows, sunzRows, 47},
      {"plts", planRows, pltsRows, 70},       {"surp", secritsRows, surpRows, 103},
  };
  for (const Pair& p : pairs) {
    const auto objects = p.objects();
    EXPECT_EQ(objects.size(), p.records) << p.name;
    // Sized one past the record count so that 1-based record numbers index it directly; slot 0 is
    // never counted or checked.
    std::vector<int> hits(objects.size() + 1, 0);
    for (const std::string& row : p.index()) {
      const int first = static_cast<int>(LeadingNumber(fieldOf(row, 1)));
      const int last = static_cast<int>(LeadingNumber(fieldOf(row, 2)));
      // A {0, 0} range means the system has none of these records, as with Manchester's secrets,
      // and adds no hits.
      if (first == 0) continue;
      // Checked before counting so that a range running past the table stops this test instead of
      // writing beyond hits.
      ASSERT_LE(last, static_cast<int>(objects.size())) << p.name << " " << row;
      for (int r = first; r <= last; ++r) ++hits[r];
    }
    // A record with 0 hits is covered by no system, and one with 2 or more is claimed by
    // overlapping ranges.
    for (std::size_t r = 1; r < hits.size(); ++r) EXPECT_EQ(hits[r], 1) << p.name << " record " << r;
  }
}

TEST(MapTables, TellingRowsStandToTheByte) {
  struct Case {
    Rows rows;
    std::size_t row;
    const char* text;
  };
  // Row numbers here are 1-based like the index ranges; bass rows 160 and 161 are Tohoku's two
  // identical Tekagi's Base rows inside its range 159 to 161.
  const Case cases[] = {
      {bassRows, 1, "Battleship Suffolk,0.33089,0.764185,"},
      {bassRows, 160, "Tekagi's Base,0.31006,0.60289,"},
      {bassRows, 161, "Tekagi's Base,0.31006,0.60289,"},
      {lanesRows, 1, "0.401115,0.781555,0.699825,0.449895,"},
      {secretsRows, 1, "Vanguard,0.206575,0.649135,"},
      {basesRows, 1, "New London,1,8,1"},
      {basesRows, 47, "Unknown2,0,0,3"},
      {lanersRows, 1, "New London,1,8,"},
      {secritsRows, 2, "Manchester,0,0,"},
      {holesRows, 1, "Cambridge Jump Hole,0.942255,0.55223,"},
      {aholesRows, 1, "New London,1,3,"},
      {aholesRows, 47, "Unknown2,66,66,"},
      {gatesRows, 1, "New London -> Manchester,0.89989,0.238285,"},
      {gatesRows, 46, "New Tokyo-Honshu,0.97243,0.494885,"},
      {agatesRows, 1, "Br01,1,4,"},
      {agatesRows, 5, "Br05,13,13,"},
      {sunzRows, 1, "Medium White,0.5,0.5,sun,"},
      {sunsRows, 6, "Br06,6,7,"},
      {sunsRows, 21, "Ew06,25,25,"},
      {pltsRows, 1, "Planet New London,0.37922,0.802775,d,"},
      {planRows, 1, "Br01,1,2,"},
      {surpRows, 1, "New London,Vanguard,Angelito,1,5,Dublin Duster MkI,2,5,CM(20) Wasp(5),Gold,20,"},
  };
  for (const Case& c : cases) {
    const auto rows = c.rows();
    // Guards the 1-based lookup below, where a row of 0 or one past the end would otherwise read
    // outside the vector.
    ASSERT_GE(rows.size(), c.row) << c.text;
    EXPECT_EQ(rows[c.row - 1], c.text);
  }
  // The objects that Unknown2 filed before Unknown1's.
  EXPECT_EQ(fieldOf(holesRows().at(65), 0), "Omicron Alpha Jump Hole");
  // at() is 0-based, so at(65) is record 66, Unknown2's single hole, and at(66) is record 67,
  // Unknown1's; the same holds for suns records 24 and 25.
  EXPECT_EQ(fieldOf(holesRows().at(66), 0), "Omicron Gamma Jump Hole");
  EXPECT_EQ(sunzRows().at(23).substr(0, 11), "Medium Red,");
  EXPECT_EQ(sunzRows().at(24).substr(0, 13), "Yellow Dwarf,");
  // The one non-ASCII letter of the map tables is stored as the byte 0xFC.
  const std::string luebeck = tarnwick::data::toWindows1252(bassRows().at(201));
  // The literal is split after the escape because a hex escape takes every hex digit that follows,
  // so "\xFCbeck" would swallow the letters b, e and c.
  EXPECT_EQ(luebeck.substr(0, 22), "L\xFC" "beck Border Station,");
}

TEST(MapTables, RowsHaveTheirFieldsAndFitTheirRecords) {
  struct Case {
    const char* name;
    Rows rows;
    int recordLength;
    std::size_t fields;
    bool closingComma;
    std::size_t longest;
  };
  // Each case gives the fixed record length, the number of real fields, whether rows end in a
  // comma, and the exact length of the longest row after conversion.
  const Case cases[] = {
      {"bass", bassRows, 80, 3, true, 48},       {"lanes", lanesRows, 80, 4, true, 36},
      {"secrets", secretsRows, 55, 3, true, 42}, {"bases", basesRows, 60, 4, false, 25},
      {"laners", lanersRows, 30, 3, true, 19},   {"secrits", secritsRows, 30, 3, true, 20},
      {"holes", holesRows, 70, 3, true, 42},     {"aholes", aholesRows, 30, 3, true, 20},
      {"gates", gatesRows, 50, 3, true, 42},     {"agates", agatesRows, 30, 3, true, 11},
      {"sunz", sunzRows, 48, 4, true, 36},       {"suns", sunsRows, 30, 3, true, 11},
      {"plts", pltsRows, 60, 4, true, 42},       {"plan", planRows, 20, 3, true, 11},
      {"surp", surpRows, 120, 11, true, 83},
  };
  for (const Case& c : cases) {
    std::size_t longest = 0;
    for (const std::string& row : c.rows()) {
      // Lengths are measured on the converted bytes, so a non-ASCII letter counts as the one byte
      // it takes in the record.
      const std::string bytes = tarnwick::data::toWindows1252(row);
      longest = std::max(longest, bytes.size());
      // Every row must leave at least four bytes of its fixed record free; for bass, 80 bytes
      // allow rows of up to 76.
      EXPECT_LE(static_cast<int>(bytes.size()) + 4, c.recordLength) << c.name << ": " << row;
      const auto fields = SplitFields(row);
      // A closing comma yields one more, empty, field from SplitFields, so a three-field bass row
      // splits into four parts, while bases rows have no closing comma and split into exactly
      // four.
      EXPECT_EQ(fields.size(), c.fields + (c.closingComma ? 1 : 0)) << c.name << ": " << row;
      if (c.closingComma) { EXPECT_EQ(row.back(), ',') << c.name << ": " << row; }
    }
    // Equality rather than a bound, so any edit that makes the widest row longer or shorter shows
    // up here even while it still fits its record.
    EXPECT_EQ(longest, c.longest) << c.name;
  }
}

// For each placed system, object positions must stay within the map coordinates and each object's
// square within the drawn map, and every lane end, converted with the lane offset and the system's
// zoom, must fall inside the same bounds.
TEST(MapTables, EveryObjectLiesInsideTheMapSquare) {
  for (int i = 0; i < 47; ++i) {
    const auto system = placedSystem(i);
    for (const auto& o : system.objects) {
      const std::string what = system.name + ": " + o.name;
      for (double v : {o.x, o.y}) {
        EXPECT_GE(v, 0.004) << what;
        EXPECT_LE(v, 0.987) << what;
      }
      EXPECT_GE(std::min(o.left, o.top), 530) << what;
      // The larger of left and top plus the square's size is its farthest edge, which must not
      // pass the bottom or right bound.
      EXPECT_LE(std::max(o.left, o.top) + o.size, 7858) << what;
    }
    for (const auto& l : system.lanes)
      for (double v : {l.x1, l.y1, l.x2, l.y2}) {
        const int at = tarnwick::maps::MapPosition(tarnwick::maps::kLaneOffset, v, system.zoom);
        EXPECT_GE(at, 530) << system.name << " lane";
        EXPECT_LE(at, 7858) << system.name << " lane";
      }
  }
}

namespace {

// The place on the map square as drawn, centre 0.5,0.5, after zoom.
double drawn(double v, double zoom) { return 0.5 + zoom * (v - 0.5); }

// The system a jump hole or gate leads to, or empty where its name does not
// say (the two holes into the unknown lead to where the universe map joins).
std::string destination(const std::string& system, MapKind kind, const std::string& name) {
  // The hole name says nothing of where it leads, so the destination is chosen by the system it
  // stands in: Omicron Alpha's leads to Unknown2 and any other to Unknown1.
  if (name == "Unknown Jump Hole") return system == "Omicron Alpha" ? "Unknown2" : "Unknown1";
  if (name == "New Tokyo-Honshu") return "Honshu";
  // Drops the ten characters of " Jump Hole", so "Cambridge Jump Hole" gives "Cambridge".
  if (kind == MapKind::Hole) return name.substr(0, name.size() - 10);
  const auto arrow = name.find("> ");
  // For a gate named like "New London -> Manchester", the text after "> " is the destination, here
  // "Manchester"; with no arrow the empty result makes systemIndex return -1.
  return arrow == std::string::npos ? "" : name.substr(arrow + 2);
}

}  // namespace

// Holes and gates must stand in the outer band of the drawn map and point, from its centre,
// roughly toward the destination's square on the universe map.
TEST(MapTables, HolesAndGatesStandNearTheEdgeFacingTheirDestination) {
  for (int i = 0; i < 47; ++i) {
    const auto system = placedSystem(i);
    for (const auto& o : system.objects) {
      if (o.kind != MapKind::Hole && o.kind != MapKind::Gate) continue;
      const std::string what = system.name + ": " + o.name;
      // Offsets from the centre are taken after zoom: with zoom 2, a gate at x 0.75 is drawn at
      // 1.0 and has dx 0.5.
      const double dx = drawn(o.x, system.zoom) - 0.5, dy = drawn(o.y, system.zoom) - 0.5;
      // The larger of the two offsets must be at least 0.3, so the object lies outside the central
      // square from 0.2 to 0.8.
      EXPECT_GE(std::max(std::abs(dx), std::abs(dy)), 0.3) << what << " stands too far inside";
      const int to = systemIndex(destination(system.name, o.kind, o.name));
      // Asserted because a missing destination would index kUniverse at -1 below.
      ASSERT_GE(to, 0) << what;
      if (to == i) continue;  // a hole within its own system faces nowhere
      // The universe offset is measured between the two squares' left and top, in the same axis
      // directions as the map offset.
      const double ux = kUniverse[to].left - kUniverse[i].left, uy = kUniverse[to].top - kUniverse[i].top;
      // The cosine of the angle between the two directions; 0.5 or more allows up to 60 degrees.
      // From New London to Manchester the universe offset is (1080, -360), so a gate there must
      // sit toward the right, slightly up.
      const double cosine = (dx * ux + dy * uy) / std::hypot(dx, dy) / std::hypot(ux, uy);
      EXPECT_GE(cosine, 0.5) << what << " does not face " << kUniverse[to].name;
    }
  }
}

TEST(MapTables, LanesSunsAndPlanetsSitWhereTheyBelong) {
  for (int i = 0; i < 47; ++i) {
    const auto system = placedSystem(i);
    const double z = system.zoom;
    // Returns the smallest drawn distance from the point to an object the filter accepts; the
    // starting value 1 stands for none found, and the planet check relies on that.
    auto nearest = [&](double x, double y, auto accept) {
      double best = 1;
      for (const auto& o : system.objects)
        if (accept(o))
          best = std::min(best, std::hypot(drawn(o.x, z) - drawn(x, z), drawn(o.y, z) - drawn(y, z)));
      return best;
    };
    auto laneEnd = [](const auto& o) {
      return o.kind == MapKind::Base || o.kind == MapKind::Gate || o.kind == MapKind::Planet;
    };
    for (const auto& l : system.lanes) {
      // Each lane end must lie within 0.035 drawn units of a base, gate or planet, so no lane
      // starts or stops in open space.
      EXPECT_LE(nearest(l.x1, l.y1, laneEnd), 0.035) << system.name << " lane starts in empty space";
      EXPECT_LE(nearest(l.x2, l.y2, laneEnd), 0.035) << system.name << " lane ends in empty space";
    }
    std::vector<const tarnwick::testing::PlacedObject*> suns;
    for (const auto& o : system.objects) {
      if (o.kind == MapKind::Sun) suns.push_back(&o);
      if (o.kind != MapKind::Planet) continue;
      // Looks only for a base with exactly the planet's name, such as a base also named "Planet
      // New London".
      const double toBase = nearest(o.x, o.y, [&](const auto& b) { return b.kind == MapKind::Base && b.name == o.name; });
      // A distance of 1 means no base shares the planet's name, so such planets are not checked.
      if (toBase < 1) { EXPECT_LE(toBase, 0.035) << system.name << ": " << o.name << " stands apart from its base"; }
    }
    // Only a lone sun is pinned to the exact centre; systems with several suns have no position
    // rule here.
    if (suns.size() == 1) {
      EXPECT_EQ(suns[0]->x, 0.5) << system.name;
      EXPECT_EQ(suns[0]->y, 0.5) << system.name;
    }
  }
}

TEST(MapTables, NoObjectSitsOnTopOfAnother) {
  for (int i = 0; i < 47; ++i) {
    const auto system = placedSystem(i);
    const auto& all = system.objects;
    for (std::size_t a = 0; a < all.size(); ++a)
      for (std::size_t b = a + 1; b < all.size(); ++b) {
        // Pairs start at b = a + 1, so each unordered pair is checked once and no object is
        // compared with itself.
        const auto &p = all[a], &q = all[b];
        // Tohoku's two Tekagi's Base rows are one and the same place.
        if (p.name == "Tekagi's Base" && q.name == p.name) continue;
        // Squares of side size are apart when one lies wholly left, right, above or below the
        // other; touching edges count as apart because the tests use <=.
        const bool apart = p.left + p.size <= q.left || q.left + q.size <= p.left || p.top + p.size <= q.top ||
                           q.top + q.size <= p.top;
        EXPECT_TRUE(apart) << system.name << ": " << p.name << " on " << q.name;
      }
  }
}

namespace {

// The systems of the Secret Items window's list, those with secret locations.
const std::set<std::string> kSecretSystems = {
    "Bering", "California", "Cambridge", "Cortez", "Dresden", "Dublin", "Galileo", "Hokkaido", "Honshu",
    "Kepler", "Kyushu", "Leeds", "Magellan", "New Berlin", "New London", "New York", "Omega-11", "Omega-41",
    "Omega-5", "Omega-7", "Omicron Alpha", "Omicron Beta", "Omicron Gamma", "Omicron Theta", "Shikoku",
    "Sigma-13", "Sigma-17", "Sigma-19", "Stuttgart", "Tau-23", "Tau-31", "Tau-37", "Texas"};

// Written in lower case except "H fuel", matching how the loot test normalises the first letter
// before looking a commodity up.
const std::set<std::string> kCommodities = {
    "alien artifacts", "alien organisms", "basic alloys", "beryllium", "boron", "cardamine", "cobalt",
    "construction machinery", "consumer goods", "copper", "diamonds", "engine components", "fertilizers", "food",
    "gold", "H fuel", "high temp alloys", "hydrocarbons", "luxury consumer goods", "luxury food",
    "mining machinery", "mox fuel", "niobium", "optical chips", "optronics", "oxygen", "pharmaceuticals",
    "polymers", "scrap metal", "ship hull panels", "sidearms", "silver", "super alloys", "superconductors",
    "terraforming gases", "toxic waste", "tradelane parts", "water"};

// Splits a loot field at each '_', so "1_2" gives the alternatives 1 and 2, and a field with no
// underscore gives just itself.
std::vector<std::string> alternatives(const std::string& field) { return SplitFields(field, '_').all(); }

// The empty string is not a whole number, so an empty count or amount fails where one is required.
bool wholeNumber(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes blanks only, so "Dublin Duster MkI" and "Dublin Duster Mk I" both become
// "DublinDusterMkI" and match.
std::string squeezed(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// The levels of the equipment that a loot name stands for: the listed name
// itself, written with or without its blanks ("Dublin Duster MkI"), or a
// family's short name ("Angelito" for "Angelito Mk I" and "Angelito Mk II").
template <std::size_t N>
std::set<std::string> levelsNamed(const std::string& name, const std::array<std::string_view, N>& list,
                                  int (*level)(int)) {
  // Collects levels as text so they can be compared directly with the level fields of the loot
  // rows.
  std::set<std::string> levels;
  // r is the 0-based list position; level receives r + 1, the 1-based position, and maps it to the
  // equipment's level.
  for (std::size_t r = 0; r < N; ++r)
    if (squeezed(list[r]) == squeezed(name) || list[r].starts_with(name + " "))
      levels.insert(std::to_string(level(static_cast<int>(r) + 1)));
  return levels;
}

}  // namespace

TEST(SecretItems, EachRecordDescribesTheSecretLocationOfItsRow) {
  const auto surp = surpRows(), secrets = secretsRows(), secrits = secritsRows();
  ASSERT_EQ(surp.size(), secrets.size());
  // owner[r] is the system whose secrits range holds secret record r; index 0 is unused, and at()
  // stops a range beyond the secrets table.
  std::vector<std::string> owner(secrets.size() + 1);
  std::set<std::string> systems;
  for (const std::string& row : secrits) {
    const int first = static_cast<int>(LeadingNumber(fieldOf(row, 1)));
    const int last = static_cast<int>(LeadingNumber(fieldOf(row, 2)));
    if (first == 0) continue;
    systems.insert(fieldOf(row, 0));
    for (int r = first; r <= last; ++r) owner.at(r) = fieldOf(row, 0);
  }
  // Only systems with a nonzero range are collected, so this also checks which systems have secret
  // locations.
  EXPECT_EQ(systems, kSecretSystems);
  std::set<std::string> names;
  for (std::size_t k = 0; k < surp.size(); ++k) {
    // Record k of surp must name in its second field the same secret location as record k of
    // secrets, and in its first field the system that owns that record.
    EXPECT_EQ(fieldOf(surp[k], 1), fieldOf(secrets[k], 0)) << "record " << k + 1;
    EXPECT_EQ(fieldOf(surp[k], 0), owner[k + 1]) << "record " << k + 1;
    // insert reports false for a name already seen, so a repeated secret location name fails here.
    EXPECT_TRUE(names.insert(fieldOf(secrets[k], 0)).second) << fieldOf(secrets[k], 0) << " is not unique";
  }
}

TEST(SecretItems, EdgeCasesOfTheLoot) {
  const auto surp = surpRows();
  // Trujillo carries no turret.
  const auto trujillo = SplitFields(surp.at(2));
  // Record 3, at index 2; fields 2, 3 and 4 are the turret's name, count and level, and all must
  // be empty.
  EXPECT_EQ(trujillo.at(1), "Trujillo");
  EXPECT_EQ(trujillo.at(2) + trujillo.at(3) + trujillo.at(4), "");
  // The Omicron Gamma block: 17 records, the fighters with alternatives.
  std::map<std::string, int> perSystem;
  for (const std::string& row : surp) ++perSystem[fieldOf(row, 0)];
  EXPECT_EQ(perSystem["Omicron Gamma"], 17);
  // Records 52 to 67 are the first 16 of Omicron Gamma's range 52 to 68, named "Corsair Fighter1"
  // up to "Corsair Fighter16"; record 68, at index 67, is Vengeance.
  for (int r = 52; r <= 67; ++r) {
    const auto f = SplitFields(surp.at(r - 1));
    EXPECT_EQ(f.at(1), "Corsair Fighter" + std::to_string(r - 51));
    // Fields 6 and 7 are the gun's count and level, each giving two alternatives separated by '_'.
    EXPECT_EQ(f.at(6), "1_2") << "record " << r;
    EXPECT_EQ(f.at(7), "8_9") << "record " << r;
  }
  EXPECT_EQ(fieldOf(surp.at(67), 1), "Vengeance");
  for (const char* one : {"Bering", "California", "Cortez", "Dresden", "Magellan"}) EXPECT_EQ(perSystem[one], 1) << one;
  // No system may hold more secret records than Omicron Gamma's 17.
  for (const auto& [system, count] : perSystem) EXPECT_LE(count, 17) << system;
}

TEST(SecretItems, EquipmentAndCargoComeFromOurTables) {
  using tarnwick::testing::gunLevel;
  using tarnwick::testing::kGunNames;
  using tarnwick::testing::kTurretNames;
  using tarnwick::testing::turretLevel;
  struct Slot {
    const char* kind;
    std::size_t name, count, level;
    bool turret;
  };
  // Field positions in a surp row; in record 1 the turret is "Angelito" with count 1 and level 5,
  // and the gun is "Dublin Duster MkI" with count 2 and level 5.
  const Slot slots[] = {{"turret", 2, 3, 4, true}, {"gun", 5, 6, 7, false}};
  for (const std::string& row : surpRows()) {
    const auto f = SplitFields(row);
    for (const Slot& s : slots) {
      // A slot without a name must also have no count or level.
      if (f.at(s.name).empty()) {
        EXPECT_EQ(f.at(s.count) + f.at(s.level), "") << row;
        continue;
      }
      // Resolves the name to every level it can stand for, so a family name such as "Angelito"
      // accepts the level of any of its marks.
      const auto levels = s.turret ? levelsNamed(f.at(s.name), kTurretNames, turretLevel)
                                   : levelsNamed(f.at(s.name), kGunNames, gunLevel);
      EXPECT_FALSE(levels.empty()) << s.kind << " " << f.at(s.name) << " is not ours";
      // Each alternative level must be one that the named equipment actually has.
      for (const std::string& level : alternatives(f.at(s.level)))
        EXPECT_EQ(levels.count(level), 1u) << s.kind << " " << f.at(s.name) << " of level " << level;
      for (const std::string& count : alternatives(f.at(s.count))) EXPECT_TRUE(wholeNumber(count)) << row;
    }
    // Field 9 is the commodity and field 10 its amount; a row without a commodity must also have
    // no amount.
    std::string commodity = f.at(9);
    if (commodity.empty()) {
      EXPECT_EQ(f.at(10), "") << row;
      continue;
    }
    // Only the first letter is lowered, so "Gold" becomes "gold", while "H fuel" keeps its capital
    // because the set holds it that way.
    if (commodity != "H fuel") commodity[0] = static_cast<char>(std::tolower(commodity[0]));
    EXPECT_EQ(kCommodities.count(commodity), 1u) << row;
    EXPECT_TRUE(wholeNumber(f.at(10))) << row;
  }
}
