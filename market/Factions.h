// The factions and their bases: the faction list in the order the factions
// screen offers it, and which records of faction.dll (base, system, region)
// list each faction's bases. Plain C++, no Qt: the factions screen lists a
// faction's bases from here, and the avoid lists take a faction's bases from
// here too.
#pragma once

#include <array>
#include <string_view>

#include "market/TradeLists.h"

namespace tarnwick {

inline constexpr int kFactionCount = 44;
inline constexpr int kNoFaction = -1;

// The factions, in list order.
extern const std::array<std::string_view, kFactionCount> kFactionList;

// The records of faction.dll that belong to faction k of the list.
struct RecordRange {
  long long first = 0, last = -1;
};
RecordRange factionRecords(int faction);

// Every base's faction as faction.dll lists it (kNoFaction where no group
// names the base), base i of the base list at i. Names are compared without
// their blanks and without regard to case; the file is read once.
std::array<int, trade::kBaseCount> readBaseFactions();

}  // namespace tarnwick
