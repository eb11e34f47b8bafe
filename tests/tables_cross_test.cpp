// The trade tables and the map tables describe the same bases: each trading
// base stands on the map of the system its price record names.
#include <gtest/gtest.h>

#include <QString>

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
