// Damaged data shows an empty cell rather than a wrong value: ranges keep
// their meaning, runs are bounded before they are read, a cut record reads as
// empty, and a zoom that is no number still spreads the map.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <filesystem>
#include <limits>

#include "data/RecordSpan.h"
#include "universe/MapPosition.h"
#include "universe/SystemMap.h"
#include "tests/MapFixture.h"
#include "tests/TestSupport.h"
#include "trade/SellPrice.h"

using namespace tarnwick;
using tarnwick::testing::ProgramFolder;

namespace {

// Bounds that no record range can use.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<std::string> bases(const CommodityListing& listing) {
  std::vector<std::string> names;
  for (const auto& row : listing.rows) names.push_back(row.base);
  return names;
}

// Truncates the file in place, keeping only its first size bytes.
void cutFile(const ProgramFolder& folder, const std::string& file, std::uintmax_t size) {
  std::filesystem::resize_file(folder.path() / file, size);
}

}  // namespace

// recordSpan takes the bounds as read from a record, the file's record count (held) and the
// screen's row limit (most). For example, 2 to 4 in 10 records gives first 2 and count 3, and 1 to
// 10 with most 4 gives count 4. Halves round to even, so 2.5 to 3.5 becomes 2 to 4, a count of 3.
// 5 to 4 is an empty range, not a damaged one. Any bound that is non-finite, below 1 or past the
// file gives none, with 0 and 0.
TEST(RecordSpan, RangesKeepTheirMeaning) {
  struct Case {
    const char* name;
    double first, last;
    long long held, most;
    bool none;
    long long from, count;
  } const cases[] = {
      {"a range inside the file", 2, 4, 10, 161, false, 2, 3},
      {"first = last", 3, 3, 10, 161, false, 3, 1},
      {"up to the file's last record", 1, 10, 10, 161, false, 1, 10},
      {"longer than the screen: cut to it", 1, 10, 10, 4, false, 1, 4},
      {"last below first: a range of nothing", 5, 4, 10, 161, false, 5, 0},
      {"halves round to even", 2.5, 3.5, 10, 161, false, 2, 3},
      {"first 0", 0, 3, 10, 161, true, 0, 0},
      {"first rounding to 0", 0.5, 3, 10, 161, true, 0, 0},
      {"first negative", -5, 3, 10, 161, true, 0, 0},
      {"first not a number", kNaN, 3, 10, 161, true, 0, 0},
      {"first infinite", kInf, 3, 10, 161, true, 0, 0},
      {"first 1e308", 1e308, 3, 10, 161, true, 0, 0},
      {"first 1e20, last 3", 1e20, 3, 10, 161, true, 0, 0},
      {"first past the file", 11, 12, 10, 161, true, 0, 0},
      {"last 1e20", 1, 1e20, 10, 161, true, 0, 0},
      {"last 2147483647", 1, 2147483647, 10, 161, true, 0, 0},
      {"last one past the file", 9, 11, 10, 161, true, 0, 0},
      {"last not a number", 1, kNaN, 10, 161, true, 0, 0},
      {"an empty file", 1, 1, 0, 161, true, 0, 0},
  };
  for (const auto& c : cases) {
    const data::RecordSpan span = data::recordSpan(c.first, c.last, c.held, c.most);
    EXPECT_EQ(span.none, c.none) << c.name;
    EXPECT_EQ(span.first, c.from) << c.name;
    EXPECT_EQ(span.count, c.count) << c.name;
  }
}

TEST(SoundData, SellPricesListOnlyTheCommoditysOwnRows) {
  ProgramFolder folder;
  // Records 1 and 2 sell alien artifacts; water's record names its own range.
  folder.writeRows("comods2.dll", 40, {"Artifact Base,300,", "Relic Base,290,", "Water Base,31,"});
  struct Case {
    const char* range;
    std::vector<std::string> expected;
  } const cases[] = {
      {"3,3", {"Water Base"}},   {"0,3", {}},     {"-5,3", {}},  {"nan,3", {}},      {"inf,3", {}},
      {"1e308,3", {}},           {"1e20,3", {}},  {"3,1e20", {}}, {"1,2147483647", {}}, {"3,4", {}},
  };
  for (const auto& c : cases) {
    // Water's record, index 1, names its range of comods2.dll records. Only "3,3" reaches Water
    // Base. Records 1 and 2 sell artifacts, so any range straying into them would list the wrong
    // bases, and "3,4" runs one past the file's 3 records.
    folder.writeRows("comods.dll", 50, {"alien artifacts,270,1,2,", std::string("water,30,") + c.range + ","});
    const CommodityListing listing = readCommodityListing(1);
    EXPECT_EQ(listing.standardPrice, "30") << c.range;
    EXPECT_EQ(bases(listing), c.expected) << c.range;
  }
}

TEST(SoundData, ARunReadsNoMoreThanItsScreenShows) {
  ProgramFolder folder;
  folder.writeRows("comods.dll", 50, {"water,30,1,2147483647,"});
  folder.writeRows("comods2.dll", 40, {"Water Base,31,", "Well Base,29,"});
  // A file that holds every record of that range, without taking the room.
  std::error_code error;
  // Extends comods2.dll to 2147483648 records of its 40-byte length. This puts a range ending at
  // 2147483647 inside the file, so that only the screen's row limit can stop the read.
  std::filesystem::resize_file(folder.path() / "comods2.dll", 2147483648ULL * 40, error);
  if (error) GTEST_SKIP() << "no sparse file here: " << error.message();

  const CommodityListing listing = readCommodityListing(0);
  // 161 is the row limit that recordSpan is given as most in the cases above.
  ASSERT_EQ(listing.rows.size(), 161u) << "no more rows than there are bases";
  EXPECT_EQ(listing.rows[1].base, "Well Base");
  // Past the two written records the extended file holds only zero bytes, which read as an empty
  // base name.
  EXPECT_EQ(listing.rows[2].base, "") << "a record never written reads as empty";
}

TEST(SoundData, ARecordCutByTheEndOfItsFileReadsAsEmpty) {
  ProgramFolder folder;
  folder.writeRows("comods.dll", 50, {"alien artifacts,270,1,1,", "luxury food,160,1,1,"});
  // Record 2 ends after "luxury food,1" of its text.
  cutFile(folder, "comods.dll", 50 + 4 + 13);
  EXPECT_EQ(readCommodityListing(0).standardPrice, "270");
  EXPECT_EQ(readCommodityListing(1).standardPrice, "") << "not the 1 of 160";

  tarnwick::testing::writeMaps(folder, tarnwick::testing::smallUniverse());
  // New London's one lane is lanes.dll's first record; the file ends inside its second field.
  cutFile(folder, "lanes.dll", 4 + 12);
  const maps::SystemMap london = maps::readSystemMap(0);
  // The index still names a lane for New London, so hasLanes stays true. Only the cut lane is
  // dropped.
  EXPECT_TRUE(london.hasLanes);
  EXPECT_TRUE(london.lanes.empty()) << "no lane drawn to an end point read as 0";
}

TEST(SoundData, MapRangesKeepTheirMeaning) {
  // New London's range of each kind reaching to record 2147483647 would draw
  // Manchester's objects after its own; so would a range reaching one past
  // the table when Manchester's objects stand last.
  struct Kind {
    const char* index;
    int length;
    std::function<bool(const maps::SystemMap&)> drawsNothing;
  };
  // Each index file is listed with its record length, and the record "S0,range,1" is written as
  // that file's only row. A kind draws nothing only if its flag is false and its list is empty.
  const Kind kinds[] = {
      {"bases.dll", 60, [](const maps::SystemMap& m) { return !m.hasBases && m.bases.empty(); }},
      {"laners.dll", 30, [](const maps::SystemMap& m) { return !m.hasLanes && m.lanes.empty(); }},
      {"secrits.dll", 30, [](const maps::SystemMap& m) { return !m.hasSecrets && m.secrets.empty(); }},
      {"aholes.dll", 30, [](const maps::SystemMap& m) { return !m.hasHoles && m.holes.empty(); }},
      {"agates.dll", 30, [](const maps::SystemMap& m) { return !m.hasGates && m.gates.empty(); }},
      {"suns.dll", 30, [](const maps::SystemMap& m) { return !m.hasSuns && m.suns.empty(); }},
      {"plan.dll", 20, [](const maps::SystemMap& m) { return !m.hasPlanets && m.planets.empty(); }},
  };
  for (const char* range : {"1,2147483647", "1,1e20", "-3,1", "nan,1", "1e308,1"}) {
    for (const auto& kind : kinds) {
      // A fresh folder for each range and kind keeps one damaged index from hiding another's
      // result.
      ProgramFolder folder;
      tarnwick::testing::writeMaps(folder, tarnwick::testing::smallUniverse());
      folder.writeRows(kind.index, kind.length, {std::string("S0,") + range + ",1"});
      EXPECT_TRUE(kind.drawsNothing(maps::readSystemMap(0))) << kind.index << " " << range;
    }
  }
}

TEST(SoundData, AZoomThatIsNoPositiveNumberCountsAsOne) {
  // Any zoom that is not a positive finite number draws as 0.8, while a valid zoom of 2 is kept.
  for (const double zoom : {0.0, -2.0, kNaN, kInf, -kInf}) EXPECT_EQ(maps::drawnZoom(zoom), 0.8) << zoom;
  EXPECT_EQ(maps::drawnZoom(2), 2);

  const double x = 0.37922, y = 0.802775;  // New London's planet in the small universe
  // The records are: an empty record, one without a zoom field, and zooms of nan, inf, 0 and -1.
  // Each must give zoom 0.8 and place the planet where 0.8 puts it.
  for (const char* record : {"", "New London,1,2", "New London,1,2,nan", "New London,1,2,inf", "New London,1,2,0",
                             "New London,1,2,-1"}) {
    ProgramFolder folder;
    tarnwick::testing::writeMaps(folder, tarnwick::testing::smallUniverse());
    folder.writeRows("bases.dll", 60, {record});
    const maps::SystemMap london = maps::readSystemMap(0);
    EXPECT_EQ(london.zoom, 0.8) << record;
    ASSERT_EQ(london.planets.size(), 1u) << record;
    EXPECT_EQ(london.planets[0].left, maps::MapPosition(maps::kPlanetBox.left, x, 0.8)) << record;
    EXPECT_EQ(london.planets[0].top, maps::MapPosition(maps::kPlanetBox.top, y, 0.8)) << record;
  }
  ProgramFolder folder;
  tarnwick::testing::writeMaps(folder, tarnwick::testing::smallUniverse());
  // With bases.dll removed entirely, the zoom still falls back to 0.8.
  std::filesystem::remove(folder.path() / "bases.dll");
  EXPECT_EQ(maps::readSystemMap(0).zoom, 0.8) << "bases.dll missing";
}
