/*
 * Makes the plan the window shows from a request and a read universe. cannotPlan first says why no
 * run can be planned; if it finds nothing, bestRun's run is put into words, ways and places.
 * planOf builds every row from the universe the search used, with the avoided systems left out
 * when there is an avoid list. avoidingCost weighs a run under the avoid list against one without
 * it.
 */
#include "routes/RunPlan.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/RecordShape.h"
#include "universe/SystemMap.h"

namespace tarnwick::routes {
namespace {

std::string baseName(int base) { return std::string(trade::kBaseList[static_cast<std::size_t>(base)]); }

}  // namespace

std::string originTrouble(const Universe& universe, int origin) {
  if (origin < 0 || origin >= kBaseCount) return "Choose an origin base.";
  const std::string file(data::kBasePriceFile.name);
  // Every record empty means the file itself could not be read, not one base. With no records at
  // all, all_of is also true.
  if (std::all_of(universe.records.begin(), universe.records.end(), [](const std::string& r) { return r.empty(); }))
    return "The base price file " + file + " is missing or cannot be read: no run can be planned.";
  // A base with a system on the map can trade. The two messages below are only for left-out bases.
  if (universe.market.system[origin] != kLeftOut) return {};
  if (universe.records[origin].empty() || universe.market.damagedRecord[origin])
    return "The record of " + baseName(origin) + " in " + file + " is damaged: no run leads from it.";
  return "The record of " + baseName(origin) + " in " + file + " names a system that is not on the map: no run leads from it.";
}

RunPlan planRun(const RunRequest& request) { return planRun(readUniverse(), request); }

// The checks go in order and the first trouble found is the answer. The credits are checked before
// the reserve, so 0 credits gets its own words. Credits 500 with a reserve of 500 gets the
// reserve's words.
std::string cannotPlan(const Universe& universe, const RunRequest& request) {
  const std::string trouble = originTrouble(universe, request.origin);
  if (!trouble.empty()) return trouble;
  const std::string avoided = avoidedOrigin(universe, request.avoid, request.origin);
  if (!avoided.empty()) return avoided + ": no run leads from it. Choose another origin or take it off the list.";
  if (request.credits <= 0) return "With 0 credits nothing can be bought: type the credits you hold.";
  if (request.credits <= request.reserve)
    return "Your reserve of " + withCommas(request.reserve) + " credits leaves nothing of your " +
           withCommas(request.credits) + " to spend: lower the reserve or type the credits you hold.";
  return {};
}

std::string avoidingCost(const Universe& universe, const RunRequest& request, const Run& avoided, const Run& free) {
  const std::string words = avoidingWords(request.avoid);
  if (words.empty()) return {};
  const int left = basesLeftOut(universe, request.avoid);
  std::string line = words + ": " + std::to_string(left) + (left == 1 ? " base" : " bases") + " left out";
  const Objective objective = request.objective;
  // A run with no hops counts 0 on either side.
  const double with = avoided.hops.empty() ? 0 : objectiveValue(avoided, objective);
  const double without = free.hops.empty() ? 0 : objectiveValue(free, objective);
  // A difference is told only when the run without the list does better. Otherwise the line tells
  // just the bases left out.
  if (without > with) {
    std::string more;
    if (objective == Objective::ProfitPerJump) {
      // The difference is rounded to tenths once and then split. 12.34 gives 123 tenths, which is
      // "12.3".
      const std::int64_t tenths = std::llround((without - with) * 10);
      more = withCommas(tenths / 10) + "." + std::to_string(tenths % 10) + " more per jump";
    } else {
      more = withCommas(free.profit - (avoided.hops.empty() ? 0 : avoided.profit)) + " more";
    }
    // Of runs not proved best the difference is of the runs found.
    line += std::string("; the best run ") + (avoided.complete && free.complete ? "" : "found ") +
            "without the avoid lists earns " + more;
  }
  return line + ".";
}

RunPlan planRun(const Universe& universe, const RunRequest& request, const SearchWatch& watch) {
  // With an empty run, planOf still fills the origin and puts the reason in the status.
  if (!cannotPlan(universe, request).empty()) return planOf(universe, request, {});
  return planOf(universe, request, bestRun(universe, request, watch));
}

RunPlan planOf(const Universe& universe, const RunRequest& request, Run run) {
  RunPlan plan;
  plan.request = request;
  if (request.origin >= 0 && request.origin < kBaseCount) plan.origin = baseName(request.origin);
  plan.status = cannotPlan(universe, request);
  if (!plan.status.empty()) return plan;
  plan.run = std::move(run);
  // The ways of the run go round the avoided systems, as its search did.
  std::optional<Universe> left;
  if (!request.avoid.empty()) {
    left = avoiding(universe, request.avoid);
    // The same run is passed on both sides, so no difference is told here: only what the list
    // leaves out.
    plan.avoiding = avoidingCost(universe, request, plan.run, plan.run);
  }
  const Universe& used = left ? *left : universe;
  const Market& market = used.market;
  // A base's name, with its system only when the base has one on the map.
  const auto where = [&](int base) {
    const int system = market.system[base];
    return baseName(base) + (system == kLeftOut ? std::string() : ", " + std::string(maps::kSystemList[system]));
  };
  for (const Hop& hop : plan.run.hops) {
    const int from = market.system[hop.from], to = market.system[hop.to];
    plan.hops.push_back({hop, where(hop.from), loadWords(hop.load), unitPrices(market, hop),
                         std::to_string(hop.jumps) + ": " + pathLine(used.graph, from, to), where(hop.to)});
    // The first hop adds the origin's system once, at the head of both the way and the stops.
    if (plan.way.empty()) {
      plan.way.push_back(from);
      plan.stops.push_back(from);
    }
    const auto way = used.graph.path(from, to);
    for (std::size_t n = 1; n < way.size(); ++n) plan.way.push_back(way[n]);
    plan.stops.push_back(to);
    plan.bases.push_back(hop.from);
    plan.bases.push_back(hop.to);
  }
  // The checklist is made even for a run with no hops. Such a run then gets the status that no
  // base is within reach.
  plan.steps = runSteps(used, plan.run);
  if (plan.run.hops.empty()) {
    plan.status = "No run: no other base is within reach of " + plan.origin + ".";
    return plan;
  }
  const std::string close = closeness(plan.run, request.objective);
  // Only a run not proved best gets a status. A proved run's status stays empty.
  if (!plan.run.complete) plan.status = "this run is " + close;
  // The jumps in plain words: a hop within one system counts as one jump.
  const Run& best = plan.run;
  std::string jumps = std::to_string(best.jumps) + (best.jumps == 1 ? " jump" : " jumps");
  // The counted jumps are told only when they differ from the jumps flown.
  if (best.countedJumps != best.jumps)
    jumps += " (" + std::to_string(best.countedJumps) + " counting a hop within one system as one jump)";
  // The profit per jump is rounded to tenths once, as in avoidingCost. 1543.14 gives 15431 tenths,
  // which is "1,543.1".
  const std::int64_t tenths = std::llround(best.profitPerJump() * 10);
  plan.totals = std::string(best.complete ? "Best run" : "Best run found") + ": profit " + withCommas(best.profit) + " in " +
                jumps + ", " + withCommas(tenths / 10) + "." + std::to_string(tenths % 10) + " per jump" +
                ", " + close;  // "best possible" once proved
  return plan;
}

}  // namespace tarnwick::routes
