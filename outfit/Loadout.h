// Loadouts: a ship with one gun (or nothing) on each gun/missile mount and
// one turret (or nothing) on each turret mount, and what they add up to.
//
// A weapon fits a ship when its level is at most the ship's maximum weapon
// level; above the optimum level it fits but is marked. Per weapon the hull
// and shield damage per second are the damage times the refire rate (read as
// shots per second), the energy per second the drain times the refire rate.
// A weapon priced by a word of the level table is found, not bought: it adds
// nothing to the cost and is counted. A damaged ship or weapon (see
// catalog::Catalog) adds to no figure; the totals say so. Plain C++, no Qt.
#pragma once

#include <string>
#include <vector>

#include "catalog/Catalog.h"

namespace tarnwick::outfit {

using catalog::Catalog;
using catalog::Kind;
using catalog::Ship;
using catalog::Weapon;

inline constexpr int kEmpty = -1;

struct Loadout {
  int ship = kEmpty;              // index into the catalog's ships
  std::vector<int> guns;          // per gun mount: index into the guns, or kEmpty
  std::vector<int> turrets;       // per turret mount: index into the turrets, or kEmpty
  std::vector<int>& mounts(Kind kind) { return kind == Kind::Gun ? guns : turrets; }
  const std::vector<int>& mounts(Kind kind) const { return kind == Kind::Gun ? guns : turrets; }
  bool operator==(const Loadout&) const = default;
};

// The ship with every mount empty.
Loadout emptyLoadout(const Catalog& catalog, int ship);

bool fits(const Ship& ship, const Weapon& weapon);
bool aboveOptimum(const Ship& ship, const Weapon& weapon);

// The indexes of the weapons of a kind that can go on the ship's mounts:
// sound and fitting, in file order.
std::vector<int> fittingWeapons(const Catalog& catalog, int ship, Kind kind);

// One damage type's part of the firepower.
struct TypeShare {
  std::string type;
  double hullPerSecond = 0, shieldPerSecond = 0;
  double share = 0;    // of the hull plus shield damage per second, 0 to 1
  std::string advice;  // the shields it works best against
};

struct Totals {
  double hullPerSecond = 0, shieldPerSecond = 0, energyPerSecond = 0;
  long long shipPrice = 0, weaponsCost = 0;
  long long cost() const { return shipPrice + weaponsCost; }
  int requiredLevel = 0;
  int weapons = 0;       // mounted weapons counted in the figures
  int found = 0;         // of them, found rather than bought
  int aboveOptimum = 0;  // of them, above the ship's optimum level
  std::vector<TypeShare> types;  // in order of first appearance
  // Why something is left out: a damaged ship or weapon, a weapon that does
  // not fit, more weapons than mounts. Empty when every part counts.
  std::vector<std::string> notes;
};

Totals totals(const Catalog& catalog, const Loadout& loadout);

// The figure an objective ranks loadouts by.
enum class Objective { Hull, Shield, Both };
double objectiveValue(const Weapon& weapon, Objective objective);
double objectiveValue(const Totals& totals, Objective objective);

}  // namespace tarnwick::outfit
