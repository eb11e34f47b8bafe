// A small universe of map files for the map tests: a few systems with the
// objects each test needs, written as the fourteen map files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/TestSupport.h"

namespace tarnwick::testing {

// One system's rows of each object table ("name,x,y," and so on).
struct SystemRows {
  std::string zoom = "1";
  std::vector<std::string> bases, lanes, secrets, holes, gates, suns, planets;
};

// "name,x,y," with an icon code after y where one is given.
std::string at(const std::string& name, const std::string& x, const std::string& y, const std::string& code = {});
// n rows of the same object at one place.
std::vector<std::string> times(int n, const std::string& row);

// Writes the map files for the given systems (by system index); every other
// system of the 47 has nothing.
void writeMaps(const ProgramFolder& folder, const std::map<int, SystemRows>& systems);

// The systems the map screen tests draw.
std::map<int, SystemRows> smallUniverse();

}  // namespace tarnwick::testing
