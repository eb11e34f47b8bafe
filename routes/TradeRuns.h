// Trade runs: the most profitable run of several hops for one ship's hold and
// the player's credits, from the same market and jump graph as the trades.
//
// On each hop the player buys, at the base where he stands, whole units of
// the commodities that base sells and prices, and sells all of them at the
// next base, at most a given number of jumps away. The load is at most the
// hold and costs at most the credits held; the credits grow hop by hop. The
// best load of a hop is exact in whole units (a search over the few loads
// worth carrying, bounded by the best fractional load). The best run keeps,
// for every base and number of hops made, the runs that no other beats on
// both credits and jumps: more credits never earn less later, so this is
// exact; runs that cannot beat the best found so far are left out. For runs
// that visit no base twice the same layers are worked out again, each time
// watching the bases their best run repeated (a run keeps which of them it
// visited, and beats another only with none visited that the other has not),
// until their best run repeats no base: then it is the best of all, and
// until then the best of the layers bounds the best possible.
//
// Past what the layers can hold, runs that visit no base twice are searched
// branch and bound, the next bases tried in the order of what they could
// earn, a hop's exact load worked out only when the fractional one could
// still win. Their bounds know that no base comes twice (the hops left leave
// and reach different bases not yet visited, and never fly straight back),
// let the credits grow on the first hops and a full hold earn on the others,
// and for the profit per jump weigh every hop's jumps against the best run's;
// a run that reaches a base with the same bases visited as a better one ends
// there.
//
// Any time: a first run is found by trying the likeliest hop at every step
// (and, of runs that visit no base twice, by keeping the likeliest few runs
// hop by hop, and among the best over fractional loads), then improved; a
// search stopped or at its limit gives the best run found with a proved
// bound on the best possible (the same layers over fractional loads, the
// best of the last layers worked out, and what the hops not yet tried could
// earn).
//
// This header is what the windows and tests ask; the search's parts each
// have a file of their own: RunHops.h (the hops a request allows and their
// loads), RunStanding.h (how two runs compare), Reach.h (what the hops after
// a base could earn), RunBeam.h (a quick good run), Layers.h (the layers),
// RunSearch.h (the branch and bound); TradeRuns.cpp runs them. The words of
// a run are in RunWords.h. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Amounts.h"
#include "routes/Avoid.h"
#include "routes/Loads.h"
#include "routes/Trades.h"

namespace tarnwick::routes {

inline constexpr int kMostHops = 8;
// The one range of holds and of credits, as every box reads them.
inline constexpr std::int64_t kMostCapacity = data::kMostHold;
inline constexpr std::int64_t kMostCredits = data::kMostCredits;

enum class Objective { TotalProfit, ProfitPerJump };

struct RunRequest {
  int origin = 0;
  std::int64_t capacity = 1;  // 1 to 1,000,000 units
  std::int64_t credits = 0;   // 0 to 10^12
  int hops = 4;               // at most this many hops, 1 to 8
  int jumps = kDefaultJumps;  // at most this many jumps per hop, 0 to 9
  bool loop = false;          // the last hop ends at the origin
  bool unique = false;        // no base twice, save the origin as a loop's end
  Objective objective = Objective::TotalProfit;
  // Bases and systems the run never stops at (nor, systems, flies through).
  Avoid avoid = {};
  // Credits never spent on a load: each load costs at most the credits held
  // less these (0 to 10^12).
  std::int64_t reserve = 0;
  bool operator==(const RunRequest&) const = default;
};

struct Hop {
  int from = 0, to = 0;
  int jumps = 0;  // the jumps between the two bases' systems
  Load load;
  std::int64_t creditsAfter = 0;
};

// A hop within one system counts as one jump for the objective and for ties.
inline int countedJumps(int jumps) { return jumps > 0 ? jumps : 1; }

struct Run {
  std::vector<Hop> hops;  // empty when no base can be reached
  std::int64_t profit = 0;
  int jumps = 0;         // jumps flown
  int countedJumps = 0;  // each hop at least one
  // False when a search reached its limit or was stopped: the run is the
  // best found, not shown to be the best.
  bool complete = true;
  // The most the objective (the profit, or the profit per counted jump) of
  // any run of the request could be: the run's own when complete, proved
  // never below the best run's otherwise.
  double bound = 0;
  double profitPerJump() const { return countedJumps > 0 ? static_cast<double>(profit) / countedJumps : 0.0; }
};

// The run's objective under the request's.
double objectiveValue(const Run& run, Objective objective);

// How far below the best possible a run may be, 0 to 1: 0 once proved best.
double shortfall(const Run& run, Objective objective);

// How a search is watched from outside: asked whether to stop (the best run
// found so far then stands, with its bound), and told of each better run
// found before the end. Either may be empty.
struct SearchWatch {
  std::function<bool()> stopped;
  std::function<void(const Run&)> improved;
  // The most search steps a run search may take; 0: the usual limit.
  std::int64_t steps = 0;
};

// The best run for the request: the most profit (or profit per jump); of
// equal runs the one of fewer counted jumps, then fewer hops, then the one
// whose bases come first in the base list, hop by hop. Inputs out of range
// are brought into range; an origin that is no base, or left out, gives no
// hops. The avoid list and the reserve work on the inputs: the search is
// given the universe the list leaves and the credits above the reserve, and
// each hop's credits after it get the reserve back.
Run bestRun(const Universe& universe, const RunRequest& request, const SearchWatch& watch = {});

// Best runs for many origins or credits with one hold and jump limit: the
// hops and their loads are worked out once and kept while the planner lives.
class RunPlanner {
 public:
  RunPlanner(const Universe& universe, std::int64_t capacity, int jumps);
  ~RunPlanner();
  RunPlanner(const RunPlanner&) = delete;
  RunPlanner& operator=(const RunPlanner&) = delete;
  // As bestRun; the request's hold and jump limit are the planner's, and
  // its avoid list and reserve are not looked at (plan those with bestRun).
  Run best(const RunRequest& request, const SearchWatch& watch = {});

  class Hops;  // the hops allowed and their loads, inside

 private:
  const Universe& m_universe;
  std::int64_t m_capacity;
  int m_jumps;
  std::unique_ptr<Hops> m_hops;
};

// How many entries the layers that watch the bases runs repeated may keep
// before the branch and bound takes over; tests may lower it.
void setLayersLimit(std::int64_t entries);
std::int64_t layersLimit();

}  // namespace tarnwick::routes
