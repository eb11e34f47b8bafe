// Reading the built-in and derived tables in tests, by the file name the
// builder writes them under.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/tables/Tables.h"
#include "data/Fields.h"

namespace tarnwick::testing {

// Rows of the named table ("alpha.txt", "goob1.dll"), built once per test run.
inline const std::vector<std::string>& tableRows(const std::string& fileName) {
  static const std::map<std::string, std::vector<std::string>> all = [] {
    std::map<std::string, std::vector<std::string>> tables;
    for (const auto& table : tables::builtInTables()) tables[table.fileName] = table.rows;
    for (const auto& table : tables::derivedTables()) tables[table.fileName] = table.rows;
    return tables;
  }();
  return all.at(fileName);
}

// The fields of record n (from 1) of the named table.
inline data::FieldList recordFields(const std::string& fileName, int n) {
  return data::SplitFields(tableRows(fileName).at(n - 1));
}

inline int number(const std::string& field) { return static_cast<int>(data::LeadingNumber(field)); }

}  // namespace tarnwick::testing
