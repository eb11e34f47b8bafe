// The hops a trade run request allows between bases, with the best load of
// each for any credits, worked out when first asked for and kept; and a run's
// hops from its stops. It knows no search: the layers, the branch and bound
// and the planner ask it. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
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
    Known& known = m_profits.at(key);
    if (known.key == key) {
      exact = exact && known.exact;
      return known.profit;
    }
    bool found = true;
    const std::int64_t profit = k.profit(m_capacity, credits, found);
    known = {key, profit, found};
    m_profits.added();  // may move the slots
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
  // The profits worked out, by pair and credits: an open table (a key of 0
  // is none: the credits are never 0), kept at most half full.
  struct Known {
    std::uint64_t key = 0;
    std::int64_t profit = 0;
    bool exact = true;
  };
  class Profits {
   public:
    // The slot of a key: the key's own, or the empty one it would take.
    Known& at(std::uint64_t key) {
      std::size_t i = slot(key);
      while (m_slots[i].key != 0 && m_slots[i].key != key) i = (i + 1) & (m_slots.size() - 1);
      return m_slots[i];
    }
    // After a key took its empty slot.
    void added() {
      if (++m_count * 2 <= m_slots.size()) return;
      std::vector<Known> old(m_slots.size() * 2);
      old.swap(m_slots);
      m_shift -= 1;
      for (const Known& known : old)
        if (known.key != 0) at(known.key) = known;
    }

   private:
    std::size_t slot(std::uint64_t key) const {
      return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> m_shift);
    }
    std::vector<Known> m_slots = std::vector<Known>(std::size_t{1} << 12);
    int m_shift = 64 - 12;
    std::size_t m_count = 0;
  };
  Profits m_profits;
};

namespace search {

using Hops = RunPlanner::Hops;

// A run's hops from its stops, each with its best load.
Run runOf(Hops& hops, const RunRequest& request, const std::vector<int>& stops);

}  // namespace search
}  // namespace tarnwick::routes
