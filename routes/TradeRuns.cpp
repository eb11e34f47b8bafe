#include "routes/TradeRuns.h"

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace tarnwick::routes {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Past so many entries the layers that watch repeated bases give up (32 MB).
constexpr i64 kDefaultLayersLimit = 1'000'000;
i64 g_layersLimit = kDefaultLayersLimit;

bool isBase(int i) { return i >= 0 && i < kBaseCount; }

}  // namespace

// The hops a request allows, with each pair's load search made when first
// asked for and each load's profit kept for the credits it was worked out
// for.
class RunPlanner::Hops {
 public:
  Hops(const Universe& universe, const RunRequest& request) : m_market(universe.market), m_capacity(request.capacity) {
    for (int a = 0; a < kBaseCount; ++a)
      for (int b = 0; b < kBaseCount; ++b) {
        m_jumps[a][b] = static_cast<signed char>(kNoWay);
        if (a == b || m_market.system[a] == kLeftOut || m_market.system[b] == kLeftOut) continue;
        const int jumps = universe.graph.jumps(m_market.system[a], m_market.system[b]);
        if (jumps == kNoWay || jumps > request.jumps) continue;
        m_jumps[a][b] = static_cast<signed char>(jumps);
        m_next[a].push_back(b);
      }
  }

  const std::vector<int>& next(int a) const { return m_next[a]; }
  int jumps(int a, int b) const { return m_jumps[a][b]; }

  const Knapsack& knapsack(int a, int b) {
    auto& slot = m_knapsacks[a * kBaseCount + b];
    if (!slot) slot = std::make_unique<Knapsack>(offers(m_market, a, b));
    return *slot;
  }
  Load load(int a, int b, i64 credits) { return knapsack(a, b).solve(m_capacity, credits); }
  i64 profit(int a, int b, i64 credits, bool& exact) {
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
    const i64 profit = k.profit(m_capacity, credits, found);
    m_profits.emplace(key, std::make_pair(profit, found));
    exact = exact && found;
    return profit;
  }
  i64 bound(int a, int b, i64 credits) { return knapsack(a, b).bound(m_capacity, credits); }

 private:
  const Market& m_market;
  i64 m_capacity;
  std::array<std::array<signed char, kBaseCount>, kBaseCount> m_jumps{};
  std::array<std::vector<int>, kBaseCount> m_next;
  std::vector<std::unique_ptr<Knapsack>> m_knapsacks = std::vector<std::unique_ptr<Knapsack>>(kBaseCount * kBaseCount);
  std::unordered_map<std::uint64_t, std::pair<i64, bool>> m_profits;
};

namespace {

using Hops = RunPlanner::Hops;

// How two finished runs compare: the better objective, then fewer counted
// jumps, then fewer hops, then bases earlier in the list hop by hop.
struct Standing {
  i64 profit = 0;
  int counted = 0;
  std::vector<int> bases;  // every stop after the origin
};
bool better(const Standing& a, const Standing& b, Objective objective) {
  if (objective == Objective::ProfitPerJump) {
    const i128 left = static_cast<i128>(a.profit) * std::max(b.counted, 1);
    const i128 right = static_cast<i128>(b.profit) * std::max(a.counted, 1);
    if (left != right) return left > right;
  } else if (a.profit != b.profit) {
    return a.profit > b.profit;
  }
  if (a.counted != b.counted) return a.counted < b.counted;
  if (a.bases.size() != b.bases.size()) return a.bases.size() < b.bases.size();
  return a.bases < b.bases;
}

// The objective of a profit made in counted jumps.
double objectiveOf(long double profit, int counted, Objective objective) {
  return static_cast<double>(objective == Objective::ProfitPerJump ? profit / std::max(counted, 1) : profit);
}
double objectiveOf(const Standing& s, Objective objective) {
  return objectiveOf(static_cast<long double>(s.profit), s.counted, objective);
}

// A run's hops from its stops, each with its best load.
Run runOf(Hops& hops, const RunRequest& request, const std::vector<int>& stops) {
  Run run;
  i64 credits = request.credits;
  int at = request.origin;
  for (const int to : stops) {
    Hop hop{at, to, hops.jumps(at, to), hops.load(at, to, credits), 0};
    credits += hop.load.profit;
    hop.creditsAfter = credits;
    run.complete = run.complete && hop.load.exact;
    run.jumps += hop.jumps;
    run.countedJumps += countedJumps(hop.jumps);
    run.hops.push_back(std::move(hop));
    at = to;
  }
  run.profit = credits - request.credits;
  return run;
}

bool asked(const SearchWatch& watch) { return watch.stopped && watch.stopped(); }

bool repeatsNoBase(const RunRequest& request, const std::vector<int>& stops) {
  std::bitset<kBaseCount> seen;
  seen.set(static_cast<std::size_t>(request.origin));
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const bool home = request.loop && i + 1 == stops.size() && stops[i] == request.origin;
    if (seen.test(static_cast<std::size_t>(stops[i])) && !home) return false;
    seen.set(static_cast<std::size_t>(stops[i]));
  }
  return true;
}

// What the hops after a base could earn, over runs that may repeat bases:
// for at most r more hops, the most a full hold could earn (kNone: no run, a
// loop that cannot get home) and the most the credits could grow by as a
// factor; with each hop's best profit per unit and per credit.
struct Reach {
  static constexpr i64 kNone = -1;
  std::array<std::array<i64, kBaseCount>, kBaseCount> unit{};
  std::array<std::array<long double, kBaseCount>, kBaseCount> ratio{};
  // 1 + the best profit per credit, a little over (the margin covers the
  // doubles' rounding).
  std::array<std::array<double, kBaseCount>, kBaseCount> grows{};
  std::vector<std::array<i64, kBaseCount>> hold;
  std::vector<std::array<long double, kBaseCount>> growth;

  Reach(Hops& hops, const RunRequest& request)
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

  // The fewest credits with which a run standing at a base with these counted
  // jumps, `left` hops at most still to make, could beat the best run found
  // or equal it with no more jumps (never more than the fewest that could):
  // what a full hold would still need, or the credits that grow to it.
  i64 fewestToBeat(const RunRequest& request, const Standing& best, int base, int left, int counted) const {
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
};

// For every base and number of hops made, the runs no other beats: on credits
// (then jumps) for the total profit, on both credits and counted jumps for the
// profit per jump. Exact for any run that may repeat bases. Over fractional
// loads (each hop's best fractional profit, rounded down) the same layers
// give the most any run could earn: a bound.
//
// For runs that visit no base twice the layers never come back to the origin
// (save a loop's end) nor to a watched base visited before: each entry keeps
// which of the watched bases it has visited, and beats another only with no
// watched base visited that the other has not. With no base watched they give
// a bound; once their best run repeats no base it is the best of all, and
// else its repeated bases are the next ones to watch.
class Layers {
 public:
  static constexpr std::size_t kMostWatched = 64;
  struct Entry {
    i64 credits = 0;
    int counted = 0;
    int before = -1, beforeEntry = -1;
    std::uint64_t visited = 0;  // the watched bases visited, a bit each
  };

  // Given what runs could reach and the best run found, runs that cannot
  // beat it are left out: then the best of the layers, when it does not beat
  // it, proves it the best.
  Layers(Hops& hops, const RunRequest& request, bool fractional, const SearchWatch& watch,
         const std::vector<int>& watched = {}, const Reach* reach = nullptr, const Standing* found = nullptr)
      : m_hops(hops), m_request(request), m_layers(request.hops + 1) {
    if (found) m_found = *found;
    // The fewest credits to beat the best found, for each base, hops left and
    // counted jumps, worked out when first asked for since the best changed.
    const int mostCounted = request.hops * std::max(request.jumps, 1);
    const auto at = [&](int b, int left, int counted) {
      return (static_cast<std::size_t>(left) * kBaseCount + static_cast<std::size_t>(b)) *
                 static_cast<std::size_t>(mostCounted + 1) +
             static_cast<std::size_t>(counted);
    };
    if (reach) m_fewest.assign(at(0, request.hops + 1, 0), {-1, 0});
    const auto mayBeat = [&](int b, int left, i64 credits, int counted) {
      if (!reach || !m_found || counted > mostCounted) return true;
      auto& [version, fewest] = m_fewest[at(b, left, counted)];
      if (version != m_version) {
        version = m_version;
        fewest = reach->fewestToBeat(request, *m_found, b, left, counted);
      }
      return credits >= fewest;
    };
    std::array<std::uint64_t, kBaseCount> bit{};
    for (std::size_t i = 0; i < watched.size() && i < kMostWatched; ++i)
      bit[static_cast<std::size_t>(watched[i])] = std::uint64_t{1} << i;
    const int home = request.origin;
    m_layers[0][home].push_back({request.credits, 0, -1, -1, 0});
    for (int h = 0; h < request.hops; ++h)
      for (int a = 0; a < kBaseCount; ++a) {
        if (!m_layers[h][a].empty() && asked(watch)) {
          stopped = true;
          complete = false;
          return;
        }
        // A loop that visits no base twice ends when it is home.
        if (request.unique && h > 0 && a == home) continue;
        const int left = request.hops - h - 1;
        for (int e = 0; e < static_cast<int>(m_layers[h][a].size()); ++e) {
          const Entry from = m_layers[h][a][e];
          for (const int b : m_hops.next(a)) {
            if (request.unique && ((b == home && !request.loop) || (from.visited & bit[b]) != 0)) continue;
            const std::uint64_t visited = from.visited | bit[b];
            const int counted = from.counted + countedJumps(m_hops.jumps(a, b));
            auto& there = m_layers[h + 1][b];
            // The credits after the hop at most, first as the best profit per
            // credit or per unit alone allows, then as the hop's best
            // fractional load does.
            if (reach) {
              const double roof = std::min(static_cast<double>(from.credits) * reach->grows[a][b],
                                           static_cast<double>(from.credits) +
                                               static_cast<double>(request.capacity) * static_cast<double>(reach->unit[a][b]) * (1 + 1e-9));
              const i64 quick = roof >= 9e18 ? std::numeric_limits<i64>::max() / 4 : static_cast<i64>(roof) + 1;
              if (!mayBeat(b, left, quick, counted) || beaten(there, quick, counted, visited)) continue;
            }
            const i64 most = from.credits + m_hops.bound(a, b, from.credits);
            if (!mayBeat(b, left, most, counted)) continue;
            if (beaten(there, most, counted, visited)) continue;
            const i64 profit = fractional ? most - from.credits : m_hops.profit(a, b, from.credits, complete);
            if (!mayBeat(b, left, from.credits + profit, counted)) continue;
            if (!fractional) consider(h, a, e, b, from.credits + profit, counted);
            add(h + 1, b, {from.credits + profit, counted, a, e, visited});
            if (!watched.empty() && m_entries > g_layersLimit) {
              stopped = true;
              complete = false;
              return;
            }
          }
        }
      }
  }

  // The best run of the request met on the way, or the one given if none
  // beat it.
  const std::optional<Standing>& found() const { return m_found; }

  // The stops of the best few finished runs that repeat a base (or, asked
  // for, that repeat none), best first.
  std::vector<std::vector<int>> bestFew(std::size_t few, bool repeating) const {
    std::vector<std::tuple<double, int, int, int>> runs;
    for (int h = 1; h <= m_request.hops; ++h)
      for (int b = 0; b < kBaseCount; ++b) {
        if (m_request.loop && b != m_request.origin) continue;
        for (int e = 0; e < static_cast<int>(m_layers[h][b].size()); ++e) {
          const Entry& entry = m_layers[h][b][e];
          runs.emplace_back(objectiveOf(static_cast<long double>(entry.credits - m_request.credits), entry.counted,
                                        m_request.objective), h, b, e);
        }
      }
    std::sort(runs.begin(), runs.end(), std::greater<>());
    std::vector<std::vector<int>> found;
    for (const auto& [value, h, b, e] : runs) {
      if (found.size() == few) break;
      std::vector<int> bases = stops(h, b, e);
      if (repeatsNoBase(m_request, bases) != repeating) found.push_back(std::move(bases));
    }
    return found;
  }

  // The bases repeated by the best few finished runs that repeat any.
  std::vector<int> repeatedByBest(std::size_t few) const {
    std::vector<int> repeated;
    for (std::vector<int> bases : bestFew(few, true)) {
      std::sort(bases.begin(), bases.end());
      for (std::size_t i = 1; i < bases.size(); ++i)
        if (bases[i] == bases[i - 1] && std::find(repeated.begin(), repeated.end(), bases[i]) == repeated.end())
          repeated.push_back(bases[i]);
    }
    return repeated;
  }

  // The best finished run, as its stops; empty when none.
  std::optional<Standing> best() const {
    std::optional<Standing> found;
    for (int h = 1; h <= m_request.hops; ++h)
      for (int b = 0; b < kBaseCount; ++b) {
        if (m_request.loop && b != m_request.origin) continue;
        for (int e = 0; e < static_cast<int>(m_layers[h][b].size()); ++e) {
          const Entry& entry = m_layers[h][b][e];
          Standing standing{entry.credits - m_request.credits, entry.counted, stops(h, b, e)};
          if (!found || better(standing, *found, m_request.objective)) found = std::move(standing);
        }
      }
    return found;
  }

  bool complete = true;  // no load search cut, not stopped
  bool stopped = false;

 private:
  std::vector<int> stops(int h, int b, int e) const {
    std::vector<int> bases(static_cast<std::size_t>(h));
    for (; h > 0; --h) {
      bases[static_cast<std::size_t>(h - 1)] = b;
      const Entry& entry = m_layers[h][b][e];
      b = entry.before;
      e = entry.beforeEntry;
    }
    return bases;
  }

  // Every run the layers go through is one the request allows when it ends
  // where a run may end and (no base twice) repeats no base: the best of them
  // leaves out more runs as the layers go on.
  void consider(int h, int a, int e, int b, i64 credits, int counted) {
    if (m_request.loop && b != m_request.origin) return;
    Standing run{credits - m_request.credits, counted, {}};
    if (m_found && objectiveOf(run, m_request.objective) < objectiveOf(*m_found, m_request.objective)) return;
    run.bases = stops(h, a, e);
    run.bases.push_back(b);
    if (m_request.unique && !repeatsNoBase(m_request, run.bases)) return;
    if (!m_found || better(run, *m_found, m_request.objective)) {
      m_found = std::move(run);
      ++m_version;
    }
  }

  // Whether x is as good as e on every count that can still matter: for the
  // total profit more credits alone (what e earns later, x earns more), for
  // the profit per jump more credits and no more jumps; and x has visited no
  // watched base that e has not.
  bool covers(const Entry& x, const Entry& e) const {
    if ((x.visited & ~e.visited) != 0) return false;
    if (m_request.objective == Objective::TotalProfit && x.credits > e.credits) return true;
    return x.credits >= e.credits && x.counted <= e.counted;
  }
  static bool same(const Entry& x, const Entry& e) { return x.credits == e.credits && x.counted == e.counted; }

  // Whether an entry there has more credits than `credits` and beats on every
  // other count an entry of these: then it beats one of any fewer credits.
  // The entries are kept most credits first.
  bool beaten(const std::vector<Entry>& there, i64 credits, int counted, std::uint64_t visited) const {
    for (const Entry& x : there) {
      if (x.credits <= credits) return false;
      if ((x.visited & ~visited) == 0 && (x.counted <= counted || m_request.objective == Objective::TotalProfit))
        return true;
    }
    return false;
  }

  // Adds an entry unless one there is as good on credits and jumps (and, the
  // same on both, comes first in the base list); drops those it beats.
  void add(int h, int b, const Entry& entry) {
    auto& there = m_layers[h][b];
    // Of two the same on credits and jumps, the one whose bases come first.
    const auto first = [&](const Entry& x, const Entry& y) {
      return stops(h - 1, x.before, x.beforeEntry) <= stops(h - 1, y.before, y.beforeEntry);
    };
    for (std::size_t i = 0; i < there.size(); ++i) {
      const Entry& x = there[i];
      if (!covers(x, entry)) continue;
      if (!same(x, entry) || first(x, entry)) return;
      if (covers(entry, x)) {
        there[i] = entry;
        return;
      }
    }
    there.erase(std::remove_if(there.begin(), there.end(),
                               [&](const Entry& x) { return covers(entry, x) && (!same(entry, x) || first(entry, x)); }),
                there.end());
    there.insert(std::upper_bound(there.begin(), there.end(), entry.credits,
                                  [](i64 credits, const Entry& x) { return credits > x.credits; }),
                 entry);
    ++m_entries;
  }


  Hops& m_hops;
  const RunRequest& m_request;
  std::vector<std::array<std::vector<Entry>, kBaseCount>> m_layers;
  std::optional<Standing> m_found;
  int m_version = 0;
  std::vector<std::pair<int, i64>> m_fewest;
  i64 m_entries = 0;
};

// Runs one stop at a time, depth first, branch and bound; for runs that
// visit no base twice, or, stopped at its first run, a quick first answer
// for any request.
//
// What a stop's runs could still earn on the hops left is bounded twice: by a
// full hold (each hop's best profit per unit, without the credits) and by the
// credits growing at each hop's best profit per credit. Each of the two is the
// best over runs that may repeat bases and, for runs that visit no base
// twice, the best over different bases: the hops left leave as many different
// bases not yet visited (the stop's own first) and reach as many different
// ones, so they earn at most the best hops out of those bases, and at most
// the best hops into them. Every hop counts at least one jump, so for the
// profit per jump each number of hops left is bounded on its own.
//
// The next stops are tried best bound first, a hop's exact load is worked out
// only for a stop whose bound may still win, and a run that reaches a base
// having visited the same bases as one seen before, with fewer credits (and,
// for the profit per jump, no fewer jumps), is not followed: whatever follows
// it, the same after the other earns more. While it runs, the stops not yet
// tried bound every run not yet seen.
class RunSearch {
 public:
  RunSearch(Hops& hops, const Reach& reach, const RunRequest& request, std::optional<Standing> start, bool firstOnly,
            i64 limit, const SearchWatch& watch, std::function<void(const RunSearch&, const Standing&)> better)
      : m_hops(hops), m_reach(reach), m_request(request), m_best(std::move(start)), m_firstOnly(firstOnly),
        m_limit(limit), m_watch(watch), m_onBetter(std::move(better)) {
    // The best of the hops out of and into each base.
    const auto& ratio = reach.ratio;
    m_outGrowth.fill(1);
    m_inGrowth.fill(1);
    for (int a = 0; a < kBaseCount; ++a)
      for (const int b : hops.next(a)) {
        if (hops.knapsack(a, b).empty()) continue;
        m_outUnit[a] = std::max(m_outUnit[a], m_reach.unit[a][b]);
        m_inUnit[b] = std::max(m_inUnit[b], m_reach.unit[a][b]);
        m_outGrowth[a] = std::max(m_outGrowth[a], 1 + ratio[a][b]);
        m_inGrowth[b] = std::max(m_inGrowth[b], 1 + ratio[a][b]);
      }
    for (auto* order : {&m_byOutUnit, &m_byInUnit, &m_byOutGrowth, &m_byInGrowth}) {
      order->resize(kBaseCount);
      std::iota(order->begin(), order->end(), 0);
    }
    const auto rank = [](std::vector<int>& order, const auto& value) {
      std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return value[x] > value[y]; });
    };
    rank(m_byOutUnit, m_outUnit);
    rank(m_byInUnit, m_inUnit);
    rank(m_byOutGrowth, m_outGrowth);
    rank(m_byInGrowth, m_inGrowth);
    // The same over runs that never fly straight back to the base they came
    // from, by their first stop.
    if (request.unique) {
      m_holdNoReturn.assign(static_cast<std::size_t>(request.hops) + 1, {});
      m_growthNoReturn.assign(static_cast<std::size_t>(request.hops) + 1, {});
      for (int r = 1; r <= request.hops; ++r)
        for (int a = 0; a < kBaseCount; ++a) {
          auto& hold = m_holdNoReturn[static_cast<std::size_t>(r)][a];
          auto& growth = m_growthNoReturn[static_cast<std::size_t>(r)][a];
          // Stopping here: a loop only at home.
          if (!request.loop || a == request.origin) hold.add(0, -1);
          growth.add(1, -1);
          for (const int b : hops.next(a)) {
            const i64 rest = r == 1 ? m_reach.hold[0][b] : m_holdNoReturn[static_cast<std::size_t>(r - 1)][b].without(a, kNone);
            if (rest != kNone) hold.add(request.capacity * m_reach.unit[a][b] + rest, b);
            const long double grown = r == 1 ? 1.0L : m_growthNoReturn[static_cast<std::size_t>(r - 1)][b].without(a, 1.0L);
            growth.add((1 + ratio[a][b]) * grown, b);
          }
        }
    }
    m_visited.set(static_cast<std::size_t>(request.origin));
    weighJumps();
    go(request.origin, request.credits, 0);
    m_levels.clear();
    complete = !m_cut && m_exactLoads;
  }

  std::optional<Standing> best() const { return m_best; }
  bool complete = true;  // every run seen, every load exact
  // Of a search that did not finish: the most the objective of any run it
  // did not see could be (-1 when it finished).
  double unseenBound() const { return m_cutBound; }
  // The same while the search runs.
  double frontier() const {
    double most = -1;
    for (std::size_t l = 0; l < m_levels.size(); ++l) {
      const Level& level = m_levels[l];
      // The deepest level's stop under way has its own stops still to try.
      const std::size_t from = level.index + (l + 1 == m_levels.size() ? 0 : 1);
      double here = -1;
      for (std::size_t j = from; j < level.children->size(); ++j) here = std::max(here, (*level.children)[j].most);
      // Every run under a stop is within the stop's own bound.
      if (l > 0) here = std::min(here, (*m_levels[l - 1].children)[m_levels[l - 1].index].most);
      most = std::max(most, here);
    }
    return most;
  }

 private:
  static constexpr i64 kNone = -1;
  // Past so many bases and visits kept, runs are no longer checked against
  // the ones seen before.
  static constexpr std::size_t kMostSeen = 1 << 18;
  // Search steps between two weighings of the jumps; nothing: no run.
  static constexpr i64 kWeighEvery = 2000;
  static constexpr i128 kNoRun = -(static_cast<i128>(1) << 120);

  // What the hops after a stop could earn: for at most r more hops, the most
  // a full hold could earn (kNone: no such run, a loop that cannot get home)
  // and the most the credits could grow by as a factor.
  struct Ahead {
    int left = 0;
    std::array<i64, kMostHops + 1> hold{};
    std::array<long double, kMostHops + 1> growth{};
    // Of runs that visit no base twice, the credits grow on the first hops
    // and a full hold earns on the others: for t first hops the most the
    // credits could grow by, for k last hops (none from this base) the most
    // a full hold could earn. Empty otherwise.
    bool split = false;
    std::array<long double, kMostHops + 1> firstGrowth{};
    std::array<i64, kMostHops + 1> lastHold{};
  };
  struct Child {
    int base;
    i64 upper;  // the credits after the hop with its best fractional load
    int counted;
    Ahead ahead;
    double most;  // the most the objective of its runs could be
  };
  struct Level {
    const std::vector<Child>* children;
    std::size_t index;
  };
  // The bases visited and the one a run stands at.
  struct Visit {
    std::bitset<kBaseCount> visited;
    int at;
    bool operator==(const Visit&) const = default;
  };
  struct VisitHash {
    std::size_t operator()(const Visit& v) const {
      return std::hash<std::bitset<kBaseCount>>()(v.visited) ^ (static_cast<std::size_t>(v.at) * 0x9e3779b97f4a7c15ULL);
    }
  };
  struct Seen {
    i64 credits;
    int counted;
  };

  // The best few values of runs from a base, each with its first stop (-1:
  // none), best first, no two with the same first stop.
  template <class T>
  struct Firsts {
    static constexpr std::size_t kKept = 4;
    std::array<T, kKept> value{};
    std::array<int, kKept> first{};
    std::size_t count = 0;
    void add(T v, int f) {
      std::size_t i = count < kKept ? count++ : kKept;
      if (i == kKept && !(v > value[kKept - 1])) return;
      if (i == kKept) i = kKept - 1;
      for (; i > 0 && value[i - 1] < v; --i) {
        value[i] = value[i - 1];
        first[i] = first[i - 1];
      }
      value[i] = v;
      first[i] = f;
    }
    // The best of runs whose first stop is not `base`.
    T without(int base, T none) const {
      for (std::size_t i = 0; i < count; ++i)
        if (first[i] != base) return value[i];
      return none;
    }
    // The best of runs whose first stop is allowed; past the kept ones, the
    // least kept bounds the rest.
    template <class Allowed>
    T bestAllowed(Allowed allowed, T none) const {
      for (std::size_t i = 0; i < count; ++i)
        if (first[i] < 0 || allowed(first[i])) return value[i];
      return count == kKept ? value[kKept - 1] : none;
    }
  };

  // The best bases not yet visited by each of the four values, best first:
  // enough for every stop of one step, each leaving out its own base.
  struct Best {
    std::array<int, kMostHops + 1> outUnit, inUnit, outGrowth, inGrowth;
    int count = 0;
  };
  Best bestUnvisited(int count) const {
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

  // What the runs after stopping at `base` with `left` hops left could earn,
  // over runs that may repeat bases.
  Ahead ahead(int base, int left) const {
    Ahead a;
    a.left = left;
    for (int r = 0; r <= left; ++r) {
      a.hold[static_cast<std::size_t>(r)] = m_reach.hold[static_cast<std::size_t>(r)][base];
      a.growth[static_cast<std::size_t>(r)] = m_reach.growth[static_cast<std::size_t>(r)][base];
    }
    return a;
  }

  // The same for runs that visit no base twice, with the best bases not
  // visited before the stop.
  void noBaseTwice(Ahead& a, int base, const Best& best) const {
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
      if (a.hold[i] != kNone) a.hold[i] = std::min(a.hold[i], m_request.capacity * std::min(out, in));
      a.growth[i] = std::min({a.growth[i], grownOut, grownIn});
    }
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
      if (a.hold[i] != kNone) a.hold[i] = std::min(a.hold[i], m_holdNoReturn[i][base].bestAllowed(allowed, kNone));
      a.growth[i] = std::min(a.growth[i], m_growthNoReturn[i][base].bestAllowed(allowed, 1.0L));
    }
  }

  // The most the credits could gain on r more hops; kNone when no run of
  // at most r hops is allowed.
  static i64 gain(const Ahead& a, int r, i64 credits) {
    const i64 hold = a.hold[static_cast<std::size_t>(r)];
    if (hold < 0) return kNone;
    long double grown =
        static_cast<long double>(credits) * (a.growth[static_cast<std::size_t>(r)] - 1) * (1 + 1e-9L) + 1;
    // Any run grows its credits on its first t hops at most as the best
    // growth does, and earns on the others at most a full hold.
    if (a.split)
      for (int t = 1; t < r; ++t)
        grown = std::min(grown, static_cast<long double>(credits) * (a.firstGrowth[static_cast<std::size_t>(t)] - 1) *
                                        (1 + 1e-9L) +
                                    1 + static_cast<long double>(a.lastHold[static_cast<std::size_t>(r - t)]));
    return grown >= static_cast<long double>(hold) ? hold : static_cast<i64>(grown);
  }

  // The most the objective of a stop's runs could be, standing there with
  // these credits and counted jumps; -1 when it has none.
  double most(const Ahead& a, i64 credits, int counted) const {
    double most = -1;
    for (int r = 0; r <= a.left; ++r) {
      const i64 more = gain(a, r, credits);
      if (more == kNone) continue;
      most = std::max(most, objectiveOf(static_cast<long double>(credits + more - m_request.credits), counted + r,
                                        m_request.objective));
    }
    return most;
  }

  // Whether any run of a stop, standing there with these credits and counted
  // jumps, could still beat the best.
  bool worthGoing(const Ahead& a, i64 credits, int counted) const {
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

  // For the profit per jump of runs that visit no base twice: with the best
  // run's profit P in J jumps, a run beats it only when its profit less P/J
  // for each of its jumps is above 0. A full hold bounds each hop's profit,
  // so the most the hops after a stop could add to that, over runs that
  // never fly straight back, bounds every run after it. Worked out again for
  // a better run now and then: one worked out for a worse run still bounds.
  void weighJumps() {
    if (!m_best || m_firstOnly || !m_request.unique || m_request.objective != Objective::ProfitPerJump) return;
    m_weighed = m_steps;
    m_weighProfit = m_best->profit;
    m_weighCounted = std::max(m_best->counted, 1);
    m_perJump.assign(static_cast<std::size_t>(m_request.hops) + 1, {});
    for (int r = 1; r <= m_request.hops; ++r)
      for (int a = 0; a < kBaseCount; ++a) {
        auto& most = m_perJump[static_cast<std::size_t>(r)][a];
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
  i128 perJumpHome(int base) const { return m_request.loop && base != m_request.origin ? kNoRun : 0; }

  // Whether a run after a stop, standing there with these credits and counted
  // jumps and `left` hops left, could earn as much per jump as the best.
  bool perJumpMayWin(int base, int left, i64 credits, int counted) const {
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

  // Whether a run seen before reached the same base having visited the same
  // bases with more credits and no more jumps (or as many credits and fewer
  // jumps): then every run after this one is beaten. Else this one is kept.
  bool seenBetter(int at, i64 credits, int counted) {
    Visit visit{m_visited, at};
    visit.visited.set(static_cast<std::size_t>(at));
    const bool total = m_request.objective == Objective::TotalProfit;
    const auto beats = [&](const Seen& x, const Seen& y) {
      return (x.credits > y.credits && (total || x.counted <= y.counted)) ||
             (x.credits == y.credits && x.counted < y.counted);
    };
    const Seen here{credits, counted};
    const auto found = m_seen.find(visit);
    if (found == m_seen.end()) {
      if (m_seen.size() < kMostSeen) m_seen.emplace(visit, std::vector<Seen>{here});
      return false;
    }
    std::vector<Seen>& there = found->second;
    if (std::any_of(there.begin(), there.end(), [&](const Seen& x) { return beats(x, here); })) return true;
    there.erase(std::remove_if(there.begin(), there.end(), [&](const Seen& x) { return beats(here, x); }), there.end());
    there.push_back(here);
    return false;
  }

  // Whether to stop before the next stop is tried: at the step limit, when
  // asked, or (for a first answer) once a first run is found.
  bool stop() {
    if (m_cut) return true;
    if (m_steps > m_limit || ((m_steps & 63) == 0 && asked(m_watch)) || (m_firstOnly && m_best && m_dived)) {
      m_cut = true;
      m_cutBound = frontier();
    }
    return m_cut;
  }

  void go(int at, i64 credits, int counted) {
    ++m_steps;
    const int made = static_cast<int>(m_stops.size());
    if (made > 0 && (!m_request.loop || at == m_request.origin)) {
      Standing standing{credits - m_request.credits, counted, m_stops};
      if (!m_best || better(standing, *m_best, m_request.objective)) {
        m_best = std::move(standing);
        if (m_perJump.empty() || m_steps - m_weighed >= kWeighEvery) weighJumps();
        if (m_onBetter) m_onBetter(*this, *m_best);
      }
    }
    if (made == m_request.hops || (m_request.loop && made > 0 && at == m_request.origin)) {
      m_dived = true;
      return;
    }
    const int left = m_request.hops - made - 1;
    // Stops whose runs cannot beat the best found are left out at once.
    const bool unique = m_request.unique && left > 0;
    const Best best = unique ? bestUnvisited(left + 1) : Best{};
    std::vector<Child> children;
    for (const int b : m_hops.next(at)) {
      if (m_request.unique && m_visited.test(static_cast<std::size_t>(b)) && !(m_request.loop && b == m_request.origin))
        continue;
      Child child{b, credits + m_hops.bound(at, b, credits), counted + countedJumps(m_hops.jumps(at, b)), ahead(b, left),
                  0};
      if (!worthGoing(child.ahead, child.upper, child.counted) || !perJumpMayWin(b, left, child.upper, child.counted))
        continue;
      if (unique) {
        noBaseTwice(child.ahead, b, best);
        if (!worthGoing(child.ahead, child.upper, child.counted)) continue;
      }
      child.most = most(child.ahead, child.upper, child.counted);
      if (child.most >= 0) children.push_back(child);
    }
    std::stable_sort(children.begin(), children.end(), [](const Child& x, const Child& y) { return x.upper > y.upper; });
    m_levels.push_back({&children, 0});
    for (std::size_t i = 0; i < children.size(); ++i) {
      m_levels.back().index = i;
      // A stop leaves the levels as they are: what is left of them bounds the
      // runs not seen.
      if (stop()) return;
      const Child& child = children[i];
      if (!worthGoing(child.ahead, child.upper, child.counted) || !perJumpMayWin(child.base, left, child.upper, child.counted))
        continue;
      const i64 after = credits + m_hops.profit(at, child.base, credits, m_exactLoads);
      if (!worthGoing(child.ahead, after, child.counted) || !perJumpMayWin(child.base, left, after, child.counted)) continue;
      if (m_request.unique && !m_firstOnly && made > 0 && left > 0 && seenBetter(child.base, after, child.counted))
        continue;
      m_visited.set(static_cast<std::size_t>(child.base));
      m_stops.push_back(child.base);
      go(child.base, after, child.counted);
      m_stops.pop_back();
      if (child.base != m_request.origin) m_visited.reset(static_cast<std::size_t>(child.base));
    }
    m_levels.pop_back();
    if (m_firstOnly && m_best) m_dived = true;
  }

  Hops& m_hops;
  const Reach& m_reach;
  const RunRequest& m_request;
  std::optional<Standing> m_best;
  bool m_firstOnly;
  bool m_dived = false;
  i64 m_limit;
  const SearchWatch& m_watch;
  std::function<void(const RunSearch&, const Standing&)> m_onBetter;
  std::array<i64, kBaseCount> m_outUnit{}, m_inUnit{};
  std::array<long double, kBaseCount> m_outGrowth{}, m_inGrowth{};
  std::vector<int> m_byOutUnit, m_byInUnit, m_byOutGrowth, m_byInGrowth;
  std::vector<std::array<Firsts<i64>, kBaseCount>> m_holdNoReturn;
  std::vector<std::array<Firsts<long double>, kBaseCount>> m_growthNoReturn;
  std::vector<std::array<Firsts<i128>, kBaseCount>> m_perJump;
  i64 m_weighProfit = 0, m_weighed = 0;
  int m_weighCounted = 1;
  std::bitset<kBaseCount> m_visited;
  std::vector<int> m_stops;
  std::vector<Level> m_levels;
  std::unordered_map<Visit, std::vector<Seen>, VisitHash> m_seen;
  bool m_cut = false, m_exactLoads = true;
  double m_cutBound = -1;
  i64 m_steps = 0;
};

RunRequest inRange(RunRequest request) {
  request.capacity = std::clamp<i64>(request.capacity, 1, kMostCapacity);
  request.credits = std::clamp<i64>(request.credits, 0, kMostCredits);
  request.hops = std::clamp(request.hops, 1, kMostHops);
  request.jumps = std::clamp(request.jumps, 0, kMostJumps);
  request.reserve = std::clamp<i64>(request.reserve, 0, kMostCredits);
  return request;
}

}  // namespace

RunPlanner::RunPlanner(const Universe& universe, std::int64_t capacity, int jumps)
    : m_universe(universe), m_capacity(capacity), m_jumps(jumps) {
  RunRequest request;
  request.capacity = capacity;
  request.jumps = jumps;
  request = inRange(request);
  m_capacity = request.capacity;
  m_jumps = request.jumps;
  m_hops = std::make_unique<Hops>(universe, request);
}

RunPlanner::~RunPlanner() = default;

Run RunPlanner::best(const RunRequest& given, const SearchWatch& watch) {
  RunRequest request = inRange(given);
  request.capacity = m_capacity;
  request.jumps = m_jumps;
  if (!isBase(request.origin) || m_universe.market.system[request.origin] == kLeftOut) return {};
  Hops& hops = *m_hops;
  const Objective objective = request.objective;
  const i64 limit = watch.steps > 0 ? watch.steps : searchLimit() / 10;
  const auto stopped = [] {
    Run run;
    run.complete = false;
    return run;
  };
  // The run of the stops, with a bound never below its own objective.
  const auto finish = [&](const Standing& standing, bool complete, double bound) {
    Run run = runOf(hops, request, standing.bases);
    run.complete = run.complete && complete;
    const double value = objectiveValue(run, objective);
    run.bound = run.complete ? value : std::max(bound, value);
    return run;
  };
  // The most any run could earn: the layers over fractional loads.
  const Layers roof(hops, request, true, watch);
  if (roof.stopped) return stopped();
  const std::optional<Standing> roofBest = roof.best();
  if (!roofBest) return {};
  double bound = objectiveOf(*roofBest, objective);

  // A first answer: the likeliest stop at every step.
  const auto tell = [&](const Standing& standing, double within) {
    if (watch.improved) watch.improved(finish(standing, false, within));
  };
  const auto reach = std::make_unique<const Reach>(hops, request);
  std::optional<Standing> best = RunSearch(hops, *reach, request, std::nullopt, true, limit, watch, nullptr).best();
  // Or, of runs that visit no base twice, one of the best over fractional
  // loads, with whole loads.
  for (const std::vector<int>& stops : request.unique ? roof.bestFew(8, false) : std::vector<std::vector<int>>{}) {
    const Run run = runOf(hops, request, stops);
    Standing standing{run.profit, run.countedJumps, stops};
    if (run.complete && (!best || better(standing, *best, objective))) best = std::move(standing);
  }
  if (best) tell(*best, bound);
  if (asked(watch)) return best ? finish(*best, false, bound) : stopped();

  // The layers over whole loads, leaving out runs that cannot beat the best
  // found (the runs they go through among them): exact for runs that may
  // repeat bases. For runs that visit no base twice they are worked out
  // again, watching the bases their best run repeated, until that run repeats
  // none; until then the best of the layers bounds the best possible.
  std::vector<int> watched;
  for (;;) {
    const Layers layers(hops, request, false, watch, watched, reach.get(), best ? &*best : nullptr);
    if (layers.found() && (!best || better(*layers.found(), *best, objective))) best = layers.found();
    if (layers.stopped && asked(watch)) return best ? finish(*best, false, bound) : stopped();
    if (layers.stopped) break;
    const std::optional<Standing> relaxed = layers.best();
    if (!relaxed || (best && !better(*relaxed, *best, objective))) {
      if (!best) return {};
      return finish(*best, layers.complete, bound);
    }
    if (layers.complete) bound = std::min(bound, objectiveOf(*relaxed, objective));
    if (!request.unique || repeatsNoBase(request, relaxed->bases)) {
      if (layers.complete) return finish(*relaxed, true, 0);
      return finish(*relaxed, false, bound);
    }
    const std::size_t before = watched.size();
    for (const int base : layers.repeatedByBest(3))
      if (std::find(watched.begin(), watched.end(), base) == watched.end()) watched.push_back(base);
    if (best) tell(*best, bound);
    if (watched.size() == before || watched.size() > Layers::kMostWatched) break;
  }

  // Runs that visit no base twice: the first answer is the one to beat, each
  // better run told (at most every 40 ms) with what the stops not yet tried
  // could still earn.
  using Clock = std::chrono::steady_clock;
  Clock::time_point told = Clock::now();
  const RunSearch search(hops, *reach, request, best, false, limit, watch, [&](const RunSearch& under, const Standing& found) {
    if (!watch.improved || Clock::now() - told < std::chrono::milliseconds(40)) return;
    told = Clock::now();
    tell(found, std::min(bound, std::max(objectiveOf(found, objective), under.frontier())));
  });
  best = search.best();
  if (!best) return {};
  if (search.complete) return finish(*best, true, 0);
  return finish(*best, false, std::min(bound, std::max(objectiveOf(*best, objective), search.unseenBound())));
}

Run bestRun(const Universe& universe, const RunRequest& asked, const SearchWatch& watch) {
  const RunRequest request = inRange(asked);
  if (!request.avoid.empty() || request.reserve > 0) {
    // Each load may spend the credits held less the reserve: the credits
    // above the reserve at the start plus what the hops before earned.
    const i64 reserve = request.reserve;
    RunRequest within = request;
    within.avoid = {};
    within.reserve = 0;
    within.credits = std::max<i64>(0, request.credits - reserve);
    const auto giveBack = [reserve](Run run) {
      for (Hop& hop : run.hops) hop.creditsAfter += reserve;
      return run;
    };
    SearchWatch inner = watch;
    if (watch.improved) inner.improved = [&](const Run& run) { watch.improved(giveBack(run)); };
    return giveBack(bestRun(avoiding(universe, request.avoid), within, inner));
  }
  RunPlanner planner(universe, request.capacity, request.jumps);
  return planner.best(request, watch);
}

double objectiveValue(const Run& run, Objective objective) {
  return objective == Objective::ProfitPerJump ? run.profitPerJump() : static_cast<double>(run.profit);
}

double shortfall(const Run& run, Objective objective) {
  if (run.complete || run.bound <= 0) return 0;
  return std::clamp(1.0 - objectiveValue(run, objective) / run.bound, 0.0, 1.0);
}

std::string closeness(const Run& run, Objective objective) {
  if (run.complete) return "best possible";
  const double gap = shortfall(run, objective);
  // Rounded up; a shortfall too small to show still is one.
  const int percent = std::max(1, static_cast<int>(std::ceil(gap * 100 - 1e-9)));
  return "at most " + std::to_string(percent) + " % below the best possible";
}

void setLayersLimit(std::int64_t entries) { g_layersLimit = entries > 0 ? entries : kDefaultLayersLimit; }
std::int64_t layersLimit() { return g_layersLimit; }

std::string withCommas(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return negative ? "-" + digits : digits;
}

std::string loadWords(const Load& load) {
  if (load.cargo.empty()) return "nothing";
  std::string words;
  for (const Cargo& cargo : load.cargo) {
    if (!words.empty()) words += " + ";
    words += withCommas(cargo.units) + " " + std::string(trade::kCommodities[static_cast<std::size_t>(cargo.commodity)]);
  }
  return words;
}

std::string unitPrices(const Market& market, const Hop& hop) {
  std::string words;
  for (const Cargo& cargo : hop.load.cargo) {
    if (!words.empty()) words += ", ";
    words += std::string(trade::kCommodities[static_cast<std::size_t>(cargo.commodity)]) + " " +
             withCommas(market.price[hop.from][cargo.commodity]) + " \u2192 " +
             withCommas(market.price[hop.to][cargo.commodity]);
  }
  return words;
}

std::vector<std::string> runSteps(const Universe& universe, const Run& run) {
  std::vector<std::string> steps;
  const auto name = [](int base) { return std::string(trade::kBaseList[static_cast<std::size_t>(base)]); };
  // "120 cardamine at 20 + 20 water at 5": each commodity at its price per unit at a base.
  const auto atPrices = [&](const Load& load, int base, const char* joint, bool units) {
    std::string words;
    for (const Cargo& cargo : load.cargo) {
      if (!words.empty()) words += joint;
      words += (units ? withCommas(cargo.units) + " " : std::string()) +
               std::string(trade::kCommodities[static_cast<std::size_t>(cargo.commodity)]) + " at " +
               withCommas(universe.market.price[base][cargo.commodity]);
    }
    return words;
  };
  for (const Hop& hop : run.hops) {
    if (!hop.load.cargo.empty())
      steps.push_back("Buy " + atPrices(hop.load, hop.from, " + ", true) + " at " + name(hop.from) + " (spend " +
                      withCommas(hop.load.cost) + ")");
    const auto way = universe.graph.path(universe.market.system[hop.from], universe.market.system[hop.to]);
    if (way.size() < 2) steps.push_back("Fly to " + name(hop.to) + " (same system)");
    for (std::size_t n = 1; n < way.size(); ++n) {
      const std::string line = pathLine(universe.graph, way[n - 1], way[n]);
      steps.push_back("Jump: " + line);
    }
    if (!hop.load.cargo.empty())
      steps.push_back("Sell all at " + name(hop.to) + ", " + atPrices(hop.load, hop.to, ", ", false) + " (+" +
                      withCommas(hop.load.profit) + ", credits " + withCommas(hop.creditsAfter) + ")");
    else
      steps.push_back("Dock at " + name(hop.to) + " (nothing to sell, credits " + withCommas(hop.creditsAfter) + ")");
  }
  return steps;
}

}  // namespace tarnwick::routes
