// What the hops after a base could earn, for every number of hops left: the
// bounds the layers and the branch and bound leave runs out by. Over runs
// that may repeat bases, or, asked for runs that visit no base twice, over
// runs that leave and reach different bases and never fly straight back. It
// holds bounds only: no search, no words. Plain C++, no Qt.
#pragma once

#include <array>
#include <vector>

#include "routes/RunHops.h"
#include "routes/RunStanding.h"

namespace tarnwick::routes::search {

// The best few values of runs from a base, each with its first stop (-1:
// none), best first, no two with the same first stop.
template <class T>
struct Firsts {
  static constexpr std::size_t kKept = 4;
  std::array<T, kKept> value{};
  std::array<int, kKept> first{};
  std::size_t count = 0;
  void add(T v, int f) {
    std::size_t i = count < kKept ? count++ : kKept;
    if (i == kKept && !(v > value[kKept - 1])) return;
    if (i == kKept) i = kKept - 1;
    for (; i > 0 && value[i - 1] < v; --i) {
      value[i] = value[i - 1];
      first[i] = first[i - 1];
    }
    value[i] = v;
    first[i] = f;
  }
  // The best of runs whose first stop is not `base`.
  T without(int base, T none) const {
    for (std::size_t i = 0; i < count; ++i)
      if (first[i] != base) return value[i];
    return none;
  }
  // The best of runs whose first stop is allowed; past the kept ones, the
  // least kept bounds the rest.
  template <class Allowed>
  T bestAllowed(Allowed allowed, T none) const {
    for (std::size_t i = 0; i < count; ++i)
      if (first[i] < 0 || allowed(first[i])) return value[i];
    return count == kKept ? value[kKept - 1] : none;
  }
};

// What the hops after a base could earn, over runs that may repeat bases
// (or, for a request of runs that visit no base twice, over such runs): for
// at most r more hops, the most a full hold could earn (kNone: no run, a loop
// that cannot get home) and the most the credits could grow by as a factor;
// with each hop's best profit per unit and per credit.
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

  // Whether a loop standing at a base could get home in at most `left` more
  // hops.
  bool mayGetHome(int base, int left) const { return hold[static_cast<std::size_t>(left)][base] != kNone; }

  // For a request of runs that visit no base twice, the same bounds
  // tightened: the hops after a base leave different bases (never the origin
  // again) and reach different ones, and never fly straight back. Asked for
  // once, after the first answer (which it would only delay).
  void noBaseTwice(Hops& hops, const RunRequest& request);
};

}  // namespace tarnwick::routes::search
