// The data set: the 24 built-in tables and the five installed files derived
// from them.
//
// Plain data code with no Qt: the maintenance builder writes builtInTables()
// as ".txt" files, and the build step writes all of them under the names the
// screens read (".dll"), so the builder and the installed data set can never
// disagree. Rows are UTF-8 here; the record files hold them as Windows-1252.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::tables {

struct Table {
  std::string fileName;  // as the builder writes it, e.g. "turrets.txt"
  int recordLength = 0;  // bytes per record, the 4-byte header included
  std::vector<std::string> rows;  // row i is record i + 1
};

// The 24 tables in catalogue (writing) order, under their ".txt" names.
std::vector<Table> builtInTables();

// "comods.dll", "comods2.dll", "faction.dll", "goob1.dll" and "goob2.dll",
// derived from the built-in tables.
std::vector<Table> derivedTables();

// The name a screen reads a built-in table under: ".txt" becomes ".dll" and
// the two capitalised names keep their capital ("turrets.txt" is read as
// "Turrets.dll").
std::string installedName(const std::string& builtInName);

// Writes rows 1 to N as records 1 to N of the named file in the program
// folder, in one write (data::WriteRecords). Records after N are kept.
// Returns false with the system's reason when the file cannot be created or
// written.
bool writeTable(const Table& table, const std::string& fileName, std::string* error = nullptr);

// The rows of each table, in record order.
std::vector<std::string> mainfileRows();
std::vector<std::string> alphaRows();
std::vector<std::string> shipfileRows();
std::vector<std::string> gunsRows();
std::vector<std::string> turretsRows();
std::vector<std::string> facgunsRows();
std::vector<std::string> factrtsRows();
std::vector<std::string> factionsRows();
std::vector<std::string> bassRows();
std::vector<std::string> lanesRows();
std::vector<std::string> secretsRows();
std::vector<std::string> basesRows();
std::vector<std::string> lanersRows();
std::vector<std::string> secritsRows();
std::vector<std::string> holesRows();
std::vector<std::string> aholesRows();
std::vector<std::string> gatesRows();
std::vector<std::string> agatesRows();
std::vector<std::string> sunzRows();
std::vector<std::string> sunsRows();
std::vector<std::string> pltsRows();
std::vector<std::string> planRows();
std::vector<std::string> surpRows();
std::vector<std::string> variousRows();

std::vector<std::string> comodsRows();
std::vector<std::string> comods2Rows();
std::vector<std::string> factionRows();
std::vector<std::string> goob1Rows();
std::vector<std::string> goob2Rows();

}  // namespace tarnwick::tables
