// Fit for me: the best loadout of a ship for a player's level, a weapons
// budget, an objective and an optional limit on energy per second.
//
// Exact: each mount takes one of the weapons that fit it or nothing, and the
// best choice over all mounts is found by keeping, mount by mount, every
// partial loadout that no other beats on cost, energy and the objective
// together (a dimension without a limit drops out). The ship counts as owned:
// the budget is for the weapons alone. Found weapons (no level table sells
// them) take part only when the request lets them, costing nothing. Equal
// objectives go to the cheaper, then the less hungry loadout. Plain C++.
#pragma once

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
};

// The weapons of a kind a request lets the search choose from: those that
// fit the ship, and found ones only when the request takes them in.
std::vector<int> candidateWeapons(const Catalog& catalog, const FitRequest& request, Kind kind);

struct Fit {
  bool fitted = false;
  Loadout loadout;
  std::string words;  // why there is no loadout, or why a limit left every mount empty
};

Fit fitForMe(const Catalog& catalog, const FitRequest& request);

// Whether a loadout keeps within a request's budget and energy limit.
bool withinLimits(const Totals& totals, const FitRequest& request);

}  // namespace tarnwick::outfit
