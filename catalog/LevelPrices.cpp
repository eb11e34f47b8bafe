/*
 * Gives a weapon its buy and sell prices from the level-price table. The table row is found by the
 * level written as text, or by the maker's name for Nomad and Order weapons. A buy column that
 * holds a word marks the weapon as found, keeping that word, and a sell column that is a word
 * leaves sell empty.
 */
#include "catalog/LevelPrices.h"

#include <cctype>

namespace tarnwick::catalog {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string levelPriceItem(const LevelPrice& row) {
  return std::string(row.level) + '\t' + row.buy + '\t' + row.sell;
}

std::optional<long long> priceOf(std::string_view column) {
  const std::string_view digits = trimmed(column);
  // At most 12 digits are allowed, so the value stays below 10^12 and never overflows a long long.
  if (digits.empty() || digits.size() > 12) return std::nullopt;
  long long value = 0;
  // Every character must be a digit: "  1113" gives 1113, while " Obtain" or "12 3" give none.
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// For example, level 10 finds the row "10", whose buy column "     Find " gives found with the
// word "Find", and whose sell is 34698. With no matching row, a default WeaponPrice with listed
// false is returned.
WeaponPrice weaponPrice(int level, std::string_view maker) {
  std::string caption = std::to_string(level);
  const std::string_view name = trimmed(maker);
  if (name == "Nomad" || name == "Order") caption = std::string(name);
  for (const LevelPrice& row : kLevelPrices) {
    if (caption != row.level) continue;
    WeaponPrice price;
    price.listed = true;
    price.sell = priceOf(row.sell);
    if (const auto buy = priceOf(row.buy)) {
      price.buy = *buy;
    } else {
      price.found = true;
      price.word = std::string(trimmed(row.buy));
    }
    return price;
  }
  return {};
}

}  // namespace tarnwick::catalog
