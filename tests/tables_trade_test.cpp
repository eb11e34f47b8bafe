// The base table and the files derived from it: fixed rows, order, houses
// and systems, prices, and the agreement of the sell-price, price-table and
// faction files with the base table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "builder/tables/Tables.h"
#include "data/Fields.h"
#include "data/Text.h"
#include "tests/TableSupport.h"
#include "tests/TestSupport.h"

using namespace tarnwick;
using tarnwick::data::SplitFields;
using tarnwick::testing::number;
using tarnwick::testing::recordFields;
using tarnwick::testing::tableRows;

namespace {

// Number of bases. Every base table below must have exactly this many rows, and the price-table
// rows are sized from it.
constexpr int kBases = 161;
// Number of commodities. Each base row carries one price and one Yes/No flag per commodity, and
// each per-commodity file has one row per commodity.
constexpr int kCommodities = 38;
// Standard price of each commodity, indexed by commodity number k from 0 to 37. The price tests
// bound every base price against it, and the derived files must repeat it in their second field.
const std::vector<int> kStandard = {270, 100, 40, 120, 120, 750, 120, 100, 60, 40, 660, 225, 30,
                                    58,  425, 300, 80,  40,  180, 160, 150, 240, 320, 80, 210, 10,
                                    152, 60,  5,   80,  280, 280, 120, 100, 5,   2,   140, 30};

// Lowercases byte by byte. The cast to unsigned char keeps tolower defined for bytes above 127,
// such as those of a UTF-8 "ü".
std::string lowered(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "Omega - 11" and "Omega-11" name one system.
std::string systemKey(std::string system) {
  std::string key;
  for (std::size_t i = 0; i < system.size(); ++i) {
    // Drops a space only when it touches a hyphen on either side. "Omega - 11" loses the spaces at
    // positions 5 and 7 and becomes "Omega-11", while "New London" keeps its space.
    if (system[i] == ' ' && ((i + 1 < system.size() && system[i + 1] == '-') || (i > 0 && system[i - 1] == '-')))
      continue;
    key += system[i];
  }
  return key;
}

// Returns the 1-based record number of the row in mainfile.txt whose first field equals name, or 0
// when no row matches. The scan is linear and the first match wins.
int baseRecord(const std::string& name) {
  const auto& rows = tableRows("mainfile.txt");
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (SplitFields(rows[i])[0] == name) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

// Checks whole rows verbatim against known text, so a change in field order, in a price or in the
// trailing comma fails here.
TEST(TradeTables, FixedRows) {
  struct Case {
    const char* file;
    int record;
    std::string text;
  };
  const Case cases[] = {
      {"alpha.txt", 1,
       "Aberdeen Border Station,Police,Edinburgh,Bretonia,270,100,40,120,120,750,120,100,60,40,660,225,30,"
       "60,425,384,80,40,180,160,150,120,320,80,210,35,79,60,5,80,420,280,120,100,5,2,140,18,No,No,No,No,"
       "No,No,No,No,No,No,No,No,No,No,No,Yes,No,No,No,No,No,No,No,No,No,Yes,No,No,No,No,No,No,No,No,No,No,"
       "No,Yes,"},
      {"mainfile.txt", 1, "Aberdeen Border Station,Police,Edinburgh,Bretonia,"},
      {"mainfile.txt", 80, "LD -14,BMM,Leeds,Bretonia,"},
      {"mainfile.txt", 87, "L\u00FCbeck Border Station,Police,Hamburg,Rheinland,"},
  };
  // Records are 1-based, so record 87 is row index 86. at() makes a short table fail the test
  // instead of reading out of range.
  for (const auto& c : cases) EXPECT_EQ(tableRows(c.file).at(c.record - 1), c.text) << c.file << " " << c.record;
}

TEST(TradeTables, LubeckIsStoredWithItsSingleByte) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  // Each pair gives a written file and its record length in bytes. Both tables hold Lübeck at
  // record 87.
  for (const auto& [file, length] : {std::pair{"mainfile.dll", 100}, std::pair{"alpha.dll", 360}}) {
    const std::string bytes = folder.bytes(file);
    // Record 87 starts at byte 86 * length, and the name begins 4 bytes in, the same 4 bytes the
    // record-length check in DataSet allows beside each row. The 21 bytes are "L", the one byte
    // for ü, and the 19 bytes of "beck Border Station".
    EXPECT_EQ(bytes.substr(86 * length + 4, 21), "L\xFC" "beck Border Station") << file;
  }
}

// alpha.txt rows extend mainfile.txt rows, so both tables must list the same 161 bases in the same
// order.
TEST(TradeTables, BaseRowsHaveTheirShape) {
  const auto& alpha = tableRows("alpha.txt");
  const auto& mainfile = tableRows("mainfile.txt");
  ASSERT_EQ(alpha.size(), kBases);
  ASSERT_EQ(mainfile.size(), kBases);
  for (int n = 0; n < kBases; ++n) {
    const auto fields = SplitFields(alpha[n]);
    // An alpha row holds the name, group, system and house in fields 0 to 3, 38 prices in fields 4
    // to 41, and 38 Yes/No flags in fields 42 to 79. Field 80 is the empty field left by the
    // trailing comma.
    ASSERT_EQ(fields.size(), 81u) << alpha[n];
    EXPECT_EQ(fields[80], "") << "closing comma, record " << n + 1;
    // The mainfile row, with its own trailing comma, must be the exact start of the alpha row,
    // which ties the two tables record by record.
    EXPECT_EQ(alpha[n].substr(0, mainfile[n].size()), mainfile[n]) << "record " << n + 1;
    // The five fields are four values plus the empty field after the trailing comma.
    EXPECT_EQ(SplitFields(mainfile[n]).size(), 5u) << mainfile[n];
    for (int k = 0; k < kCommodities; ++k) {
      const std::string& price = fields[4 + k];
      // A price must be a nonempty run of digits, so a sign, a space or a decimal point fails it.
      EXPECT_TRUE(!price.empty() && std::all_of(price.begin(), price.end(), ::isdigit)) << alpha[n];
      EXPECT_TRUE(fields[42 + k] == "Yes" || fields[42 + k] == "No") << alpha[n];
    }
  }
}

TEST(TradeTables, BasesStandInTheBaseListOrder) {
  // Alphabetical without regard to case, "ü" filed as "u".
  auto key = [](std::string name) {
    const std::string umlaut = "\u00FC";
    // Replaces every "ü" until none is left. Each search restarts from the front, since the
    // replacement shortens the string.
    for (auto at = name.find(umlaut); at != std::string::npos; at = name.find(umlaut)) name.replace(at, umlaut.size(), "u");
    return lowered(name);
  };
  const auto& rows = tableRows("mainfile.txt");
  // The strict less-than also rejects two bases with the same key. For example, "lpi sugarland"
  // comes before "lubeck border station" because 'p' sorts before 'u', and that comes before
  // "luxury liner hawaii".
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_LT(key(SplitFields(rows[i - 1])[0]), key(SplitFields(rows[i])[0])) << "record " << i + 1;

  // Known record numbers pin the list at both ends and around names with a space before a hyphen
  // or with ü.
  const std::pair<int, const char*> places[] = {
      {1, "Aberdeen Border Station"}, {9, "Arranmore base"},   {22, "Battleship Suffolk"},
      {80, "LD -14"},                 {86, "LPI Sugarland"},   {87, "L\u00FCbeck Border Station"},
      {88, "Luxury Liner Hawaii"},    {108, "Planet Baden - Baden"}, {136, "Ruiz Base"},
      {161, "Yukawa Shipyard"}};
  for (const auto& [record, name] : places) EXPECT_EQ(baseRecord(name), record) << name;
}

TEST(TradeTables, HousesAndSystemsMatchTheSystemMaps) {
  // Bases per house. The seven counts add up to 161, so every row must name one of these houses.
  const std::map<std::string, int> houses = {{"Bretonia", 31},   {"Rheinland", 29}, {"Kusari", 28},
                                             {"Liberty", 27},    {"BorderWorld", 25}, {"IndyWorld", 12},
                                             {"EdgeWorld", 9}};
  // Trading bases in the base list of each system's map.
  const std::map<std::string, int> systems = {
      {"New London", 8}, {"Manchester", 5}, {"Cambridge", 4}, {"Leeds", 6}, {"Dublin", 4},
      {"Edinburgh", 4}, {"Omega-3", 3}, {"Omega-5", 2}, {"Omega-7", 3}, {"Omega-11", 2},
      {"Sigma-13", 3}, {"Sigma-17", 2}, {"Sigma-19", 2}, {"Tau-23", 3}, {"Tau-29", 3},
      {"Tau-31", 2}, {"Tau-37", 2}, {"Omicron Beta", 1}, {"Omega-41", 2}, {"Omicron Theta", 1},
      {"Omicron Alpha", 1}, {"Omicron Gamma", 2}, {"Bering", 2}, {"Hudson", 2}, {"Magellan", 2},
      {"Cortez", 2}, {"Kepler", 2}, {"Galileo", 2}, {"New Tokyo", 7}, {"Shikoku", 5},
      {"Kyushu", 5}, {"Honshu", 6}, {"Hokkaido", 4}, {"Chugoku", 1}, {"New York", 12},
      {"California", 6}, {"Colorado", 4}, {"Texas", 5}, {"New Berlin", 8}, {"Hamburg", 6},
      {"Stuttgart", 6}, {"Frankfurt", 5}, {"Dresden", 4}};
  std::map<std::string, int> houseCount, systemCount;
  std::map<std::string, std::string> houseOfSystem;
  for (const auto& row : tableRows("mainfile.txt")) {
    const auto f = SplitFields(row);
    ++houseCount[f[3]];
    // Systems are counted under their hyphen-normalized key, so "Omega - 11" and "Omega-11" rows
    // add to one count.
    const std::string system = systemKey(f[2]);
    ++systemCount[system];
    // emplace keeps the house first seen for a system, so any later row of that system naming
    // another house fails the check below.
    auto [it, first] = houseOfSystem.emplace(system, f[3]);
    EXPECT_EQ(it->second, f[3]) << "one system, one house: " << row;
  }
  EXPECT_EQ(houseCount, houses);
  EXPECT_EQ(systemCount, systems);

  // Each base is looked up by name, and its system is compared after the same normalization.
  const std::pair<const char*, const char*> placed[] = {
      {"Battleship Suffolk", "New London"},  {"LD -14", "Leeds"},         {"Yukawa Shipyard", "Honshu"},
      {"Planet Baden - Baden", "Stuttgart"}, {"Freeport 9", "Omicron Theta"}, {"Tau-31 Gate Construction Site", "Tau-23"},
      {"Kyoto base", "Chugoku"},             {"Solarius Station", "Omega-11"}};
  for (const auto& [base, system] : placed)
    EXPECT_EQ(systemKey(recordFields("mainfile.txt", baseRecord(base))[2]), system) << base;
  // Field 1 of a mainfile row is the base's group.
  EXPECT_EQ(recordFields("mainfile.txt", baseRecord("Battleship Suffolk"))[1], "Armed Forces");
}

TEST(TradeTables, PricesHoldTogether) {
  // Lists, in rising order, the commodity numbers a base marks "Yes" in its flag fields.
  auto soldBy = [](const char* base) {
    std::vector<int> sold;
    const auto f = recordFields("alpha.txt", baseRecord(base));
    for (int k = 0; k < kCommodities; ++k)
      if (f[42 + k] == "Yes") sold.push_back(k);
    return sold;
  };
  EXPECT_EQ(soldBy("Aberdeen Border Station"), (std::vector<int>{15, 25, 37}));
  EXPECT_EQ(soldBy("Yukawa Shipyard"), (std::vector<int>{16, 28, 33, 35}));

  int sold = 0, soldAtOrBelow = 0;
  std::set<int> soldSomewhere;
  for (const auto& row : tableRows("alpha.txt")) {
    const auto f = SplitFields(row);
    for (int k = 0; k < kCommodities; ++k) {
      const int price = number(f[4 + k]);
      // The first base keeps the prices it has always been listed with.
      if (f[0] != "Aberdeen Border Station") {
        // Every other base must ask between half and double the standard price, and less than
        // 1000. For example, commodity 5 has a standard price of 750, so its prices must lie from
        // 375 to 999; the 1000 cap cuts below the 1500 that doubling would allow.
        EXPECT_TRUE(price * 2 >= kStandard[k] && price <= 2 * kStandard[k] && price < 1000)
            << f[0] << ", commodity " << k << ": " << price;
      }
      // Only sold commodities count toward the share and coverage checks below.
      if (f[42 + k] != "Yes") continue;
      ++sold;
      soldSomewhere.insert(k);
      if (price <= kStandard[k]) ++soldAtOrBelow;
    }
  }
  EXPECT_EQ(soldSomewhere.size(), kCommodities) << "every commodity is sold somewhere";
  // At least 95 percent of the "Yes" entries must be priced at or below the standard. Multiplying
  // one side by 100 and the other by 95 keeps the comparison in integers.
  EXPECT_GE(soldAtOrBelow * 100, sold * 95) << "a base sells at or below the standard price";
}

TEST(TradeTables, DearGoodsSpreadLikeTheOthers) {
  // Prices stay below a thousand without being held at a ceiling: the dear
  // goods' prices above the standard spread as the others' do, so the top of
  // their sell prices is no many-way tie.
  for (const int k : {5, 10}) {  // cardamine, diamonds
    // Counts bases per price, for prices above the standard only. The map keeps prices sorted, so
    // rbegin gives the highest.
    std::map<int, int> bases;
    for (const auto& row : tableRows("alpha.txt")) {
      const int price = number(SplitFields(row)[4 + k]);
      if (price > kStandard[k]) ++bases[price];
    }
    const auto& [top, count] = *bases.rbegin();
    EXPECT_LT(top, 1000) << "commodity " << k;
    // At most three bases may share the top price, and at least 15 distinct prices must lie above
    // the standard. For commodity 10, whose standard is 660, those prices fall between 661 and
    // 999.
    EXPECT_LE(count, 3) << "commodity " << k << " at " << top;
    EXPECT_GE(bases.size(), 15u) << "commodity " << k;
  }
}

TEST(DerivedFiles, PriceTableAgreesWithTheBases) {
  const auto& goob1 = tableRows("goob1.dll");
  const auto& goob2 = tableRows("goob2.dll");
  ASSERT_EQ(goob1.size(), kCommodities);
  ASSERT_EQ(goob2.size(), kCommodities);
  // Splits each alpha row once so the inner loop can index fields by base and by commodity.
  std::vector<data::FieldList> bases;
  for (const auto& row : tableRows("alpha.txt")) bases.push_back(SplitFields(row));
  for (int k = 0; k < kCommodities; ++k) {
    const auto prices = SplitFields(goob1[k]);
    const auto flags = SplitFields(goob2[k]);
    // Each row holds a leading field, the standard price, one field per base in alpha.txt order,
    // and the empty field after the trailing comma: 2 + 161 + 1 = 164.
    ASSERT_EQ(prices.size(), 2u + kBases + 1) << goob1[k];
    ASSERT_EQ(flags.size(), 2u + kBases + 1) << goob2[k];
    EXPECT_EQ(number(prices[1]), kStandard[k]) << goob1[k];
    for (int j = 0; j < kBases; ++j) {
      const auto& base = bases[j];
      // Prices are compared as text, so the price table must copy the base's digits exactly.
      EXPECT_EQ(prices[2 + j], base[4 + k]) << base[0] << ", commodity " << k;
      // A sold commodity is written as "2", and anything else as "0".
      EXPECT_EQ(flags[2 + j], base[42 + k] == "Yes" ? "2" : "0") << base[0] << ", commodity " << k;
    }
  }
}

TEST(DerivedFiles, SellPricesListTheBasesWorthKnowing) {
  const auto& comods = tableRows("comods.dll");
  const auto& comods2 = tableRows("comods2.dll");
  ASSERT_EQ(comods.size(), kCommodities);
  // expectedFirst is the comods2 row where the next commodity must start. single counts
  // commodities listed at exactly one base.
  int expectedFirst = 1, single = 0;
  for (int k = 0; k < kCommodities; ++k) {
    const auto c = SplitFields(comods[k]);
    EXPECT_EQ(number(c[1]), kStandard[k]) << comods[k];
    // Fields 2 and 3 give the 1-based first and last rows of this commodity's run in comods2.
    const int first = number(c[2]), last = number(c[3]);
    EXPECT_EQ(first, expectedFirst) << "rows follow one another: " << comods[k];
    ASSERT_GE(last, first) << comods[k];
    // The runs must tile comods2 with no gap or overlap. A commodity ending at row 7 makes the
    // next one start at row 8.
    expectedFirst = last + 1;
    if (first == last) ++single;

    // Every base that sells the commodity or asks other than the standard
    // price, with its price, the highest first.
    std::multiset<std::string> expected, listed;
    for (const auto& row : tableRows("alpha.txt")) {
      const auto f = SplitFields(row);
      // Entries are keyed by name and price text, so the multiset comparison ignores order but
      // still catches a missing, extra or repeated base.
      if (f[42 + k] == "Yes" || number(f[4 + k]) != kStandard[k]) expected.insert(f[0] + "," + f[4 + k]);
    }
    // Starts above any price, so the first listed row always passes the ordering check.
    int previous = 1 << 30;
    for (int r = first; r <= last; ++r) {
      const auto row = SplitFields(comods2.at(r - 1));
      listed.insert(row[0] + "," + row[1]);
      // The check is non-increasing, so bases with equal prices may stand in either order.
      EXPECT_LE(number(row[1]), previous) << comods2[r - 1];
      previous = number(row[1]);
    }
    EXPECT_EQ(listed, expected) << comods[k];
  }
  // After the last commodity, expectedFirst is one past the final run. This equals comods2's size
  // only when every row belongs to some run.
  EXPECT_EQ(expectedFirst - 1, static_cast<int>(comods2.size())) << "no row left unlisted";
  EXPECT_GE(single, 1) << "some commodity is listed at one base alone";
  // The first commodity starts the runs at row 1, and with first and last both 1 it is listed at
  // one base.
  EXPECT_EQ(comods[0], "alien artifacts,270,1,1,");
}

TEST(DerivedFiles, FactionGroupsFallOnTheFactionsScreenRuns) {
  // These are the 1-based first and last faction.dll rows of each of the 44 groups below, paired
  // by position. The ranges run on from one another, from 1 to 161.
  const auto firsts = SplitFields("1,3,5,6,10,18,26,28,29,30,34,36,42,43,46,47,48,49,52,54,57,58,65,69,74,82,85,89,97,98,100,101,106,113,116,120,130,134,139,146,150,151,152,155");
  const auto lasts = SplitFields("2,4,5,9,17,25,27,28,29,33,35,41,42,45,46,47,48,51,53,56,57,64,68,73,81,84,88,96,97,99,100,105,112,115,119,129,133,138,145,149,150,151,154,161");
  const char* const groups[] = {
      "Ageira", "ALG", "Alliance", "Armed Forces", "B Police", "BMM", "Bounty Hunter", "Bowex",
      "Bundschuh", "Corsairs", "Cryer", "Daumann", "Dragons", "DSE", "Gaians", "Gateway", "GC",
      "GMG", "Hackers", "Hessians", "Hogosha", "IMG", "Interspace", "Junkers", "K Police",
      "Kishiro", "Kruger", "L Police", "LWB", "Military", "Mollys", "Naval Forces", "Navy",
      "Outcasts", "Planetform", "R Police", "Republican", "Rogues", "Samura", "Spa and Cruise",
      "Unioners", "Universal", "Xenos", "Zoners"};
  const auto& faction = tableRows("faction.dll");
  ASSERT_EQ(faction.size(), kBases);
  std::set<std::string> seen;
  // 44 is the number of entries in firsts, lasts and groups.
  for (int g = 0; g < 44; ++g) {
    for (int r = number(firsts[g]); r <= number(lasts[g]); ++r) {
      const auto row = SplitFields(faction[r - 1]);
      ASSERT_EQ(row.size(), 4u) << faction[r - 1];
      // Each faction row must repeat its base's system and house from mainfile.txt.
      const auto base = recordFields("mainfile.txt", baseRecord(row[0]));
      EXPECT_EQ(row[1], base[2]) << faction[r - 1];
      EXPECT_EQ(row[2], base[3]) << faction[r - 1];
      std::string group = base[1];
      // Police bases are grouped by the first letter of their house, so a Bretonia police base
      // falls under "B Police".
      if (group == "Police") group = base[3].substr(0, 1) + " Police";
      // Any capitalization of this group name is brought to the one spelling listed in groups.
      if (lowered(group) == "spa and cruise") group = "Spa and Cruise";
      EXPECT_EQ(group, groups[g]) << faction[r - 1];
      seen.insert(row[0]);
    }
  }
  // Base names are distinct, as the strict ordering test shows, so 161 distinct names mean each
  // base appears exactly once.
  EXPECT_EQ(seen.size(), kBases) << "every base once";
}

// Each row converted to Windows-1252, plus 4 bytes, must fit its table's fixed record length. A
// "ü" counts as one byte there, as the Lübeck test reads it back.
TEST(DataSet, EveryRowFitsItsRecord) {
  auto tables = tables::builtInTables();
  for (auto& table : tables::derivedTables()) tables.push_back(table);
  for (const auto& table : tables)
    for (const auto& row : table.rows)
      EXPECT_LE(data::toWindows1252(row).size() + 4, static_cast<std::size_t>(table.recordLength))
          << table.fileName << ": " << row;
}
