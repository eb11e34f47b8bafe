// The secret-item records of surp.dll: one per secret location, eleven
// fields (system, ship name, turret, count, level, gun, count, level,
// goodies, commodity, amount), shown exactly as stored.
//
// Both secret-item windows find their records here; nothing here knows
// about windows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Fields.h"

namespace tarnwick::secrets {

inline constexpr int kRecordCount = 103;  // records the file is read up to
inline constexpr int kMostLocations = 17; // result rows of the Secret Items window

// Every secret-item record, in file order.
std::vector<data::FieldList> secretRecords();

// The records of one system's secret locations, in file order; at most
// kMostLocations of them (a system with more is cut there).
std::vector<data::FieldList> secretLocationsOf(const std::string& system);

// The first record whose ship name is name; none when no record carries it.
std::optional<data::FieldList> secretItemsOf(const std::string& name);

}  // namespace tarnwick::secrets
