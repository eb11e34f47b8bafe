/*
 * Holds the universe map's fixed table of system squares, with each square's region taken from its
 * button colour, the legend's region names and colours, and two geometry tests that the name
 * placer uses. placeNames scores each name's eight possible sides against the names placed so far
 * and the lines it would cross. It repeats that three times, then lets any name that still covers
 * an earlier one move or disappear.
 */
#include "universe/StarChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/Colours.h"

namespace tarnwick::maps {
namespace {

using data::kBlue, data::kCyan, data::kDarkRed, data::kGreen, data::kLightPink, data::kOrange, data::kPalePink,
    data::kRed, data::kWhite, data::kYellow;

// A button's colour names its region; the Kusari buttons wear the stronger pink.
constexpr Region regionOf(int colour) {
  // Matches the colour exactly. Any colour not listed, kWhite and the legend's kLightPink
  // included, falls to Storyline, so a Kusari button must use kPalePink to count as Kusari.
  switch (colour) {
    case kPalePink: return Region::Kusari;
    case kRed: return Region::Rheinland;
    case kYellow: return Region::Liberty;
    case kCyan: return Region::IndyWorlds;
    case kGreen: return Region::BorderWorlds;
    case kBlue: return Region::Bretonia;
    case kOrange: return Region::EdgeWorlds;
    case kDarkRed: return Region::Unknown;
    default: return Region::Storyline;
  }
}

// Each entry's region is worked out from its colour here, so the table cannot give a square a
// region that disagrees with its colour.
constexpr SystemSquare square(int left, int top, int colour) { return {left, top, colour, regionOf(colour)}; }

}  // namespace

// Indexed by system number: systemCentre reads entry `system` directly.
const std::array<SystemSquare, kSystemCount> kSystemSquares = {{
    square(1800, 4560, kBlue),     square(2880, 4200, kBlue),     square(2160, 4920, kBlue),
    square(1800, 3840, kBlue),     square(1440, 5280, kBlue),     square(1080, 4200, kBlue),
    square(3240, 4920, kGreen),    square(3240, 5640, kGreen),    square(3960, 4920, kGreen),
    square(4320, 5280, kGreen),    square(5400, 2760, kGreen),    square(5760, 2760, kGreen),
    square(5400, 2040, kGreen),    square(1800, 2400, kGreen),    square(2160, 2760, kGreen),
    square(1800, 3120, kGreen),    square(2880, 960, kOrange),    square(5040, 960, kOrange),
    square(5040, 5640, kOrange),   square(6840, 4920, kOrange),   square(6840, 3840, kDarkRed),
    square(4320, 600, kOrange),    square(6120, 5640, kOrange),   square(4680, 3840, kCyan),
    square(4680, 4200, kCyan),     square(3240, 4200, kCyan),     square(3240, 3840, kCyan),
    square(3600, 2760, kCyan),     square(4320, 2760, kCyan),     square(3960, 2040, kPalePink),
    square(3960, 2400, kPalePink), square(3600, 2040, kPalePink), square(4320, 2040, kPalePink),
    square(3960, 1680, kPalePink), square(3960, 1320, kPalePink), square(4680, 1320, kWhite),
    square(3960, 3480, kYellow),   square(3600, 3840, kYellow),   square(3960, 3120, kYellow),
    square(4320, 3840, kYellow),   square(4680, 3120, kWhite),    square(5400, 4560, kRed),
    square(5040, 4200, kRed),      square(5040, 4560, kRed),      square(5760, 4200, kRed),
    square(5400, 4920, kRed),      square(6840, 600, kDarkRed),
}};

std::string_view regionName(Region region) {
  // Listed in the order of the Region enumerators, because the enum value is cast straight to an
  // index. Adding a region means updating both this list and kRegionCount.
  constexpr std::array<std::string_view, kRegionCount> names = {
      "Kusari", "Rheinland", "Liberty", "Indy Worlds", "Border Worlds", "Bretonia", "Edge Worlds", "Unknown",
      "Storyline only"};
  return names[static_cast<std::size_t>(region)];
}

int regionColour(Region region) {
  // The same enum order as names. Kusari shows the lighter legend pink here, not the buttons'
  // kPalePink.
  constexpr std::array<int, kRegionCount> colours = {kLightPink, kRed,    kYellow,  kCyan, kGreen,
                                                     kBlue,      kOrange, kDarkRed, kWhite};
  return colours[static_cast<std::size_t>(region)];
}

// The index is not checked, so system must be from 0 to kSystemCount - 1. For example, a square at
// (1800, 4560) has its centre at (1927.5, 4687.5).
ChartPoint systemCentre(int system) {
  const SystemSquare& s = kSystemSquares[static_cast<std::size_t>(system)];
  return {s.left + kSquareSize / 2.0, s.top + kSquareSize / 2.0};
}

// Uses strict comparisons, so rectangles that only touch share no area. With l1 = 0, w1 = 10 and
// l2 = 10, the test min 10 > max 10 fails.
bool rectanglesMeet(double l1, double t1, double w1, double h1, double l2, double t2, double w2, double h2) {
  return std::min(l1 + w1, l2 + w2) > std::max(l1, l2) && std::min(t1 + h1, t2 + h2) > std::max(t1, t2);
}

bool segmentCrosses(double x1, double y1, double x2, double y2, double left, double top, double width, double height) {
  // Clips the segment to the rectangle (Liang-Barsky): anything left, it crosses.
  const double dx = x2 - x1, dy = y2 - y1;
  // t0 and t1 bound the part of the segment, from 0 at (x1, y1) to 1 at (x2, y2), that still lies
  // inside all the edges tested so far.
  double t0 = 0, t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x1 - left, left + width - x1, y1 - top, top + height - y1};
  for (int k = 0; k < 4; ++k) {
    // The segment is parallel to this edge. If it lies outside the edge, or exactly on it (q <=
    // 0), it cannot pass through the inside.
    if (p[k] == 0) {
      if (q[k] <= 0) return false;
      continue;
    }
    // For example, a segment from (0, 5) to (20, 5) against a box with left 5, top 0 and size 10
    // by 10 gives t0 = 0.25 and t1 = 0.75, so it crosses.
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    // An empty range means no crossing. A segment that only touches a corner gives t0 == t1, so it
    // is rejected too.
    if (t0 >= t1) return false;
  }
  return true;
}

namespace {

// The order sets preference: each later side costs 0.01 more, so it wins only a tie.
constexpr NameSide kNameSides[] = {NameSide::Right,      NameSide::Left,       NameSide::Below,     NameSide::Above,
                                   NameSide::BelowRight, NameSide::AboveRight, NameSide::BelowLeft, NameSide::AboveLeft};

// r is half the square's side. The four corner sides use half the gap vertically, so the name
// clears the square's corner without drifting far from it.
NamePlace beside(const NameRequest::Point& p, NameSide side, double r, double gap) {
  const double w = p.width, h = p.height;
  NamePlace place{true, side, 0, 0, w, h};
  switch (side) {
    case NameSide::Right: place.left = p.x + r + gap, place.top = p.y - h / 2; break;
    case NameSide::Left: place.left = p.x - r - gap - w, place.top = p.y - h / 2; break;
    case NameSide::Below: place.left = p.x - w / 2, place.top = p.y + r + gap; break;
    case NameSide::Above: place.left = p.x - w / 2, place.top = p.y - r - gap - h; break;
    case NameSide::BelowRight: place.left = p.x + r + gap, place.top = p.y + r + gap / 2; break;
    case NameSide::AboveRight: place.left = p.x + r + gap, place.top = p.y - r - gap / 2 - h; break;
    case NameSide::BelowLeft: place.left = p.x - r - gap - w, place.top = p.y + r + gap / 2; break;
    case NameSide::AboveLeft: place.left = p.x - r - gap - w, place.top = p.y - r - gap / 2 - h; break;
  }
  return place;
}

bool meets(const NamePlace& a, const NamePlace& b) {
  return rectanglesMeet(a.left, a.top, a.width, a.height, b.left, b.top, b.width, b.height);
}

bool crosses(const NameRequest::Line& line, const NamePlace& box) {
  return segmentCrosses(line.x1, line.y1, line.x2, line.y2, box.left, box.top, box.width, box.height);
}

}  // namespace

std::vector<NamePlace> placeNames(const NameRequest& r) {
  const std::size_t count = r.points.size();
  std::vector<NamePlace> placed(count);
  const double side = 2 * r.halfSquare;
  const auto inside = [&](const NamePlace& p) {
    return p.left >= r.left && p.top >= r.top && p.left + p.width <= r.right && p.top + p.height <= r.bottom;
  };
  // Covering a square, the name's own included, or a mark rules a side out entirely rather than
  // adding to its cost.
  const auto onSquare = [&](const NamePlace& p) {
    for (const auto& q : r.points)
      if (rectanglesMeet(p.left, p.top, p.width, p.height, q.x - r.halfSquare, q.y - r.halfSquare, side, side))
        return true;
    for (const auto& m : r.marks)
      if (rectanglesMeet(p.left, p.top, p.width, p.height, m.left, m.top, m.width, m.height)) return true;
    return false;
  };
  // What a place costs: each name it covers weighs more than every line it
  // could cross, and a later side a little more than an earlier one.
  constexpr double kOverName = 1e6;
  // Line crossings are whole numbers and the order penalty is at most 0.07, so the order only
  // decides between sides that cross equally many lines.
  const auto cost = [&](std::size_t self, const NamePlace& p, int order) {
    double c = order * 0.01;
    for (std::size_t j = 0; j < count; ++j)
      if (j != self && placed[j].shown && meets(p, placed[j])) c += kOverName;
    for (const auto& line : r.lines)
      if (crosses(line, p)) c += 1;
    return c;
  };
  // Each name at the side that covers no square, stays inside and costs
  // least, the others as they stand; then looked at again twice, so a name
  // placed early can move once its neighbours stand.
  const auto place = [&](std::size_t i) {
    // Starts with shown false, so a name with no admissible side stays unshown.
    NamePlace best;
    double bestCost = std::numeric_limits<double>::max();
    int order = 0;
    for (NameSide s : kNameSides) {
      const NamePlace p = beside(r.points[i], s, r.halfSquare, r.gap);
      // The counter advances even for a side that is skipped, so each side keeps the same penalty
      // whichever sides are ruled out.
      const int o = order++;
      if (!inside(p) || onSquare(p)) continue;
      const double c = cost(i, p, o);
      if (c < bestCost) bestCost = c, best = p;
    }
    placed[i] = best;  // not shown when no side is free of squares and inside
  };
  // In the first pass, names not yet reached are still unshown, so cost ignores them.
  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t i = 0; i < count; ++i) place(i);
  // Last, a name that still covers another gives way: the names are taken
  // in turn and each keeps its place only if it meets none kept before it.
  std::vector<NamePlace> kept(count);
  // Earlier names take precedence: each name is checked only against the names kept before it.
  for (std::size_t i = 0; i < count; ++i) {
    const auto freeOfKept = [&](const NamePlace& p) {
      for (std::size_t j = 0; j < i; ++j)
        if (kept[j].shown && meets(p, kept[j])) return false;
      return true;
    };
    if (placed[i].shown && freeOfKept(placed[i])) {
      kept[i] = placed[i];
      continue;
    }
    // Any other free side, else not written at this view.
    for (NameSide s : kNameSides) {
      // The other sides are tried in preference order and the first free one is taken. Line
      // crossings are not weighed here.
      const NamePlace p = beside(r.points[i], s, r.halfSquare, r.gap);
      if (inside(p) && !onSquare(p) && freeOfKept(p)) {
        kept[i] = p;
        break;
      }
    }
  }
  // Has the same length and order as r.points; an entry with shown false means that name is not
  // written.
  return kept;
}

}  // namespace tarnwick::maps
