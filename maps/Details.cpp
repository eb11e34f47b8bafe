#include "maps/Details.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Details::Details() : kit::Form("Details", "System", -1, -1, 8500, 9000) {}

}  // namespace tarnwick
