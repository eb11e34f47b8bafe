// A run of consecutive records of one file, each split into its fields: the
// rows a screen lists from a first to a last record number.
//
// The run is read with the file opened once. It never reaches outside the
// records the file holds: record numbers below 1 are skipped and the run
// ends with the file, so a damaged range cannot list rows that are not there
// or read for ever. Not for single records (ReadRecord serves those).
#pragma once

#include <string>
#include <vector>

#include "data/Fields.h"

namespace tarnwick::trade {

// Row i of the result is record max(first, 1) + i.
std::vector<data::FieldList> readRecordRun(const std::string& fileName, int recordLength, long long first,
                                           long long last);

}  // namespace tarnwick::trade
