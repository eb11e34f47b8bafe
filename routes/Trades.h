// Trades: what to buy at one base and where to sell it, from the base price
// file and the jump graph.
//
// A trade buys a commodity at a base that sells it (its "Yes" flag), at that
// base's price, and sells it at another base for that base's price; it
// counts only where it makes a profit. A base belongs to the system its price
// record names, compared as the system map compares names (maps::findSystem);
// a base whose system is none of the list is left out of every trade and
// counted. So is a base whose record has another shape than the file's (a
// field too many or too few moves every later price and flag): it is never
// traded, never a best sale, and its own prices get no hints. A price that is
// empty or not a whole number above 0 is no price.
// Every loop runs over the known bases and commodities, never over a count
// read from a file. Plain C++, no Qt; the files are read when asked.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "routes/JumpGraph.h"
#include "market/Factions.h"
#include "market/TradeLists.h"

namespace tarnwick::routes {

inline constexpr int kBaseCount = trade::kBaseCount;
inline constexpr int kCommodityCount = trade::kCommodityCount;
inline constexpr int kMostJumps = 9;
inline constexpr int kDefaultJumps = 3;
inline constexpr int kLeftOut = -1;

// A price field as a trading price: a whole number above 0, blanks around it
// allowed; 0 for anything else.
int tradePrice(std::string_view field);

// The base price file's records as read, base i's at i.
using BaseRecords = std::array<std::string, kBaseCount>;

// Reads the base price file once, base i from record i + 1.
BaseRecords readBaseRecords();

// Every base's system, prices and flags.
struct Market {
  std::array<int, kBaseCount> system{};  // a system index, or kLeftOut
  std::array<std::array<int, kCommodityCount>, kBaseCount> price{};  // 0: no price
  std::array<std::array<bool, kCommodityCount>, kBaseCount> sold{};
  int leftOut = 0;  // bases whose record names no system of the list
  std::array<bool, kBaseCount> damagedRecord{};  // a record of another shape than the file's
  int damaged = 0;  // how many
  // Each base's faction (an index into the faction list, or kNoFaction), as
  // faction.dll lists the factions' bases.
  std::array<int, kBaseCount> faction = [] {
    std::array<int, kBaseCount> none;
    none.fill(kNoFaction);
    return none;
  }();
};

Market marketOf(const BaseRecords& records);

// Each base of the base list with its system, as our windows' base lists
// show them: "Planet New London, New London"; a base whose system is left
// out shows its name alone.
std::vector<std::string> baseLabels(const Market& market);
Market readMarket();

// One read of what the routes need: the jump graph, the base records and the
// market worked out from them. A screen that shows a base's record and its
// hints takes both from here, so that they always agree.
struct Universe {
  JumpGraph graph;
  BaseRecords records;
  Market market;
};
Universe readUniverse();

struct Trade {
  int commodity = 0;
  int buyAt = 0, buyPrice = 0;
  int sellAt = 0, sellPrice = 0;
  int jumps = 0;
  int profit() const { return sellPrice - buyPrice; }
  // A trade within one system counts as one jump.
  double profitPerJump() const { return static_cast<double>(profit()) / (jumps > 0 ? jumps : 1); }
};

// Every profitable trade from the origin base to the bases at most jumpLimit
// jumps away (0 to 9), best profit per unit first; equal profits go by fewer
// jumps, then commodity order, then base list order. Empty when the origin is
// no base or left out.
std::vector<Trade> bestTrades(const Universe& universe, int origin, int jumpLimit);

// Out from the origin to another base with the best trade there, and back
// with the best trade that base offers for the origin; both ways at most
// jumpLimit jumps, both must make a profit. Best total first; equal totals
// go by fewer jumps, then base list order.
struct RoundTrip {
  Trade out, back;
  int total() const { return out.profit() + back.profit(); }
  int jumps() const { return out.jumps + back.jumps; }
  // Each way within one system counts as one jump.
  double profitPerJump() const {
    return static_cast<double>(total()) / ((out.jumps > 0 ? out.jumps : 1) + (back.jumps > 0 ? back.jumps : 1));
  }
};
std::vector<RoundTrip> roundTrips(const Universe& universe, int origin, int jumpLimit);

// The tool tip words for a price (as tradePrice reads it) against commodity
// k's standard price: "+57 % over standard 270", "-20 % under standard 270"
// or "standard price 270"; empty for no price.
std::string standardHint(int price, int k);

// The best price for commodity k at any other base that base can reach, with
// the way there: "best sale: 425 at Planet Leeds, Leeds, 2 jumps". Empty when
// the base does not sell k or no other base pays for it.
std::string bestSaleHint(const Universe& universe, int base, int k);

// The tool tips of a base's 38 prices, as the base price screen and the
// system map's price panel show them: the standard difference and, where it
// sells, the best sale. None for a base whose record is damaged.
std::array<std::string, kCommodityCount> priceHints(const Universe& universe, int base);

}  // namespace tarnwick::routes
