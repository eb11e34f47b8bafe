/*
 * Turns an avoid list into the universe the searches run on and into the player's words about it.
 * avoidsBase and avoidsSystem are the one test that every other function here uses. avoiding
 * applies that test to a copy of the universe: it marks each avoided base kLeftOut in the copy's
 * market and rebuilds the jump graph without the avoided systems. The counts, the cost line and
 * the reasons read the universe as given, with the list beside it. tradesAvoidingCost prices the
 * list by running bestTrades on both universes.
 */
#include "routes/Avoid.h"

#include <algorithm>

namespace tarnwick::routes {
namespace {

bool holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Example: counted(1, "base", "bases") gives "1 base", and counted(0, ...) gives "0 bases".
std::string counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// A negative index is never avoided; any other index counts only if it is on the list.
bool avoidsSystem(const Avoid& avoid, int system) { return system >= 0 && holds(avoid.systems, system); }

bool avoidsBase(const Avoid& avoid, const Market& market, int base) {
  // A base outside the list is never avoided, which also keeps the market arrays below from being
  // read out of bounds.
  if (base < 0 || base >= kBaseCount) return false;
  // A base with no faction (kNoFaction) is never ruled out by the faction list.
  return holds(avoid.bases, base) || (market.faction[base] != kNoFaction && holds(avoid.factions, market.faction[base])) ||
         avoidsSystem(avoid, market.system[base]);
}

Universe avoiding(const Universe& universe, const Avoid& avoid) {
  Universe left = universe;
  // An empty list gives back an unchanged copy, so the graph is not rebuilt.
  if (avoid.empty()) return left;
  std::array<bool, kSystemCount> systems{};
  // System entries outside the list are dropped here, so the mask is never indexed out of bounds.
  for (const int s : avoid.systems)
    if (s >= 0 && s < kSystemCount) systems[s] = true;
  // Rebuilding reruns the graph's breadth-first search, so it is skipped when only factions or
  // bases are avoided.
  if (!avoid.systems.empty()) left.graph = universe.graph.without(systems);
  for (int b = 0; b < kBaseCount; ++b)
    if (avoidsBase(avoid, universe.market, b)) left.market.system[b] = kLeftOut;
  return left;
}

std::vector<int> wayAvoiding(const JumpGraph& graph, const Avoid& avoid, int from, int to) {
  // Without this check a way within one avoided system would come back as that system alone, since
  // path gives a system to itself even with no jumps.
  if (avoidsSystem(avoid, from) || avoidsSystem(avoid, to)) return {};
  std::array<bool, kSystemCount> left{};
  for (const int s : avoid.systems)
    if (s >= 0 && s < kSystemCount) left[s] = true;
  return graph.without(left).path(from, to);
}

int basesLeftOut(const Universe& universe, const Avoid& avoid) {
  int count = 0;
  // Bases already kLeftOut in the universe given are not counted again; the bool adds 0 or 1.
  for (int b = 0; b < kBaseCount; ++b)
    count += universe.market.system[b] != kLeftOut && avoidsBase(avoid, universe.market, b);
  return count;
}

std::string avoidingWords(const Avoid& avoid) {
  std::vector<std::string> parts;
  if (!avoid.factions.empty()) parts.push_back(counted(avoid.factions.size(), "faction", "factions"));
  if (!avoid.bases.empty()) parts.push_back(counted(avoid.bases.size(), "base", "bases"));
  if (!avoid.systems.empty()) parts.push_back(counted(avoid.systems.size(), "system", "systems"));
  if (parts.empty()) return {};
  std::string words = "Avoiding " + parts.front();
  // Commas join the parts, with " and " before the last: three parts read "Avoiding 2 factions, 1
  // base and 1 system", and two read "Avoiding 1 faction and 1 base".
  for (std::size_t i = 1; i < parts.size(); ++i) words += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return words;
}

std::string tradesAvoidingCost(const Universe& universe, const Avoid& avoid, int origin, int jumpLimit) {
  const std::string words = avoidingWords(avoid);
  if (words.empty()) return {};
  const int left = basesLeftOut(universe, avoid);
  std::string line = words + ": " + std::to_string(left) + (left == 1 ? " base" : " bases") + " left out";
  const auto best = [&](const Universe& u) {
    const auto trades = bestTrades(u, origin, jumpLimit);
    // No trade at all counts as a profit of 0, so a list that leaves nothing still shows what the
    // full universe would earn.
    return trades.empty() ? 0 : trades.front().profit();
  };
  // Only a positive difference is reported; a list that costs nothing adds nothing after the
  // count.
  const int more = best(universe) - best(avoiding(universe, avoid));
  if (more > 0) line += "; the best trade without the avoid lists earns " + std::to_string(more) + " more per unit";
  return line + ".";
}

std::string avoidedOrigin(const Universe& universe, const Avoid& avoid, int origin) {
  if (!avoidsBase(avoid, universe.market, origin)) return {};
  const std::string name(trade::kBaseList[static_cast<std::size_t>(origin)]);
  const int system = universe.market.system[origin];
  const int faction = universe.market.faction[origin];
  std::string why;
  // The reasons are tried in this order, so a base that is both listed and of an avoided faction
  // is reported as listed. The last branch is reached only when its system is what avoidsBase
  // matched.
  if (holds(avoid.bases, origin))
    why = name + " is on your avoid list";
  else if (faction != kNoFaction && holds(avoid.factions, faction))
    why = name + " belongs to " + std::string(kFactionList[static_cast<std::size_t>(faction)]) + ", a faction you avoid";
  else
    why = name + " is in " + std::string(maps::kSystemList[static_cast<std::size_t>(system)]) + ", a system you avoid";
  return why;
}

std::string noRoutesFrom(const Universe& universe, const Avoid& avoid, int origin) {
  if (origin < 0 || origin >= kBaseCount) return {};
  const Market& market = universe.market;
  const std::string name(trade::kBaseList[static_cast<std::size_t>(origin)]);
  const std::string avoided = avoidedOrigin(universe, avoid, origin);
  // A damaged record or a system off the map is reported ahead of the avoid list, even when the
  // list also rules the origin out.
  if (!avoided.empty() && !market.damagedRecord[origin] && market.system[origin] != kLeftOut)
    return avoided + ": no routes lead from it.";
  if (market.damagedRecord[origin]) return "The record of " + name + " is damaged: no routes lead from it.";
  if (market.system[origin] == kLeftOut) return "The system of " + name + " is not on the map: no routes lead from it.";
  return {};
}

std::string leftOutWords(const Market& market) {
  std::string words;
  // Each sentence starts with a blank, so the result can be appended straight after another
  // sentence.
  if (market.leftOut == 1) words += " 1 base left out: its system is not on the map.";
  else if (market.leftOut > 1)
    words += " " + std::to_string(market.leftOut) + " bases left out: their system is not on the map.";
  if (market.damaged == 1) words += " 1 base left out: its record is damaged.";
  else if (market.damaged > 1) words += " " + std::to_string(market.damaged) + " bases left out: their records are damaged.";
  return words;
}

}  // namespace tarnwick::routes
