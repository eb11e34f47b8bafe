// Fit for me: the best loadout of a ship for a player's level, a weapons
// budget, an objective and an optional limit on energy per second.
//
// Exact: each mount takes one of the weapons that fit it or nothing, and the
// best choice over all mounts is found by keeping, mount by mount, every
// partial loadout that no other beats on cost, energy and the objective
// together (a dimension without a limit drops out), and none whose best
// possible finish falls below a loadout already found (a first one from a
// narrow pass of the same steps). The best finish is bounded by the best
// weapon of each kind on every mount left, and by the best value per energy
// and per credit the mounts left could reach (fractional, over the upper hull
// of their weapons). The ship counts as owned:
// the budget is for the weapons alone. Found weapons (no level table sells
// them) take part only when the request lets them, costing nothing. Equal
// objectives go to the cheaper, then the less hungry loadout. Plain C++.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "outfit/Loadout.h"

namespace tarnwick::outfit {

struct FitRequest {
  int ship = kEmpty;
  int playerLevel = 0;
  std::optional<long long> budget;   // none: no limit
  Objective objective = Objective::Both;
  std::optional<double> energyLimit;  // none: no limit
  bool includeFound = false;          // found weapons may be chosen too
  bool operator==(const FitRequest&) const = default;
};

// The weapons of a kind a request lets the search choose from: those that
// fit the ship, and found ones only when the request takes them in.
std::vector<int> candidateWeapons(const Catalog& catalog, const FitRequest& request, Kind kind);

struct Fit {
  bool fitted = false;
  Loadout loadout;
  std::string words;  // why there is no loadout, or why a limit left every mount empty
  // The loadout's objective, and the most any loadout within the limits
  // could give: the same once proved best (complete), never less otherwise.
  double value = 0, bound = 0;
  bool complete = true;
};

// How a fit is watched from outside: asked whether to stop (the best loadout
// found so far then stands, with its bound) and told of a first loadout
// before the end. Either may be empty.
struct FitWatch {
  std::function<bool()> stopped;
  std::function<void(const Fit&)> improved;
};

Fit fitForMe(const Catalog& catalog, const FitRequest& request, const FitWatch& watch = {});

// Why a request can have no loadout ("Choose a ship first."); empty when it
// can.
std::string cannotFit(const Catalog& catalog, const FitRequest& request);

// "best possible", or "at most 3 % below the best possible" (rounded up).
std::string closeness(const Fit& fit);

// Whether a loadout keeps within a request's budget and energy limit.
bool withinLimits(const Totals& totals, const FitRequest& request);

}  // namespace tarnwick::outfit
