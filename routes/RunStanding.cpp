/*
 * Compares runs the search found and checks their shape. `better` orders two finished runs by the
 * objective and then by tie-breaks, `asked` polls an optional stop callback, and `repeatsNoBase`
 * checks a run's stops against the origin and each other.
 */
#include "routes/RunStanding.h"

#include <algorithm>
#include <bitset>

namespace tarnwick::routes::search {

// Per-jump profits are compared by cross-multiplying in i128, with counts floored at 1, so nothing
// is divided. For example, 900 in 3 against 500 in 2 gives 1,800 > 1,500.
bool better(const Standing& a, const Standing& b, Objective objective) {
  if (objective == Objective::ProfitPerJump) {
    const i128 left = static_cast<i128>(a.profit) * std::max(b.counted, 1);
    const i128 right = static_cast<i128>(b.profit) * std::max(a.counted, 1);
    if (left != right) return left > right;
  } else if (a.profit != b.profit) {
    return a.profit > b.profit;
  }
  if (a.counted != b.counted) return a.counted < b.counted;
  if (a.bases.size() != b.bases.size()) return a.bases.size() < b.bases.size();
  return a.bases < b.bases;
}

bool asked(const SearchWatch& watch) { return watch.stopped && watch.stopped(); }

bool repeatsNoBase(const RunRequest& request, const std::vector<int>& stops) {
  std::bitset<kBaseCount> seen;
  seen.set(static_cast<std::size_t>(request.origin));
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // The origin is marked seen from the start, so only a loop's last stop may return to it.
    const bool home = request.loop && i + 1 == stops.size() && stops[i] == request.origin;
    if (seen.test(static_cast<std::size_t>(stops[i])) && !home) return false;
    seen.set(static_cast<std::size_t>(stops[i]));
  }
  return true;
}

}  // namespace tarnwick::routes::search
