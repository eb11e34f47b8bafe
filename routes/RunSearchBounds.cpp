// The branch and bound's bounds: what the runs after a stop could still earn,
// over runs that may repeat bases and over runs that visit no base twice,
// and for the profit per jump. No search steps here: RunSearch.cpp takes them.
#include "routes/RunSearch.h"

#include <algorithm>

namespace tarnwick::routes::search {

// For each of the four orderings, keeps the first `count` bases that are not yet visited, in the
// ordering's own order, and fills the remaining slots with -1, which nth below reads as the list's
// end. For example, order {4, 2, 7, 1} with base 2 visited and count 2 gives {4, 7, -1, ...}.
// `count` must not exceed kMostHops + 1, the size of the array.
RunSearch::Best RunSearch::bestUnvisited(int count) const {
  Best best;
  best.count = count;
  const auto fill = [&](const std::vector<int>& order, std::array<int, kMostHops + 1>& found) {
    found.fill(-1);
    int n = 0;
    for (std::size_t i = 0; i < order.size() && n < count; ++i)
      if (!m_visited.test(static_cast<std::size_t>(order[i]))) found[static_cast<std::size_t>(n++)] = order[i];
  };
  fill(m_byOutUnit, best.outUnit);
  fill(m_byInUnit, best.inUnit);
  fill(m_byOutGrowth, best.outGrowth);
  fill(m_byInGrowth, best.inGrowth);
  return best;
}

// Copies the bounds m_reach holds for this base, for each remaining hop count r from 0 to `left`,
// where runs may repeat bases; noBaseTwice may then lower them.
RunSearch::Ahead RunSearch::ahead(int base, int left) const {
  Ahead a;
  a.left = left;
  for (int r = 0; r <= left; ++r) {
    a.hold[static_cast<std::size_t>(r)] = m_reach.hold[static_cast<std::size_t>(r)][base];
    a.growth[static_cast<std::size_t>(r)] = m_reach.growth[static_cast<std::size_t>(r)][base];
  }
  return a;
}

// Lowers a's bounds for runs that visit no base twice in three ways: capped sums and products over
// distinct bases, prefix bounds for splitting a run, and tables of runs that never fly straight
// back.
void RunSearch::noBaseTwice(Ahead& a, int base, const Best& best) const {
  const int left = a.left;
  if (left == 0) return;
  // A loop home is at its end.
  if (m_request.loop && base == m_request.origin) {
    for (int r = 1; r <= left; ++r) a.hold[static_cast<std::size_t>(r)] = kNone;
    return;
  }
  // The n-th best value of bases other than this one, by the bases best first.
  const auto nth = [base](const std::array<int, kMostHops + 1>& bases, const auto& value, int n, auto none) {
    for (const int b : bases) {
      if (b < 0) break;
      if (b == base) continue;
      if (n-- == 0) return value[b];
    }
    return none;
  };
  // Leaving this base and r - 1 others; reaching r others, or for a loop
  // r - 1 others and home.
  const int home = m_request.origin;
  // For r hops, the leaving side counts this base and then the r - 1 best others. The arriving
  // side counts the r best others, or, on a loop, home and then the r - 2 best others. For r = 2
  // on a non-loop, out = this base + best other, and in = the two best others.
  i64 out = 0, in = 0;
  long double grownOut = 1, grownIn = 1;
  for (int r = 1; r <= left; ++r) {
    const auto i = static_cast<std::size_t>(r);
    out += r == 1 ? m_outUnit[base] : nth(best.outUnit, m_outUnit, r - 2, i64{0});
    grownOut *= r == 1 ? m_outGrowth[base] : nth(best.outGrowth, m_outGrowth, r - 2, 1.0L);
    if (m_request.loop) {
      in += r == 1 ? m_inUnit[home] : nth(best.inUnit, m_inUnit, r - 2, i64{0});
      grownIn *= r == 1 ? m_inGrowth[home] : nth(best.inGrowth, m_inGrowth, r - 2, 1.0L);
    } else {
      in += nth(best.inUnit, m_inUnit, r - 1, i64{0});
      grownIn *= nth(best.inGrowth, m_inGrowth, r - 1, 1.0L);
    }
    // The hold bound uses capacity times the smaller sum. It is only lowered where a run of r hops
    // is still possible, so kNone stays.
    if (a.hold[i] != kNone) a.hold[i] = std::min(a.hold[i], m_request.capacity * std::min(out, in));
    a.growth[i] = std::min({a.growth[i], grownOut, grownIn});
  }
  // firstGrowth[t] is the product of the leaving growth over this base and the t - 1 best others.
  // lastHold[t] is capacity times the t best other bases' leaving unit, with this base left out.
  // Index 0 holds the empty product 1 and the empty sum 0.
  a.split = true;
  a.firstGrowth[0] = 1;
  a.lastHold[0] = 0;
  for (int t = 1; t <= left; ++t) {
    const auto i = static_cast<std::size_t>(t);
    a.firstGrowth[i] = a.firstGrowth[i - 1] * (t == 1 ? m_outGrowth[base] : nth(best.outGrowth, m_outGrowth, t - 2, 1.0L));
    a.lastHold[i] = a.lastHold[i - 1] + m_request.capacity * nth(best.outUnit, m_outUnit, t - 1, i64{0});
  }
  // Runs that never fly straight back, leaving this base for one not visited.
  const auto allowed = [&](int b) {
    return !m_visited.test(static_cast<std::size_t>(b)) || (m_request.loop && b == m_request.origin);
  };
  for (int r = 1; r <= left; ++r) {
    const auto i = static_cast<std::size_t>(r);
    // Each table's best entry counts only if its next base passes `allowed`. The given kNone or
    // 1.0L is what bestAllowed returns when no entry passes.
    if (a.hold[i] != kNone) a.hold[i] = std::min(a.hold[i], m_holdNoReturn[i][base].bestAllowed(allowed, kNone));
    a.growth[i] = std::min(a.growth[i], m_growthNoReturn[i][base].bestAllowed(allowed, 1.0L));
  }
}

// The best objective over taking 0 to `left` more hops. Each uses the extra credits from gain,
// skips the counts gain marks kNone, and measures profit from the request's starting credits. The
// result is -1 when every count is kNone.
double RunSearch::most(const Ahead& a, i64 credits, int counted) const {
  double most = -1;
  for (int r = 0; r <= a.left; ++r) {
    const i64 more = gain(a, r, credits);
    if (more == kNone) continue;
    most = std::max(most, objectiveOf(static_cast<long double>(credits + more - m_request.credits), counted + r,
                                      m_request.objective));
  }
  return most;
}

// Returns true as soon as any reachable hop count could match or beat m_best, and always when
// there is no best yet. Profit per jump is compared without dividing: a best of 1,000 in 4 jumps
// against 600 in 2 gives 600 × 4 = 2,400 ≥ 1,000 × 2 = 2,000, so the branch goes on. Ties count as
// worth going.
bool RunSearch::worthGoing(const Ahead& a, i64 credits, int counted) const {
  if (!m_best) return true;
  for (int r = 0; r <= a.left; ++r) {
    const i64 more = gain(a, r, credits);
    if (more == kNone) continue;
    const i64 profit = credits + more - m_request.credits;
    const int jumps = counted + r;
    if (m_request.objective == Objective::ProfitPerJump) {
      if (static_cast<i128>(profit) * std::max(m_best->counted, 1) >= static_cast<i128>(m_best->profit) * jumps)
        return true;
    } else if (profit > m_best->profit || (profit == m_best->profit && jumps <= m_best->counted)) {
      return true;
    }
  }
  return false;
}

// Fixes the best run's profit P and its counts C (at least 1). It builds m_perJump[r][a] as the
// most that r more hops from a can add to profit × C − P × jumps; a run beats P/C only where that
// total is at least 0. Row r reads row r − 1, so rows are built upward. `without(a, ...)` drops
// continuations that come straight back to a. Only unique per-jump searches that already have a
// best build it.
void RunSearch::weighJumps() {
  if (!m_best || m_firstOnly || !m_request.unique || m_request.objective != Objective::ProfitPerJump) return;
  m_weighed = m_steps;
  m_weighProfit = m_best->profit;
  m_weighCounted = std::max(m_best->counted, 1);
  m_perJump.assign(static_cast<std::size_t>(m_request.hops) + 1, {});
  for (int r = 1; r <= m_request.hops; ++r)
    for (int a = 0; a < kBaseCount; ++a) {
      auto& most = m_perJump[static_cast<std::size_t>(r)][a];
      // Stopping here adds 0; a loop may stop only at its origin.
      if (!m_request.loop || a == m_request.origin) most.add(0, -1);
      for (const int b : m_hops.next(a)) {
        const i128 rest = r == 1 ? perJumpHome(b) : m_perJump[static_cast<std::size_t>(r - 1)][b].without(a, kNoRun);
        if (rest == kNoRun) continue;
        const i128 hop = static_cast<i128>(m_request.capacity) * m_reach.unit[a][b] * m_weighCounted -
                         static_cast<i128>(m_weighProfit) * countedJumps(m_hops.jumps(a, b));
        most.add(hop + rest, b);
      }
    }
}

// Adds the weighted profit so far, (credits gained) × C − P × counted, to the most the remaining
// hops can add. The rest is 0 at a loop's home, the home value when no hops are left, and
// otherwise the best table entry whose next base is another unvisited one. With no table built it
// returns true, and with no way to finish it returns false.
bool RunSearch::perJumpMayWin(int base, int left, i64 credits, int counted) const {
  if (m_perJump.empty()) return true;
  i128 rest = kNoRun;
  if (left == 0 || (m_request.loop && base == m_request.origin)) {
    rest = m_request.loop && base == m_request.origin ? 0 : perJumpHome(base);
  } else {
    const auto allowed = [&](int b) {
      return b != base && (!m_visited.test(static_cast<std::size_t>(b)) || (m_request.loop && b == m_request.origin));
    };
    rest = m_perJump[static_cast<std::size_t>(left)][base].bestAllowed(allowed, kNoRun);
  }
  if (rest == kNoRun) return false;
  return static_cast<i128>(credits - m_request.credits) * m_weighCounted - static_cast<i128>(m_weighProfit) * counted +
             rest >= 0;
}

}  // namespace tarnwick::routes::search
