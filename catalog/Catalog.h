// Ships and weapons read from their record files, each figure a number.
//
// Ships come from the ship file (one record per ship of the ships window's
// list), guns from the guns-by-level file (the level in the record), turrets
// from the turrets-by-level file, their level given by the run of records
// they lie in, as the turrets screen lists them. Where a stored number cannot
// be read as a number the ship or weapon is still listed, with a word saying
// which field is damaged, and sound() is false: no figure may be computed
// from it. A figure above 10^12 is damaged as one that is no number is; so is
// a ship whose maximum weapon level is below its optimum. Every read is bounded by the records the screens know; the files
// are opened and closed within one call. Plain C++, no Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/LevelPrices.h"

namespace tarnwick::catalog {

inline constexpr int kShipCount = 31;
inline constexpr int kGunCount = 164;
inline constexpr int kTurretCount = 81;
// The most mounts of each kind a ship can have.
inline constexpr int kMostGuns = 6;
inline constexpr int kMostTurrets = 3;

// The runs of the turrets-by-level file: first and last record of levels 1
// to 9; the level-10 turret closes the run of 9 and keeps level 9 here, as
// the screen lists it.
struct LevelRun {
  int first, last;
};
inline constexpr std::array<LevelRun, 9> kTurretLevelRuns = {
    {{1, 4}, {5, 7}, {8, 12}, {13, 21}, {22, 33}, {34, 52}, {53, 64}, {65, 77}, {78, 81}}};
// The level of a turret record by its run; 0 outside every run.
int turretLevel(int record);

// A stored number: digits with an optional "." and digits, blanks around them
// allowed. Anything else is no number.
std::optional<double> storedNumber(std::string_view field);

struct Ship {
  int record = 0;  // the record number in the ship file
  std::string name, maker, model, shipClass;
  double shield = 0;
  int cargo = 0;
  int guns = 0, turrets = 0;  // mounts
  int optimum = 0, maximum = 0;  // weapon levels
  int nanobots = 0;
  long long price = 0;
  int requiredLevel = 0;
  std::vector<std::string> bases;
  std::string damage;  // what cannot be read, empty when sound
  bool sound() const { return damage.empty(); }
};

enum class Kind { Gun, Turret };

struct Weapon {
  Kind kind = Kind::Gun;
  int record = 0;
  std::string name, maker, type;
  int level = 0;
  bool levelKnown = true;  // false: the level field is damaged, and the weapon has no level nor price
  double hull = 0, shield = 0, range = 0, speed = 0, refire = 0, drain = 0;
  WeaponPrice price;
  std::string damage;  // what cannot be read, empty when sound
  bool sound() const { return damage.empty(); }
  // The refire rate is read as shots per second.
  double hullPerSecond() const { return hull * refire; }
  double shieldPerSecond() const { return shield * refire; }
  double energyPerSecond() const { return drain * refire; }
};

// Record texts as the files hold them, cut into ships and weapons; the
// readers below and the tests share these.
Ship shipFrom(int record, std::string_view text);
Weapon gunFrom(int record, std::string_view text);
Weapon turretFrom(int record, std::string_view text);

// The records of each file, an empty record left out.
std::vector<Ship> readShips();
std::vector<Weapon> readGuns();
std::vector<Weapon> readTurrets();

// Everything outfitting reads, in one call.
struct Catalog {
  std::vector<Ship> ships;
  std::vector<Weapon> guns, turrets;
  const std::vector<Weapon>& weapons(Kind kind) const { return kind == Kind::Gun ? guns : turrets; }
};
Catalog readCatalog();

// The weaponry menu's advice for a damage type: which shields it works best
// against ("Positron shields"), and for Pulse that it only really damages
// shields. Empty for a type the advice does not name.
std::string shieldAdvice(std::string_view type);

}  // namespace tarnwick::catalog
