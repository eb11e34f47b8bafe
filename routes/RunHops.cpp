/*
 * Builds the hops a request allows between bases, and turns a run's stops into its hops with
 * loads. The constructor fills each pair's jumps and each base's next bases once. runOf then walks
 * the stops from the origin, and each hop's load is bought with the credits the hops before it
 * left.
 */
#include "routes/RunHops.h"

#include <utility>

namespace tarnwick::routes {

RunPlanner::Hops::Hops(const Universe& universe, const RunRequest& request)
    : m_market(universe.market), m_capacity(request.capacity) {
  for (int a = 0; a < kBaseCount; ++a)
    for (int b = 0; b < kBaseCount; ++b) {
      // Every pair starts with no way. Only a pair that passes both checks below gets its jumps
      // and a place in m_next.
      m_jumps[a][b] = static_cast<signed char>(kNoWay);
      if (a == b || m_market.system[a] == kLeftOut || m_market.system[b] == kLeftOut) continue;
      const int jumps = universe.graph.jumps(m_market.system[a], m_market.system[b]);
      // A pair with no way, or farther than the request's jumps, is no hop at all.
      if (jumps == kNoWay || jumps > request.jumps) continue;
      m_jumps[a][b] = static_cast<signed char>(jumps);
      m_next[a].push_back(b);
    }
}

namespace search {

// A run's hops from its stops, each with its best load.
Run runOf(Hops& hops, const RunRequest& request, const std::vector<int>& stops) {
  Run run;
  std::int64_t credits = request.credits;
  int at = request.origin;
  for (const int to : stops) {
    // The load is worked out for the credits after the hops before it, so the same stops in
    // another order can earn another profit.
    Hop hop{at, to, hops.jumps(at, to), hops.load(at, to, credits), 0};
    credits += hop.load.profit;
    hop.creditsAfter = credits;
    // Complete can only turn false: one load that is not exact leaves the whole run not complete.
    run.complete = run.complete && hop.load.exact;
    run.jumps += hop.jumps;
    run.countedJumps += countedJumps(hop.jumps);
    run.hops.push_back(std::move(hop));
    at = to;
  }
  run.profit = credits - request.credits;
  return run;
}

}  // namespace search
}  // namespace tarnwick::routes
