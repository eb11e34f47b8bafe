// The layers of the trade runs' search: for every base and number of hops
// made, the runs no other beats, over whole or fractional loads, optionally
// watching bases a run may not visit twice. They hold no branch and bound and
// no planner: TradeRuns.cpp decides when to work them out and what their
// answer proves. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "routes/Reach.h"
#include "routes/RunHops.h"
#include "routes/RunStanding.h"

namespace tarnwick::routes::search {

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
         const std::vector<int>& watched = {}, const Reach* reach = nullptr, const Standing* found = nullptr);

  // The best run of the request met on the way, or the one given if none
  // beat it.
  const std::optional<Standing>& found() const { return m_found; }

  // The stops of the best few finished runs that repeat a base (or, asked
  // for, that repeat none), best first.
  std::vector<std::vector<int>> bestFew(std::size_t few, bool repeating) const;

  // The bases repeated by the best few finished runs that repeat any.
  std::vector<int> repeatedByBest(std::size_t few) const;

  // The best finished run, as its stops; empty when none.
  std::optional<Standing> best() const;

  bool complete = true;  // no load search cut, not stopped
  bool stopped = false;

  // Of layers stopped before the end (asked to, or at their limit), with
  // every load exact: the most the objective of any run they would still
  // have given could be, from the entries not yet followed and what the hops
  // after them could earn (Reach), never below the best run found; -1
  // otherwise.
  double unseenBound() const;

 private:
  std::vector<int> stops(int h, int b, int e) const;

  // Every run the layers go through is one the request allows when it ends
  // where a run may end and (no base twice) repeats no base: the best of them
  // leaves out more runs as the layers go on.
  void consider(int h, int a, int e, int b, i64 credits, int counted);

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
  bool beaten(const std::vector<Entry>& there, i64 credits, int counted, std::uint64_t visited) const;

  // Adds an entry unless one there is as good on credits and jumps (and, the
  // same on both, comes first in the base list); drops those it beats.
  void add(int h, int b, const Entry& entry);

  Hops& m_hops;
  const RunRequest& m_request;
  const Reach* m_reach;
  std::pair<int, int> m_stoppedAt{0, 0};  // the layer and base not yet followed
  bool m_exactLoads = true;
  std::vector<std::array<std::vector<Entry>, kBaseCount>> m_layers;
  std::optional<Standing> m_found;
  int m_version = 0;
  std::vector<std::pair<int, i64>> m_fewest;
  i64 m_entries = 0;
};

}  // namespace tarnwick::routes::search
