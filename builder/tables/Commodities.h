// The 38 commodities in the order of the price and flag fields of a base's
// record, with the standard price of each. Shared by the base table and the
// files derived from it; internal to the builder's tables.
#pragma once

#include <array>
#include <string_view>

namespace tarnwick::tables {

inline constexpr int kCommodityCount = 38;

// Names as the base prices screen captions them.
inline constexpr std::array<std::string_view, kCommodityCount> kCommodityNames = {
    "alien artifacts", "alien organisms", "basic alloys", "beryllium", "boron", "cardamine",
    "cobalt", "construction machinery", "consumer goods", "copper", "diamonds",
    "engine components", "fertilizers", "food", "gold", "H fuel", "high temp alloys",
    "hydrocarbons", "luxury consumer goods", "luxury food", "mining machinery", "mox fuel",
    "niobium", "optical chips", "optronics", "oxygen", "pharmaceuticals", "polymers",
    "scrap metal", "ship hull panels", "sidearms", "silver", "super alloys", "superconductors",
    "terraforming gases", "toxic waste", "tradelane parts", "water"};

inline constexpr std::array<int, kCommodityCount> kStandardPrices = {
    270, 100, 40, 120, 120, 750, 120, 100, 60, 40, 660, 225, 30, 58, 425, 300, 80, 40, 180,
    160, 150, 240, 320, 80, 210, 10, 152, 60, 5, 80, 280, 280, 120, 100, 5, 2, 140, 30};

}  // namespace tarnwick::tables
