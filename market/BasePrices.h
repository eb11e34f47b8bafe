// What one base record of the base price file holds: faction, system, house,
// the price of each commodity and whether the base sells it. Read the way the
// base prices screen fills its boxes, field by field from the front. Plain
// C++, no Qt: the screens, the system map and the trade routes all read here.
#pragma once

#include <array>
#include <string>

#include "market/TradeLists.h"

namespace tarnwick {

struct BasePrices {
  std::string faction, system, house;
  std::array<std::string, trade::kCommodityCount> prices;
  std::array<bool, trade::kCommodityCount> sold{};  // flag "Yes", exactly
};
BasePrices readBasePrices(std::string record);

}  // namespace tarnwick
