#include "maps/Mapper.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Mapper::Mapper() : kit::Form("Mapper", "Map", 195, 330, 7200, 6105) {}

}  // namespace tarnwick
