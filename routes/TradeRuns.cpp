// The planner: runs the trade runs' search parts in turn (a first run, a
// quick good one, the layers over fractional loads for a bound, the layers
// over whole loads, the branch and bound) and says what each answer proves.
// The parts are in files of their own (RunHops, RunStanding, Reach, RunBeam,
// Layers, RunSearch); the words of a run are in RunWords.
#include "routes/TradeRuns.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "routes/Layers.h"
#include "routes/Reach.h"
#include "routes/RunBeam.h"
#include "routes/RunHops.h"
#include "routes/RunSearch.h"
#include "routes/RunStanding.h"

namespace tarnwick::routes {
namespace {

using namespace search;

bool isBase(int i) { return i >= 0 && i < kBaseCount; }

// How many runs the quick good run keeps after each hop.
constexpr std::size_t kBeamWidth = 200;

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
  const auto tell = [&](const Standing& standing, double within) {
    if (watch.improved) watch.improved(finish(standing, false, within));
  };
  // A first answer: the likeliest stop at every step; until the layers below
  // bound it, what the hops from the origin could earn at most bounds it.
  if (asked(watch)) return stopped();
  const auto reach = std::make_unique<Reach>(hops, request);
  std::optional<Standing> best = RunSearch(hops, *reach, request, std::nullopt, true, limit, watch, nullptr).best();
  double bound = reach->most(request, request.origin, request.hops);
  if (best) tell(*best, bound);
  if (asked(watch)) return best ? finish(*best, false, bound) : stopped();

  // Of runs that visit no base twice: what the hops could earn over different
  // bases, and a better run kept from a few likely ones hop by hop (the
  // layers below leave out more with it).
  if (request.unique) {
    reach->noBaseTwice(hops, request);
    bound = std::min(bound, reach->most(request, request.origin, request.hops));
    const std::optional<Standing> likely = beamRun(hops, *reach, request, kBeamWidth, watch);
    if (likely && (!best || better(*likely, *best, objective))) {
      best = likely;
      tell(*best, bound);
    }
    if (asked(watch)) return best ? finish(*best, false, bound) : stopped();
  }

  // The most any run could earn: the layers over fractional loads, leaving
  // out runs that cannot beat the first answer (then it bounds them).
  const Layers roof(hops, request, true, watch, {}, reach.get(), best ? &*best : nullptr);
  if (roof.stopped && roof.unseenBound() >= 0) bound = std::min(bound, roof.unseenBound());
  if (roof.stopped) return best ? finish(*best, false, bound) : stopped();
  const std::optional<Standing> roofBest = roof.best();
  if (!roofBest && !best) return {};
  bound = std::min(bound, std::max(roofBest ? objectiveOf(*roofBest, objective) : 0.0,
                                   best ? objectiveOf(*best, objective) : 0.0));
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
  //
  // Runs that visit no base twice start watching the bases the best runs over
  // fractional loads repeat: the layers that watch none would be about as
  // high as those, and would take as long as any.
  std::vector<int> watched = request.unique ? roof.repeatedByBest(3) : std::vector<int>{};
  for (;;) {
    const Layers layers(hops, request, false, watch, watched, reach.get(), best ? &*best : nullptr);
    if (layers.found() && (!best || better(*layers.found(), *best, objective))) best = layers.found();
    // Stopped on the way, what the layers have not followed still bounds.
    if (layers.stopped && layers.unseenBound() >= 0) bound = std::min(bound, layers.unseenBound());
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

}  // namespace tarnwick::routes
