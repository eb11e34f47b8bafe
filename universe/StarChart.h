// The universe as a chart: each system's square on the universe map (its
// place in twips and its region's colour), the regions of the legend, and
// where the star map writes each system's name at a given view. Plain C++,
// no Qt: the universe map and the star map draw from here, and the name
// placement is tested without a screen. Not for the connections, which come
// from the map files (routes/JumpGraph).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "universe/SystemMap.h"

namespace tarnwick::maps {

// The regions in the order of the universe map's legend.
enum class Region { Kusari, Rheinland, Liberty, IndyWorlds, BorderWorlds, Bretonia, EdgeWorlds, Unknown, Storyline };
inline constexpr int kRegionCount = 9;
std::string_view regionName(Region region);
// The legend square's colour (OLE) of a region.
int regionColour(Region region);

// A system's square on the universe map: top left (twips, 255 wide), its
// button's colour (the Kusari buttons a stronger pink than their legend) and
// its region.
struct SystemSquare {
  int left, top, colour;
  Region region;
};
inline constexpr int kSquareSize = 255;
extern const std::array<SystemSquare, kSystemCount> kSystemSquares;

// The centre of a system's square, in twips.
struct ChartPoint {
  double x = 0, y = 0;
};
ChartPoint systemCentre(int system);

// Where names may be written and what they must keep clear of, in the units
// the caller draws in (pixels of the view, say): a name is never written over
// a square or over another name, and never reaches past the area. A name that
// has no such place at this view is not written (the square keeps it in its
// tip and its accessible name); a name is never shortened.
struct NameRequest {
  struct Point {
    double x = 0, y = 0;  // the centre of the square
    double width = 0, height = 0;  // of the name
  };
  std::vector<Point> points;
  double halfSquare = 0;  // half the side of every square
  double gap = 2;         // between a square and its name
  double left = 0, top = 0, right = 0, bottom = 0;  // the area
  // Lines names had rather not cross (connections), end points as above.
  struct Line {
    double x1, y1, x2, y2;
  };
  std::vector<Line> lines;
  // Other marks names keep clear of, as of the squares (a run's numbers).
  struct Mark {
    double left, top, width, height;
  };
  std::vector<Mark> marks;
};

// Eight places round a square, the first the most natural.
enum class NameSide { Right, Left, Below, Above, BelowRight, AboveRight, BelowLeft, AboveLeft };

struct NamePlace {
  bool shown = false;
  NameSide side = NameSide::Right;
  double left = 0, top = 0, width = 0, height = 0;
};

std::vector<NamePlace> placeNames(const NameRequest& request);

// Whether two rectangles (left, top, width, height) share any area.
bool rectanglesMeet(double l1, double t1, double w1, double h1, double l2, double t2, double w2, double h2);
// Whether the segment from (x1, y1) to (x2, y2) passes through a rectangle's
// inside; one that only runs along an edge does not.
bool segmentCrosses(double x1, double y1, double x2, double y2, double left, double top, double width, double height);

}  // namespace tarnwick::maps
