// Base prices on the system map: the panel's commodity names and standard
// prices, how a price is coloured against them, which base a map name is, and
// one commodity's price at every base for the price table. Plain C++, no Qt;
// the system map copies the results into its controls.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "market/TradeLists.h"
#include "data/Colours.h"

namespace tarnwick::maps {

// Commodity k's name in the panel, in the order of the price fields ("H-fuel"
// and "MOX fuel" as the panel writes them).
std::string_view panelCommodity(int k);

// Entry k of the built-in standard price list.
int standardPrice(int k);

// The text colour of a price against commodity k's standard price: green
// above, yellow equal, red below (an empty price reads as 0, so red).
inline constexpr int kHighColour = data::kGreen, kStdColour = data::kYellow, kLowColour = data::kRed;
int priceColour(std::string_view price, int k);

// Names on the map that have no price record, and the kind the information
// line gives them ("Miner:" or "Base:"). The empty name is one of them.
bool isNonTrading(std::string_view name);
std::string nonTradingKind(std::string_view name);

// Position of a map base in the base list: the exact name, or failing that the
// name compared without regard to case, blanks and hyphens (the map writes
// some names differently); nothing when neither finds it.
std::optional<int> findBase(std::string_view name);
// Position of a system in the system list, compared the same way (the base
// records write some systems with blanks around the hyphen).
std::optional<int> findSystem(std::string_view name);

// One commodity's row of the price table: the standard price and, per base of
// the base list, the cell's caption and whether the base sells it (a green cell).
struct PriceCell {
  std::string text;
  bool sold = false;
  std::string price;  // the base's price as stored, also where the cell stays empty
};
struct PriceTable {
  std::string standard;
  std::array<PriceCell, trade::kBaseCount> cells;
};

// Reads commodity k's records of the two price table files. A price field
// that is empty or missing (a short or missing record) gives an empty caption,
// on green where the base sells the commodity and on white where not.
PriceTable readPriceTable(int k);

}  // namespace tarnwick::maps
