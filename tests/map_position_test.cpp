// Placing a map coordinate on the map square.
#include <gtest/gtest.h>

#include <cmath>

#include "universe/MapPosition.h"

using tarnwick::maps::drawnZoom;
using tarnwick::maps::MapPosition;

TEST(MapPosition, PlacesAndRoundsTowardsMinusInfinity) {
  struct Case {
    const char* name;
    int offset;
    double v;
    double zoom;
    int expected;
  };
  // Each expectation is the placed value floored, not rounded: 3229.696 gives 3229 and -12.5 gives
  // -13. v = 0.5 lands at offset + 4000 under zoom 1 and zoom 3 alike. Huge inputs clamp to
  // ±100000000, and NaN goes to the positive end.
  const Case cases[] = {
      {"base left at zoom 1", 312, 0.33089, drawnZoom(1), 3229},   // 3229.696
      {"base top at zoom 1", 340, 0.764185, drawnZoom(1), 6030},   // 6030.784
      {"sun in the middle, zoom 3", 260, 0.5, drawnZoom(3), 4260},
      {"sun in the middle, zoom 1", 260, 0.5, drawnZoom(1), 4260},
      {"left of the square", 0, -0.0015625, 1.0, -13},              // -12.5
      {"enlarged about the centre", 360, 0.75, 2.0, 8360},
      {"damaged coordinate far right", 312, 1e300, 1.0, 100000000},
      {"damaged coordinate far left", 312, -1e300, 1.0, -100000000},
      {"not a number", 312, std::nan(""), 1.0, 100000000},
  };
  for (const Case& c : cases) EXPECT_EQ(MapPosition(c.offset, c.v, c.zoom), c.expected) << c.name;
  // drawnZoom passes a zoom of 1.25 through unchanged.
  EXPECT_EQ(drawnZoom(1.25), 1.25);
}
