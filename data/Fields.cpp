/*
 * Cuts record text into fields and reads a field as a number. TakeField and SplitFields split at
 * every separator with no quoting. FieldList::at answers any index past the end with one shared
 * empty string. LeadingNumber first drops blanks, tabs and line feeds anywhere in the text. It
 * then reads either an &H/&O number through radixNumber, or rebuilds a plain decimal and hands it
 * to std::from_chars.
 */
#include "data/Fields.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace tarnwick::data {
namespace {

bool passedOver(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The text without the characters LeadingNumber passes over.
std::string squeezed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!passedOver(c)) out += c;
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

double radixNumber(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    int d = -1;
    if (isDigit(c)) d = c - '0';
    else if (radix == 16 && std::isxdigit(static_cast<unsigned char>(c)))
      d = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    // Reading stops at the first character that is not a digit of the radix, so "&O78" gives 7;
    // the sum is a double, so a long run of digits cannot overflow.
    if (d < 0 || d >= radix) break;
    value = value * radix + d;
  }
  return value;
}

}  // namespace

std::string TakeField(std::string& text, char separator) {
  const auto p = text.find(separator);
  if (p == std::string::npos) {
    std::string field = std::move(text);
    text.clear();
    return field;
  }
  std::string field = text.substr(0, p);
  text.erase(0, p + 1);
  return field;
}

const std::string& FieldList::at(std::size_t i) const {
  // A function-local static, so the reference returned for a missing field stays valid after the
  // list is gone.
  static const std::string kEmpty;
  return i < m_fields.size() ? m_fields[i] : kEmpty;
}

FieldList SplitFields(std::string_view text, char separator) {
  std::vector<std::string> fields;
  if (text.empty()) return FieldList(std::move(fields));
  std::size_t start = 0;
  for (;;) {
    const auto p = text.find(separator, start);
    if (p == std::string_view::npos) {
      fields.emplace_back(text.substr(start));
      break;
    }
    // A trailing separator still yields an empty last field: "a," gives two fields.
    fields.emplace_back(text.substr(start, p - start));
    start = p + 1;
  }
  return FieldList(std::move(fields));
}

double LeadingNumber(std::string_view text) {
  const std::string s = squeezed(text);
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    if (kind == 'H') return radixNumber(std::string_view(s).substr(2), 16);
    if (kind == 'O') return radixNumber(std::string_view(s).substr(2), 8);
  }
  // Gather the part that fits into a plain decimal for from_chars.
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') number += '-';
    ++i;
  }
  bool anyDigit = false;
  while (i < s.size() && isDigit(s[i])) {
    number += s[i++];
    anyDigit = true;
  }
  if (i < s.size() && s[i] == '.') {
    number += '.';
    ++i;
    while (i < s.size() && isDigit(s[i])) {
      number += s[i++];
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0;
  // The exponent is taken only when digits follow its letter: "1E" and "1D+" read as 1, "2D3" as
  // 2000.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    bool expDigit = false;
    while (j < s.size() && isDigit(s[j])) {
      exponent += s[j++];
      expDigit = true;
    }
    if (expDigit) number += exponent;
  }
  double value = 0;
  const char* first = number.data();
  // The minus is skipped for the parse and applied afterwards, so the out-of-range values set
  // below carry the sign too.
  if (number[0] == '-') ++first;
  const auto result = std::from_chars(first, number.data() + number.size(), value);
  // Beyond a double's range, a negative exponent gives 0 and anything else HUGE_VAL: "1E400" reads
  // as infinity.
  if (result.ec == std::errc::result_out_of_range)
    value = number.find("e-") != std::string::npos ? 0.0 : HUGE_VAL;
  if (number[0] == '-') value = -value;
  return value;
}

}  // namespace tarnwick::data
