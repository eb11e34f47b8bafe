/*
 * Lists the built-in and derived tables with their record lengths and row sources, maps a built-in
 * name to its installed name, and writes one table through data::WriteRecords. Both list functions
 * run every row function on each call, so each call rebuilds all rows.
 */
#include "builder/tables/Tables.h"

#include "data/RecordFile.h"

namespace tarnwick::tables {

// Each call rebuilds all 24 row sets; the entry order is the writing order.
std::vector<Table> builtInTables() {
  return {
      {"mainfile.txt", 100, mainfileRows()}, {"alpha.txt", 360, alphaRows()},
      {"shipfile.txt", 170, shipfileRows()}, {"Guns.txt", 80, gunsRows()},
      {"turrets.txt", 80, turretsRows()},    {"facguns.txt", 80, facgunsRows()},
      {"factrts.txt", 80, factrtsRows()},    {"factions.txt", 230, factionsRows()},
      {"bass.txt", 80, bassRows()},          {"lanes.txt", 80, lanesRows()},
      {"secrets.txt", 55, secretsRows()},    {"bases.txt", 60, basesRows()},
      {"laners.txt", 30, lanersRows()},      {"secrits.txt", 30, secritsRows()},
      {"holes.txt", 70, holesRows()},        {"aholes.txt", 30, aholesRows()},
      {"gates.txt", 50, gatesRows()},        {"agates.txt", 30, agatesRows()},
      {"sunz.txt", 48, sunzRows()},          {"suns.txt", 30, sunsRows()},
      {"plts.txt", 60, pltsRows()},          {"plan.txt", 20, planRows()},
      {"surp.txt", 120, surpRows()},         {"various.txt", 120, variousRows()},
  };
}

std::vector<Table> derivedTables() {
  return {
      {"comods.dll", 50, comodsRows()}, {"comods2.dll", 40, comods2Rows()},
      {"faction.dll", 60, factionRows()}, {"goob1.dll", 690, goob1Rows()},
      {"goob2.dll", 360, goob2Rows()},
  };
}

std::string installedName(const std::string& builtInName) {
  // Cuts at the last dot, so "Guns.txt" gives "Guns.dll"; a name with no dot stays whole, as rfind
  // returns npos.
  std::string stem = builtInName.substr(0, builtInName.rfind('.'));
  if (stem == "turrets") stem = "Turrets";
  return stem + ".dll";
}

bool writeTable(const Table& table, const std::string& fileName, std::string* error) {
  return data::WriteRecords(fileName, table.recordLength, table.rows, error);
}

}  // namespace tarnwick::tables
