// Where an object of a system map lands on the map square.
//
// Shared by the system map screen and the data-set checks, so both place an
// object the same way. Plain C++; it knows nothing of windows or files.
#pragma once

#include <algorithm>
#include <cmath>

namespace tarnwick::maps {

// The twip place of map coordinate v (x for a left, y for a top) for a kind's
// offset at zoom z: the square is 8000 twips wide and scaled about its centre.
// Rounds towards minus infinity, so 3229.696 gives 3229 and -12.5 gives -13.
// A coordinate of a damaged file that lands absurdly far away (or is no
// number) is held a long way off the map rather than overflowing.
inline int MapPosition(int offset, double v, double z) {
  constexpr double kFarAway = 1.0e8;
  const double p = std::floor(offset + 8000.0 * (0.5 + z * (v - 0.5)));
  if (std::isnan(p)) return static_cast<int>(kFarAway);
  return static_cast<int>(std::clamp(p, -kFarAway, kFarAway));
}

// A zoom of exactly 1 is drawn slightly smaller than the square. A zoom that
// is missing or no positive number counts as 1: a zoom of 0 would stack every
// object on the centre.
inline double drawnZoom(double zoom) {
  if (!(zoom > 0) || !std::isfinite(zoom)) zoom = 1.0;
  return zoom == 1.0 ? 0.8 : zoom;
}

// The offsets that roughly centre each kind's icon on its point, and the size
// of its square box, in twips.
struct MapBox {
  int left;
  int top;
  int size;
};
inline constexpr MapBox kPlanetBox{312, 300, 150};
inline constexpr MapBox kBaseBox{312, 340, 90};
inline constexpr MapBox kSecretBox{312, 312, 75};
inline constexpr MapBox kHoleBox{360, 360, 120};
inline constexpr MapBox kGateBox{290, 290, 120};
inline constexpr MapBox kSunBox{260, 260, 200};
inline constexpr int kLaneOffset = 340;

}  // namespace tarnwick::maps
