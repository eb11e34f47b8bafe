/*
 * Lists, for each ship in the catalog, what one trade run earns in its hold and how many such runs
 * pay for its price. The first shipsForTraders asks runProfit once for each distinct hold size and
 * reuses that figure for every ship with the same hold. The second takes the reserve off the
 * credits and runs the first on the universe with the avoided parts taken out. It then marks which
 * of each ship's selling bases the avoid lists cover. A stop request after any search empties the
 * list.
 */
#include "outfit/Traders.h"

#include "routes/TradeRuns.h"

#include <algorithm>
#include <map>

namespace tarnwick::outfit {

long long runProfit(const routes::Universe& universe, int base, int hold, long long credits,
                    const std::function<bool()>& stopped) {
  // With no hold or no credits no run can earn, so the search is skipped.
  if (hold <= 0 || credits <= 0) return 0;
  routes::RunRequest request;
  request.origin = base;
  request.capacity = hold;
  request.credits = credits;
  request.hops = kRunHops;
  request.jumps = kRunJumps;
  routes::SearchWatch watch;
  watch.stopped = stopped;
  return routes::bestRun(universe, request, watch).profit;
}

std::vector<TraderShip> shipsForTraders(const catalog::Catalog& catalog, const routes::Universe& universe, int base,
                                        int playerLevel, long long credits, const std::function<bool()>& stopped) {
  std::vector<TraderShip> rows;
  std::map<int, long long> byHold;  // one run's profit for each hold, reckoned once
  for (int i = 0; i < static_cast<int>(catalog.ships.size()); ++i) {
    const catalog::Ship& s = catalog.ships[i];
    TraderShip row;
    row.ship = i;
    row.name = s.name;
    row.damage = s.damage;
    row.bases = s.bases;
    // A damaged ship is kept whatever its level, with only its name, damage and bases; a sound
    // ship above the player's level is left out.
    if (s.sound()) {
      if (s.requiredLevel > playerLevel) continue;
      row.price = s.price;
      row.cargo = s.cargo;
      row.requiredLevel = s.requiredLevel;
      const auto known = byHold.find(s.cargo);
      row.profit =
          known != byHold.end() ? known->second : byHold[s.cargo] = runProfit(universe, base, s.cargo, credits, stopped);
      // A stopped search may give a partial profit, so the whole list is dropped rather than
      // showing it.
      if (stopped && stopped()) return {};
      // Rounded up: a price of 1,000 with a profit of 300 gives (1000 + 299) / 300 = 4 runs.
      if (row.profit > 0) row.payback = (s.price + row.profit - 1) / row.profit;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tarnwick::outfit

namespace tarnwick::outfit {

std::vector<TraderShip> shipsForTraders(const catalog::Catalog& catalog, const routes::Universe& universe, int base,
                                        int playerLevel, long long credits, const routes::Avoid& avoid,
                                        long long reserve, const std::function<bool()>& stopped) {
  // A load may spend the credits above the reserve and what the hops before
  // it earned: a run with only those credits to start with.
  const long long spendable = std::max(0LL, credits - std::max(0LL, reserve));
  // With nothing avoided the plain list is returned and avoidedBases stays empty.
  if (avoid.empty()) return shipsForTraders(catalog, universe, base, playerLevel, spendable, stopped);
  auto rows = shipsForTraders(catalog, routes::avoiding(universe, avoid), base, playerLevel, spendable, stopped);
  // Where a ship is sold at a base the lists keep the pilot from, that says so.
  for (TraderShip& row : rows)
    for (const std::string& name : row.bases) {
      // A base's index is its position in trade::kBaseList; a name not on that list is marked as
      // not avoided.
      const auto found = std::find(trade::kBaseList.begin(), trade::kBaseList.end(), name);
      row.avoidedBases.push_back(found != trade::kBaseList.end() &&
                                 routes::avoidsBase(avoid, universe.market,
                                                    static_cast<int>(found - trade::kBaseList.begin())));
    }
  return rows;
}

}  // namespace tarnwick::outfit
