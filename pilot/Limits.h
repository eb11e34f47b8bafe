// Where the pilot will not go, as the searches take it: the pilot keeps its
// avoid lists by name (factions of the faction list, bases of the base list,
// systems of the system list) so that they read the same whatever a data
// file holds; the planner, the trade routes and Ships for Traders take them
// as positions in those lists. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pilot/Pilot.h"
#include "routes/Avoid.h"

namespace tarnwick::pilot {

// The pilot's avoid lists as positions; a name no list knows is passed over.
// Names are looked up by hash, so a list of a hundred thousand names costs
// milliseconds.
routes::Avoid avoidOf(const Pilot& pilot);

// The names on the pilot's avoid lists that no list knows (a faction, base
// or system of another game version, or mistyped in the file): kept as they
// are, never searched for, and said where the lists are shown or used.
struct UnknownNames {
  std::size_t count = 0;
  std::vector<std::string> first;  // the first few, as the words name them
  bool operator==(const UnknownNames&) const = default;
};
struct Unknown {
  UnknownNames factions, bases, systems;
  bool empty() const { return !factions.count && !bases.count && !systems.count; }
};
Unknown unknownOf(const Pilot& pilot);
// Whether each list knows a name.
bool knownFaction(std::string_view name);
bool knownBase(std::string_view name);
bool knownSystem(std::string_view name);
// The unknown names in words, a few of each list named and the rest counted
// ("Not known, kept on the avoid lists: the faction Ghost Fleet; the bases
// A, B, C and 12 more."); empty when there are none.
std::string unknownWords(const Unknown& unknown);

// Whether a list of names holds a name, and putting it on or taking it off
// (never twice on it).
bool avoids(const std::vector<std::string>& list, std::string_view name);
void setAvoided(std::vector<std::string>& list, std::string_view name, bool avoided);

}  // namespace tarnwick::pilot
