#include "equipment/Weapons.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Weapons::Weapons() : kit::Form("Weapons", "Weaponry, firepower and costs", -1, -1, 7800, 1335) {}

}  // namespace tarnwick
