#include "pilot/Limits.h"

#include <algorithm>

#include "market/Factions.h"
#include "universe/SystemMap.h"

namespace tarnwick::pilot {
namespace {

template <std::size_t N>
std::vector<int> positions(const std::array<std::string_view, N>& list, const std::vector<std::string>& names) {
  std::vector<int> found;
  for (const std::string& name : names) {
    const auto at = std::find(list.begin(), list.end(), name);
    const int index = static_cast<int>(at - list.begin());
    if (at != list.end() && std::find(found.begin(), found.end(), index) == found.end()) found.push_back(index);
  }
  return found;
}

}  // namespace

routes::Avoid avoidOf(const Pilot& pilot) {
  return {positions(kFactionList, pilot.avoidFactions), positions(trade::kBaseList, pilot.avoidBases),
          positions(maps::kSystemList, pilot.avoidSystems)};
}

bool avoids(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

void setAvoided(std::vector<std::string>& list, std::string_view name, bool avoided) {
  list.erase(std::remove(list.begin(), list.end(), name), list.end());
  if (avoided) list.emplace_back(name);
}

}  // namespace tarnwick::pilot
