// Where a pilot will not go: the factions whose bases, the bases and the
// systems a player cannot or will not dock at. An avoided base is never a
// stop; an avoided system is never a stop nor flown through. The lists work
// on what the searches are given, not inside them: the universe an avoid
// list leaves has every avoided base left out of trade and every avoided
// system taken out of the jump graph, so every way and jump count goes
// round it (or finds none). Plain C++, no Qt.
#pragma once

#include <string>
#include <vector>

#include "routes/Trades.h"

namespace tarnwick::routes {

struct Avoid {
  std::vector<int> factions;  // indices into the faction list
  std::vector<int> bases;     // indices into the base list
  std::vector<int> systems;   // indices into the system list
  bool empty() const { return factions.empty() && bases.empty() && systems.empty(); }
  bool operator==(const Avoid&) const = default;
};

// Whether the list keeps a player from a system, or from a base (on the
// list, of a faction on it, or in a system on it).
bool avoidsSystem(const Avoid& avoid, int system);
bool avoidsBase(const Avoid& avoid, const Market& market, int base);

// The universe as the list leaves it: the avoided bases left out of every
// trade, the avoided systems out of the jump graph. Entries that name
// nothing are passed over.
Universe avoiding(const Universe& universe, const Avoid& avoid);

// The way of fewest jumps from one system to another that neither passes
// through nor ends in an avoided system (the jump graph's own way round
// them), both ends included; empty when there is none, or when either end is
// avoided (a way within one system is that system alone).
std::vector<int> wayAvoiding(const JumpGraph& graph, const Avoid& avoid, int from, int to);

// How many bases that could trade the list leaves out.
int basesLeftOut(const Universe& universe, const Avoid& avoid);

// What the list holds in words: "Avoiding 2 factions, 1 base and 1 system";
// empty for an empty list.
std::string avoidingWords(const Avoid& avoid);

// What the list costs the trades from an origin within a jump limit: what it
// leaves out and, when the best trade without it pays more per unit, how
// much ("Avoiding 1 faction: 6 bases left out; the best trade without the avoid lists
// earns 120 more per unit."). Empty with no list.
std::string tradesAvoidingCost(const Universe& universe, const Avoid& avoid, int origin, int jumpLimit);

// Why the list rules an origin out, in the player's words ("Planet Leeds is
// on your avoid list", "... belongs to Navy, a faction you avoid", "... is in
// Leeds, a system you avoid"); empty when it does not.
std::string avoidedOrigin(const Universe& universe, const Avoid& avoid, int origin);

// Why no trades lead from an origin, in the player's words, the universe as
// read and the list given: "Planet Leeds is on your avoid list: no routes
// lead from it.", "The record of Planet Leeds is damaged: no routes lead from
// it.", "The system of Planet Leeds is not on the map: no routes lead from
// it."; empty when they can.
std::string noRoutesFrom(const Universe& universe, const Avoid& avoid, int origin);

// What the market leaves out, each sentence after a blank: " 2 bases left
// out: their system is not on the map. 1 base left out: its record is
// damaged."; empty when nothing is.
std::string leftOutWords(const Market& market);

}  // namespace tarnwick::routes
