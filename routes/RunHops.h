// The hops a trade run request allows between bases, with the best load of
// each for any credits, worked out when first asked for and kept; and a run's
// hops from its stops. It knows no search: the layers, the branch and bound
// and the planner ask it. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "routes/Loads.h"
#include "routes/TradeRuns.h"

namespace tarnwick::routes {

// The hops a request allows, with each pair's load search made when first
// asked for and each load's profit kept for the credits it was worked out
// for.
class RunPlanner::Hops {
 public:
  Hops(const Universe& universe, const RunRequest& request);

  const std::vector<int>& next(int a) const { return m_next[a]; }
  int jumps(int a, int b) const { return m_jumps[a][b]; }

  const Knapsack& knapsack(int a, int b) {
    auto& slot = m_knapsacks[a * kBaseCount + b];
    if (!slot) slot = std::make_unique<Knapsack>(offers(m_market, a, b));
    return *slot;
  }
  Load load(int a, int b, std::int64_t credits) { return knapsack(a, b).solve(m_capacity, credits); }
  std::int64_t profit(int a, int b, std::int64_t credits, bool& exact) {
    const Knapsack& k = knapsack(a, b);
    if (k.empty() || credits <= 0) return 0;
    // Credits past what a full hold of the best per unit costs change nothing.
    if (k.fullHoldCost(m_capacity) <= credits) return k.profit(m_capacity, credits, exact);
    const std::uint64_t key = (static_cast<std::uint64_t>(a * kBaseCount + b) << 40) | static_cast<std::uint64_t>(credits);
    const auto known = m_profits.find(key);
    if (known != m_profits.end()) {
      exact = exact && known->second.second;
      return known->second.first;
    }
    bool found = true;
    const std::int64_t profit = k.profit(m_capacity, credits, found);
    m_profits.emplace(key, std::make_pair(profit, found));
    exact = exact && found;
    return profit;
  }
  std::int64_t bound(int a, int b, std::int64_t credits) { return knapsack(a, b).bound(m_capacity, credits); }

 private:
  const Market& m_market;
  std::int64_t m_capacity;
  std::array<std::array<signed char, kBaseCount>, kBaseCount> m_jumps{};
  std::array<std::vector<int>, kBaseCount> m_next;
  std::vector<std::unique_ptr<Knapsack>> m_knapsacks = std::vector<std::unique_ptr<Knapsack>>(kBaseCount * kBaseCount);
  std::unordered_map<std::uint64_t, std::pair<std::int64_t, bool>> m_profits;
};

namespace search {

using Hops = RunPlanner::Hops;

// A run's hops from its stops, each with its best load.
Run runOf(Hops& hops, const RunRequest& request, const std::vector<int>& stops);

}  // namespace search
}  // namespace tarnwick::routes
