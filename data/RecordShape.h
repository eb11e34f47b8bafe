// The shape of each data file's records: its record length and how many
// fields the data-set writer puts in each record, known here once.
//
// Every figure the program works out itself (trades, round trips, price
// hints) takes a record only when it has its file's shape: a record with a
// field too many or too few has every later field one place off, and a price
// read from it would be another commodity's or another base's. Screens that
// show stored fields as they are still show such a record; only the figures
// leave it out. Fields are counted as TakeField yields them: a closing comma
// ends the last field and opens no new one ("a,b," and "a,b" hold two).
#pragma once

#include <array>
#include <string_view>

namespace tarnwick::data {

struct RecordShape {
  std::string_view name;  // as the screens read it, e.g. "alpha.dll"
  int recordLength = 0;   // bytes per record, the 4-byte header included
  int fields = 0;         // fields in each record
  int otherFields = 0;    // a second shape some records of the file have; 0 for none
};

// Fields as TakeField yields them; none for empty text.
int fieldCount(std::string_view text);

// Whether a record's text has one of its file's shapes; empty text has none.
bool hasShape(const RecordShape& shape, std::string_view text);

// The base price file: name, faction, system, house, 38 prices, 38 "Yes"/"No" flags.
inline constexpr RecordShape kBasePriceFile{"alpha.dll", 360, 80};
// The price table's files, one record per commodity: name, standard price,
// then one field per base of the base list (a price in goob1, a flag in goob2).
inline constexpr RecordShape kPriceTableFile{"goob1.dll", 690, 163};
inline constexpr RecordShape kSellerTableFile{"goob2.dll", 360, 163};

// Every file of the installed data set, in the writer's order.
inline constexpr std::array<RecordShape, 29> kDataFiles = {{
    {"mainfile.dll", 100, 4},
    kBasePriceFile,
    {"shipfile.dll", 170, 14},
    {"Guns.dll", 80, 10},
    {"Turrets.dll", 80, 9},
    {"facguns.dll", 80, 10},
    {"factrts.dll", 80, 9},
    {"factions.dll", 230, 27, 20},  // the two records list different factions
    {"bass.dll", 80, 3},
    {"lanes.dll", 80, 4},
    {"secrets.dll", 55, 3},
    {"bases.dll", 60, 4},
    {"laners.dll", 30, 3},
    {"secrits.dll", 30, 3},
    {"holes.dll", 70, 3},
    {"aholes.dll", 30, 3},
    {"gates.dll", 50, 3},
    {"agates.dll", 30, 3},
    {"sunz.dll", 48, 4},
    {"suns.dll", 30, 3},
    {"plts.dll", 60, 4},
    {"plan.dll", 20, 3},
    {"surp.dll", 120, 11},
    {"various.dll", 120, 14, 11},  // missiles and torpedoes; mines, shields and thrusters
    {"comods.dll", 50, 4},
    {"comods2.dll", 40, 2},
    {"faction.dll", 60, 3},
    kPriceTableFile,
    kSellerTableFile,
}};

}  // namespace tarnwick::data
