#include "equipment/Ships2.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Ships2::Ships2() : kit::Form("Ships2", "Ships", -1, -1, 9000, 6000) {}

}  // namespace tarnwick
