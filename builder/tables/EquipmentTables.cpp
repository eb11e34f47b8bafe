// The equipment tables: guns, turrets, missiles, mines, shields and ships,
// and the two by-maker tables that reorder the guns and the turrets.
//
// A gun's or turret's numbers follow from its damage type and its level: each
// type has its own rate of fire, range and projectile speed, and a shot
// carries as much more damage as the type fires more slowly, so every type
// does about the same harm per second at one level. Pulse weapons put almost
// all of it into shields. A few weapons of a level carry a touch more (their
// variant, 3 % a step). The level-10 specials are listed one by one.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "builder/tables/Tables.h"
#include "data/Fields.h"

namespace tarnwick::tables {
namespace {

// Per-type constants that weaponNumbers turns into a row's numbers. The rate stays as text so the
// record carries it exactly as written, and LeadingNumber reads it only to work out the damage per
// shot.
struct DamageType {
  // Matched with strcmp against Family::type and written as the row's type field.
  const char* name;
  int range;         // of a gun up to level 5; turrets reach 100 further
  int speed;         // of a gun's projectile; a turret's is 50 slower
  const char* rate;  // shots per second, as written
  // Set only for Pulse; it switches weaponNumbers to the shield-heavy split of damage.
  bool pulse;
};

// Laser comes first on purpose: typeOf falls back to kTypes[0], and Laser's rate of 8.33 is the
// reference in weaponNumbers, so a Laser shot gets a per-shot factor of exactly 1.
const DamageType kTypes[] = {
    {"Laser", 600, 750, "8.33", false},   {"Photon", 600, 700, "5.88", false},
    {"Particle", 550, 720, "6.67", false}, {"Plasma", 500, 650, "4.76", false},
    {"Neutron", 650, 850, "3.33", false},  {"Tachyon", 700, 900, "7.14", false},
    {"Pulse", 550, 680, "5", true},
};

// The damage type of every weapon family, by the first word of its name
// ("Adv" and "Heavy" aside).
struct Family {
  // Compared exactly and case-sensitively with the first word of the weapon's name, or its second
  // word after "Adv" or "Heavy"; apostrophes such as in "Gaia's" are part of the word.
  const char* stem;
  // Must spell a DamageType::name exactly, or the search in typeOf moves on past this family.
  const char* type;
};
// Searched front to back and the first match wins. Only the stem is compared, so numbered and
// lettered variants share a family: "Magma Hammer MkII" gives stem "Magma", "Scrambler  1" (two
// spaces) gives "Scrambler", and "Vulture 3 *" gives "Vulture".
const Family kFamilies[] = {
    {"Starbeam", "Laser"},      {"Laser", "Laser"},          {"Justice", "Laser"},
    {"Lavablade", "Laser"},     {"Tanto", "Laser"},          {"Wakisashi", "Laser"},
    {"Katana", "Laser"},        {"Gendaito", "Laser"},       {"Rapier", "Laser"},
    {"Vengeance", "Laser"},     {"Brave", "Laser"},          {"Fury", "Photon"},
    {"Sunfury", "Photon"},      {"Sunblast", "Photon"},      {"Suncannon", "Photon"},
    {"Sunfrenzy", "Photon"},    {"Sunrail", "Photon"},       {"Helios", "Photon"},
    {"Firekiss", "Photon"},     {"FlameCurse", "Photon"},    {"Drail", "Photon"},
    {"Avenger", "Particle"},    {"Protector", "Particle"},   {"Gunslinger", "Particle"},
    {"Ripper", "Particle"},     {"Reaper", "Particle"},      {"Winchester", "Particle"},
    {"Luger", "Particle"},      {"Angelito", "Particle"},    {"Scorpion", "Particle"},
    {"Tarantula", "Particle"},  {"Borroco", "Particle"},     {"Pyros", "Plasma"},
    {"Magma", "Plasma"},        {"Hellflurry", "Plasma"},    {"Deaths", "Plasma"},
    {"Dublin", "Plasma"},       {"Salamanca", "Plasma"},     {"Tizona", "Plasma"},
    {"Buckshot", "Plasma"},     {"Dragoon", "Plasma"},       {"Barrager", "Plasma"},
    {"Natter", "Neutron"},      {"Natterturn", "Neutron"},   {"RoterBlitz", "Neutron"},
    {"Drake", "Neutron"},       {"Kraken", "Neutron"},       {"Wyrm", "Neutron"},
    {"Devestator", "Neutron"},  {"Eliminator", "Neutron"},   {"Matterthief", "Neutron"},
    {"Gaia's", "Neutron"},      {"Dissolver", "Neutron"},    {"Vampire", "Tachyon"},
    {"StealthBlade", "Tachyon"}, {"HornViper", "Tachyon"},   {"Reaver", "Tachyon"},
    {"Skyblast", "Tachyon"},    {"Flashpoint", "Tachyon"},   {"Warrior", "Tachyon"},
    {"Vulture", "Tachyon"},     {"Skyrail", "Tachyon"},      {"Azrael", "Tachyon"},
    {"Raphael", "Tachyon"},     {"Usiel", "Tachyon"},        {"Zaphiel", "Tachyon"},
    {"Badariel", "Tachyon"},    {"Sapiel", "Tachyon"},       {"Thoth", "Tachyon"},
    {"Vassago", "Tachyon"},     {"Stunpulse", "Pulse"},      {"Scrambler", "Pulse"},
    {"Disinfector", "Pulse"},   {"Debilitator", "Pulse"},
};

// Finds a weapon's damage type in two steps, from the name's stem to a family and from the
// family's type name to a kTypes entry. Each lookup costs a linear scan of both tables.
const DamageType& typeOf(const std::string& name) {
  // With no space in the name, find returns npos and substr keeps the whole name, so "Tanto" is
  // its own stem.
  std::string stem = name.substr(0, name.find(' '));
  // Skips one leading "Adv" or "Heavy": "Heavy Flashpoint" takes stem "Flashpoint" and so the
  // Tachyon type, the same as "Flashpoint".
  if (stem == "Adv" || stem == "Heavy") {
    const std::string rest = name.substr(name.find(' ') + 1);
    stem = rest.substr(0, rest.find(' '));
  }
  // Nested search: once a family matches, its type name is looked up among the seven kTypes
  // entries.
  for (const auto& family : kFamilies)
    if (stem == family.stem)
      for (const auto& type : kTypes)
        if (std::strcmp(type.name, family.type) == 0) return type;
  // A stem that no family lists, or a family whose type no entry spells, gets Laser's numbers.
  return kTypes[0];
}

// One gun or turret as listed. Its level is not stored: weaponRows assigns it from the entry's
// position in the table.
struct Weapon {
  // Feeds typeOf as well as field 0 of the row.
  const char* name;
  // Field 1 of the row and the key by which sortByMaker groups the by-maker tables.
  const char* maker;
  int variant;  // 0, 1 or 2: how much stronger than others of its level
};

// Hull damage of an average weapon of each level, before the type's share.
const double kGunLevelDamage[] = {14, 19, 25, 32, 40, 56, 80, 124, 175};
// Indexed by level minus 1 for levels 1 to 9 only; the level-10 Nomad turret uses fixed numbers in
// kNomadTurret.
const double kTurretLevelDamage[] = {14, 18, 23, 30, 38, 52, 74, 108, 150};

// The fields after the level: hull, shield, range, speed, rate, drain.
std::string weaponNumbers(const Weapon& weapon, int level, double levelDamage, bool turret) {
  // The type is found anew for every weapon.
  const DamageType& type = typeOf(weapon.name);
  // Slower types carry more per shot in proportion: Laser (8.33) gets 1, Plasma (4.76) about 1.75
  // and Neutron (3.33) about 2.50, so damage per second stays near the level's figure.
  const double perShot = 8.33 / data::LeadingNumber(type.rate);
  // Variant adds 3 % per step. Justice Mk I, a level-1 Laser gun of variant 1, gets 14 × 1 × 1.03
  // = 14.42.
  const double damage = levelDamage * perShot * (1 + 0.03 * weapon.variant);
  int hull, shield;
  // Pulse damage goes mostly to shields. Stunpulse at gun level 1, variant 0, has rate 5, so a
  // factor of 1.666, a damage of 23.32, hull lround(5.83) = 6 and shield lround(29.15) = 29.
  if (type.pulse) {
    hull = static_cast<int>(std::lround(damage * 0.25));
    shield = static_cast<int>(std::lround(damage * 1.25));
  } else {
    hull = static_cast<int>(std::lround(damage));
    shield = hull / 2;
  }
  // Turrets reach 100 further, plus 25 from level 8. Guns gain 25 from level 6 and another 24 from
  // level 8. A Laser gun at level 8 gets 600 + 49 = 649; a Laser turret at level 8 gets 600 + 125
  // = 725.
  const int range = type.range + (turret ? 100 + (level >= 8 ? 25 : 0)
                                         : (level >= 6 ? 25 : 0) + (level >= 8 ? 24 : 0));
  // A turret's projectile is 50 slower: a Laser turret gets 700.
  const int speed = type.speed - (turret ? 50 : 0);
  const long drain = std::lround((hull + shield) * 0.2);
  // Only gun rows get the level field, so a gun row reads name, maker, type, level, and
  // facgunsRows sorts on field 3. Turret rows go straight from type to hull, and factrtsRows puts
  // the level back in.
  return std::string(type.name) + ',' + (turret ? "" : std::to_string(level) + ',') +
         std::to_string(hull) + ',' + std::to_string(shield) + ',' + std::to_string(range) + ',' +
         std::to_string(speed) + ',' + type.rate + ',' + std::to_string(drain) + ',';
}

// Guns in record order; the runs of each level follow one another.
const int kGunsPerLevel[] = {4, 8, 10, 17, 22, 33, 25, 19, 9, 17};
// 147 entries, which equals the sum of the first nine counts in kGunsPerLevel (4 + 8 + … + 9).
// weaponRows walks through them by those counts, so adding or removing a gun means changing the
// count of its level too.
const Weapon kGuns[] = {
    {"Starbeam", "Civilian", 0},         {"Justice Mk I", "Liberty", 1},
    {"Azrael", "Order", 2},              {"Lavablade MkI", "Bretonia", 1},
    {"Adv Starbeam", "Civilian", 0},     {"Justice Mk II", "Liberty", 1},
    {"Gunslinger Mk I", "Kusari", 0},    {"Barrager Mk I", "Rheinland", 1},
    {"Stunpulse", "Civilian", 0},        {"Brave Mk I", "Bretonia", 2},
    {"Scorpion", "Outcasts", 1},         {"Lavablade MkII", "Bretonia", 1},
    {"Laser 1", "Civilian", 0},          {"Heavy Starbeam", "Civilian", 2},
    {"Justice Mk III", "Liberty", 1},    {"Avenger", "Liberty", 0},
    {"Adv Stunpulse", "Civilian", 1},    {"Drail", "Civilian", 0},
    {"Helios 1", "Xenos", 1},            {"Matterthief 1", "Nomad", 2},
    {"Adv Scorpion", "Outcasts", 2},     {"Lavablade MkIII", "Bretonia", 1},
    {"Vengeance MkI", "Bounty Hunters", 0}, {"Gunslinger Mk II", "Kusari", 1},
    {"Raphael", "Order", 2},             {"Avenger Type B", "Liberty", 1},
    {"Barrager Mk II", "Rheinland", 1},  {"Helios 2", "Xenos", 2},
    {"Protector MkI", "Liberty", 0},     {"Suncannon A", "Rogues", 0},
    {"Matterthief 2", "Nomad", 2},       {"Vulture *", "LWB", 1},
    {"Brave Mk II", "Bretonia", 1},      {"Dragoon Type 1", "Corsairs", 0},
    {"Hellflurry Mk I", "Kusari", 1},    {"Pyros Type 1", "Bundschuh", 0},
    {"Ripper", "Bounty Hunters", 0},     {"Skyrail", "Liberty", 1},
    {"Magma Hammer", "Mollys", 2},       {"Laser 2", "Civilian", 1},
    {"Deaths Hand MkI", "Red Hessians", 1}, {"Tanto", "Blood Dragons", 0},
    {"Vengeance MkII", "Bounty Hunters", 1}, {"Sunfury 1", "Corsairs", 0},
    {"Usiel", "Order", 2},               {"Gaia's Savior", "Gaians", 0},
    {"Natter", "Rheinland", 1},          {"Dublin Duster Mk I", "Bretonia", 0},
    {"Reaper MkI", "Bounty Hunters", 1}, {"Scrambler  1", "LWB", 0},
    {"Angelito Mk I", "Outcasts", 0},    {"Borroco", "Outcasts", 2},
    {"Vulture 2 *", "LWB", 1},           {"Adv Ripper", "Bounty Hunters", 2},
    {"Adv Skyrail", "Liberty", 2},       {"Hellflurry Mk II", "Kusari", 1},
    {"Pyros Type 2", "Bundschuh", 1},    {"Tarantula", "Outcasts", 1},
    {"Devestator", "Junkers", 0},        {"Dragoon Type 2", "Corsairs", 1},
    {"Magma Hammer MkII", "Mollys", 2},  {"Laser 3", "Civilian", 0},
    {"Flashpoint", "Bounty Hunters", 0}, {"Vengeance MkIII", "Bounty Hunters", 1},
    {"Deaths Hand MkII", "Red Hessians", 1}, {"Wakisashi", "Blood Dragons", 2},
    {"Vampire 1", "Unioner", 0},         {"Sunblast A", "Corsairs", 0},
    {"Sunfury 2", "Corsairs", 1},        {"Winchester Mk I", "Liberty", 0},
    {"Gaia's Savior Type B", "Gaians", 1}, {"Natter Zwei", "Rheinland", 2},
    {"Barrager Mk III", "Rheinland", 2}, {"Dublin Duster Mk II", "Bretonia", 1},
    {"Fury", "Zoners", 0},               {"Protector MkII", "Liberty", 1},
    {"Reaper MkII", "Bounty Hunters", 2}, {"Scrambler 2", "LWB", 1},
    {"StealthBlade Mk I", "Rogues", 0},  {"Suncannon B", "Rogues", 1},
    {"Angelito Mk II", "Outcasts", 1},   {"Drake Type A", "Kusari", 0},
    {"Vulture 3 *", "LWB", 2},           {"Adv Tarantula", "Outcasts", 2},
    {"Dissolver", "Gaians", 0},          {"Hellflurry MkIII", "Kusari", 2},
    {"Pyros Type 3", "Bundschuh", 2},    {"Sunrail", "Xenos", 2},
    {"Warrior Mk I", "LWB", 1},          {"Adv Devestator", "Junkers", 2},
    {"Dragoon Type 3", "Corsairs", 2},   {"Luger Type A", "Hogosha", 0},
    {"FlameCurse Mk I", "GC", 1},        {"Magma Hammer MkIII", "Mollys", 2},
    {"Adv Flashpoint", "Bounty Hunters", 0}, {"Heavy Flashpoint", "Bounty Hunters", 2},
    {"Deaths Hand MkIII", "Red Hessians", 1}, {"Katana", "Blood Dragons", 1},
    {"Debilitator", "Order", 0},         {"Sunblast B", "Corsairs", 1},
    {"Sunfrenzy 1", "Zoners", 0},        {"Vassago", "Nomad", 2},
    {"Winchester Mk II", "Liberty", 1},  {"RoterBlitz", "Rheinland", 2},
    {"Reaper MkIII", "Bounty Hunters", 1}, {"Disinfector 1", "Order", 1},
    {"Dublin Duster Mk III", "Bretonia", 2}, {"Fury 2", "Zoners", 0},
    {"StealthBlade Mk II", "Rogues", 1}, {"Angelito Mk III", "Outcasts", 2},
    {"Rapier", "Civilian", 0},           {"Vampire 2", "Unioner", 1},
    {"Drake Type B", "Kusari", 1},       {"Adv Dissolver", "Gaians", 2},
    {"Adv Sunrail", "Xenos", 2},         {"Warrior Mk II", "LWB", 1},
    {"Eliminator", "Junkers", 0},        {"Luger Type B", "Hogosha", 1},
    {"FlameCurse Mk II", "GC", 2},       {"Sunfrenzy 2", "Zoners", 1},
    {"Gendaito", "Blood Dragons", 1},    {"Reaver Mk I", "GMG", 0},
    {"Skyblast A", "GMG", 0},            {"Natterturn", "Rheinland", 1},
    {"Adv Debilitator", "Order", 2},     {"Protector MkIII", "Liberty", 1},
    {"Fury 3", "Zoners", 0},             {"HornViper Mk I", "LaneHackers", 0},
    {"Suncannon C", "Rogues", 2},        {"Disinfector 2", "LaneHackers", 1},
    {"Salamanca 1", "Outcasts", 0},      {"Vampire 3", "Unioner", 2},
    {"Drake Type C", "Kusari", 2},       {"Kraken Type 1", "IMG", 0},
    {"Adv Eliminator", "Rheinland", 2},  {"Luger Type C", "Hogosha", 2},
    {"Wyrm Type 1", "IMG", 1},           {"Firekiss Mk I", "GC", 1},
    {"Reaver Mk II", "GMG", 1},          {"Skyblast B", "GMG", 1},
    {"HornViper Mk II", "LaneHackers", 1}, {"Salamanca 2", "Outcasts", 1},
    {"Tizona del Cid", "Corsairs", 2},   {"Buckshot", "Red Hessians", 0},
    {"Kraken Type 2", "IMG", 1},         {"Wyrm Type 2", "IMG", 2},
    {"Firekiss Mk II", "IMG", 2},
};

// The level-10 specials, each of its own make. Shield damage is half the
// hull damage; the Nomad guns draw no power.
struct Special {
  // Written as the row's name; these rows do not go through typeOf.
  const char* name;
  // All but the two Nomad guns name "Secret", which is also listed as a maker in the first row of
  // factionsRows.
  const char* maker;
  // Shield damage in the row is hull / 2 by integer division: PROMETHEUS gets 900 and 450.
  int hull;
  // For the Secret guns this is a quarter of the hull, rounded down: 915 gives 228 and 1173 gives
  // 293.
  int drain;
};
// Seventeen guns, written after the level-9 run by gunsRows, with type "Unknown", level 10, range
// 699, speed 600 and rate 2 fixed for all of them.
const Special kSpecials[] = {
    {"Energy Blaster", "Nomad", 820, 0},  {"Energy Cannon", "Nomad", 870, 0},
    {"PROMETHEUS", "Secret", 900, 225},   {"JADE", "Secret", 915, 228},
    {"SILVER FIRE", "Secret", 930, 232},  {"GOLDEN BLADE", "Secret", 950, 237},
    {"BLOODSTONE", "Secret", 965, 241},   {"IRON HAMMER", "Secret", 990, 247},
    {"WILD FIRE", "Secret", 1005, 251},   {"BLUE BLAZE", "Secret", 1020, 255},
    {"THORS HAMMER", "Secret", 1050, 262}, {"ARCHANGEL", "Secret", 1080, 270},
    {"DARK BLOSSOM", "Secret", 1095, 273}, {"GUARDIAN", "Secret", 1110, 277},
    {"ONYX", "Secret", 1130, 282},        {"CERBERUS", "Secret", 1150, 287},
    {"DIAMONDBACK", "Secret", 1173, 293},
};

// Turrets in record order; the Nomad turret, of level 10, closes the run of
// level 9.
const int kTurretsPerLevel[] = {4, 3, 5, 9, 12, 19, 12, 13, 3};
// 80 entries, which equals the sum of kTurretsPerLevel (4 + 3 + 5 + 9 + 12 + 19 + 12 + 13 + 3).
// Keep the two in step when the list changes, since weaponRows advances through the array by those
// counts alone.
const Weapon kTurrets[] = {
    {"Starbeam", "Civilian", 0},          {"Justice Mk I", "Liberty", 1},
    {"Zaphiel", "Order", 2},              {"Lavablade MkI", "Bretonia", 1},
    {"Gunslinger", "Kusari", 0},          {"Barrager Mk I", "Rheinland", 1},
    {"Stunpulse", "Civilian", 0},         {"Adv Starbeam", "Civilian", 0},
    {"Badariel", "Order", 2},             {"Adv Stunpulse", "Civilian", 1},
    {"Matterthief", "Outcasts", 2},       {"Lavablade MkII", "Bretonia", 1},
    {"Gunslinger MkII", "Kusari", 0},     {"Barrager Mk II", "Rheinland", 1},
    {"Helios", "Liberty", 1},             {"Brave", "Bretonia", 0},
    {"Dragoon Type 1", "Corsairs", 0},    {"Hellflurry Mk I", "Kusari", 1},
    {"Pyros Type 1", "Bundschuh", 0},     {"Ripper", "Bounty Hunters", 0},
    {"Skyrail", "Liberty", 2},            {"Deaths Hand MkI", "Red Hessians", 0},
    {"Vengeance", "Bounty Hunters", 1},   {"Sapiel", "Order", 2},
    {"Sunfury 1", "Corsairs", 0},         {"Natter", "Rheinland", 1},
    {"Dublin Duster Mk I", "Bretonia", 0}, {"Reaper Mk I", "Bounty Hunters", 1},
    {"Scrambler 1", "Junkers", 0},        {"Angelito Mk I", "Outcasts", 1},
    {"Adv Ripper", "Bounty Hunters", 2},  {"Adv Skyrail", "Liberty", 2},
    {"Magma Hammer", "Mollys", 1},        {"Tanto", "Blood Dragons", 0},
    {"Vampire 1", "Rogues", 0},           {"Sunblast", "Corsairs", 0},
    {"Sunfury 2", "Corsairs", 1},         {"Winchester", "Liberty", 0},
    {"Barrager Mk III", "Rheinland", 2},  {"Debilitator", "Civilian", 0},
    {"Scrambler 2", "Junkers", 1},        {"StealthBlade Mk I", "Rogues", 0},
    {"Pyros Type 2", "Bundschuh", 1},     {"Borroco", "Outcasts", 2},
    {"Drake Type A", "Kusari", 0},        {"Fury", "Zoners", 0},
    {"Dissolver", "Outcasts", 1},         {"Dragoon Type 2", "Corsairs", 1},
    {"Hellflurry Mk II", "Kusari", 2},    {"Sunrail", "Liberty", 2},
    {"Luger Type A", "Hogosha", 0},       {"FlameCurse Mk I", "Mollys", 1},
    {"Deaths Hand MkII", "Red Hessians", 0}, {"Flashpoint", "Bounty Hunters", 0},
    {"Reaper Mk II", "Bounty Hunters", 1}, {"Sunfrenzy", "Zoners", 0},
    {"Thoth", "Order", 2},                {"RoterBlitz", "Rheinland", 1},
    {"Disinfector", "LaneHackers", 0},    {"Dublin Duster Mk II", "Bretonia", 1},
    {"StealthBlade Mk II", "Rogues", 1},  {"Angelito Mk II", "Outcasts", 2},
    {"Warrior", "Junkers", 1},            {"FlameCurse Mk II", "Bretonia", 2},
    {"Katana", "Blood Dragons", 0},       {"Reaver", "GMG", 0},
    {"Skyblast A", "GMG", 0},             {"Adv Debilitator", "Rheinland", 1},
    {"Fury 2", "Zoners", 0},              {"HornViper Mk I", "LaneHackers", 0},
    {"Rapier", "Civilian", 1},            {"Vampire 2", "Rogues", 1},
    {"Drake Type B", "Kusari", 1},        {"Kraken", "IMG", 0},
    {"Wyrm", "IMG", 1},                   {"Luger Type B", "Hogosha", 1},
    {"Firekiss", "IMG", 2},               {"Skyblast B", "GMG", 0},
    {"Salamanca", "Outcasts", 1},         {"Buckshot", "Bounty Hunters", 2},
};
// A complete turret row in the same layout weaponRows builds for turrets (name, maker, type, hull,
// shield, range, speed, rate, drain) and with no level field; turretRowsWithLevels pairs it with
// level 10.
const char* const kNomadTurret = "Nomad,Nomad,Unknown,697,348,1200,1000,1,0,";

// Rows of weapons of levels 1 to 9 with their levels, in record order: the
// first perLevel[0] weapons are of level 1, the next perLevel[1] of level 2.
std::vector<std::pair<std::string, int>> weaponRows(const Weapon* weapons, const int* perLevel,
                                                    const double* levelDamage, bool turret) {
  // Each row travels with its level, because turret rows do not hold one and factrtsRows needs it.
  std::vector<std::pair<std::string, int>> rows;
  // The level comes from position alone: the pointer moves one weapon per row, and level N takes
  // the next perLevel[N-1] entries. Only levels 1 to 9 are read, so the arrays must hold at least
  // the sum of those nine counts.
  for (int level = 1; level <= 9; ++level)
    for (int i = 0; i < perLevel[level - 1]; ++i, ++weapons)
      rows.emplace_back(std::string(weapons->name) + ',' + weapons->maker + ',' +
                            weaponNumbers(*weapons, level, levelDamage[level - 1], turret),
                        level);
  // Rows come out in table order, which is also ascending level order.
  return rows;
}

// Each turret row with its level, in record order.
std::vector<std::pair<std::string, int>> turretRowsWithLevels() {
  // Shared by turretsRows and factrtsRows, so both files hold the same turret rows.
  auto rows = weaponRows(kTurrets, kTurretsPerLevel, kTurretLevelDamage, true);
  // Appended last, so the Nomad turret closes the turret file after the level-9 run.
  rows.emplace_back(kNomadTurret, 10);
  return rows;
}

// Lower-cases the plain ASCII letters of a maker name so that sortByMaker can compare without
// regard to case.
std::string lower(std::string text) {
  // std::tolower is given the byte as unsigned char, because passing a negative char value is
  // undefined behaviour.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Rows reordered by their maker (field 1) without regard to case, the order
// within one maker kept.
template <typename Row, typename Key>
void sortByMaker(std::vector<Row>& rows, Key fieldsOf) {
  // The sort is stable, so rows of one maker keep the order they had, which is level order for
  // both by-maker tables.
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    // Comparing without case puts "LaneHackers" before "Liberty" before "LWB"; a plain comparison
    // would put "LWB" first, since 'W' sorts below 'a'.
    return lower(fieldsOf(a)[1]) < lower(fieldsOf(b)[1]);
  });
}

// Shield families: capacity, regeneration and price of the light fighter's
// shield at level 1 relative to the Graviton family's.
struct ShieldFamily {
  // Written as the second field of every shield row.
  const char* type;
  // Factors relative to Graviton, which has 1.0 for all three. Positron at level 1 has 600 × 0.94
  // = 564 capacity and 13 × 1.2 = 15.6, so 16, regeneration.
  double capacity, regeneration, price;
  // Indexed by level minus 1, so shieldRow accepts levels 1 to 10 only.
  const char* names[10];
};
// Three families of ten levels, giving the 30 shield rows that close variousRows.
const ShieldFamily kShieldFamilies[] = {
    {"Graviton", 1.0, 1.0, 1.0,
     {"Sentry", "Adv. Sentry", "Guardian", "Adv. Guardian", "Sentinel", "Adv. Sentinel",
      "Protector", "Adv. Protector", "Champion", "Adv. Champion"}},
    {"Positron", 0.94, 1.2, 1.05,
     {"Armet", "Adv. Armet", "Cuisse", "Adv. Cuisse", "Pourpoint", "Adv. Pourpoint", "Aegis",
      "Adv. Aegis", "Brigandine", "Adv. Brigandine"}},
    {"Molecular", 1.08, 0.88, 1.1,
     {"Rampart", "Adv. Rampart", "Sconce", "Adv. Sconce", "Palisade", "Adv. Palisade",
      "Bulwark", "Adv. Bulwark", "Barrier", "Adv. Barrier"}},
};

// Rounds to the nearest whole number for a shield field.
std::string number(double value) { return std::to_string(std::lround(value)); }
// Rounds to the nearest ten: 1270 stays 1270, and 1905 becomes lround(190.5) × 10 = 1910.
std::string tens(double value) { return std::to_string(std::lround(value / 10) * 10); }

// A freighter mounts a larger generator than a fighter; a heavy fighter one a
// little larger than a light fighter.
std::string shieldRow(const ShieldFamily& family, int level) {
  // Light-fighter capacity grows 20 % per level: Graviton has 600 at level 1 and 600 × 1.44 = 864
  // at level 3.
  const long light = std::lround(600 * std::pow(1.2, level - 1) * family.capacity);
  // Regeneration grows 15 % per level: Graviton has 13 at level 1 and 14.95, rounded to 15, at
  // level 2.
  const long regen = std::lround(13 * std::pow(1.15, level - 1) * family.regeneration);
  // The price grows 50 % per level and is rounded to tens: Graviton costs 1000, 1500 and 2250 at
  // levels 1 to 3.
  const long cost = std::lround(1000 * std::pow(1.5, level - 1) * family.price / 10) * 10;
  // Three pairs of capacity and regeneration are written: the 1.275 pair, then the light
  // fighter's, then the 1.09 pair. The three prices follow in the same order. The scaled values
  // start from the already rounded numbers, so Graviton level 1 gives 765, 17, 600, 13, 654, 14,
  // 1270, 1000, 1080.
  return std::string(family.names[level - 1]) + ',' + family.type + ',' + number(light * 1.275) +
         ',' + number(regen * 1.275) + ',' + std::to_string(light) + ',' + std::to_string(regen) +
         ',' + number(light * 1.09) + ',' + number(regen * 1.09) + ',' + tens(cost * 1.27) + ',' +
         std::to_string(cost) + ',' + tens(cost * 1.08) + ',';
}

}  // namespace

// The gun file: 147 computed rows of levels 1 to 9, then the 17 specials.
std::vector<std::string> gunsRows() {
  std::vector<std::string> rows;
  // The level paired with each row is dropped, since gun rows already hold it in field 3.
  for (const auto& [row, level] : weaponRows(kGuns, kGunsPerLevel, kGunLevelDamage, false)) rows.push_back(row);
  // Appended after the level-9 run so the file stays in ascending level order.
  for (const auto& s : kSpecials)
    rows.push_back(std::string(s.name) + ',' + s.maker + ",Unknown,10," + std::to_string(s.hull) + ',' +
                   std::to_string(s.hull / 2) + ",699,600,2," + std::to_string(s.drain) + ',');
  return rows;
}

// The turret file: the computed turrets followed by the Nomad turret, with levels dropped because
// turret rows carry none.
std::vector<std::string> turretsRows() {
  std::vector<std::string> rows;
  for (const auto& [row, level] : turretRowsWithLevels()) rows.push_back(row);
  return rows;
}

// Sorts the gun rows by level, then stably by maker. The result is grouped by maker, ascending in
// level within each maker, with guns of equal level in record order. Each row's text is written
// unchanged; its split fields serve only as sort keys.
std::vector<std::string> facgunsRows() {
  struct Gun {
    data::FieldList fields;
    std::string row;
  };
  std::vector<Gun> guns;
  for (const auto& row : gunsRows()) guns.push_back({data::SplitFields(row), row});
  // This first pass sets the order inside each maker group, which the stable maker sort then
  // keeps. LeadingNumber reads field 3, which is the level in every gun row, specials included.
  std::stable_sort(guns.begin(), guns.end(), [](const Gun& a, const Gun& b) {
    return data::LeadingNumber(a.fields[3]) < data::LeadingNumber(b.fields[3]);
  });
  sortByMaker(guns, [](const Gun& gun) { return gun.fields; });
  std::vector<std::string> rows;
  for (const auto& gun : guns) rows.push_back(gun.row);
  return rows;
}

// Groups the turret rows by maker and rewrites each one with its level in the maker's place:
// "Starbeam,Civilian,Laser,…" becomes "Starbeam,1,Laser,…". Within a maker, turrets stay in record
// order, which is ascending level.
std::vector<std::string> factrtsRows() {
  struct Turret {
    data::FieldList fields;
    int level;
  };
  std::vector<Turret> turrets;
  // The level comes from turretRowsWithLevels, because the turret row text has no level field.
  for (const auto& [row, level] : turretRowsWithLevels()) turrets.push_back({data::SplitFields(row), level});
  sortByMaker(turrets, [](const Turret& turret) { return turret.fields; });
  std::vector<std::string> rows;
  for (const auto& turret : turrets) {
    // Field 1, the maker, is left out; the level takes its place.
    std::string row = turret.fields[0] + ',' + std::to_string(turret.level) + ',';
    // Copies the fields from the type onward and stops before the last element that SplitFields
    // returned.
    for (std::size_t f = 2; f + 1 < turret.fields.size(); ++f) row += turret.fields[f] + ',';
    rows.push_back(row);
  }
  return rows;
}

// Two fixed rows. The first names each maker of the gun rows once, in the case-blind order in
// which facgunsRows groups them. The second names the makers of kTurrets in the same order and
// writes "Lane Hackers" with a space.
std::vector<std::string> factionsRows() {
  return {
      "Blood Dragons,Bounty Hunters,Bretonia,Bundschuh,Civilian,Corsairs,Gaians,GC,GMG,Hogosha,"
      "IMG,Junkers,Kusari,LaneHackers,Liberty,LWB,Mollys,Nomad,Order,Outcasts,Red Hessians,"
      "Rheinland,Rogues,Secret,Unioner,Xenos,Zoners,",
      "Blood Dragons,Bounty Hunters,Bretonia,Bundschuh,Civilian,Corsairs,GMG,Hogosha,IMG,"
      "Junkers,Kusari,Lane Hackers,Liberty,Mollys,Order,Outcasts,Red Hessians,Rheinland,Rogues,"
      "Zoners",
  };
}

// Fixed rows for cruise disruptors, missiles, torpedoes and mines, followed by the computed shield
// rows. Mine rows have fewer fields than missile rows, and the torpedo rows hold a single space
// where a missile's level would be.
std::vector<std::string> variousRows() {
  std::vector<std::string> rows = {
      // Cruise disruptors; the last is mounted as a gun and fires no missiles.
      "Wasp,Missile,2285,91,Disruptor,,37,18,50,8.71,200,1,2500,CD88a,",
      "Hornet,Missile,3940,142,Disruptor,,52,26,60,8.71,220,1,3000,CD92b,",
      "Nomad CD,Gun,6120,0,Disruptor,,75,37,70,8.71,250,1,3500,,",
      // EMP missiles: little hull damage, heavy shield damage.
      "Eraser,Missile,1250,40,EMP,1,60,540,20,3.1,110,0.5,1100,E-11,",
      "Sweeper,Missile,2400,75,EMP,2,85,760,24,3.1,115,0.5,1200,E-23,",
      "Neutraliser,Missile,4600,140,EMP,3,120,1070,28,3.2,120,0.5,1300,E-37,",
      "Paralyzer,Missile,8800,260,EMP,4,170,1500,32,3.2,125,0.5,1400,E-41,",
      // Homing missiles turn harder than standard ones.
      "Stalker,Missile,900,30,Homing,1,420,210,16,4.1,95,0.5,1000,H-10,",
      "Windstalker,Missile,1700,55,Homing,2,600,300,18,4.3,100,0.5,1100,H-20,",
      "Moonstalker,Missile,3300,105,Homing,3,850,425,20,4.5,105,0.5,1200,H-30,",
      "Sunstalker,Missile,6400,200,Homing,4,1200,600,22,4.7,110,0.5,1300,H-40,",
      "Firestalker,Missile,12400,380,Homing,5,1700,850,24,4.9,115,0.5,1400,H-50,",
      "Javelin,Missile,750,25,Standard,1,489,244,16,2.9,90,0.5,1000,J63,",
      "Slingshot,Missile,1450,45,Standard,2,690,345,18,2.9,95,0.5,1100,S-71,",
      "Catapult,Missile,2800,85,Standard,3,975,487,20,3,100,0.5,1200,C-80,",
      "Trebuchet,Missile,5400,165,Standard,4,1380,690,22,3,105,0.5,1300,T-44,",
      "Cannonball,Missile,10500,320,Standard,5,1950,975,24,3.1,110,0.5,1400,X-19,",
      "Starkiller,Torpedo,7833,373,Standard, ,2424,1212,25,0.58,50,0.5,1500,T-92,",
      "Sunslayer,Torpedo,14900,690,Standard, ,3650,1825,30,0.58,55,0.5,1600,T-97,",
      // Mines, standard and homing by turns.
      "Drone,Mine,750,25,Standard,,326,163,16,60,M433,",
      "Seeker,Mine,1100,35,Homing,,420,210,18,75,HM-a,",
      "Wardog,Mine,1600,50,Standard,,540,270,20,60,M455,",
      "Razor,Mine,2300,70,Homing,,690,345,22,80,HM-b,",
      "Tadpole,Mine,3300,100,Standard,,880,440,24,65,M478,",
      "Driller,Mine,4700,140,Homing,,1120,560,26,85,HM-c,",
      "Swatter,Mine,6700,200,Standard,,1420,710,28,65,M502,",
      "Cutter,Mine,9500,285,Homing,,1800,900,30,90,HM-d,",
      "Screamer,Mine,13500,400,Standard,,2280,1140,32,70,M530,",
      "Ripper,Mine,19000,570,Homing,,2900,1450,34,95,HM-e,",
  };
  // Written family by family, levels 1 to 10 within each family, after all the fixed rows.
  for (const auto& family : kShieldFamilies)
    for (int level = 1; level <= 10; ++level) rows.push_back(shieldRow(family, level));
  return rows;
}

// Ships in alphabetical order of name. The places of sale form a single field, joined by
// underscores.
std::vector<std::string> shipfileRows() {
  // name, maker, model, class, shield, cargo, guns and missiles, turrets,
  // optimum and maximum weapon level, nanobots and batteries, price, level
  // required, places of sale.
  return {
      "Anubis,Order,07A,Very Heavy Fighter,4200,70,6,1,5,6,29,1100,16,Planet Toledo_Battleship Osiris",
      "Banshee,Bounty Hunters,BN2,Light Fighter,1900,40,4,1,4,5,16,23800,11,Barrow Base_Shinkaku Station",
      "Barracuda,Corsairs,BR1,Heavy Fighter,2400,45,4,1,4,6,18,31000,12,Cadiz Base_Leon Base",
      "Bloodhound,Bounty Hunters,BH4,Heavy Fighter,2500,50,5,1,5,6,20,36500,14,"
      "Barrow Base_Shinkaku Station_Freeport 6",
      "Cavalier,Bretonia,CV5,Light Fighter,1650,35,3,1,3,4,12,10200,6,"
      "Planet New London_Southampton Shipyard",
      "Centurion,Bretonia,CT3,Heavy Fighter,2700,50,5,1,5,6,20,41000,15,"
      "Trafalgar Base_Southampton Shipyard",
      "Clydesdale,Bretonia,CL7,Freighter,3400,175,2,3,3,4,40,82000,16,"
      "Kensington Shipping Platform_Southampton Shipyard",
      "Crusader,Bretonia,CR9,Very Heavy Fighter,4400,60,6,2,6,8,28,92000,22,"
      "Trafalgar Base_Planet Cambridge",
      "Dagger,Outcasts,DG3,Light Fighter,1500,35,3,0,2,3,10,6400,4,Planet Malta_Falkland Base",
      "Defender,Liberty,DF1,Light Fighter,1950,40,4,1,4,5,16,26500,12,"
      "Planet Los Angeles_Planet Houston_Fort Bush",
      "Dragon,Blood Dragons,DN1,Very Heavy Fighter,4600,65,6,2,7,8,30,118000,26,Kyoto Base",
      "Drake,Kusari,DK5,Heavy Fighter,2650,45,5,1,5,6,20,40000,15,Yokohama Shipyard_Planet Kyushu",
      "Dromedary,Civilian,DM1,Freighter,2000,80,2,1,2,3,20,9000,0,"
      "Planet Manhattan_Planet New London_Planet New Berlin",
      "Drone,Kusari,DR6,Light Fighter,1600,30,3,1,3,4,12,9900,6,Planet New Tokyo_Yokohama Shipyard",
      "Eagle,Liberty,EG2,Very Heavy Fighter,4500,60,6,2,6,8,28,99000,23,"
      "Planet Manhattan_Norfolk Shipyard_Planet Denver",
      "Falcon,Rheinland,FC2,Heavy Fighter,2800,50,5,1,5,7,22,45000,16,Oder Shipyard_Planet Stuttgart",
      "Hammerhead,Rogues,HH8,Heavy Fighter,2600,60,4,1,5,6,22,38000,14,"
      "Leiden Base_Mactan Base_Padua Base",
      "Hawk,Rheinland,HK7,Light Fighter,1550,30,3,1,3,4,12,8800,5,Planet New Berlin_Oder Shipyard",
      "Humpback,Kusari,HB4,Freighter,3000,140,3,2,3,4,32,52000,12,"
      "Planet New Tokyo_Planet Kyushu_Yokohama Shipyard_Yukawa Shipyard_Planet Honshu",
      "Legionnaire,Red Hessians,LG6,Heavy Fighter,2900,55,5,1,6,7,22,52000,18,"
      "Bruchsal Base_Ronneburg Base_Freital Base",
      "Mule,Junkers,ML3,Freighter,2400,100,3,1,2,3,24,21000,5,Buffalo Base_Dawson Base_Java Station",
      "Patriot,Liberty,PT4,Light Fighter,1600,35,3,1,3,4,12,9600,6,Planet Manhattan_Norfolk Shipyard",
      "Piranha,Rogues,PR2,Light Fighter,1400,30,3,0,2,3,10,5200,3,Rochester Base_Pacifica Base",
      // The maker of this one has always begun with a no-break space.
      "Rhino,\u00A0Liberty,RH2,Freighter,2800,125,3,2,3,4,28,38000,9,"
      "Planet Los Angeles_Planet Houston_Baltimore Shipyard",
      "Sabre,Corsairs,SB3,Very Heavy Fighter,4800,70,6,2,7,9,32,139000,28,"
      "Planet Crete_Tripoli Shipyard",
      "Starflier,Civilian,SF1,Light Fighter,1100,20,2,0,1,2,8,1500,0,No Idea :)",
      "Startracker,Zoners,ST8,Light Fighter,1750,45,4,0,3,5,14,14800,8,"
      "Freeport 1_Freeport 4_Freeport 9",
      "Stiletto,Outcasts,SL9,Light Fighter,1850,35,4,1,4,5,14,19500,10,"
      "Planet Malta_Montezuma Base",
      "Titan,Corsairs,TT4,Very Heavy Fighter,5000,75,6,2,8,9,34,156000,30,Tripoli Shipyard",
      "Valkyrie,Rheinland,VK5,Very Heavy Fighter,4700,65,6,2,7,8,30,124000,25,"
      "Planet New Berlin_Oder Shipyard_Alster Shipyard",
      "Wolfhound,Outcasts,WH7,Heavy Fighter,3100,55,5,1,6,7,24,64000,20,"
      "Planet Malta_Montezuma Base",
  };
}

}  // namespace tarnwick::tables
