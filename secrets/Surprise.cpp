#include "secrets/Surprise.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Surprise::Surprise() : kit::Form("Surprise", "Secret Items", -1, -1, 6000, 1515 - kit::kFrameHeight) {}

}  // namespace tarnwick
