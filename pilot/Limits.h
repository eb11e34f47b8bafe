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
routes::Avoid avoidOf(const Pilot& pilot);

// Whether a list of names holds a name, and putting it on or taking it off
// (never twice on it).
bool avoids(const std::vector<std::string>& list, std::string_view name);
void setAvoided(std::vector<std::string>& list, std::string_view name, bool avoided);

}  // namespace tarnwick::pilot
