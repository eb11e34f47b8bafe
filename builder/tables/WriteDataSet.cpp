// Build step: writes the installed data set (the 24 built-in tables under the
// names the screens read, and the five derived files) into the folder given
// as the only argument.
#include <cstdio>
#include <filesystem>

#include "builder/tables/Tables.h"
#include "data/RecordFile.h"

int main(int argc, char** argv) {
  using namespace tarnwick;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  data::setProgramFolder(argv[1]);
  auto tables = tables::builtInTables();
  for (auto& table : tables) table.fileName = tables::installedName(table.fileName);
  for (auto& table : tables::derivedTables()) tables.push_back(table);
  for (const auto& table : tables) {
    std::string error;
    // The installed set is exactly the tables: no stale records of an older, longer table.
    std::error_code ignored;
    std::filesystem::remove(data::programFolder() / table.fileName, ignored);
    if (!tables::writeTable(table, table.fileName, &error)) {
      std::fprintf(stderr, "cannot write %s: %s\n", table.fileName.c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
