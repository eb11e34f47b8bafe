#include "routes/RunPlan.h"

#include <algorithm>
#include <cmath>

#include "data/RecordShape.h"
#include "universe/SystemMap.h"

namespace tarnwick::routes {
namespace {

std::string baseName(int base) { return std::string(trade::kBaseList[static_cast<std::size_t>(base)]); }

}  // namespace

std::string originTrouble(const Universe& universe, int origin) {
  if (origin < 0 || origin >= kBaseCount) return "Choose an origin base.";
  const std::string file(data::kBasePriceFile.name);
  if (std::all_of(universe.records.begin(), universe.records.end(), [](const std::string& r) { return r.empty(); }))
    return "The base price file " + file + " is missing or cannot be read: no run can be planned.";
  if (universe.market.system[origin] != kLeftOut) return {};
  if (universe.records[origin].empty() || universe.market.damagedRecord[origin])
    return "The record of " + baseName(origin) + " in " + file + " is damaged: no run leads from it.";
  return "The record of " + baseName(origin) + " in " + file + " names a system that is not on the map: no run leads from it.";
}

RunPlan planRun(const RunRequest& request) { return planRun(readUniverse(), request); }

std::string cannotPlan(const Universe& universe, const RunRequest& request) {
  const std::string trouble = originTrouble(universe, request.origin);
  if (!trouble.empty()) return trouble;
  if (request.credits <= 0) return "With 0 credits nothing can be bought: type the credits you hold.";
  return {};
}

RunPlan planRun(const Universe& universe, const RunRequest& request, const SearchWatch& watch) {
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
  const Market& market = universe.market;
  const auto where = [&](int base) {
    const int system = market.system[base];
    return baseName(base) + (system == kLeftOut ? std::string() : ", " + std::string(maps::kSystemList[system]));
  };
  for (const Hop& hop : plan.run.hops) {
    const int from = market.system[hop.from], to = market.system[hop.to];
    plan.hops.push_back({hop, where(hop.from), loadWords(hop.load), unitPrices(market, hop),
                         std::to_string(hop.jumps) + ": " + pathLine(universe.graph, from, to), where(hop.to)});
    if (plan.way.empty()) {
      plan.way.push_back(from);
      plan.stops.push_back(from);
    }
    const auto way = universe.graph.path(from, to);
    for (std::size_t n = 1; n < way.size(); ++n) plan.way.push_back(way[n]);
    plan.stops.push_back(to);
    plan.bases.push_back(hop.from);
    plan.bases.push_back(hop.to);
  }
  plan.steps = runSteps(universe, plan.run);
  if (plan.run.hops.empty()) {
    plan.status = "No run: no other base is within reach of " + plan.origin + ".";
    return plan;
  }
  const std::string close = closeness(plan.run, request.objective);
  if (!plan.run.complete) plan.status = "this run is " + close;
  // The jumps in plain words: a hop within one system counts as one jump.
  const Run& best = plan.run;
  std::string jumps = std::to_string(best.jumps) + (best.jumps == 1 ? " jump" : " jumps");
  if (best.countedJumps != best.jumps)
    jumps += " (" + std::to_string(best.countedJumps) + " counting a hop within one system as one jump)";
  const std::int64_t tenths = std::llround(best.profitPerJump() * 10);
  plan.totals = std::string(best.complete ? "Best run" : "Best run found") + ": profit " + withCommas(best.profit) + " in " +
                jumps + ", " + withCommas(tenths / 10) + "." + std::to_string(tenths % 10) + " per jump" +
                (best.complete ? "" : ", " + close);
  return plan;
}

}  // namespace tarnwick::routes
