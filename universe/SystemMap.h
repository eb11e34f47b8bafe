// The map files of one system turned into placed objects: what the system map
// draws, in twips, before any widget sees it.
//
// Each kind of object has a system index table (one record per system, the
// first and last record of the system's range) and an object table. Objects
// land in their kind's array by their place in the range (member r - f); a
// range longer than the array is cut to the array, a range reaching past the
// object table is damaged and places nothing, and so does a record that reads
// as empty text. Plain C++, no Qt; the window copies the result into its
// controls.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::maps {

inline constexpr int kSystemCount = 47;

// The system list of the universe map: system index i is record i + 1 of
// every system index table.
extern const std::array<std::string_view, kSystemCount> kSystemList;

// Position in the system list of an exact name; -1 when it is not there.
int systemIndex(std::string_view name);

// One object on the map: the member of its kind's array, its place, its name
// (the tool tip) and the picture of the image store it shows ("" for none).
struct MapObject {
  int member = 0;
  int left = 0, top = 0;
  std::string name;
  std::string icon;
};

struct LaneSegment {
  int member = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Everything one system map shows. A kind whose index record names no range
// (first record below 1, or a damaged range) has its "has" flag false.
struct SystemMap {
  double zoom = 0;
  bool hasPlanets = false, hasLanes = false, hasBases = false, hasSecrets = false;
  bool hasHoles = false, hasGates = false, hasSuns = false;
  std::vector<MapObject> planets, bases, secrets, holes, gates, suns;
  std::vector<LaneSegment> lanes;
};

// The most objects of each kind one map can show.
inline constexpr int kMostPlanets = 5, kMostLanes = 10, kMostBases = 18, kMostSecrets = 17;
inline constexpr int kMostHoles = 6, kMostGates = 5, kMostSuns = 3;

// Reads the fourteen map files for system index i (0 to 46).
SystemMap readSystemMap(int i);

// Only the jump holes and gates, of every system i at jumps[i], read as
// readSystemMap reads them (their places are not needed and left at zoom 1),
// each file opened once for all systems.
struct SystemJumps {
  std::vector<MapObject> holes, gates;
};
std::array<SystemJumps, kSystemCount> readAllJumps();

// The picture of a base by its name, and its line in the map base list (the
// nameless miners leave their line empty).
std::string baseIcon(std::string_view name);
std::string baseListLine(std::string_view name);

// Where a jump hole or gate leads: the system index, or nothing when its name
// resolves to no system. The name is cut as the information line has it (a
// hole's name without " Jump Hole", a gate's after "> "); a name that is not a
// system is resolved where the data can: a gate without "->" leads to the
// system after its last "-", a hole to the one system whose name begins with
// the cut name and that has a hole back to the system it is in.
enum class JumpKind { Hole, Gate };
std::optional<int> jumpDestination(JumpKind kind, std::string_view name, int fromSystem);

}  // namespace tarnwick::maps
