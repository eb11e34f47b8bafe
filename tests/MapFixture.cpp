/*
 * Builds the map files for a test universe. smallUniverse lays out each system's object rows with
 * at() and times(), and writeMaps turns them into seven pairs of index and object files. Each
 * index file gets one row per system, 0 to 46, naming the 1-based first and last record of that
 * system's objects. Those objects are appended to the object file in system order, and a system
 * without objects gets 0,0. Only the bases index also carries the system's zoom.
 */
#include "tests/MapFixture.h"

namespace tarnwick::testing {

// The code, when given, gets its own trailing comma: at("Medium White", "0.5", "0.5", "sun") gives
// "Medium White,0.5,0.5,sun,", and without a code the row is "name,x,y,".
std::string at(const std::string& name, const std::string& x, const std::string& y, const std::string& code) {
  return name + "," + x + "," + y + "," + (code.empty() ? "" : code + ",");
}

std::vector<std::string> times(int n, const std::string& row) { return std::vector<std::string>(n, row); }

void writeMaps(const ProgramFolder& folder, const std::map<int, SystemRows>& systems) {
  // Pairs an index file with its object file, each with its record length, and names the
  // SystemRows member whose rows fill the object file.
  struct Pair {
    const char* index;
    int indexLength;
    const char* objects;
    int objectLength;
    std::vector<std::string> SystemRows::*rows;
  };
  const Pair pairs[] = {
      {"bases.dll", 60, "bass.dll", 80, &SystemRows::bases},     {"laners.dll", 30, "lanes.dll", 80, &SystemRows::lanes},
      {"secrits.dll", 30, "secrets.dll", 55, &SystemRows::secrets}, {"aholes.dll", 30, "holes.dll", 70, &SystemRows::holes},
      {"agates.dll", 30, "gates.dll", 50, &SystemRows::gates},   {"suns.dll", 30, "sunz.dll", 48, &SystemRows::suns},
      {"plan.dll", 20, "plts.dll", 60, &SystemRows::planets},
  };
  for (const Pair& pair : pairs) {
    // Only the bases index row ends in the zoom; the other index rows end in an empty field after
    // the range.
    const bool zoomed = std::string(pair.index) == "bases.dll";
    std::vector<std::string> index, objects;
    for (int i = 0; i < 47; ++i) {
      const auto found = systems.find(i);
      // A system absent from the map counts as having no rows and zoom 1.
      const std::vector<std::string> rows = found == systems.end() ? std::vector<std::string>{} : found->second.*pair.rows;
      const std::string zoom = found == systems.end() ? "1" : found->second.zoom;
      std::string range = "0,0";
      // Ranges are 1-based and count on across systems: two bases in system 0 and seven in system
      // 1 give S0,1,2,1 and S1,3,9,1.
      if (!rows.empty()) {
        range = std::to_string(objects.size() + 1) + "," + std::to_string(objects.size() + rows.size());
        objects.insert(objects.end(), rows.begin(), rows.end());
      }
      index.push_back("S" + std::to_string(i) + "," + range + "," + (zoomed ? zoom : ""));
    }
    folder.writeRows(pair.index, pair.indexLength, index);
    folder.writeRows(pair.objects, pair.objectLength, objects);
  }
}

// Several systems repeat one row at one place: system 12 has 18 bases, 16 of them identical gas
// miners; system 21 has 5 planets; system 36 has 10 lanes and 5 gates. System 22 has 17 secrets at
// zoom 1.8.
std::map<int, SystemRows> smallUniverse() {
  std::map<int, SystemRows> u;
  u[0].bases = {at("Battleship Suffolk", "0.33089", "0.764185"), at("Canterbury Station", "0.4", "0.4")};
  // Lane rows hold four numbers and no name.
  u[0].lanes = {"0.401115,0.781555,0.699825,0.449895,"};
  u[0].secrets = {at("Vanguard", "0.206575", "0.649135")};
  u[0].holes = {at("Cambridge Jump Hole", "0.942255", "0.55223")};
  u[0].gates = {at("New London -> Manchester", "0.89989", "0.238285")};
  u[0].suns = {at("Medium White", "0.5", "0.5", "sun")};
  u[0].planets = {at("Planet New London", "0.37922", "0.802775", "d")};
  u[1].bases = {at("Birmingham Station", "0.2", "0.2"), at("BPA Newgate", "0.3", "0.2"),
                at("Kingston Border Station", "0.4", "0.2"), at("Liverpool Border Station", "0.5", "0.2"),
                at("Sheffield Station", "0.6", "0.2"), at("Asteroid Miner", "0.7", "0.2"),
                at("Asteroid Miner", "0.8", "0.2")};
  u[1].holes = {at("Leeds Jump Hole", "0.1", "0.5")};
  u[2].bases = {at("Planet Cambridge", "0.5", "0.6")};
  u[2].holes = {at("Atlantis Jump Hole", "0.1", "0.1")};
  u[11].suns = {at("Medium Green", "0.5", "0.5", "sung"), at("Green Dwarf", "0.2", "0.3", "sung"),
                at("Blue Dwarf", "0.7", "0.6", "sunb")};
  u[12].zoom = "2";
  u[12].bases = {at("Gas Miner Ogashawa", "0.45", "0.45"), at("Luxury Liner Hawaii", "0.5", "0.55")};
  for (const auto& row : times(16, at("Gas Miner", "0.52", "0.48"))) u[12].bases.push_back(row);
  u[20].bases = {at("Monkey Docking Ring", "0.4", "0.5"), at("Robot Docking Ring", "0.6", "0.5")};
  u[20].holes = {at("Omicron Gamma Jump Hole", "0.2", "0.8")};
  u[21].holes = {at("Unknown Jump Hole", "0.9", "0.1")};
  u[21].planets = times(5, at("Prenta", "0.3", "0.3", "m"));
  u[22].zoom = "1.8";
  u[22].holes = {at("Unknown Jump Hole", "0.9", "0.9")};
  for (int n = 1; n <= 16; ++n) u[22].secrets.push_back(at("Corsair Fighter" + std::to_string(n), "0.5", "0.5"));
  u[22].secrets.push_back(at("Vengeance", "0.6", "0.6"));
  u[29].gates = {at("New Tokyo-Honshu", "0.97243", "0.494885")};
  u[36].lanes = times(10, "0.1,0.1,0.9,0.9,");
  u[36].gates = times(5, at("New York -> Texas", "0.8", "0.8"));
  u[40].bases = {at("Prison Station Mitchell", "0.5", "0.5")};
  u[43].bases = {at("Planet Baden Baden", "0.4", "0.4"), at("Nowhere Base", "0.6", "0.6")};
  u[46].zoom = "3";
  u[46].holes = {at("Omicron Alpha Jump Hole", "0.3", "0.7")};
  u[46].suns = {at("Medium Red", "0.5", "0.5", "sunr")};
  return u;
}

}  // namespace tarnwick::testing
