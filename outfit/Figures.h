// A loadout's figures in words, as the outfitting window's totals table shows
// them and the command line prints them: "Hull damage per second 1,234.5",
// "Total cost 120,000", each damage type's share, what is left out, and
// under a budget what is left of it. Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "outfit/Loadout.h"

namespace tarnwick::outfit {

struct Figure {
  std::string name, value;
};

// A figure with one decimal and thousands commas: "1,234.5", "-0.5".
std::string oneDecimal(double value);

// The totals table's rows for a loadout: the figures (fit for both: the
// figure it ranks by beside its two parts), each damage type's share, what is
// left out, the found weapons named after their count, and "Budget left" when
// a budget is given.
std::vector<Figure> figuresOf(const Catalog& catalog, const Loadout& loadout, std::optional<long long> budget,
                              Objective objective);

// A weapon as a mount offers it: "Laser (level 3): 12.0 hull, 8.0 shield dps",
// with ", above optimum" and ", found, not sold" where they hold.
std::string offered(const Ship& ship, const Weapon& weapon);

// The objectives' names, as the outfitting window's Fit for list shows them
// (Objective's order).
extern const char* const kObjectiveNames[3];

}  // namespace tarnwick::outfit
