/*
 * Looks for a good run by beam search. Layer h holds the runs kept after h hops, each linking by
 * index to the run it grew from, so a run's stops are rebuilt by walking back. Each hop values
 * every extension by its fractional bound, gives whole loads to the likeliest twice-the-width of
 * them, then keeps up to the width, at most six per base, none beaten at its base. Dropped runs
 * may include the best, so the answer is a candidate, and none when asked to stop or when a load
 * search was cut.
 */
#include "routes/RunBeam.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace tarnwick::routes::search {
namespace {

// Credits here are the total held, starting credits included, so a run's profit is credits minus
// the request's credits.
struct State {
  int at = 0;
  i64 credits = 0;
  int counted = 0;
  int before = -1;  // the run it grew from, in the layer before
  std::bitset<kBaseCount> visited;
  double likely = 0;
};

// At most so many runs kept standing at one base after a hop.
constexpr std::size_t kMostAtOneBase = 6;

}  // namespace

std::optional<Standing> beamRun(Hops& hops, const Reach& reach, const RunRequest& request, std::size_t width,
                                const SearchWatch& watch) {
  std::vector<std::vector<State>> layers(1);
  State start;
  start.at = request.origin;
  start.credits = request.credits;
  start.visited.set(static_cast<std::size_t>(request.origin));
  layers[0].push_back(start);
  std::optional<Standing> best;
  // Collects the bases of layers 1 to h only, so the origin is never among the stops.
  const auto stops = [&](std::size_t h, int index) {
    std::vector<int> bases(h);
    for (; h > 0; --h) {
      const State& s = layers[h][static_cast<std::size_t>(index)];
      bases[h - 1] = s.at;
      index = s.before;
    }
    return bases;
  };
  // Turns false once any whole-load search is cut, and then the whole answer is dropped at the
  // end.
  bool exact = true;
  for (int h = 0; h < request.hops; ++h) {
    if (asked(watch)) return std::nullopt;
    const int left = request.hops - h - 1;
    const auto likely = [&](i64 credits, int counted) {
      // For the profit per jump, credits are divided by the jumps so far plus one for each hop
      // left.
      const auto gained = static_cast<double>(credits);
      return request.objective == Objective::ProfitPerJump ? gained / (counted + left) : gained;
    };
    std::vector<State> next;
    const std::vector<State>& here = layers.back();
    for (std::size_t i = 0; i < here.size(); ++i) {
      const State& from = here[i];
      for (const int b : hops.next(from.at)) {
        const bool home = b == request.origin;
        if (from.visited.test(static_cast<std::size_t>(b)) && !(request.loop && home)) continue;
        // A loop home ends: every one is weighed, none kept.
        if (request.loop && home) {
          const i64 credits = from.credits + hops.profit(from.at, b, from.credits, exact);
          Standing run{credits - request.credits, from.counted + countedJumps(hops.jumps(from.at, b)), {}};
          // Checking the objective first avoids rebuilding the stops of a run already worse than
          // the best.
          if (best && objectiveOf(run, request.objective) < objectiveOf(*best, request.objective)) continue;
          run.bases = stops(static_cast<std::size_t>(h), static_cast<int>(i));
          run.bases.push_back(b);
          if (!best || better(run, *best, request.objective)) best = std::move(run);
          continue;
        }
        // A loop must still get home.
        if (request.loop && !reach.mayGetHome(b, left)) continue;
        State to;
        to.at = b;
        // First as the best fractional load allows.
        to.credits = from.credits + hops.bound(from.at, b, from.credits);
        to.counted = from.counted + countedJumps(hops.jumps(from.at, b));
        to.before = static_cast<int>(i);
        to.visited = from.visited;
        to.visited.set(static_cast<std::size_t>(b));
        to.likely = likely(to.credits, to.counted);
        next.push_back(to);
      }
    }
    // The likeliest few over fractional loads, then with their whole loads.
    const auto likelier = [](const State& x, const State& y) { return x.likely > y.likely; };
    // Example: width 5 and 40 extensions give whole loads to the likeliest 10, of which at most 5
    // are kept.
    const std::size_t few = std::min(next.size(), 2 * width);
    std::partial_sort(next.begin(), next.begin() + static_cast<long>(few), next.end(), likelier);
    next.resize(few);
    for (State& s : next) {
      const State& from = here[static_cast<std::size_t>(s.before)];
      s.credits = from.credits + hops.profit(from.at, s.at, from.credits, exact);
      s.likely = likely(s.credits, s.counted);
    }
    // At one base, none beaten on both credits and jumps.
    std::stable_sort(next.begin(), next.end(), likelier);
    std::vector<State> kept;
    std::vector<std::vector<const State*>> atBase(kBaseCount);
    for (const State& s : next) {
      if (kept.size() == width) break;
      auto& there = atBase[static_cast<std::size_t>(s.at)];
      if (there.size() == kMostAtOneBase) continue;
      // States come likeliest first, so an earlier kept state with at least these credits and no
      // more jumps beats this one; visited bases are not compared.
      const bool beaten = std::any_of(there.begin(), there.end(), [&](const State* x) {
        return x->credits >= s.credits && x->counted <= s.counted;
      });
      if (beaten) continue;
      kept.push_back(s);
      there.push_back(&s);
    }
    layers.push_back(std::move(kept));
    // Every run kept may end here, save a loop away from home.
    const std::vector<State>& made = layers.back();
    // For a loop only the return home ends a run, so kept states are not weighed.
    for (std::size_t i = 0; i < made.size() && !request.loop; ++i) {
      const State& s = made[i];
      Standing run{s.credits - request.credits, s.counted, {}};
      if (best && objectiveOf(run, request.objective) < objectiveOf(*best, request.objective)) continue;
      run.bases = stops(layers.size() - 1, static_cast<int>(i));
      if (!best || better(run, *best, request.objective)) best = std::move(run);
    }
    // With no run left to extend, later hops could add nothing.
    if (made.empty()) break;
  }
  if (!exact) return std::nullopt;
  return best;
}

}  // namespace tarnwick::routes::search
