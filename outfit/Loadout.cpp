/*
 * Builds empty loadouts, decides which weapons fit a ship, and adds a loadout up into Totals.
 * totals walks both kinds of mount and notes each part that cannot count. It sums the damage,
 * energy and cost of the rest, and groups damage by type. objectiveValue turns a weapon or a set
 * of totals into the one figure an objective ranks by. A ship index outside the catalog gives a
 * loadout with no mounts, or a "No ship chosen." note.
 */
#include "outfit/Loadout.h"

namespace tarnwick::outfit {

Loadout emptyLoadout(const Catalog& catalog, int ship) {
  Loadout loadout;
  loadout.ship = ship;
  if (ship >= 0 && ship < static_cast<int>(catalog.ships.size())) {
    const Ship& s = catalog.ships[ship];
    // One entry for each mount the ship has, each kEmpty.
    loadout.guns.assign(s.guns, kEmpty);
    loadout.turrets.assign(s.turrets, kEmpty);
  }
  return loadout;
}

bool fits(const Ship& ship, const Weapon& weapon) {
  // Only the maximum level limits fitting; a damaged ship or weapon never fits.
  return ship.sound() && weapon.sound() && weapon.level <= ship.maximum;
}

// A weapon above the optimum must still fit to be marked.
bool aboveOptimum(const Ship& ship, const Weapon& weapon) { return fits(ship, weapon) && weapon.level > ship.optimum; }

std::vector<int> fittingWeapons(const Catalog& catalog, int ship, Kind kind) {
  std::vector<int> fitting;
  if (ship < 0 || ship >= static_cast<int>(catalog.ships.size())) return fitting;
  const auto& weapons = catalog.weapons(kind);
  for (int i = 0; i < static_cast<int>(weapons.size()); ++i)
    if (fits(catalog.ships[ship], weapons[i])) fitting.push_back(i);
  return fitting;
}

Totals totals(const Catalog& catalog, const Loadout& loadout) {
  Totals t;
  if (loadout.ship < 0 || loadout.ship >= static_cast<int>(catalog.ships.size())) {
    t.notes.push_back("No ship chosen.");
    return t;
  }
  const Ship& ship = catalog.ships[loadout.ship];
  if (!ship.sound()) {
    t.notes.push_back(ship.name + " is left out of every figure: its " + ship.damage + ".");
    return t;
  }
  t.shipPrice = ship.price;
  t.requiredLevel = ship.requiredLevel;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const auto& mounts = loadout.mounts(kind);
    const auto& weapons = catalog.weapons(kind);
    // held is the ship's own count of this kind of mount; a loadout with more entries than that
    // gets a note for each filled extra mount, and those weapons add to no figure.
    const int held = kind == Kind::Gun ? ship.guns : ship.turrets;
    const char* mountWord = kind == Kind::Gun ? "gun/missile mounts" : "turret mounts";
    for (int m = 0; m < static_cast<int>(mounts.size()); ++m) {
      const int index = mounts[m];
      if (index == kEmpty) continue;
      if (m >= held) {
        t.notes.push_back(ship.name + " has only " + std::to_string(held) + " " + mountWord + ".");
        continue;
      }
      // An index outside the weapon list is skipped with no note.
      if (index < 0 || index >= static_cast<int>(weapons.size())) continue;
      const Weapon& w = weapons[index];
      if (!w.sound()) {
        t.notes.push_back(w.name + " is left out of every figure: its " + w.damage + ".");
        continue;
      }
      if (!fits(ship, w)) {
        t.notes.push_back(w.name + " (level " + std::to_string(w.level) + ") does not fit " + ship.name +
                          " (maximum level " + std::to_string(ship.maximum) + ").");
        continue;
      }
      ++t.weapons;
      // A found weapon is counted but adds nothing to the cost; a bought one adds its buying
      // price.
      if (w.price.found) ++t.found;
      else t.weaponsCost += w.price.buy;
      if (w.level > ship.optimum) ++t.aboveOptimum;
      t.hullPerSecond += w.hullPerSecond();
      t.shieldPerSecond += w.shieldPerSecond();
      t.energyPerSecond += w.energyPerSecond();
      TypeShare* share = nullptr;
      // A linear search by type name keeps the shares in the order each type first appears.
      for (auto& s : t.types)
        if (s.type == w.type) share = &s;
      if (!share) {
        // The share starts at 0 and is set once all mounts are summed.
        t.types.push_back({w.type, 0, 0, 0, catalog::shieldAdvice(w.type)});
        share = &t.types.back();
      }
      share->hullPerSecond += w.hullPerSecond();
      share->shieldPerSecond += w.shieldPerSecond();
    }
  }
  const double all = t.hullPerSecond + t.shieldPerSecond;
  // A type's share is its hull plus shield damage over the total: 30 of 120 gives 0.25. When the
  // total is 0 every share is 0 instead of a division by zero.
  for (auto& s : t.types) s.share = all > 0 ? (s.hullPerSecond + s.shieldPerSecond) / all : 0;
  return t;
}

double objectiveValue(const Weapon& weapon, Objective objective) {
  switch (objective) {
    case Objective::Hull: return weapon.hullPerSecond();
    case Objective::Shield: return weapon.shieldPerSecond();
    case Objective::Both: return weapon.hullPerSecond() + weapon.shieldPerSecond();
  }
  // Reached only for a value outside the three objectives.
  return 0;
}

double objectiveValue(const Totals& totals, Objective objective) {
  switch (objective) {
    case Objective::Hull: return totals.hullPerSecond;
    case Objective::Shield: return totals.shieldPerSecond;
    case Objective::Both: return totals.hullPerSecond + totals.shieldPerSecond;
  }
  return 0;
}

}  // namespace tarnwick::outfit
