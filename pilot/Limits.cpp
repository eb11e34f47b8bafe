/*
 * Turns a pilot's avoid lists, kept as names, into positions in the faction, base and system
 * lists, and finds the names that none of those lists knows. Each list is indexed by hash once, on
 * first use, and avoidOf, unknownOf and the known checks all read those same indexes. unknownOf
 * counts every unknown name but keeps only the first few, which unknownWords then names in one
 * sentence. avoids and setAvoided edit a list of names directly and never use the indexes.
 */
#include "pilot/Limits.h"

#include <algorithm>
#include <unordered_map>

#include "market/Factions.h"
#include "routes/RunWords.h"
#include "universe/SystemMap.h"

namespace tarnwick::pilot {
namespace {

using Index = std::unordered_map<std::string_view, int>;

// A list's names and their positions.
template <std::size_t N>
Index indexOf(const std::array<std::string_view, N>& list) {
  Index index;
  // emplace does not overwrite an existing key, so a name that stands twice in a list keeps its
  // first position.
  for (std::size_t i = 0; i < N; ++i) index.emplace(list[i], static_cast<int>(i));
  return index;
}

// Each list's, made once.
const Index& factions() {
  // A function-local static is built on the first call, and the language makes that construction
  // happen once even across threads.
  static const Index made = indexOf(kFactionList);
  return made;
}
const Index& bases() {
  static const Index made = indexOf(trade::kBaseList);
  return made;
}
const Index& systems() {
  static const Index made = indexOf(maps::kSystemList);
  return made;
}

// Keeps the order of the pilot's list and drops unknown names and repeats. For example, with A at
// 0 and B at 1, the names {"B", "A", "B", "Zed"} give {1, 0}.
std::vector<int> positions(const Index& known, const std::vector<std::string>& names) {
  std::vector<int> found;
  std::vector<bool> taken(known.size());
  for (const std::string& name : names) {
    const auto at = known.find(name);
    if (at == known.end() || taken[static_cast<std::size_t>(at->second)]) continue;
    taken[static_cast<std::size_t>(at->second)] = true;
    found.push_back(at->second);
  }
  return found;
}

// With five unknown names, three are named and two are counted.
constexpr std::size_t kNamed = 3;  // names the words give of each list

// Counted, not copied: a list of thousands costs no allocation.
UnknownNames unknown(const Index& known, const std::vector<std::string>& names) {
  UnknownNames left;
  for (const std::string& name : names)
    if (!known.contains(name) && ++left.count <= kNamed) left.first.push_back(name);
  return left;
}

// "the faction X" or "the factions X, Y, Z and 3 more".
std::string named(const char* one, const char* many, const UnknownNames& names) {
  // With count 5 and three names kept, this gives "the factions X, Y, Z and 2 more". With count 1
  // it gives "the faction X".
  std::string words = std::string("the ") + (names.count == 1 ? one : many) + " ";
  for (std::size_t i = 0; i < names.first.size(); ++i) words += (i ? ", " : "") + names.first[i];
  if (names.count > names.first.size())
    words += " and " + routes::withCommas(static_cast<std::int64_t>(names.count - names.first.size())) + " more";
  return words;
}

}  // namespace

routes::Avoid avoidOf(const Pilot& pilot) {
  return {positions(factions(), pilot.avoidFactions), positions(bases(), pilot.avoidBases),
          positions(systems(), pilot.avoidSystems)};
}

Unknown unknownOf(const Pilot& pilot) {
  return {unknown(factions(), pilot.avoidFactions), unknown(bases(), pilot.avoidBases),
          unknown(systems(), pilot.avoidSystems)};
}

bool knownFaction(std::string_view name) { return factions().contains(name); }
bool knownBase(std::string_view name) { return bases().contains(name); }
bool knownSystem(std::string_view name) { return systems().contains(name); }

std::string unknownWords(const Unknown& unknown) {
  std::vector<std::string> parts;
  if (unknown.factions.count) parts.push_back(named("faction", "factions", unknown.factions));
  if (unknown.bases.count) parts.push_back(named("base", "bases", unknown.bases));
  if (unknown.systems.count) parts.push_back(named("system", "systems", unknown.systems));
  // No unknown name in any list gives empty words, which callers take to mean there is nothing to
  // say.
  if (parts.empty()) return {};
  std::string words = "Not known, kept on the avoid lists: ";
  for (std::size_t i = 0; i < parts.size(); ++i) words += (i ? "; " : "") + parts[i];
  return words + ".";
}

bool avoids(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

void setAvoided(std::vector<std::string>& list, std::string_view name, bool avoided) {
  // Every copy is taken out first, so putting a name on leaves it once, at the end, and taking it
  // off leaves none.
  list.erase(std::remove(list.begin(), list.end(), name), list.end());
  if (avoided) list.emplace_back(name);
}

}  // namespace tarnwick::pilot
