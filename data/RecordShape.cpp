/*
 * Counts a record's comma-separated fields and checks the count against its file's one or two
 * expected shapes.
 */
#include "data/RecordShape.h"

#include <algorithm>

namespace tarnwick::data {

int fieldCount(std::string_view text) {
  if (text.empty()) return 0;
  const auto commas = static_cast<int>(std::count(text.begin(), text.end(), ','));
  return text.back() == ',' ? commas : commas + 1;
}

bool hasShape(const RecordShape& shape, std::string_view text) {
  const int fields = fieldCount(text);
  // An otherFields of 0 never matches, because fields is above 0 here.
  return fields > 0 && (fields == shape.fields || fields == shape.otherFields);
}

}  // namespace tarnwick::data
