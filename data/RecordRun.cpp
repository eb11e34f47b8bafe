/*
 * Reads runs of consecutive records from one record file and splits each record into its fields.
 * readRecordRun clamps a built-in first and last to 1 and to the file's record count. readRange
 * passes numbers read from data through recordSpan, which also caps the run at the screen's rows.
 * Both open the file once and hand the start and count to readRows.
 */
#include "data/RecordRun.h"

#include <algorithm>

#include "data/RecordFile.h"
#include "data/RecordSpan.h"

namespace tarnwick::data {
namespace {

// A count of zero or below reserves nothing and the loop reads nothing, so an empty or reversed
// run gives an empty vector.
std::vector<data::FieldList> readRows(data::RecordFile& file, long long first, long long count) {
  std::vector<data::FieldList> rows;
  rows.reserve(static_cast<std::size_t>(std::max(count, 0LL)));
  for (long long i = 0; i < count; ++i) rows.push_back(data::SplitFields(file.read(first + i)));
  return rows;
}

}  // namespace

std::vector<data::FieldList> readRecordRun(const std::string& fileName, int recordLength, long long first,
                                           long long last) {
  data::RecordFile file;
  file.open(fileName, recordLength);  // creates a missing file, as every read does
  const long long from = std::max(first, 1LL);
  // Example: first 0 and last 50 in a file of 20 records read records 1 to 20, a count of 20. A
  // last below the clamped first gives a count of zero or less, and so no rows.
  const long long to = std::min(last, file.recordCount());
  return readRows(file, from, to - from + 1);
}

RangeRows readRange(const std::string& fileName, int recordLength, double first, double last, int most) {
  data::RecordFile file;
  file.open(fileName, recordLength);
  const data::RecordSpan span = data::recordSpan(first, last, file.recordCount(), most);
  // When span.none is set, span.count stays 0, so no record is read.
  return {span.none, readRows(file, span.first, span.count)};
}

}  // namespace tarnwick::data
