// The trade runs' branch and bound: runs one stop at a time, depth first,
// each stop's runs bounded and the stops tried best bound first. It holds
// the search and the bounds it keeps as it goes (RunSearch.cpp the search,
// RunSearchBounds.cpp the bounds); no layers, no planner, no words. Plain
// C++, no Qt.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "routes/Reach.h"
#include "routes/RunHops.h"
#include "routes/RunStanding.h"

namespace tarnwick::routes::search {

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
            i64 limit, const SearchWatch& watch, std::function<void(const RunSearch&, const Standing&)> better);

  std::optional<Standing> best() const { return m_best; }
  bool complete = true;  // every run seen, every load exact
  // Of a search that did not finish: the most the objective of any run it
  // did not see could be (-1 when it finished).
  double unseenBound() const { return m_cutBound; }
  // The same while the search runs.
  double frontier() const;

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

  // The best bases not yet visited by each of the four values, best first:
  // enough for every stop of one step, each leaving out its own base.
  struct Best {
    std::array<int, kMostHops + 1> outUnit, inUnit, outGrowth, inGrowth;
    int count = 0;
  };
  Best bestUnvisited(int count) const;

  // What the runs after stopping at `base` with `left` hops left could earn,
  // over runs that may repeat bases.
  Ahead ahead(int base, int left) const;

  // The same for runs that visit no base twice, with the best bases not
  // visited before the stop.
  void noBaseTwice(Ahead& a, int base, const Best& best) const;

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
  double most(const Ahead& a, i64 credits, int counted) const;

  // Whether any run of a stop, standing there with these credits and counted
  // jumps, could still beat the best.
  bool worthGoing(const Ahead& a, i64 credits, int counted) const;

  // For the profit per jump of runs that visit no base twice: with the best
  // run's profit P in J jumps, a run beats it only when its profit less P/J
  // for each of its jumps is above 0. A full hold bounds each hop's profit,
  // so the most the hops after a stop could add to that, over runs that
  // never fly straight back, bounds every run after it. Worked out again for
  // a better run now and then: one worked out for a worse run still bounds.
  void weighJumps();
  i128 perJumpHome(int base) const { return m_request.loop && base != m_request.origin ? kNoRun : 0; }

  // Whether a run after a stop, standing there with these credits and counted
  // jumps and `left` hops left, could earn as much per jump as the best.
  bool perJumpMayWin(int base, int left, i64 credits, int counted) const;

  // Whether a run seen before reached the same base having visited the same
  // bases with more credits and no more jumps (or as many credits and fewer
  // jumps): then every run after this one is beaten. Else this one is kept.
  bool seenBetter(int at, i64 credits, int counted);

  // Whether to stop before the next stop is tried: at the step limit, when
  // asked, or (for a first answer) once a first run is found.
  bool stop();

  void go(int at, i64 credits, int counted);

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

}  // namespace tarnwick::routes::search
