#include "universe/MapLabels.h"

#include <algorithm>
#include <limits>

#include "universe/StarChart.h"

namespace tarnwick::maps {
namespace {

constexpr Side kSides[] = {Side::Below, Side::Above, Side::Right, Side::Left};
// A name over another name, a square or a control is a collision; a name
// across a line is only harder to read, and weighs less than any collision.
constexpr long long kCollision = 1'000'000;

Box beside(const Box& square, Side side, int width, int height, int gap) {
  const int centreX = square.left + square.width / 2, centreY = square.top + square.height / 2;
  switch (side) {
    case Side::Below: return {centreX - width / 2, square.bottom() + gap, width, height};
    case Side::Above: return {centreX - width / 2, square.top - gap - height, width, height};
    case Side::Right: return {square.right() + gap, centreY - height / 2, width, height};
    case Side::Left: return {square.left - gap - width, centreY - height / 2, width, height};
  }
  return {};
}

bool inside(const Box& box, const Box& area) {
  return box.left >= area.left && box.top >= area.top && box.right() <= area.right() && box.bottom() <= area.bottom();
}

// What a name at a box collides with: the area it covers of other names
// placed so far and of the controls (a collision), then the lines it
// crosses. Lower is better; below kCollision it collides with nothing.
long long cost(const LabelRequest& r, const std::vector<Label>& placed, const std::vector<bool>& done, int self,
               const Box& box) {
  long long covered = 0;
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (done[i] && static_cast<int>(i) != self) covered += overlap(box, placed[i].box);
  for (std::size_t i = 0; i < r.obstacles.size(); ++i) {
    if (i < r.squares.size() && static_cast<int>(i) == self) continue;
    covered += overlap(box, r.obstacles[i]);
  }
  long long crossed = 0;
  for (const Segment& line : r.lines)
    if (crosses(line, box)) ++crossed;
  return covered * kCollision + crossed;
}

}  // namespace

int overlap(const Box& a, const Box& b) {
  const int w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
  const int h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

bool crosses(const Segment& line, const Box& box) {
  return segmentCrosses(line.x1, line.y1, line.x2, line.y2, box.left, box.top, box.width, box.height);
}

std::vector<Label> placeLabels(const LabelRequest& r) {
  const int count = static_cast<int>(r.squares.size());
  std::vector<Label> placed(static_cast<std::size_t>(count));
  std::vector<bool> done(static_cast<std::size_t>(count), false);
  // The best place of one name, the others as they stand.
  const auto place = [&](int i) {
    const int length = r.lengths[static_cast<std::size_t>(i)];
    Label best;
    long long bestCost = std::numeric_limits<long long>::max();
    // The whole name on the side where it collides least, inside the map.
    for (Side side : kSides) {
      const Box box = beside(r.squares[static_cast<std::size_t>(i)], side, r.width(i, length, false), r.height, r.gap);
      if (!inside(box, r.area)) continue;
      const long long c = cost(r, placed, done, i, box);
      if (c < bestCost) {
        bestCost = c;
        best = {box, side, length, false};
      }
    }
    // Shortened only when no side takes it whole without a collision: the
    // most characters that fit somewhere without one, on the side that
    // crosses the fewest lines.
    if (bestCost >= kCollision) {
      for (int n = length - 1; n >= 1 && bestCost >= kCollision; --n) {
        for (Side side : kSides) {
          const Box box = beside(r.squares[static_cast<std::size_t>(i)], side, r.width(i, n, true), r.height, r.gap);
          if (!inside(box, r.area)) continue;
          const long long c = cost(r, placed, done, i, box);
          if (c < kCollision && c < bestCost) {
            best = {box, side, n, true};
            bestCost = c;
          }
        }
      }
    }
    // Nowhere inside at all (a square at a corner of a tiny map): below, kept
    // inside by moving it along.
    if (bestCost == std::numeric_limits<long long>::max()) {
      Box box = beside(r.squares[static_cast<std::size_t>(i)], Side::Below, r.width(i, length, false), r.height, r.gap);
      box.left = std::clamp(box.left, r.area.left, std::max(r.area.left, r.area.right() - box.width));
      box.top = std::clamp(box.top, r.area.top, std::max(r.area.top, r.area.bottom() - box.height));
      best = {box, Side::Below, length, false};
    }
    placed[static_cast<std::size_t>(i)] = best;
    done[static_cast<std::size_t>(i)] = true;
  };
  for (int i = 0; i < count; ++i) place(i);
  // A second and third look, each name against all the others now placed:
  // a name placed early may find a freer side once its neighbours stand.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < count; ++i) place(i);
  return placed;
}

}  // namespace tarnwick::maps
