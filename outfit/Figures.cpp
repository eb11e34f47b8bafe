/*
 * Turns a loadout's totals and weapons into labelled display strings. oneDecimal and the shared
 * comma formatter give each figure its text, and offered describes a single weapon. figuresOf
 * builds the totals table in a fixed row order from one totals call.
 */
#include "outfit/Figures.h"

#include <cmath>
#include <cstdio>

#include "routes/RunWords.h"

namespace tarnwick::outfit {

// Indexed in Objective's order; figuresOf takes entry 2 for the combined row.
const char* const kObjectiveNames[3] = {"Hull damage per second", "Shield damage per second",
                                        "Hull and shield damage per second"};

std::string oneDecimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string digits = text;
  // The sign comes off before commas go in, so grouping counts only digits; otherwise -234.5 would
  // become "-,234.5".
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  const std::size_t point = digits.find('.');
  // Inserts a comma every three digits, working leftward from the point: 1234567.8 gets one at
  // position 4 and then at 1, giving "1,234,567.8".
  for (int i = static_cast<int>(point == std::string::npos ? digits.size() : point) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ",");
  return negative ? "-" + digits : digits;
}

std::string offered(const Ship& ship, const Weapon& w) {
  std::string text = w.name + " (level " + std::to_string(w.level) + "): " + oneDecimal(w.hullPerSecond()) + " hull, " +
                     oneDecimal(w.shieldPerSecond()) + " shield dps";
  if (aboveOptimum(ship, w)) text += ", above optimum";
  if (w.price.found) text += ", found, not sold";
  return text;
}

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // Strips spaces and tabs at both ends; an all-blank text gives an empty string.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<Figure> figuresOf(const Catalog& catalog, const Loadout& loadout, std::optional<long long> budget,
                              Objective objective) {
  using routes::withCommas;
  const Totals t = totals(catalog, loadout);
  std::vector<std::string> found;
  for (Kind kind : {Kind::Gun, Kind::Turret})
    for (int index : loadout.mounts(kind)) {
      if (index < 0 || index >= static_cast<int>(catalog.weapons(kind).size())) continue;
      const Weapon& w = catalog.weapons(kind)[static_cast<std::size_t>(index)];
      // Names only weapons whose price is marked found. Each distinct name-and-maker text appears
      // once, in mount order with guns first.
      if (!w.price.found) continue;
      const std::string maker = trimmed(w.maker);
      const std::string words = maker.empty() ? w.name : w.name + ", made by " + maker;
      bool known = false;
      for (const auto& f : found) known = known || f == words;
      if (!known) found.push_back(words);
    }
  std::string foundValue = std::to_string(t.found);
  // Gives, for example, "2: Laser; Cannon"; when nothing is found, only the count remains.
  for (std::size_t i = 0; i < found.size(); ++i) foundValue += (i == 0 ? ": " : "; ") + found[i];
  std::vector<Figure> rows = {
      {"Hull damage per second", oneDecimal(t.hullPerSecond)},
      {"Shield damage per second", oneDecimal(t.shieldPerSecond)},
  };
  // Only the both objective adds a combined row, which goes between the damage rows and the rest.
  if (objective == Objective::Both) rows.push_back({kObjectiveNames[2], oneDecimal(objectiveValue(t, objective))});
  const std::vector<Figure> rest = {
      {"Energy per second", oneDecimal(t.energyPerSecond)},
      {"Ship price", withCommas(t.shipPrice)},
      {"Weapons bought", withCommas(t.weaponsCost)},
      {"Total cost", withCommas(t.cost())},
      {"Level needed", std::to_string(t.requiredLevel)},
      {"Weapons mounted", std::to_string(t.weapons)},
      {"Weapons found, not bought", foundValue},
      {"Weapons above optimum level", std::to_string(t.aboveOptimum)},
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  for (const auto& type : t.types) {
    // Shares round to a whole percent: 0.456 gives "46 %".
    std::string value = std::to_string(std::lround(type.share * 100)) + " %";
    if (!type.advice.empty()) value += ", works best against " + type.advice;
    rows.push_back({type.type + " share", value});
  }
  for (const auto& note : t.notes) rows.push_back({"Left out", note});
  // Subtracts only the weapon cost, not the ship price, and the result can be negative.
  if (budget) rows.push_back({"Budget left", withCommas(*budget - t.weaponsCost)});
  return rows;
}

}  // namespace tarnwick::outfit
