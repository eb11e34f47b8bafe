/*
 * Reads "yyyy-MM-dd HH:mm" times as minutes counted from 1970-01-01, with no time zone applied.
 * From those it derives each run's hours between its started and when times. totals sums a log
 * into LogTotals: perHour counts only the runs that have hours, and it stays none when no run has
 * any. totalsLine puts those totals into words.
 */
#include "pilot/Log.h"

#include <cmath>

#include "routes/RunWords.h"

namespace tarnwick::pilot {
namespace {

// Days since 1970-01-01 of a date in the civil calendar.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is counted from March, so that a leap day falls at the end of a year. A January or
  // February date therefore belongs to the year before.
  y -= m <= 2;
  // An era is 400 years, which is 146097 days. Dividing with y - 399 rounds negative years down
  // instead of toward zero.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // This is the day of the March-based year: March 1 gives 0 and January 1 gives 306. Traced
  // through, 1970-01-01 gives 719468 before the last step, and so 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// minutesOf checks the length of 16 first, so every index read here lies inside the text.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<long long> minutesOf(std::string_view when) {
  // yyyy-MM-dd HH:mm
  if (when.size() != 16 || when[4] != '-' || when[7] != '-' || when[10] != ' ' || when[13] != ':') return std::nullopt;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  if (!digits(when, 0, 4, y) || !digits(when, 5, 2, mo) || !digits(when, 8, 2, d) || !digits(when, 11, 2, h) ||
      !digits(when, 14, 2, mi))
    return std::nullopt;
  // Only ranges are checked here. An hour of 24 or a minute of 60 gives none.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59) return std::nullopt;
  // Traced through: "1970-01-02 01:30" gives (1*24 + 1)*60 + 30 = 1530.
  return (daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 24 + h) * 60 + mi;
}

std::optional<double> hoursOf(const LogEntry& entry) {
  const auto first = minutesOf(entry.started), last = minutesOf(entry.when);
  // A run begun and done in the same minute has no hours. noHoursWord tells it apart from an
  // untimed run.
  if (!first || !last || *last <= *first) return std::nullopt;
  return static_cast<double>(*last - *first) / 60.0;
}

std::string noHoursWord(const LogEntry& entry) {
  if (hoursOf(entry)) return {};
  const auto first = minutesOf(entry.started), last = minutesOf(entry.when);
  return first && last && *last == *first ? "within a minute" : "not timed";
}

long long earned(const LogEntry& entry) { return entry.actual ? *entry.actual : entry.planned; }

LogTotals totals(const std::vector<LogEntry>& log) {
  LogTotals t;
  long long timedEarned = 0;
  for (const LogEntry& entry : log) {
    ++t.runs;
    t.planned += entry.planned;
    if (entry.actual) {
      t.actual += *entry.actual;
      ++t.reported;
    }
    if (const auto hours = hoursOf(entry)) {
      t.hours += *hours;
      timedEarned += earned(entry);
    }
  }
  // Only the timed runs' earnings are divided by their hours. For example, one run of 1.5 hours
  // that earned 11,000, beside untimed runs, gives about 7,333 an hour.
  if (t.hours > 0) t.perHour = static_cast<double>(timedEarned) / t.hours;
  return t;
}

std::string totalsLine(const LogTotals& t) {
  if (t.runs == 0) return "No runs flown yet: a checklist's Done puts a run here.";
  std::string line = std::to_string(t.runs) + (t.runs == 1 ? " run" : " runs") + ": planned " + routes::withCommas(t.planned);
  // The reported count is shown only when some runs have no reported profit.
  if (t.reported > 0)
    line += ", actual " + routes::withCommas(t.actual) + (t.reported == t.runs ? "" : " (" + std::to_string(t.reported) + " reported)");
  if (t.perHour) {
    // Rounds to tenths before splitting. For example, 1.46 hours gives 15 tenths, which reads
    // "1.5".
    const long long tenths = std::llround(t.hours * 10);
    line += "; " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " hours flown, " +
            routes::withCommas(std::llround(*t.perHour)) + " an hour";
  }
  return line;
}

}  // namespace tarnwick::pilot
