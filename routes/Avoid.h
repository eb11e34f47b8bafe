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

// How many bases that could trade the list leaves out.
int basesLeftOut(const Universe& universe, const Avoid& avoid);

// What the list holds in words: "Avoiding 2 factions, 1 base and 1 system";
// empty for an empty list.
std::string avoidingWords(const Avoid& avoid);

// Why an origin cannot be left from under the list, in the player's words
// ("Planet Leeds is on your avoid list ..."); empty when it can.
std::string avoidedOrigin(const Universe& universe, const Avoid& avoid, int origin);

}  // namespace tarnwick::routes
