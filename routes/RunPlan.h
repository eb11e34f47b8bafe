// A trade run as the trade runs window shows it: the best run for a request
// and every word and place that its plan rows, its checklist, its drawing on
// the universe map, its copy and the rings on the system maps need, worked
// out from one read of the files. A plain value that owns all it holds: it can
// be made anywhere (a worker too) and shown as it is; nothing that shows it
// reads a file again, so every view of a plan tells the same run, even when
// the files change or go away after it was made. Plain C++, no Qt.
#pragma once

#include <string>
#include <vector>

#include "routes/RunWords.h"

namespace tarnwick::routes {

// One hop of the plan with its words: "Planet Leeds, Leeds", "120 cardamine",
// "cardamine 20 → 46" (per unit, bought → sold), "2: Leeds → Hudson by gate ...".
struct PlannedHop {
  Hop hop;
  std::string buyAt, load, prices, jumps, sellAt;
};

struct RunPlan {
  RunRequest request;
  std::string origin;  // the origin base's name
  Run run;
  std::vector<PlannedHop> hops;    // run.hops with their words
  std::vector<std::string> steps;  // the checklist, one step a line
  // The drawing on the universe map: the systems flown through one after
  // another, the systems of the stops (the origin's first), and the bases
  // where the run buys or sells.
  std::vector<int> way, stops, bases;
  // "Best run: profit 12,345 in 7 jumps (8 counting a hop within one system
  // as one jump), 1,543.1 per jump, best possible" (or how far below the
  // best possible a run not proved best may be); empty with no hops.
  std::string totals;
  // Why there is no run, or of a run not proved best how close it is ("this
  // run is at most 3 % below the best possible"); empty otherwise.
  std::string status;
  // Under an avoid list, what it leaves out ("Avoiding 2 factions and 1
  // system: 14 bases left out."); the window adds what it cost once the best
  // run without the list is known (avoidingCost). Empty with no list.
  std::string avoiding;
};

// What keeps any run from leaving a base, in the player's words: the base
// price file unreadable, the base's record damaged, or its system unknown to
// the map. Empty when the base can trade.
std::string originTrouble(const Universe& universe, int origin);

// Why no run can be planned for a request, without a search: the origin's
// trouble, an origin the avoid list rules out, no credits, or none above the
// reserve. Empty when one can.
std::string cannotPlan(const Universe& universe, const RunRequest& request);

// The plan for a request from one read of the files (readUniverse), or from
// a universe read before, the search watched as bestRun's.
RunPlan planRun(const RunRequest& request);
RunPlan planRun(const Universe& universe, const RunRequest& request, const SearchWatch& watch = {});

// The plan of a run found for a request (one a search told of on the way).
RunPlan planOf(const Universe& universe, const RunRequest& request, Run run);

// What avoiding cost, from the best run under the request's list and the
// best run of the same request without it: what the list leaves out and,
// when it changed the answer, how much more the run without it earns
// ("Avoiding 2 factions and 1 system: 14 bases left out; the best run
// without the avoid lists earns 1,230 more."). Empty with no list.
std::string avoidingCost(const Universe& universe, const RunRequest& request, const Run& avoided, const Run& free);

}  // namespace tarnwick::routes
