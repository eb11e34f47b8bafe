#include "trade/Factions2.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Factions2::Factions2() : kit::Form("Factions2", "Factions", -1, -1, 6345, 870 - kit::kFrameHeight) {}

}  // namespace tarnwick
