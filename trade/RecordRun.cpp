#include "trade/RecordRun.h"

#include <algorithm>
#include <filesystem>

#include "data/RecordFile.h"

namespace tarnwick::trade {
namespace {

// Records the file holds; a last record cut short by the writer still counts.
long long recordsHeld(const std::string& fileName, int recordLength) {
  std::error_code error;
  const auto size = std::filesystem::file_size(data::programFolder() / fileName, error);
  if (error || recordLength <= 0) return 0;
  return static_cast<long long>((size + recordLength - 1) / recordLength);
}

}  // namespace

std::vector<data::FieldList> readRecordRun(const std::string& fileName, int recordLength, long long first,
                                           long long last) {
  std::vector<data::FieldList> rows;
  data::RecordFile file;
  file.open(fileName, recordLength);  // creates a missing file, as every read does
  const long long from = std::max(first, 1LL);
  const long long to = std::min(last, recordsHeld(fileName, recordLength));
  for (long long r = from; r <= to; ++r) rows.push_back(data::SplitFields(file.read(r)));
  file.close();
  return rows;
}

}  // namespace tarnwick::trade
