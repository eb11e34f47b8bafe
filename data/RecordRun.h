// Runs of consecutive records of one file, each split into its fields: the
// rows a screen lists from a first to a last record number.
//
// A run is read with the file opened once, and it is bounded before anything
// is read: by the rows its screen can show and by the records the file holds,
// so no number in a file decides how much is read or kept. Not for single
// records (ReadRecord serves those).
#pragma once

#include <string>
#include <vector>

#include "data/Fields.h"

namespace tarnwick::data {

// A fixed run built into a screen. Row i of the result is record
// max(first, 1) + i; the run ends with the file.
std::vector<data::FieldList> readRecordRun(const std::string& fileName, int recordLength, long long first,
                                           long long last);

// A run whose first and last record come from a data file, or point into
// one: checked by data::recordSpan against the records the file holds, and
// cut to the most rows the screen shows. A damaged range reads as none.
struct RangeRows {
  bool none = true;  // no range at all (nothing of its kind)
  std::vector<data::FieldList> rows;  // row i is record first + i
};
RangeRows readRange(const std::string& fileName, int recordLength, double first, double last, int most);

}  // namespace tarnwick::data
