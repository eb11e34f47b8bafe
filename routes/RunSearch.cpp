// The branch and bound's search: the stops tried, the runs seen, when it
// stops and what the stops not yet tried bound. The bounds it asks are in
// RunSearchBounds.cpp.
#include "routes/RunSearch.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tarnwick::routes::search {

// The whole search runs in the constructor: the best of each base's hops, their orders, the
// no-return tables, the weighing of jumps, then go from the origin. Afterwards best(), complete
// and unseenBound give the answer.
RunSearch::RunSearch(Hops& hops, const Reach& reach, const RunRequest& request, std::optional<Standing> start, bool firstOnly,
          i64 limit, const SearchWatch& watch, std::function<void(const RunSearch&, const Standing&)> better)
    : m_hops(hops), m_reach(reach), m_request(request), m_best(std::move(start)), m_firstOnly(firstOnly),
      m_limit(limit), m_watch(watch), m_onBetter(std::move(better)) {
  // The best of the hops out of and into each base.
  const auto& ratio = reach.ratio;
  // A growth factor of 1 means no growth. A base with no hop out or in then leaves the credits as
  // they are.
  m_outGrowth.fill(1);
  m_inGrowth.fill(1);
  for (int a = 0; a < kBaseCount; ++a)
    for (const int b : hops.next(a)) {
      // A pair with no offers adds nothing to either bound.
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
  // The sort is stable and best first, so bases of equal value keep their base order.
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
    // These are indexed by hops left, from 1 to request.hops. Each value is kept with the first
    // stop it goes through, so that without(a, …) leaves out a hop straight back to a.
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
          // With one hop left, what follows b is its hold with no hops left. kNone means no run
          // can follow.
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
  // The levels point at children vectors that were local to go and are gone now. A cut search
  // returned without popping them.
  m_levels.clear();
  // A run is proved best only when no search was cut and every load was exact.
  complete = !m_cut && m_exactLoads;
}

// For each level, the most of the stops not yet tried, capped by the bound of the stop above them.
// The greatest of these is returned; with nothing left, -1.
double RunSearch::frontier() const {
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

bool RunSearch::seenBetter(int at, i64 credits, int counted) {
  Visit visit{m_visited, at};
  visit.visited.set(static_cast<std::size_t>(at));
  const bool total = m_request.objective == Objective::TotalProfit;
  // For the total profit, more credits beat any jumps. For the profit per jump, more credits beat
  // only with no more jumps. Equal credits with fewer jumps beat in both. For the profit per jump,
  // (100, 3) does not beat (90, 2).
  const auto beats = [&](const Seen& x, const Seen& y) {
    return (x.credits > y.credits && (total || x.counted <= y.counted)) ||
           (x.credits == y.credits && x.counted < y.counted);
  };
  const Seen here{credits, counted};
  const auto found = m_seen.find(visit);
  if (found == m_seen.end()) {
    // Past kMostSeen visits no new one is kept, but the lists of kept visits still change.
    if (m_seen.size() < kMostSeen) m_seen.emplace(visit, std::vector<Seen>{here});
    return false;
  }
  std::vector<Seen>& there = found->second;
  if (std::any_of(there.begin(), there.end(), [&](const Seen& x) { return beats(x, here); })) return true;
  // The ones this run beats are dropped, so no kept entry beats another.
  there.erase(std::remove_if(there.begin(), there.end(), [&](const Seen& x) { return beats(here, x); }), there.end());
  there.push_back(here);
  return false;
}

bool RunSearch::stop() {
  if (m_cut) return true;
  // The watch is asked only every 64 steps. A first answer stops once a run has been found and a
  // dive has ended.
  if (m_steps > m_limit || ((m_steps & 63) == 0 && asked(m_watch)) || (m_firstOnly && m_best && m_dived)) {
    m_cut = true;
    // The bound is taken at the cut, while the levels still show the stops not tried.
    m_cutBound = frontier();
  }
  return m_cut;
}

void RunSearch::go(int at, i64 credits, int counted) {
  ++m_steps;
  const int made = static_cast<int>(m_stops.size());
  // A run is a standing only with a stop at least and, in a loop, back at the origin.
  if (made > 0 && (!m_request.loop || at == m_request.origin)) {
    Standing standing{credits - m_request.credits, counted, m_stops};
    if (!m_best || better(standing, *m_best, m_request.objective)) {
      m_best = std::move(standing);
      // The jumps are weighed again for a better run at most once every kWeighEvery steps. An
      // older weighing still bounds.
      if (m_perJump.empty() || m_steps - m_weighed >= kWeighEvery) weighJumps();
      if (m_onBetter) m_onBetter(*this, *m_best);
    }
  }
  if (made == m_request.hops || (m_request.loop && made > 0 && at == m_request.origin)) {
    m_dived = true;
    return;
  }
  // The hops left after the next one.
  const int left = m_request.hops - made - 1;
  // Stops whose runs cannot beat the best found are left out at once.
  const bool unique = m_request.unique && left > 0;
  // Enough of the best unvisited bases for the next stop and each hop after it.
  const Best best = unique ? bestUnvisited(left + 1) : Best{};
  std::vector<Child> children;
  for (const int b : m_hops.next(at)) {
    if (m_request.unique && m_visited.test(static_cast<std::size_t>(b)) && !(m_request.loop && b == m_request.origin))
      continue;
    // The hop's bound, a best fractional load, serves before any exact load is worked out.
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
  // The best bound goes first, so good runs are found early and bound the rest.
  std::stable_sort(children.begin(), children.end(), [](const Child& x, const Child& y) { return x.upper > y.upper; });
  m_levels.push_back({&children, 0});
  for (std::size_t i = 0; i < children.size(); ++i) {
    m_levels.back().index = i;
    // A stop leaves the levels as they are: what is left of them bounds the
    // runs not seen.
    if (stop()) return;
    const Child& child = children[i];
    // Checked again because the best may have grown while earlier stops were searched.
    if (!worthGoing(child.ahead, child.upper, child.counted) || !perJumpMayWin(child.base, left, child.upper, child.counted))
      continue;
    // The exact load is worked out only here. A load that is not exact clears m_exactLoads.
    const i64 after = credits + m_hops.profit(at, child.base, credits, m_exactLoads);
    if (!worthGoing(child.ahead, after, child.counted) || !perJumpMayWin(child.base, left, after, child.counted)) continue;
    if (m_request.unique && !m_firstOnly && made > 0 && left > 0 && seenBetter(child.base, after, child.counted))
      continue;
    m_visited.set(static_cast<std::size_t>(child.base));
    m_stops.push_back(child.base);
    go(child.base, after, child.counted);
    m_stops.pop_back();
    // The origin was marked visited before the search began and stays marked, even after a loop
    // comes back to it.
    if (child.base != m_request.origin) m_visited.reset(static_cast<std::size_t>(child.base));
  }
  m_levels.pop_back();
  // For a first answer, leaving a level with a run found makes stop cut at the next try.
  if (m_firstOnly && m_best) m_dived = true;
}

}  // namespace tarnwick::routes::search
