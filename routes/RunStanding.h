// How the trade runs' search compares runs it found: a finished run as its
// profit, counted jumps and stops; which of two is better; the objective of a
// profit; whether a run repeats a base; whether the search was asked to stop.
// It holds no search and no words. Plain C++, no Qt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "routes/TradeRuns.h"

namespace tarnwick::routes::search {

using i64 = std::int64_t;
using i128 = __int128;

// How two finished runs compare: the better objective, then fewer counted
// jumps, then fewer hops, then bases earlier in the list hop by hop.
struct Standing {
  i64 profit = 0;
  int counted = 0;
  std::vector<int> bases;  // every stop after the origin
};
bool better(const Standing& a, const Standing& b, Objective objective);

// The objective of a profit made in counted jumps.
inline double objectiveOf(long double profit, int counted, Objective objective) {
  return static_cast<double>(objective == Objective::ProfitPerJump ? profit / std::max(counted, 1) : profit);
}
inline double objectiveOf(const Standing& s, Objective objective) {
  return objectiveOf(static_cast<long double>(s.profit), s.counted, objective);
}

// Whether the search was asked to stop.
bool asked(const SearchWatch& watch);

// Whether the stops after the origin repeat no base (a loop's end at home
// aside).
bool repeatsNoBase(const RunRequest& request, const std::vector<int>& stops);

}  // namespace tarnwick::routes::search
