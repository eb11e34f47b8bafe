/*
 * Turns a found run into the words shown for it. withCommas formats every amount, and the load and
 * price wording walks each hop's cargo. runSteps walks the hops in order, writing a buy line, one
 * jump line per system pair on the graph's path, and a sell or dock line with the credits after.
 */
#include "routes/RunWords.h"

#include <algorithm>
#include <cmath>

#include "routes/JumpGraph.h"

namespace tarnwick::routes {

// The shortfall is a fraction from 0 to 1. Taking 1e-9 off before ceil keeps a gap of 0.03, whose
// × 100 may come out just over 3, at 3 %; 0.021 gives 3 %. The floor of 1 keeps a run that is not
// complete from reading 0 %.
std::string closeness(const Run& run, Objective objective) {
  if (run.complete) return "best possible";
  const double gap = shortfall(run, objective);
  // Rounded up; a shortfall too small to show still is one.
  const int percent = std::max(1, static_cast<int>(std::ceil(gap * 100 - 1e-9)));
  return "at most " + std::to_string(percent) + " % below the best possible";
}

std::string withCommas(std::int64_t value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic gives the magnitude even for the most negative int64.
  std::string digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
  // Commas go in from the right: "1234567" becomes "1234,567" and then "1,234,567".
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return negative ? "-" + digits : digits;
}

std::string loadWords(const Load& load) {
  if (load.cargo.empty()) return "nothing";
  std::string words;
  for (const Cargo& cargo : load.cargo) {
    if (!words.empty()) words += " + ";
    words += withCommas(cargo.units) + " " + std::string(trade::kCommodities[static_cast<std::size_t>(cargo.commodity)]);
  }
  return words;
}

std::string unitPrices(const Market& market, const Hop& hop) {
  std::string words;
  for (const Cargo& cargo : hop.load.cargo) {
    if (!words.empty()) words += ", ";
    words += std::string(trade::kCommodities[static_cast<std::size_t>(cargo.commodity)]) + " " +
             withCommas(market.price[hop.from][cargo.commodity]) + " \u2192 " +
             withCommas(market.price[hop.to][cargo.commodity]);
  }
  return words;
}

// Each hop gives a buy line only when it carries cargo. A path of fewer than two systems means the
// same system. Each pair of consecutive systems gives one jump line, and the hop ends with a sell
// line or a dock line with the credits after.
std::vector<std::string> runSteps(const Universe& universe, const Run& run) {
  std::vector<std::string> steps;
  const auto name = [](int base) { return std::string(trade::kBaseList[static_cast<std::size_t>(base)]); };
  // "120 cardamine at 20 + 20 water at 5": each commodity at its price per unit at a base.
  const auto atPrices = [&](const Load& load, int base, const char* joint, bool units) {
    std::string words;
    for (const Cargo& cargo : load.cargo) {
      if (!words.empty()) words += joint;
      words += (units ? withCommas(cargo.units) + " " : std::string()) +
               std::string(trade::kCommodities[static_cast<std::size_t>(cargo.commodity)]) + " at " +
               withCommas(universe.market.price[base][cargo.commodity]);
    }
    return words;
  };
  for (const Hop& hop : run.hops) {
    if (!hop.load.cargo.empty())
      steps.push_back("Buy " + atPrices(hop.load, hop.from, " + ", true) + " at " + name(hop.from) + " (spend " +
                      withCommas(hop.load.cost) + ")");
    const auto way = universe.graph.path(universe.market.system[hop.from], universe.market.system[hop.to]);
    if (way.size() < 2) steps.push_back("Fly to " + name(hop.to) + " (same system)");
    for (std::size_t n = 1; n < way.size(); ++n) {
      const std::string line = pathLine(universe.graph, way[n - 1], way[n]);
      steps.push_back("Jump: " + line);
    }
    if (!hop.load.cargo.empty())
      steps.push_back("Sell all at " + name(hop.to) + ", " + atPrices(hop.load, hop.to, ", ", false) + " (+" +
                      withCommas(hop.load.profit) + ", credits " + withCommas(hop.creditsAfter) + ")");
    else
      steps.push_back("Dock at " + name(hop.to) + " (nothing to sell, credits " + withCommas(hop.creditsAfter) + ")");
  }
  return steps;
}

}  // namespace tarnwick::routes
