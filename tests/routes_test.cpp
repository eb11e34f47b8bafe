// The jump graph and the trades on a small universe of our own, where every
// answer is known, and on the installed data set, where the jumps must agree
// with what the system maps' Jump To offers.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <map>
#include <tuple>
#include <set>

#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "routes/Avoid.h"
#include "routes/Trades.h"
#include "tests/TestSupport.h"

using namespace tarnwick;
using routes::kNoWay;

namespace {

enum System { NewLondon = 0, Manchester = 1, Cambridge = 2, Leeds = 3, Dublin = 4, Edinburgh = 5, Omega3 = 6 };

// Writes one kind of map object: an index record for each of the 47 systems
// and the objects of each system, in turn, in the object file.
void writeObjects(const tarnwick::testing::ProgramFolder& folder, const char* indexFile, const char* objectFile,
                  int objectLength, const std::map<int, std::vector<std::string>>& names) {
  std::vector<std::string> index, objects;
  for (int i = 0; i < routes::kSystemCount; ++i) {
    const auto found = names.find(i);
    if (found == names.end()) {
      index.push_back("x,0,0,");
      continue;
    }
    const std::size_t first = objects.size() + 1;
    for (const auto& name : found->second) objects.push_back(name + ",0.5,0.5,");
    index.push_back("x," + std::to_string(first) + "," + std::to_string(objects.size()) + ",");
  }
  folder.writeRows(indexFile, 30, index);
  folder.writeRows(objectFile, objectLength, objects);
}

// A base record: its system, its prices (texts by commodity) and the
// commodities it sells.
std::string baseRecord(const std::string& system, const std::map<int, std::string>& prices, std::set<int> sold = {}) {
  std::string record = "Base,Faction," + system + ",House,";
  for (int c = 0; c < routes::kCommodityCount; ++c) {
    const auto price = prices.find(c);
    record += (price == prices.end() ? "" : price->second) + ",";
  }
  for (int c = 0; c < routes::kCommodityCount; ++c) record += sold.count(c) ? "Yes," : "No,";
  return record;
}

// Holes and gates: New London reaches Leeds through Manchester or through
// Cambridge (a tie), Dublin only through Leeds, Omega-3 through Cambridge;
// Edinburgh has a hole to New London but nothing leads back.
class SmallUniverse : public ::testing::Test {
 protected:
  void SetUp() override {
    writeObjects(folder, "aholes.dll", "holes.dll", 70,
                 {{NewLondon, {"Cambridge Jump Hole"}},
                  {Manchester, {"Leeds Jump Hole"}},
                  {Cambridge, {"New London Jump Hole"}},
                  {Leeds, {"Cambridge Jump Hole", "Leeds Jump Hole", "Dublin Jump Hole"}},
                  {Dublin, {"Leeds Jump Hole"}},
                  {Edinburgh, {"New London Jump Hole"}}});
    writeObjects(folder, "agates.dll", "gates.dll", 50,
                 {{NewLondon, {"New London -> Manchester"}},
                  {Manchester, {"Manchester -> New London"}},
                  {Cambridge, {"Cambridge -> Leeds", "Cambridge -> Omega-3"}},
                  {Leeds, {"Leeds -> Manchester", "Leeds-Dublin"}},
                  {Omega3, {"Omega-3 -> Cambridge"}}});
    std::vector<std::string> bases(12);
    // Base 0 in New London sells alien artifacts (0) and alien organisms (1);
    // its beryllium (3) is damaged and so not for sale.
    bases[0] = baseRecord("New London", {{0, "100"}, {1, "50"}, {2, "30"}, {3, "12x"}}, {0, 1, 3});
    bases[1] = baseRecord("Manchester", {{0, "150"}, {1, "60"}, {2, "20"}, {3, "500"}}, {2});
    bases[2] = baseRecord("Leeds", {{0, "170"}, {1, ""}, {2, "25"}}, {2});
    bases[3] = baseRecord("Dublin", {{0, "300"}});
    bases[4] = baseRecord("Edinburgh", {{0, "999"}});
    bases[5] = baseRecord("Omega - 3", {{0, "130"}});  // the system written with blanks
    bases[6] = baseRecord("Atlantis", {{0, "1000"}});   // no system of the list
    bases[7] = baseRecord("New London", {{1, "80"}, {2, "10"}}, {2});
    bases[8] = "Short,Faction,Leeds";
    bases[9] = baseRecord("Leeds", {{0, " 9999999999"}, {1, "-70"}, {2, "abc"}});
    // Records of another shape, a field too many and one too few: were they
    // read, base 10 would be the best buy and the best sale of base 0's
    // alien organisms, and base 11 its best sale of alien artifacts.
    bases[10] = baseRecord("New London", {{0, "2"}, {1, "1000"}}, {0}) + "Yes,";
    bases[11] = baseRecord("Manchester", {{0, "2000"}});
    bases[11].resize(bases[11].size() - 3);
    folder.writeRows("alpha.dll", 360, bases);
  }
  tarnwick::testing::ProgramFolder folder;
};

}  // namespace

TEST_F(SmallUniverse, JumpCountsAndPaths) {
  const routes::JumpGraph graph = routes::JumpGraph::read();
  struct Case {
    int from, to;
    int jumps;
    std::string line;
  } const cases[] = {
      {NewLondon, NewLondon, 0, "New London (no jump)"},
      {NewLondon, Manchester, 1, "New London \u2192 Manchester by gate"},
      {NewLondon, Cambridge, 1, "New London \u2192 Cambridge by hole"},
      // Through Manchester and through Cambridge alike: the earlier in the system list.
      {NewLondon, Leeds, 2, "New London \u2192 Manchester by gate \u2192 Leeds by hole"},
      {NewLondon, Dublin, 3, "New London \u2192 Manchester by gate \u2192 Leeds by hole \u2192 Dublin by gate or by hole, either way"},
      {NewLondon, Omega3, 2, "New London \u2192 Cambridge by hole \u2192 Omega-3 by gate"},
      {NewLondon, Edinburgh, kNoWay, ""},
      {Edinburgh, Dublin, 4, "Edinburgh \u2192 New London by hole \u2192 Manchester by gate \u2192 Leeds by hole \u2192 Dublin by gate or by hole, either way"},
      {Leeds, NewLondon, 2, "Leeds \u2192 Manchester by gate \u2192 New London by gate"},
      {NewLondon, 47, kNoWay, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(graph.jumps(c.from, c.to), c.jumps) << c.from << " to " << c.to;
    EXPECT_EQ(routes::pathLine(graph, c.from, c.to), c.line) << c.from << " to " << c.to;
  }
  EXPECT_EQ(graph.by(Leeds, Leeds), 0u) << "a hole to the system itself goes nowhere";
}

TEST_F(SmallUniverse, BestTradesRankedWithinTheJumpLimit) {
  const routes::Universe universe = routes::readUniverse();
  EXPECT_EQ(universe.market.leftOut, 1 + 149) << "Atlantis and every record past the file's end";
  EXPECT_EQ(universe.market.damaged, 3) << "the short record and the two of another shape";
  EXPECT_EQ(universe.market.system[10], routes::kLeftOut);
  EXPECT_EQ(universe.market.system[5], Omega3);

  const auto shown = [&](int limit) {
    std::vector<std::string> rows;
    for (const auto& t : routes::bestTrades(universe, 0, limit))
      rows.push_back(std::to_string(t.commodity) + "@" + std::to_string(t.sellAt) + " +" + std::to_string(t.profit()) +
                     " in " + std::to_string(t.jumps) + " per " + std::to_string(t.profitPerJump()).substr(0, 4));
    return rows;
  };
  // Equal profits of 30: the trade within the system (one jump for the rate) before the one two jumps off.
  EXPECT_EQ(shown(3), (std::vector<std::string>{"0@3 +200 in 3 per 66.6", "0@2 +70 in 2 per 35.0",
                                                 "0@1 +50 in 1 per 50.0", "1@7 +30 in 0 per 30.0",
                                                 "0@5 +30 in 2 per 15.0", "1@1 +10 in 1 per 10.0"}));
  EXPECT_EQ(shown(2).size(), 5u);
  EXPECT_EQ(shown(0), (std::vector<std::string>{"1@7 +30 in 0 per 30.0"}));
  EXPECT_EQ(shown(99), shown(9)) << "the limit stops at 9";
  EXPECT_TRUE(routes::bestTrades(universe, 4, 3).empty()) << "Edinburgh's base sells nothing";
  EXPECT_TRUE(routes::bestTrades(universe, 6, 3).empty()) << "a base left out";
  EXPECT_TRUE(routes::bestTrades(universe, -1, 3).empty());
  EXPECT_TRUE(routes::bestTrades(universe, 161, 3).empty());
}

TEST_F(SmallUniverse, RoundTripsRankedByTheirTotal) {
  const routes::Universe universe = routes::readUniverse();
  std::vector<std::string> trips;
  for (const auto& r : routes::roundTrips(universe, 0, 3))
    trips.push_back(std::to_string(r.out.sellAt) + ": " + std::to_string(r.out.commodity) + " +" +
                    std::to_string(r.out.profit()) + ", " + std::to_string(r.back.commodity) + " +" +
                    std::to_string(r.back.profit()) + " = " + std::to_string(r.total()) + " in " +
                    std::to_string(r.jumps()));
  // Dublin pays best one way but sells nothing to bring back.
  EXPECT_EQ(trips, (std::vector<std::string>{"2: 0 +70, 2 +5 = 75 in 4", "1: 0 +50, 2 +10 = 60 in 2",
                                             "7: 1 +30, 2 +20 = 50 in 0"}));
  EXPECT_EQ(routes::roundTrips(universe, 0, 1).size(), 2u) << "Leeds is two jumps away";
}

// An avoided system is never flown through: the ways go round it, or there
// is none; an avoided base, or one of an avoided faction, is never traded to
// or from. The trades under each list equal every trade a brute force finds
// with its own breadth-first jumps round the avoided systems.
TEST_F(SmallUniverse, AvoidedSystemsAreGoneRoundAndAvoidedBasesNeverTraded) {
  const routes::JumpGraph graph = routes::JumpGraph::read();
  struct Way {
    std::vector<int> avoided;
    int from, to, jumps;
    std::string line;
  } const ways[] = {
      {{Manchester}, NewLondon, Leeds, 2, "New London \u2192 Cambridge by hole \u2192 Leeds by gate"},
      {{Manchester, Cambridge}, NewLondon, Leeds, kNoWay, ""},
      {{Leeds}, NewLondon, Dublin, kNoWay, ""},
      {{Cambridge}, Leeds, Omega3, kNoWay, ""},
      {{Cambridge}, Edinburgh, Leeds, 3, "Edinburgh \u2192 New London by hole \u2192 Manchester by gate \u2192 Leeds by hole"},
      {{Dublin}, Leeds, Dublin, kNoWay, ""},
      {{Dublin}, NewLondon, Leeds, 2, "New London \u2192 Manchester by gate \u2192 Leeds by hole"},
      {{}, NewLondon, Dublin, 3, "New London \u2192 Manchester by gate \u2192 Leeds by hole \u2192 Dublin by gate or by hole, either way"},
  };
  for (const Way& w : ways) {
    std::array<bool, routes::kSystemCount> left{};
    for (const int s : w.avoided) left[s] = true;
    const routes::JumpGraph round = graph.without(left);
    EXPECT_EQ(round.jumps(w.from, w.to), w.jumps) << w.from << " to " << w.to;
    EXPECT_EQ(routes::pathLine(round, w.from, w.to), w.line) << w.from << " to " << w.to;
  }

  routes::Universe universe = routes::readUniverse();
  for (int b = 0; b < routes::kBaseCount; ++b) universe.market.faction[b] = b % 4;
  struct List {
    routes::Avoid avoid;
    int leftOut;  // bases that could trade and are left out
  } const lists[] = {
      {{}, 0},
      {{{}, {}, {Manchester}}, 1},        // base 1; New London reaches Leeds round it
      {{{}, {}, {Leeds}}, 2},             // bases 2 and 9; Dublin cut off
      {{{3}, {}, {}}, 2},                 // faction 3: bases 3 and 7
      {{{}, {1, 2}, {}}, 2},              // two bases
      {{{1}, {0}, {Cambridge}}, 4},       // faction 1: bases 1, 5 and 9; base 0; Cambridge has none
      {{{}, {}, {NewLondon}}, 2},         // the origin's own system
  };
  const auto on = [](const std::vector<int>& list, int value) { return std::count(list.begin(), list.end(), value) > 0; };
  for (const List& list : lists) {
    const std::string what = routes::avoidingWords(list.avoid) + " (" + std::to_string(list.leftOut) + ")";
    EXPECT_EQ(routes::basesLeftOut(universe, list.avoid), list.leftOut) << what;
    const routes::Universe left = routes::avoiding(universe, list.avoid);
    for (const int origin : {0, 1, 2, 7})
      for (const int limit : {1, 3}) {
        std::vector<std::tuple<int, int, int, int>> expected, found;
        const auto avoided = [&](int b) {
          return on(list.avoid.bases, b) || on(list.avoid.factions, universe.market.faction[b]) ||
                 on(list.avoid.systems, universe.market.system[b]) || universe.market.system[b] == routes::kLeftOut;
        };
        // Breadth first through the systems not avoided.
        const auto jumps = [&](int from, int to) {
          std::vector<int> seen(routes::kSystemCount, kNoWay), queue{from};
          seen[from] = 0;
          for (std::size_t h = 0; h < queue.size(); ++h)
            for (int n = 0; n < routes::kSystemCount; ++n)
              if (graph.by(queue[h], n) && !on(list.avoid.systems, n) && seen[n] == kNoWay) {
                seen[n] = seen[queue[h]] + 1;
                queue.push_back(n);
              }
          return seen[to];
        };
        if (!avoided(origin))
          for (int to = 0; to < routes::kBaseCount; ++to) {
            if (to == origin || avoided(to)) continue;
            const int j = jumps(universe.market.system[origin], universe.market.system[to]);
            if (j == kNoWay || j > limit) continue;
            for (int c = 0; c < routes::kCommodityCount; ++c) {
              const int buy = universe.market.price[origin][c], sell = universe.market.price[to][c];
              if (universe.market.sold[origin][c] && buy > 0 && sell > buy) expected.emplace_back(c, to, sell - buy, j);
            }
          }
        for (const auto& t : routes::bestTrades(left, origin, limit)) found.emplace_back(t.commodity, t.sellAt, t.profit(), t.jumps);
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << what << " from " << origin << " within " << limit;
        for (const auto& trip : routes::roundTrips(left, origin, limit)) EXPECT_FALSE(avoided(trip.out.sellAt)) << what;
      }
  }
}

TEST_F(SmallUniverse, PriceHints) {
  const routes::Universe universe = routes::readUniverse();
  EXPECT_EQ(routes::standardHint(424, 0), "+57 % over standard 270");
  EXPECT_EQ(routes::standardHint(216, 0), "-20 % under standard 270");
  EXPECT_EQ(routes::standardHint(270, 0), "standard price 270");
  EXPECT_EQ(routes::standardHint(0, 0), "");
  EXPECT_EQ(routes::bestSaleHint(universe, 0, 0), "best sale: 300 at Alcatraz Depot, Dublin, 3 jumps")
      << "Edinburgh pays more but cannot be reached, Atlantis is left out";
  EXPECT_EQ(routes::bestSaleHint(universe, 0, 1), "best sale: 80 at Aomori Station, New London, same system");
  EXPECT_EQ(routes::bestSaleHint(universe, 0, 2), "") << "base 0 does not sell basic alloys";
  EXPECT_EQ(routes::priceHints(universe, 0)[0], "-63 % under standard 270\nbest sale: 300 at Alcatraz Depot, Dublin, 3 jumps");
  EXPECT_EQ(routes::priceHints(universe, 0)[3], "best sale: 500 at Ainu Depot, Manchester, 1 jump")
      << "a damaged price has no standard hint";
  EXPECT_EQ(routes::priceHints(universe, 10), decltype(routes::priceHints(universe, 10)){})
      << "a record of another shape gets no hints";
}

TEST(TradePrices, OnlyWholeNumbersAboveZero) {
  struct Case {
    const char* field;
    int price;
  } const cases[] = {{"270", 270}, {" 35 ", 35}, {"", 0}, {"   ", 0}, {"12x", 0}, {"-5", 0},
                     {"0", 0},     {"3.5", 0},   {"&H10", 0}, {"999999999", 999999999}, {"1000000000", 0}};
  for (const auto& c : cases) EXPECT_EQ(routes::tradePrice(c.field), c.price) << "'" << c.field << "'";
}

TEST(DamagedRouteFiles, GiveFewerTradesNeverAnInventedOne) {
  tarnwick::testing::ProgramFolder folder;
  EXPECT_TRUE(routes::bestTrades(routes::readUniverse(), 0, 9).empty()) << "no files at all";

  // One sound range beside ranges that run far past their files (which name
  // nothing), a record that is no record, and a price file whose records are
  // cut short and shifted.
  folder.writeRows("aholes.dll", 30, {"x,1,1,", "x,2,99999999,", "x,99999999,1,", "x,-3,2,", "\x01\x02"});
  folder.writeRows("holes.dll", 70, {"Manchester Jump Hole,0.5,0.5,", "New London Jump Hole,0.5,0.5,"});
  folder.writeRows("agates.dll", 30, {"x,1,1e300,"});
  folder.writeRows("gates.dll", 50, {"New London ->,0.5,0.5,"});
  // The records cut short and shifted have another shape than the file's:
  // neither is traded, though the cut one would pay 900.
  folder.writeRows("alpha.dll", 360,
                   {baseRecord("New London", {{0, "100"}}, {0}), baseRecord("Manchester", {{0, "200"}}),
                    "Base,Faction,Manchester,House,900,",
                    "Base,Faction,Manchester,House,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,Yes,", ""});
  const routes::Universe universe = routes::readUniverse();
  EXPECT_EQ(universe.market.damaged, 2);
  EXPECT_EQ(universe.graph.jumps(NewLondon, Manchester), 1);
  const auto trades = routes::bestTrades(universe, 0, 9);
  ASSERT_EQ(trades.size(), 1u);
  EXPECT_EQ(trades[0].sellAt, 1);
  EXPECT_EQ(trades[0].profit(), 100);
  EXPECT_TRUE(routes::roundTrips(universe, 0, 9).empty()) << "nothing leads back from Manchester";
}

// The installed data set, as a player would find it by clicking every hole
// and gate and its Jump To on the system maps.
TEST(RoutesOnTheDataSet, JumpsAgreeWithTheSystemMapsJumpTo) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  auto& map = form<Details>();
  std::array<int, routes::kSystemCount> clicked;
  clicked.fill(kNoWay);
  std::set<std::pair<int, int>> offered;
  std::vector<int> queue = {NewLondon};
  clicked[NewLondon] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int from = queue[head];
    form<Mapper>().system(from)->click();
    for (const char* array : {"Picture3", "Picture4"})
      for (int k = 0; k < maps::kMostHoles; ++k) {
        auto* box = map.control<kit::Label>(array, k);
        if (!box || box->isHidden()) continue;
        emit box->clicked();
        if (map.control("gotoo")->isHidden()) continue;
        map.control<QPushButton>("gotoo")->click();
        const int to = map.systemShown();
        if (to != from) offered.insert({from, to});
        if (clicked[to] == kNoWay) {
          clicked[to] = clicked[from] + 1;
          queue.push_back(to);
        }
        form<Mapper>().system(from)->click();
      }
  }
  const routes::JumpGraph graph = routes::JumpGraph::read();
  std::vector<std::string> unreachable;
  for (int i = 0; i < routes::kSystemCount; ++i) {
    EXPECT_EQ(graph.jumps(NewLondon, i), clicked[i]) << maps::kSystemList[i];
    if (clicked[i] == kNoWay) unreachable.emplace_back(maps::kSystemList[i]);
    if (clicked[i] == kNoWay) continue;
    for (int j = 0; j < routes::kSystemCount; ++j)
      EXPECT_EQ(graph.by(i, j) != 0, offered.count({i, j}) == 1) << i << " to " << j;
  }
  EXPECT_EQ(unreachable, std::vector<std::string>{}) << "every system is reachable from New London";
  EXPECT_EQ(graph.jumps(NewLondon, maps::systemIndex("Unknown2")), 6);
  EXPECT_EQ(routes::readMarket().leftOut, 0) << "every base's system is on the map";
  destroyWindows();
}
