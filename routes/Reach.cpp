#include "routes/Reach.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick::routes::search {

Reach::Reach(Hops& hops, const RunRequest& request)
    : hold(static_cast<std::size_t>(request.hops) + 1), growth(static_cast<std::size_t>(request.hops) + 1) {
  for (int a = 0; a < kBaseCount; ++a)
    for (const int b : hops.next(a)) {
      const Knapsack& knapsack = hops.knapsack(a, b);
      grows[a][b] = 1 + 1e-9;
      if (knapsack.empty()) continue;
      unit[a][b] = knapsack.bestUnitProfit();
      ratio[a][b] = knapsack.bestRatio();
      grows[a][b] = static_cast<double>(1 + ratio[a][b]) * (1 + 1e-9);
    }
  for (int a = 0; a < kBaseCount; ++a) {
    hold[0][a] = request.loop && a != request.origin ? kNone : 0;
    growth[0][a] = 1;
  }
  for (std::size_t r = 1; r < hold.size(); ++r)
    for (int a = 0; a < kBaseCount; ++a) {
      i64 most = request.loop && a != request.origin ? kNone : 0;
      long double grown = 1;
      for (const int b : hops.next(a)) {
        if (hold[r - 1][b] != kNone) most = std::max(most, request.capacity * unit[a][b] + hold[r - 1][b]);
        grown = std::max(grown, (1 + ratio[a][b]) * growth[r - 1][b]);
      }
      hold[r][a] = most;
      growth[r][a] = grown;
    }
}

i64 Reach::fewestToBeat(const RunRequest& request, const Standing& best, int base, int left, int counted) const {
  i128 fewest = std::numeric_limits<i64>::max();
  for (int r = 0; r <= left; ++r) {
    const i64 full = hold[static_cast<std::size_t>(r)][base];
    if (full == kNone) continue;
    const int jumps = counted + r;
    // The profit needed: over the best's per jump, or over its profit.
    i128 need = 0;
    if (request.objective == Objective::ProfitPerJump) {
      const i128 top = static_cast<i128>(best.profit) * jumps, per = std::max(best.counted, 1);
      need = top >= 0 ? (top + per - 1) / per : -((-top) / per);
    } else {
      need = static_cast<i128>(best.profit) + (jumps <= best.counted ? 0 : 1);
    }
    const i128 credits = need + request.credits;
    const double factor = 1 + static_cast<double>(growth[static_cast<std::size_t>(r)][base] - 1) * (1 + 1e-9);
    const double grown = std::floor(static_cast<double>(credits - 1) / factor * (1 - 1e-9)) - 1;
    const i128 least = std::max(credits - full, static_cast<i128>(std::clamp(grown, -1e18, 1e18)));
    fewest = std::min(fewest, least);
  }
  return static_cast<i64>(std::max<i128>(fewest, 0));
}

double Reach::most(const RunRequest& request, int base, int left) const {
  double most = -1;
  for (int r = 1; r <= left && r < static_cast<int>(hold.size()); ++r) {
    const i64 full = hold[static_cast<std::size_t>(r)][base];
    if (full == kNone) continue;
    const long double grown = static_cast<long double>(request.credits) *
                                  (growth[static_cast<std::size_t>(r)][base] - 1) * (1 + 1e-9L) + 1;
    const long double profit = std::min(static_cast<long double>(full), grown);
    // Every hop counts at least one jump.
    most = std::max(most, objectiveOf(profit, r, request.objective));
  }
  return most;
}

}  // namespace tarnwick::routes::search
