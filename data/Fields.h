// Field lists: the comma-separated fields of a record's text.
//
// Fields are never quoted, escaped or trimmed. TakeField cuts them off the
// front one at a time; SplitFields cuts them all at once into a FieldList,
// whose at() reads a missing field as empty text so that a short or damaged
// record can never reach past its end. LeadingNumber reads a field as a number
// the way the data set expects. Nothing here knows about any screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::data {

// Cuts the first field off the front of text (up to the first separator) and
// leaves the rest; past the last field it yields empty text.
std::string TakeField(std::string& text, char separator = ',');

class FieldList {
 public:
  FieldList() = default;
  explicit FieldList(std::vector<std::string> fields) : m_fields(std::move(fields)) {}

  std::size_t size() const { return m_fields.size(); }
  bool empty() const { return m_fields.empty(); }
  // Field i, counted from 0; empty text beyond the last field.
  const std::string& at(std::size_t i) const;
  const std::string& operator[](std::size_t i) const { return at(i); }
  const std::vector<std::string>& all() const { return m_fields; }

 private:
  std::vector<std::string> m_fields;
};

// k commas give k + 1 fields; an empty text gives none.
FieldList SplitFields(std::string_view text, char separator = ',');

// Blanks, tabs and line feeds are passed over anywhere; then a sign, digits,
// a "." and digits, an exponent with E or D; or "&H"/"&O" and hexadecimal or
// octal digits. Stops at the first character that does not fit; 0 when no
// digit was read.
double LeadingNumber(std::string_view text);

}  // namespace tarnwick::data
