// The map and secrets data set, held as one description per system.
//
// Each of the 47 systems of the universe map owns its bases, trade lanes,
// wrecks with their loot, jump holes, gates, stars and planets here; the
// object tables and the seven system index tables are produced from these
// descriptions (MapTables.cpp), so a system's record range can never drift
// from its rows. Coordinates are kept as the text that is written, fractions
// of the map square before zoom. Not a reader of the map files.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tarnwick::tables {

struct MapPlace {  // a base, jump hole or jump gate
  std::string name;
  std::string x;
  std::string y;
};

struct MapLane {
  std::string x1;
  std::string y1;
  std::string x2;
  std::string y2;
};

struct MapBody {  // a star (its class) or a planet, with its picture name
  std::string name;
  std::string x;
  std::string y;
  std::string icon;
};

// What a wreck holds: fields 3 to 11 of its secret-item record.
struct SecretItems {
  std::string turret;
  std::string turretCount;
  std::string turretLevel;
  std::string gun;
  std::string gunCount;
  std::string gunLevel;
  std::string goodies;
  std::string commodity;
  std::string amount;
};

struct MapWreck {
  std::string name;
  std::string x;
  std::string y;
  SecretItems items;
};

struct SystemMap {
  std::string name;  // as in the system list
  std::string zoom;  // as written in "bases.txt"
  std::array<std::string, 3> codes;  // labels of "agates.txt", "suns.txt", "plan.txt"
  std::vector<MapPlace> bases = {};
  std::vector<MapLane> lanes = {};
  std::vector<MapWreck> wrecks = {};
  std::vector<MapPlace> holes = {};
  std::vector<MapPlace> gates = {};
  std::vector<MapBody> stars = {};
  std::vector<MapBody> planets = {};
};

// The 47 systems in system-list order.
const std::vector<SystemMap>& systemMaps();

}  // namespace tarnwick::tables
