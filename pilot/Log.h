// The pilot's log in figures: how long each run took, from its first step
// to the last, and the totals the log window shows under its rows. Plain
// C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pilot/Pilot.h"

namespace tarnwick::pilot {

// Minutes since a fixed day of a local date and time "2026-12-13 14:05";
// none for anything else.
std::optional<long long> minutesOf(std::string_view when);

// The hours between a run's first step and its last; none when either time
// is not known or the last is not after the first.
std::optional<double> hoursOf(const LogEntry& entry);
// Why a run has no hours, for the log's Hours and Per hour: "within a
// minute" (its first step and its Done in the same minute), "not timed";
// empty when it has hours.
std::string noHoursWord(const LogEntry& entry);

// What a run earned: the profit reported, else the profit planned.
long long earned(const LogEntry& entry);

struct LogTotals {
  int runs = 0;
  long long planned = 0;
  long long actual = 0;   // of the runs whose profit was reported
  int reported = 0;       // how many were
  double hours = 0;       // of the runs whose times are known
  std::optional<double> perHour;  // what those runs earned an hour
};
LogTotals totals(const std::vector<LogEntry>& log);

// The totals in words: "3 runs: planned 12,345, actual 11,000 (2 reported);
// 1.5 hours flown, 7,333 an hour".
std::string totalsLine(const LogTotals& totals);

}  // namespace tarnwick::pilot
