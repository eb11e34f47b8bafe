// Loads: the best load of one hop, in whole units, for a hold and credits.
//
// The loads worth trying are the commodities no other beats on both price
// and profit; their upper hull (with the empty hold) gives the best
// fractional load, which bounds a depth-first search over whole units. It
// knows nothing of runs: the trade runs ask it for each hop. Plain C++, no
// Qt.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "routes/Trades.h"

namespace tarnwick::routes {

// A commodity worth carrying from one base to another: its price where it is
// bought and its profit per unit where it is sold.
struct Offer {
  int commodity = 0;
  std::int64_t buy = 0, profit = 0;
};

// The commodities the first base sells and prices and the second pays more
// for, in commodity order; none when either base is no base or left out.
std::vector<Offer> offers(const Market& market, int from, int to);

struct Cargo {
  int commodity = 0;
  std::int64_t units = 0;
};

struct Load {
  std::vector<Cargo> cargo;  // commodity order, no empty entries
  std::int64_t units = 0, cost = 0, profit = 0;
  bool exact = true;  // false only when the search reached its limit
};

// The best load of whole units for a hold of `capacity` units and `credits`:
// the most profit; of equal profits the first found, the same every time.
Load bestLoad(const std::vector<Offer>& offers, std::int64_t capacity, std::int64_t credits);

// The best load of one hop for any hold and credits, with what bounds it.
class Knapsack {
 public:
  explicit Knapsack(const std::vector<Offer>& offers);

  bool empty() const { return m_items.empty(); }
  __int128 fullHoldCost(std::int64_t capacity) const { return static_cast<__int128>(capacity) * m_hull.back().buy; }
  std::int64_t bestUnitProfit() const { return m_hull.back().profit; }
  long double bestRatio() const;

  // The best fractional profit, rounded down: no whole load earns more.
  std::int64_t bound(std::int64_t capacity, std::int64_t credits) const;
  // The best load's profit alone, and whether its search ran to the end.
  std::int64_t profit(std::int64_t capacity, std::int64_t credits, bool& exact) const;
  Load solve(std::int64_t capacity, std::int64_t credits) const;

 private:
  struct Search;
  void finish(Load& load) const;
  Search run(std::int64_t capacity, std::int64_t credits) const;

  std::vector<Offer> m_items;
  std::vector<Offer> m_hull;
  mutable std::vector<std::vector<Offer>> m_suffixHull;
};

// How many search steps a branch and bound may take before it says it was cut
// short; tests may lower it.
void setSearchLimit(std::int64_t steps);
std::int64_t searchLimit();

}  // namespace tarnwick::routes
