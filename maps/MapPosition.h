// Where a map coordinate lands on the system map, in twips.
#pragma once

#include <cmath>

namespace tarnwick::maps {

// The place of map coordinate v (0 at the square's near edge, 1 at its far
// edge) for a kind's offset and the system's zoom z, scaled about the centre
// of the 8000-twip square and rounded towards minus infinity.
inline int MapPosition(int offset, double v, double z) {
  return static_cast<int>(std::floor(offset + 8000.0 * (0.5 + z * (v - 0.5))));
}

}  // namespace tarnwick::maps
