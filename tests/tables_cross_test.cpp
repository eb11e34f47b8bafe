// The trade tables and the map tables describe the same bases: each trading
// base stands on the map of the system its price record names.
#include <gtest/gtest.h>

#include <QString>
#include <set>

#include "builder/tables/Tables.h"
#include "data/RecordShape.h"
#include "tests/TableSupport.h"
#include "market/TradeLists.h"

namespace {

// Spellings differ between the tables ("Planet Baden - Baden", "Planet Baden
// Baden", "Omega - 11"): compare without case, blanks and hyphens.
std::string folded(std::string text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

TEST(DataSet, EveryTradingBaseStandsOnItsSystemsMap) {
  using tarnwick::testing::number;
  using tarnwick::testing::recordFields;
  using tarnwick::testing::tableRows;
  // Which system's range of the map's base table holds each name.
  std::map<std::string, std::string> systemOf;
  for (int n = 1; n <= 47; ++n) {
    const auto index = recordFields("bases.txt", n);
    for (int r = number(index.at(1)); r >= 1 && r <= number(index.at(2)); ++r)
      systemOf[folded(recordFields("bass.txt", r).at(0))] = folded(index.at(0));
  }
  int found = 0;
  for (int i = 0; i < tarnwick::trade::kBaseCount; ++i) {
    const std::string name(tarnwick::trade::kBaseList[i]);
    const auto base = recordFields("alpha.txt", i + 1);
    const auto it = systemOf.find(folded(name));
    if (it == systemOf.end()) continue;
    ++found;
    EXPECT_EQ(folded(base.at(2)), it->second) << name;
  }
  EXPECT_EQ(found, tarnwick::trade::kBaseCount) << "every base of the list is on some map";
}

// The shapes the figures trust are the shapes the data set is written in:
// every file the writer installs is known once, with its record length, and
// every record it writes has that file's field count.
TEST(DataSet, EveryRecordHasItsFilesShape) {
  using namespace tarnwick;
  auto written = tables::builtInTables();
  for (auto& table : written) table.fileName = tables::installedName(table.fileName);
  for (const auto& table : tables::derivedTables()) written.push_back(table);
  ASSERT_EQ(written.size(), data::kDataFiles.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    const data::RecordShape& shape = data::kDataFiles[i];
    EXPECT_EQ(written[i].fileName, shape.name);
    EXPECT_EQ(written[i].recordLength, shape.recordLength) << shape.name;
    std::set<int> counts;
    for (const auto& row : written[i].rows) {
      EXPECT_TRUE(data::hasShape(shape, row)) << shape.name << ": " << row;
      counts.insert(data::fieldCount(row));
    }
    EXPECT_EQ(counts.size(), shape.otherFields ? 2u : 1u) << shape.name << ": every shape it knows is written";
  }
  const std::string base = tables::alphaRows().at(0);
  EXPECT_EQ(data::fieldCount(base), 80);
  const std::string shifted = "Aberdeen Border Station,Police,Edinburgh,Bretonia,2,70," + base.substr(base.find(",270,") + 5);
  EXPECT_FALSE(data::hasShape(data::kBasePriceFile, shifted)) << "a price written as two fields";
  EXPECT_FALSE(data::hasShape(data::kBasePriceFile, base.substr(0, base.size() - 4))) << "a field too few";
  EXPECT_TRUE(data::hasShape(data::kBasePriceFile, base.substr(0, base.size() - 1))) << "without its closing comma";
  EXPECT_FALSE(data::hasShape(data::kBasePriceFile, ""));
}
