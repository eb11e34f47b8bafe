// The weapon levels with their buy and sell prices: the one table behind the
// weaponry menu's list and every price of the outfitting figures.
//
// A row's columns are kept as the list shows them, leading blanks included.
// A column that is no price ("Find", "Obtain", "Cheap") marks weapons of that
// row as found, not bought. The "Nomad" and "Order" rows price the weapons
// of those makers; every other weapon takes the row of its level. Plain C++.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::catalog {

struct LevelPrice {
  const char* level;
  const char* buy;
  const char* sell;
};

inline constexpr std::array<LevelPrice, 12> kLevelPrices = {{
    {"1", "      500", "    150"},
    {"2", "      860", "    258"},
    {"3", "    1830", "    549"},
    {"4", "    3710", "  1113"},
    {"5", "    7460", "  2238"},
    {"6", "  14300", "  4290"},
    {"7", "  24790", "  7437"},
    {"8", "  54810", "16443"},
    {"9", "120480", "36144"},
    {"10", "     Find ", "34698"},
    {"Nomad", " Obtain", "  4338"},
    {"Order", "  Cheap", "Cheap"},
}};

// The list item of a row: its three columns joined by tabs.
std::string levelPriceItem(const LevelPrice& row);

// A column as a price: its digits, blanks around them allowed; none for a
// word.
std::optional<long long> priceOf(std::string_view column);

// What a weapon of a level and maker costs.
struct WeaponPrice {
  bool listed = false;  // false: the level has no row in the table
  bool found = false;   // the buy column is a word: found, not bought
  long long buy = 0;    // 0 for a found weapon
  std::optional<long long> sell;  // none where the sell column is a word
  std::string word;     // the buy column's word of a found weapon ("Find")
};
WeaponPrice weaponPrice(int level, std::string_view maker);

}  // namespace tarnwick::catalog
