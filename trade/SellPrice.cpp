#include "trade/SellPrice.h"

namespace tarnwick {

// Placeholder window until its screen is built.
SellPrice::SellPrice() : kit::Form("SellPrice", "Sell Prices of Commodities", -1, -1, 5340, 1905) {}

}  // namespace tarnwick
