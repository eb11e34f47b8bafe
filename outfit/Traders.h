// Ships for traders: every ship a player's level allows, with what one trade
// run from a base earns in its hold and how many runs pay for the ship.
//
// runProfit is the one place that says what a run earns: the total profit of
// the best trade run of up to four hops from the base, each hop within the
// trade runs' usual jumps, for the hold and the credits. Plain C++, no Qt.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/Catalog.h"
#include "routes/Avoid.h"

namespace tarnwick::outfit {

inline constexpr int kRunHops = 4;
inline constexpr int kRunJumps = routes::kDefaultJumps;

// What one run from a base earns with a hold of cargo units and the credits
// to buy the load; 0 where no trade pays.
// `stopped`, asked now and then, ends the work early (the figure is then
// the best found so far).
long long runProfit(const routes::Universe& universe, int base, int hold, long long credits,
                    const std::function<bool()>& stopped = {});

struct TraderShip {
  int ship = 0;  // index into the catalog's ships
  std::string name;
  long long price = 0;
  int cargo = 0;
  int requiredLevel = 0;
  long long profit = 0;               // of one run
  std::optional<long long> payback;   // runs that pay for the ship; none where a run earns nothing
  std::vector<std::string> bases;      // where it is sold, as the ship file lists them
  std::vector<bool> avoidedBases;      // per base: the pilot's avoid lists keep them from it
  std::string damage;                 // a damaged ship: shown, left out of the figures
};

// The ships a player of the level may buy, in ship file order; none when
// `stopped` ended the work.
std::vector<TraderShip> shipsForTraders(const catalog::Catalog& catalog, const routes::Universe& universe, int base,
                                        int playerLevel, long long credits, const std::function<bool()>& stopped = {});

// The same for a pilot who avoids bases and systems and keeps a reserve: each
// run stops at no avoided base, flies through no avoided system, and no load
// spends the reserve.
std::vector<TraderShip> shipsForTraders(const catalog::Catalog& catalog, const routes::Universe& universe, int base,
                                        int playerLevel, long long credits, const routes::Avoid& avoid,
                                        long long reserve, const std::function<bool()>& stopped = {});

}  // namespace tarnwick::outfit
