// A system's objects read back from the produced map tables, the way the
// system map finds them: the system's record of each index table, then the
// records of that range, each box placed through MapPosition.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::testing {

enum class MapKind { Planet, Base, Secret, Hole, Gate, Sun };

struct PlacedObject {
  MapKind kind;
  std::string name;
  std::string icon;  // stars and planets
  double x = 0;
  double y = 0;
  int left = 0;  // the box, in twips
  int top = 0;
  int size = 0;
};

struct PlacedLane {
  double x1, y1, x2, y2;
};

struct PlacedSystem {
  std::string name;
  double zoom = 0;  // as drawn
  std::vector<PlacedObject> objects;
  std::vector<PlacedLane> lanes;
};

// System index 0 to 46.
PlacedSystem placedSystem(int index);

}  // namespace tarnwick::testing
