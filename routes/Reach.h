// What the hops after a base could earn over runs that may repeat bases, for
// every number of hops left: the bounds the layers and the branch and bound
// leave runs out by. It holds bounds only: no search, no words. Plain C++, no
// Qt.
#pragma once

#include <array>
#include <vector>

#include "routes/RunHops.h"
#include "routes/RunStanding.h"

namespace tarnwick::routes::search {

// What the hops after a base could earn, over runs that may repeat bases:
// for at most r more hops, the most a full hold could earn (kNone: no run, a
// loop that cannot get home) and the most the credits could grow by as a
// factor; with each hop's best profit per unit and per credit.
struct Reach {
  static constexpr i64 kNone = -1;
  std::array<std::array<i64, kBaseCount>, kBaseCount> unit{};
  std::array<std::array<long double, kBaseCount>, kBaseCount> ratio{};
  // 1 + the best profit per credit, a little over (the margin covers the
  // doubles' rounding).
  std::array<std::array<double, kBaseCount>, kBaseCount> grows{};
  std::vector<std::array<i64, kBaseCount>> hold;
  std::vector<std::array<long double, kBaseCount>> growth;

  Reach(Hops& hops, const RunRequest& request);

  // The fewest credits with which a run standing at a base with these counted
  // jumps, `left` hops at most still to make, could beat the best run found
  // or equal it with no more jumps (never more than the fewest that could):
  // what a full hold would still need, or the credits that grow to it.
  i64 fewestToBeat(const RunRequest& request, const Standing& best, int base, int left, int counted) const;

  // The most the objective of a run from the request's start at a base,
  // with at most `left` hops, could be: a full hold on every hop, or the
  // credits growing at the best rate, whichever is less. -1 when no run.
  double most(const RunRequest& request, int base, int left) const;
};

}  // namespace tarnwick::routes::search
