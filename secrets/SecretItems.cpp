/*
 * Looks up secret-item records read from surp.dll, either by system or by name. Every call reads
 * all the records again. secretLocationsOf keeps those whose first field equals the system, up to
 * kMostLocations of them, and secretItemsOf returns the first record whose second field equals the
 * name.
 */
#include "secrets/SecretItems.h"

#include "trade/RecordRun.h"

namespace tarnwick::secrets {
namespace {

std::vector<data::FieldList> allRecords() { return trade::readRecordRun("surp.dll", 120, 1, kRecordCount); }

}  // namespace

std::vector<data::FieldList> secretLocationsOf(const std::string& system) {
  std::vector<data::FieldList> found;
  for (auto& record : allRecords())
    if (record[0] == system && found.size() < kMostLocations) found.push_back(std::move(record));
  return found;
}

std::optional<data::FieldList> secretItemsOf(const std::string& name) {
  for (auto& record : allRecords())
    if (record[1] == name) return std::move(record);
  return std::nullopt;
}

}  // namespace tarnwick::secrets
