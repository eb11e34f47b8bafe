/*
 * Reads an amount typed into a box. The text is trimmed of blanks and tabs, and its whole part is
 * checked for grouping by wholeDigits. For a kind whose range row allows decimals, a fraction is
 * added. The result is then held to that kind's range. readAmount, readDecimal and readRequired
 * all go through the template read, which gives empty text no value and no message, and gives
 * every refusal amountMessage's wording.
 */
#include "data/Amounts.h"

#include <array>
#include <type_traits>

namespace tarnwick::data {
namespace {

// One row per Amount, in the enum's order, since amountRange indexes this array by the enum's
// value; only the energy row allows decimals.
constexpr std::array<AmountRange, 6> kRanges = {{
    {"Hold", 1, kMostHold, false, "140, 1,000 or 1 000"},
    {"Credits", 0, kMostCredits, false, "1000, 1,000 or 1 000"},
    {"Weapons budget", 0, kMostCredits, false, "20000, 20,000 or 20 000"},
    {"Your level", 0, kMostLevel, false, "12"},
    {"Energy per second", 0, kMostEnergy, true, "120, 85.5 or 1,200"},
    {"Credit reserve", 0, kMostCredits, false, "500, 5,000 or 5 000"},
}};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string grouped(long long value) {
  std::string digits = std::to_string(value);
  // Commas go in from the right every three digits: 1000000 gets one before index 4, then before
  // index 1, giving 1,000,000.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return digits;
}

// The digits of a whole part: ungrouped, or a first group of one to three
// and groups of three, each after the one separator. Empty for anything else.
std::optional<std::string> wholeDigits(std::string_view text) {
  std::string digits;
  int run = 0;
  bool isGrouped = false;
  char separator = 0;
  for (const char c : text) {
    if (isDigit(c)) {
      digits += c;
      ++run;
      continue;
    }
    // Refused: a separator after no digit, a group other than three once grouping began, a second
    // kind of separator, or a first group longer than three, so "1000,000" and "1,000 000" both
    // fail.
    if ((c != ',' && c != ' ') || run == 0 || (isGrouped && run != 3) || (separator && c != separator) ||
        (!isGrouped && run > 3))
      return std::nullopt;
    separator = c;
    isGrouped = true;
    run = 0;
  }
  // A trailing separator or a short last group fails here: "1,00" ends on a run of 2.
  if (run == 0 || (isGrouped && run != 3)) return std::nullopt;
  return digits;
}

// The amount as a number of at most 18 digits before the point, or none.
std::optional<double> readNumber(std::string_view text, bool decimals, long long& whole) {
  std::string_view wholePart = text, fraction;
  if (decimals) {
    const auto point = text.find('.');
    if (point != std::string_view::npos) {
      wholePart = text.substr(0, point);
      fraction = text.substr(point + 1);
      // "85." is refused, as is a fraction with anything but digits, such as a second point.
      if (fraction.empty()) return std::nullopt;
      for (const char c : fraction)
        if (!isDigit(c)) return std::nullopt;
    }
  }
  const auto digits = wholeDigits(wholePart);
  if (!digits) return std::nullopt;
  const auto first = digits->find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "0" : digits->substr(first);
  // Leading zeros are dropped first, so "0001" counts as one digit; 18 digits always fit a long
  // long, so stoll cannot overflow.
  if (significant.size() > 18) return std::nullopt;
  whole = std::stoll(significant);
  double value = static_cast<double>(whole);
  double scale = 0.1;
  // Only the first nine fraction digits add to the value; later ones are checked above but
  // ignored.
  for (const char c : fraction.substr(0, 9)) {
    value += (c - '0') * scale;
    scale /= 10;
  }
  return value;
}

template <class T>
Typed<T> read(std::string_view text, Amount kind, bool decimals) {
  const AmountRange& range = amountRange(kind);
  Typed<T> typed;
  const std::string_view t = trimmed(text);
  if (t.empty()) return typed;
  long long whole = 0;
  const auto value = readNumber(t, decimals && range.decimals, whole);
  // A whole part equal to the top is still refused when a fraction lifts it above: energy
  // "1,000,000.5" fails, "1,000,000.0" passes.
  if (!value || whole < range.least || whole > range.most ||
      (whole == range.most && *value > static_cast<double>(range.most))) {
    typed.message = amountMessage(kind);
    return typed;
  }
  if constexpr (std::is_same_v<T, double>)
    typed.value = *value;
  else
    typed.value = whole;
  return typed;
}

}  // namespace

const AmountRange& amountRange(Amount kind) { return kRanges[static_cast<std::size_t>(kind)]; }

std::string amountMessage(Amount kind) {
  const AmountRange& range = amountRange(kind);
  return std::string(range.name) + ": " + (range.decimals ? "a number" : "a whole number") + " from " +
         grouped(range.least) + " to " + grouped(range.most) + ", e.g. " + range.examples + ".";
}

Typed<long long> readAmount(std::string_view text, Amount kind) { return read<long long>(text, kind, false); }

Typed<double> readDecimal(std::string_view text, Amount kind) { return read<double>(text, kind, true); }

Typed<long long> readRequired(std::string_view text, Amount kind) {
  Typed<long long> typed = readAmount(text, kind);
  // Only empty text leaves both no value and an empty message, so only that case gets the message
  // added.
  if (!typed.value && typed.ok()) typed.message = amountMessage(kind);
  return typed;
}

}  // namespace tarnwick::data
