/*
 * Looks up secret-item records. Each lookup calls secretRecords afresh, walks the records in file
 * order and moves out the ones that match.
 */
#include "universe/SecretItems.h"

#include "data/RecordRun.h"

namespace tarnwick::secrets {

std::vector<data::FieldList> secretRecords() { return data::readRecordRun("surp.dll", 120, 1, kRecordCount); }

std::vector<data::FieldList> secretLocationsOf(const std::string& system) {
  std::vector<data::FieldList> found;
  // Once kMostLocations records are found, later matches are skipped, but the loop still runs to
  // the end.
  for (auto& record : secretRecords())
    if (record[0] == system && found.size() < kMostLocations) found.push_back(std::move(record));
  return found;
}

std::optional<data::FieldList> secretItemsOf(const std::string& name) {
  for (auto& record : secretRecords())
    if (record[1] == name) return std::move(record);
  return std::nullopt;
}

}  // namespace tarnwick::secrets
