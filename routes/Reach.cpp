/*
 * Builds upper bounds, by dynamic programming over the hops from every base, on what at most r
 * more hops could earn. hold adds each hop's best unit profit times the full hold, and growth
 * multiplies one plus each hop's best profit per credit. The constructor fills both for runs that
 * may repeat bases. noBaseTwice only lowers them: it ranks bases on their best hop out and in, and
 * keeps the best few runs per first stop so that none flies straight back. fewestToBeat and most
 * read these tables to leave out runs that cannot beat the best found.
 */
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
      // Set before the empty check, so a hop with nothing to carry still grows by a factor a hair
      // above 1, while its unit and ratio stay zero.
      grows[a][b] = 1 + 1e-9;
      if (knapsack.empty()) continue;
      unit[a][b] = knapsack.bestUnitProfit();
      ratio[a][b] = knapsack.bestRatio();
      grows[a][b] = static_cast<double>(1 + ratio[a][b]) * (1 + 1e-9);
    }
  for (int a = 0; a < kBaseCount; ++a) {
    // With no hops left a run may stop anywhere, save a loop away from home, which can no longer
    // get home.
    hold[0][a] = request.loop && a != request.origin ? kNone : 0;
    growth[0][a] = 1;
  }
  for (std::size_t r = 1; r < hold.size(); ++r)
    for (int a = 0; a < kBaseCount; ++a) {
      // Starting from the stop-here value makes each row a bound for at most r hops, not exactly
      // r. Example: capacity 10, unit[a][b] 5 and hold[r-1][b] 0 give 50.
      i64 most = request.loop && a != request.origin ? kNone : 0;
      long double grown = 1;
      for (const int b : hops.next(a)) {
        if (hold[r - 1][b] != kNone) most = std::max(most, request.capacity * unit[a][b] + hold[r - 1][b]);
        // Growth does not check whether a loop gets home, so it stays a bound only.
        grown = std::max(grown, (1 + ratio[a][b]) * growth[r - 1][b]);
      }
      hold[r][a] = most;
      growth[r][a] = grown;
    }
}

void Reach::noBaseTwice(Hops& hops, const RunRequest& request) {
  // The best hop out of and into each base.
  std::array<i64, kBaseCount> outUnit{}, inUnit{};
  std::array<long double, kBaseCount> outGrowth{}, inGrowth{};
  outGrowth.fill(1);
  inGrowth.fill(1);
  for (int a = 0; a < kBaseCount; ++a)
    for (const int b : hops.next(a)) {
      outUnit[a] = std::max(outUnit[a], unit[a][b]);
      inUnit[b] = std::max(inUnit[b], unit[a][b]);
      outGrowth[a] = std::max(outGrowth[a], 1 + ratio[a][b]);
      inGrowth[b] = std::max(inGrowth[b], 1 + ratio[a][b]);
    }
  // The bases best first by each.
  const auto ranked = [](const auto& value) {
    std::vector<int> order(kBaseCount);
    for (int b = 0; b < kBaseCount; ++b) order[static_cast<std::size_t>(b)] = b;
    // The stable sort keeps ties in base order, so each ranking comes out the same every time.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return value[x] > value[y]; });
    return order;
  };
  const std::vector<int> byOutUnit = ranked(outUnit), byInUnit = ranked(inUnit), byOutGrowth = ranked(outGrowth),
                         byInGrowth = ranked(inGrowth);
  // Runs that never fly straight back, by their first stop.
  const std::size_t most = hold.size();
  std::vector<std::array<Firsts<i64>, kBaseCount>> holdNoReturn(most);
  std::vector<std::array<Firsts<long double>, kBaseCount>> growthNoReturn(most);
  for (std::size_t r = 1; r < most; ++r)
    for (int a = 0; a < kBaseCount; ++a) {
      auto& held = holdNoReturn[r][a];
      auto& grown = growthNoReturn[r][a];
      // The -1 entry stands for stopping here, which a loop away from home may not do.
      if (!request.loop || a == request.origin) held.add(0, -1);
      grown.add(1, -1);
      for (const int b : hops.next(a)) {
        // Taking the best whose first stop is not a rules out a to b and straight back to a; a
        // stop (-1) never matches a base.
        const i64 rest = r == 1 ? hold[0][b] : holdNoReturn[r - 1][b].without(a, kNone);
        if (rest != kNone) held.add(request.capacity * unit[a][b] + rest, b);
        grown.add((1 + ratio[a][b]) * (r == 1 ? 1.0L : growthNoReturn[r - 1][b].without(a, 1.0L)), b);
      }
    }
  // The hops after a base leave it and r - 1 other bases, never the origin
  // again, and reach r bases other than it (a loop from home, home at its
  // end): each at most its best hop out, and at most its best hop in. Only a
  // loop from home may fly straight back, to end there.
  const int origin = request.origin;
  for (int a = 0; a < kBaseCount; ++a) {
    const bool loopFromHome = request.loop && a == origin;
    // out starts with the first hop, which leaves a itself; each later hop leaves another base,
    // best first, never a or the origin.
    i64 out = outUnit[a], in = 0;
    long double grownOut = outGrowth[a], grownIn = 1;
    auto outU = byOutUnit.begin(), inU = byInUnit.begin(), outG = byOutGrowth.begin(), inG = byInGrowth.begin();
    const auto nextOf = [&](auto& it, const std::vector<int>& order, bool leaving) {
      while (it != order.end() && ((*it == a && (leaving || !loopFromHome)) || (leaving && *it == origin))) ++it;
      return it == order.end() ? -1 : *it++;
    };
    for (std::size_t r = 1; r < most; ++r) {
      if (r > 1) {
        const int o = nextOf(outU, byOutUnit, true), g = nextOf(outG, byOutGrowth, true);
        out += o < 0 ? 0 : outUnit[o];
        grownOut *= g < 0 ? 1.0L : outGrowth[g];
      }
      // Each hop reaches a base other than a, except home for a loop from home. For r = 2, in is
      // the two best inUnit values, and out is outUnit[a] plus the best outUnit of another allowed
      // base.
      const int i = nextOf(inU, byInUnit, false), g = nextOf(inG, byInGrowth, false);
      in += i < 0 ? 0 : inUnit[i];
      grownIn *= g < 0 ? 1.0L : inGrowth[g];
      if (hold[r][a] != kNone) hold[r][a] = std::min(hold[r][a], request.capacity * std::min(out, in));
      growth[r][a] = std::min({growth[r][a], grownOut, grownIn});
      // A loop from home keeps the straight-back runs, since flying straight back is how it may
      // end at home.
      if (loopFromHome) continue;
      // No run that never flies straight back: no run at all.
      if (holdNoReturn[r][a].count == 0) hold[r][a] = kNone;
      if (hold[r][a] != kNone) hold[r][a] = std::min(hold[r][a], holdNoReturn[r][a].value[0]);
      growth[r][a] = std::min(growth[r][a], growthNoReturn[r][a].value[0]);
    }
  }
}

i64 Reach::fewestToBeat(const RunRequest& request, const Standing& best, int base, int left, int counted) const {
  // Starts at the largest i64, which is returned when every row is kNone: then no credits suffice.
  i128 fewest = std::numeric_limits<i64>::max();
  for (int r = 0; r <= left; ++r) {
    const i64 full = hold[static_cast<std::size_t>(r)][base];
    if (full == kNone) continue;
    const int jumps = counted + r;
    // The profit needed: over the best's per jump, or over its profit.
    i128 need = 0;
    // The needed profit is rounded up, negative ones too. Example: best 1000 over 4 jumps, 5 jumps
    // here, needs 1250.
    if (request.objective == Objective::ProfitPerJump) {
      const i128 top = static_cast<i128>(best.profit) * jumps, per = std::max(best.counted, 1);
      need = top >= 0 ? (top + per - 1) / per : -((-top) / per);
    } else {
      // An equal total profit only counts with no more jumps than the best's, so one more credit
      // is needed past that.
      need = static_cast<i128>(best.profit) + (jumps <= best.counted ? 0 : 1);
    }
    const i128 credits = need + request.credits;
    // A run needs both: credits minus what a full hold adds, and credits that grow to the total.
    // The factor is raised and the quotient lowered by one, so neither estimate overstates. The
    // larger is kept, then the least over every r.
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
    // The profit if the credits grew by the best factor, raised a little against rounding, and
    // capped by the full hold below.
    const long double grown = static_cast<long double>(request.credits) *
                                  (growth[static_cast<std::size_t>(r)][base] - 1) * (1 + 1e-9L) + 1;
    const long double profit = std::min(static_cast<long double>(full), grown);
    // Every hop counts at least one jump.
    most = std::max(most, objectiveOf(profit, r, request.objective));
  }
  return most;
}

}  // namespace tarnwick::routes::search
