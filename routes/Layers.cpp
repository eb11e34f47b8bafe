/*
 * Searches trade runs hop by hop. Layer h holds, for each base, the entries reachable in h hops;
 * each entry keeps its credits, its counted jumps, the base and entry it came from, and a bitmask
 * of the watched bases it has visited. The constructor runs the whole search. It drops an entry
 * when one already there beats it, or when Reach's cached fewest credits say it cannot beat the
 * best run found. consider replaces that best run and bumps m_version, which makes the cache
 * recompute lazily. Afterwards best, bestFew and repeatedByBest read the finished ends, and
 * unseenBound bounds what a stopped search left unexplored.
 */
#include "routes/Layers.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

namespace tarnwick::routes {
namespace {

// Past so many entries the layers that watch repeated bases give up (32 MB).
constexpr std::int64_t kDefaultLayersLimit = 1'000'000;
std::int64_t g_layersLimit = kDefaultLayersLimit;

}  // namespace

// Zero or a negative count restores the default rather than lifting the limit; the limit is shared
// by every search.
void setLayersLimit(std::int64_t entries) { g_layersLimit = entries > 0 ? entries : kDefaultLayersLimit; }
std::int64_t layersLimit() { return g_layersLimit; }

namespace search {

Layers::Layers(Hops& hops, const RunRequest& request, bool fractional, const SearchWatch& watch,
       const std::vector<int>& watched, const Reach* reach, const Standing* found)
    : m_hops(hops), m_request(request), m_reach(reach), m_layers(request.hops + 1) {
  if (found) m_found = *found;
  // The fewest credits to beat the best found, for each base, hops left and
  // counted jumps, worked out when first asked for since the best changed.
  const int mostCounted = request.hops * std::max(request.jumps, 1);
  // Hops left varies slowest and the base fastest. With 4 hops and 3 jumps, mostCounted is 12 and
  // the table holds 5 × 13 × kBaseCount slots, so at(0, hops + 1, 0) is one past the last.
  const auto at = [&](int b, int left, int counted) {
    return (static_cast<std::size_t>(left) * static_cast<std::size_t>(mostCounted + 1) +
            static_cast<std::size_t>(counted)) *
               kBaseCount +
           static_cast<std::size_t>(b);
  };
  if (reach) m_fewest.assign(at(0, request.hops + 1, 0), {-1, 0});
  const auto mayBeat = [&](int b, int left, i64 credits, int counted) {
    // Nothing is pruned without Reach, before any run is found, or beyond the counted jumps the
    // table covers.
    if (!reach || !m_found || counted > mostCounted) return true;
    auto& [version, fewest] = m_fewest[at(b, left, counted)];
    // A slot is recomputed only when its version differs from m_version, so one bump in consider
    // invalidates the whole table without clearing it.
    if (version != m_version) {
      version = m_version;
      fewest = reach->fewestToBeat(request, *m_found, b, left, counted);
    }
    return credits >= fewest;
  };
  std::array<std::uint64_t, kBaseCount> bit{};
  // Only the first kMostWatched watched bases get a bit; every other base has 0, so visited tracks
  // watched bases alone.
  for (std::size_t i = 0; i < watched.size() && i < kMostWatched; ++i)
    bit[static_cast<std::size_t>(watched[i])] = std::uint64_t{1} << i;
  const int home = request.origin;
  m_layers[0][home].push_back({request.credits, 0, -1, -1, 0});
  for (int h = 0; h < request.hops; ++h)
    for (int a = 0; a < kBaseCount; ++a) {
      // The stop request is checked only where there are entries to follow. The position is kept
      // so that unseenBound knows which entries were already followed.
      if (!m_layers[h][a].empty() && asked(watch)) {
        stopped = true;
        complete = false;
        m_stoppedAt = {h, a};
        return;
      }
      // A loop that visits no base twice ends when it is home.
      if (request.unique && h > 0 && a == home) continue;
      // left counts the hops still to fly after this one, so the entry at a is tested with left +
      // 1.
      const int left = request.hops - h - 1;
      for (int e = 0; e < static_cast<int>(m_layers[h][a].size()); ++e) {
        const Entry from = m_layers[h][a][e];
        // An entry that can no longer beat the best found (found better
        // since it was added) goes no further.
        if (h > 0 && !mayBeat(a, left + 1, from.credits, from.counted)) continue;
        for (const int b : m_hops.next(a)) {
          // With unique, home may be entered again only by a loop, and a watched base only once;
          // repeats of unwatched bases are caught in consider.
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
            // One is added so that the cast's truncation never lowers the roof. A roof at or past
            // 9e18 becomes a quarter of the largest i64 instead of being cast.
            const i64 quick = roof >= 9e18 ? std::numeric_limits<i64>::max() / 4 : static_cast<i64>(roof) + 1;
            if (!mayBeat(b, left, quick, counted) || beaten(there, quick, counted, visited)) continue;
          }
          // The tests run from cheapest to dearest: the Reach roof, then m_hops.bound, then the
          // actual profit.
          const i64 most = from.credits + m_hops.bound(a, b, from.credits);
          if (!mayBeat(b, left, most, counted)) continue;
          if (beaten(there, most, counted, visited)) continue;
          // A fractional search takes the bound itself as the profit and never calls consider.
          const i64 profit = fractional ? most - from.credits : m_hops.profit(a, b, from.credits, m_exactLoads);
          if (!mayBeat(b, left, from.credits + profit, counted)) continue;
          if (!fractional) consider(h, a, e, b, from.credits + profit, counted);
          add(h + 1, b, {from.credits + profit, counted, a, e, visited});
          // The entry limit applies only when bases are watched.
          if (!watched.empty() && m_entries > g_layersLimit) {
            stopped = true;
            complete = false;
            m_stoppedAt = {h, a};
            return;
          }
        }
      }
    }
  complete = m_exactLoads;
}

double Layers::unseenBound() const {
  // -1 means there is no bound: the search was not stopped, has no Reach, or did not have exact
  // loads.
  if (!stopped || !m_reach || !m_exactLoads) return -1;
  const Reach& reach = *m_reach;
  double most = m_found ? objectiveOf(*m_found, m_request.objective) : -1;
  const auto [stopH, stopA] = m_stoppedAt;
  for (int h = 1; h <= m_request.hops; ++h)
    for (int b = 0; b < kBaseCount; ++b) {
      // Entries already followed: only their own ends.
      const bool followed = h < stopH || (h == stopH && b < stopA);
      // With unique, the search never goes on from an entry at home, so that entry too can only
      // end where it is.
      const bool homeEnd = m_request.unique && b == m_request.origin;
      const int left = followed || homeEnd ? 0 : m_request.hops - h;
      for (const Entry& entry : m_layers[static_cast<std::size_t>(h)][b]) {
        // For r more hops the gain is capped both by Reach's hold for r hops from b and by the
        // credits grown by growth, with a small slack and one credit added. r = 0 adds nothing and
        // ends the run where it is.
        for (int r = 0; r <= left; ++r) {
          const i64 full = reach.hold[static_cast<std::size_t>(r)][b];
          if (full == Reach::kNone) continue;
          const long double grown =
              static_cast<long double>(entry.credits) * (reach.growth[static_cast<std::size_t>(r)][b] - 1) * (1 + 1e-9L) + 1;
          const long double gain = r == 0 ? 0 : std::min(static_cast<long double>(full), grown);
          most = std::max(most, objectiveOf(static_cast<long double>(entry.credits - m_request.credits) + gain,
                                            entry.counted + r, m_request.objective));
        }
      }
    }
  // The origin, not yet left.
  if (stopH == 0) most = std::max(most, reach.most(m_request, m_request.origin, m_request.hops));
  return most;
}

std::vector<std::vector<int>> Layers::bestFew(std::size_t few, bool repeating) const {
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
  // The sort is descending on the whole tuple, so among equal objectives the later layer, base and
  // entry come first.
  std::sort(runs.begin(), runs.end(), std::greater<>());
  std::vector<std::vector<int>> found;
  for (const auto& [value, h, b, e] : runs) {
    if (found.size() == few) break;
    std::vector<int> bases = stops(h, b, e);
    // Runs that repeat a base are kept when repeating is true, and runs that repeat none
    // otherwise; few counts the runs kept, not those looked at.
    if (repeatsNoBase(m_request, bases) != repeating) found.push_back(std::move(bases));
  }
  return found;
}

std::vector<int> Layers::repeatedByBest(std::size_t few) const {
  std::vector<int> repeated;
  for (std::vector<int> bases : bestFew(few, true)) {
    // Sorting puts repeats side by side. Each repeated base is listed once, in the order of the
    // best runs and lowest base first within a run.
    std::sort(bases.begin(), bases.end());
    for (std::size_t i = 1; i < bases.size(); ++i)
      if (bases[i] == bases[i - 1] && std::find(repeated.begin(), repeated.end(), bases[i]) == repeated.end())
        repeated.push_back(bases[i]);
  }
  return repeated;
}

std::optional<Standing> Layers::best() const {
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

std::vector<int> Layers::stops(int h, int b, int e) const {
  // Follows before and beforeEntry back to list the base after each hop, origin excluded: an entry
  // at layer 2 on base 9 that came from base 4 gives {4, 9}.
  std::vector<int> bases(static_cast<std::size_t>(h));
  for (; h > 0; --h) {
    bases[static_cast<std::size_t>(h - 1)] = b;
    const Entry& entry = m_layers[h][b][e];
    b = entry.before;
    e = entry.beforeEntry;
  }
  return bases;
}

void Layers::consider(int h, int a, int e, int b, i64 credits, int counted) {
  if (m_request.loop && b != m_request.origin) return;
  Standing run{credits - m_request.credits, counted, {}};
  // This cheap test runs before the bases are built; equal objectives go on so that better can
  // settle the tie.
  if (m_found && objectiveOf(run, m_request.objective) < objectiveOf(*m_found, m_request.objective)) return;
  run.bases = stops(h, a, e);
  run.bases.push_back(b);
  // This checks every base for repeats, not only the watched ones that visited tracks.
  if (m_request.unique && !repeatsNoBase(m_request, run.bases)) return;
  if (!m_found || better(run, *m_found, m_request.objective)) {
    m_found = std::move(run);
    ++m_version;
  }
}

bool Layers::beaten(const std::vector<Entry>& there, i64 credits, int counted, std::uint64_t visited) const {
  // there is kept in descending credits, so the first entry with no more credits than the new one
  // ends the scan; equal credits never beat.
  for (const Entry& x : there) {
    if (x.credits <= credits) return false;
    // x beats the new entry when it has more credits, has visited no watched base the new one
    // lacks, and has no more counted jumps (jumps do not matter for total profit).
    if ((x.visited & ~visited) == 0 && (x.counted <= counted || m_request.objective == Objective::TotalProfit))
      return true;
  }
  return false;
}

void Layers::add(int h, int b, const Entry& entry) {
  auto& there = m_layers[h][b];
  // Of two the same on credits and jumps, the one whose bases come first.
  const auto first = [&](const Entry& x, const Entry& y) {
    // Compares the bases up to the layer before, lexicographically; both entries end on the same
    // base, so this orders the whole runs.
    return stops(h - 1, x.before, x.beforeEntry) <= stops(h - 1, y.before, y.beforeEntry);
  };
  for (std::size_t i = 0; i < there.size(); ++i) {
    const Entry& x = there[i];
    // The new entry is dropped when one already there covers it. The exception is when the two are
    // the same and the new entry's bases come first; then it takes x's place if it also covers x.
    if (!covers(x, entry)) continue;
    if (!same(x, entry) || first(x, entry)) return;
    if (covers(entry, x)) {
      there[i] = entry;
      return;
    }
  }
  // Removes what the new entry covers, but keeps a same entry whose bases come strictly first.
  there.erase(std::remove_if(there.begin(), there.end(),
                             [&](const Entry& x) { return covers(entry, x) && (!same(entry, x) || first(entry, x)); }),
              there.end());
  // Inserts after every entry with as many credits, which keeps the descending order that beaten
  // relies on.
  there.insert(std::upper_bound(there.begin(), there.end(), entry.credits,
                                [](i64 credits, const Entry& x) { return credits > x.credits; }),
               entry);
  // Only insertions count toward the limit; a replacement in place does not, and removals never
  // lower the count.
  ++m_entries;
}

}  // namespace search
}  // namespace tarnwick::routes
