/*
 * Turns a first and last read as doubles into a whole-number start and a capped count, rejecting
 * any range outside the records held.
 */
#include "data/RecordSpan.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::data {

RecordSpan recordSpan(double first, double last, long long held, long long most) {
  // The default rounding mode takes halves to the even neighbour.
  const double from = std::nearbyint(first);
  const double to = std::nearbyint(last);
  const double records = static_cast<double>(std::max(held, 0LL));
  if (!std::isfinite(from) || from < 1 || from > records) return {};
  // NaN fails every comparison, so it is tested apart. A last below 1 passes and just gives a
  // count of 0.
  if (std::isnan(to) || to > records) return {};
  RecordSpan span{false, static_cast<long long>(from), 0};
  // Example: first 2.5 rounds to 2; with last 9 and most 5, count is min(8, 5) = 5.
  if (to >= from) span.count = std::min(static_cast<long long>(to - from) + 1, std::max(most, 0LL));
  return span;
}

}  // namespace tarnwick::data
