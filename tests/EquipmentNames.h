// The gun and turret names of the equipment tables, in record order, and the
// level each record position stands for, for checking tables that name
// equipment (the loot of the secret locations) without depending on the
// equipment tables' numbers.
#pragma once

#include <array>
#include <string_view>

namespace tarnwick::testing {

// "Guns.txt" in record order.
inline constexpr std::array<std::string_view, 164> kGunNames = {
    "Starbeam", "Justice Mk I", "Azrael", "Lavablade MkI", "Adv Starbeam", "Justice Mk II", "Gunslinger Mk I",
    "Barrager Mk I", "Stunpulse", "Brave Mk I", "Scorpion", "Lavablade MkII", "Laser 1", "Heavy Starbeam",
    "Justice Mk III", "Avenger", "Adv Stunpulse", "Drail", "Helios 1", "Matterthief 1", "Adv Scorpion",
    "Lavablade MkIII", "Vengeance MkI", "Gunslinger Mk II", "Raphael", "Avenger Type B", "Barrager Mk II",
    "Helios 2", "Protector MkI", "Suncannon A", "Matterthief 2", "Vulture *", "Brave Mk II", "Dragoon Type 1",
    "Hellflurry Mk I", "Pyros Type 1", "Ripper", "Skyrail", "Magma Hammer", "Laser 2", "Deaths Hand MkI",
    "Tanto", "Vengeance MkII", "Sunfury 1", "Usiel", "Gaia's Savior", "Natter", "Dublin Duster Mk I",
    "Reaper MkI", "Scrambler  1", "Angelito Mk I", "Borroco", "Vulture 2 *", "Adv Ripper", "Adv Skyrail",
    "Hellflurry Mk II", "Pyros Type 2", "Tarantula", "Devestator", "Dragoon Type 2", "Magma Hammer MkII",
    "Laser 3", "Flashpoint", "Vengeance MkIII", "Deaths Hand MkII", "Wakisashi", "Vampire 1", "Sunblast A",
    "Sunfury 2", "Winchester Mk I", "Gaia's Savior Type B", "Natter Zwei", "Barrager Mk III",
    "Dublin Duster Mk II", "Fury", "Protector MkII", "Reaper MkII", "Scrambler 2", "StealthBlade Mk I",
    "Suncannon B", "Angelito Mk II", "Drake Type A", "Vulture 3 *", "Adv Tarantula", "Dissolver",
    "Hellflurry MkIII", "Pyros Type 3", "Sunrail", "Warrior Mk I", "Adv Devestator", "Dragoon Type 3",
    "Luger Type A", "FlameCurse Mk I", "Magma Hammer MkIII", "Adv Flashpoint", "Heavy Flashpoint",
    "Deaths Hand MkIII", "Katana", "Debilitator", "Sunblast B", "Sunfrenzy 1", "Vassago", "Winchester Mk II",
    "RoterBlitz", "Reaper MkIII", "Disinfector 1", "Dublin Duster Mk III", "Fury 2", "StealthBlade Mk II",
    "Angelito Mk III", "Rapier", "Vampire 2", "Drake Type B", "Adv Dissolver", "Adv Sunrail", "Warrior Mk II",
    "Eliminator", "Luger Type B", "FlameCurse Mk II", "Sunfrenzy 2", "Gendaito", "Reaver Mk I", "Skyblast A",
    "Natterturn", "Adv Debilitator", "Protector MkIII", "Fury 3", "HornViper Mk I", "Suncannon C",
    "Disinfector 2", "Salamanca 1", "Vampire 3", "Drake Type C", "Kraken Type 1", "Adv Eliminator",
    "Luger Type C", "Wyrm Type 1", "Firekiss Mk I", "Reaver Mk II", "Skyblast B", "HornViper Mk II",
    "Salamanca 2", "Tizona del Cid", "Buckshot", "Kraken Type 2", "Wyrm Type 2", "Firekiss Mk II",
    "Energy Blaster", "Energy Cannon", "PROMETHEUS", "JADE", "SILVER FIRE", "GOLDEN BLADE", "BLOODSTONE",
    "IRON HAMMER", "WILD FIRE", "BLUE BLAZE", "THORS HAMMER", "ARCHANGEL", "DARK BLOSSOM", "GUARDIAN", "ONYX",
    "CERBERUS", "DIAMONDBACK",
};

// "turrets.txt" in record order.
inline constexpr std::array<std::string_view, 81> kTurretNames = {
    "Starbeam", "Justice Mk I", "Zaphiel", "Lavablade MkI", "Gunslinger", "Barrager Mk I", "Stunpulse",
    "Adv Starbeam", "Badariel", "Adv Stunpulse", "Matterthief", "Lavablade MkII", "Gunslinger MkII",
    "Barrager Mk II", "Helios", "Brave", "Dragoon Type 1", "Hellflurry Mk I", "Pyros Type 1", "Ripper",
    "Skyrail", "Deaths Hand MkI", "Vengeance", "Sapiel", "Sunfury 1", "Natter", "Dublin Duster Mk I",
    "Reaper Mk I", "Scrambler 1", "Angelito Mk I", "Adv Ripper", "Adv Skyrail", "Magma Hammer", "Tanto",
    "Vampire 1", "Sunblast", "Sunfury 2", "Winchester", "Barrager Mk III", "Debilitator", "Scrambler 2",
    "StealthBlade Mk I", "Pyros Type 2", "Borroco", "Drake Type A", "Fury", "Dissolver", "Dragoon Type 2",
    "Hellflurry Mk II", "Sunrail", "Luger Type A", "FlameCurse Mk I", "Deaths Hand MkII", "Flashpoint",
    "Reaper Mk II", "Sunfrenzy", "Thoth", "RoterBlitz", "Disinfector", "Dublin Duster Mk II",
    "StealthBlade Mk II", "Angelito Mk II", "Warrior", "FlameCurse Mk II", "Katana", "Reaver", "Skyblast A",
    "Adv Debilitator", "Fury 2", "HornViper Mk I", "Rapier", "Vampire 2", "Drake Type B", "Kraken", "Wyrm",
    "Luger Type B", "Firekiss", "Skyblast B", "Salamanca", "Buckshot", "Nomad",
};

// The level of the gun of record r (1-based): the guns are filed by level in
// runs of 4, 8, 10, 17, 22, 33, 25, 19, 9 and 17 (the specials, level 10).
inline int gunLevel(int r) {
  constexpr int lastOfLevel[] = {4, 12, 22, 39, 61, 94, 119, 138, 147, 164};
  for (int level = 1; level <= 10; ++level)
    if (r <= lastOfLevel[level - 1]) return level;
  return 0;
}

// The level of the turret of record r (1-based): runs of 4, 3, 5, 9, 12, 19,
// 12, 13 and 4; the last record, the Nomad turret, is of level 10.
inline int turretLevel(int r) {
  if (r == 81) return 10;
  constexpr int lastOfLevel[] = {4, 7, 12, 21, 33, 52, 64, 77, 81};
  for (int level = 1; level <= 9; ++level)
    if (r <= lastOfLevel[level - 1]) return level;
  return 0;
}

}  // namespace tarnwick::testing
