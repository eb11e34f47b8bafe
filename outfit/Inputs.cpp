/*
 * Reads the text of outfitting's boxes strictly after trimming spaces and tabs at both ends. Each
 * reader gives either a value or a message. For credits and energy, empty text gives neither,
 * which means no limit; for a level, empty text gives a message.
 */
#include "outfit/Inputs.h"

#include "catalog/Catalog.h"

namespace tarnwick::outfit {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Typed<long long> readCredits(std::string_view text) {
  const std::string_view t = trimmed(text);
  Typed<long long> typed;
  if (t.empty()) return typed;
  const std::string bad = "\"" + std::string(t) +
                          "\" is not a sum of credits: type digits, grouped by threes with \",\" or \" \" if you "
                          "like (1,000 or 1 000).";
  // Groups after the first are of three digits, each after one separator.
  std::string digits;
  // Worked through: "1,000" ends its first group of 1 at ",", then a group of 3, and reads as
  // 1000. "1,00" fails on its last group of 2. "1000,000" fails because a first group runs longer
  // than 3. "1,000 000" fails on the mixed separator, and "1,,000" fails on an empty group.
  int run = 0;
  bool grouped = false;
  char separator = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (isDigit(c)) {
      digits += c;
      ++run;
      continue;
    }
    if ((c != ',' && c != ' ') || run == 0 || (grouped && run != 3) || (separator && c != separator) ||
        (!grouped && run > 3)) {
      typed.message = bad;
      return typed;
    }
    separator = c;
    grouped = true;
    run = 0;
  }
  // More than 15 digits is refused, leading zeros counted, so std::stoll never gets a figure
  // beyond long long.
  if (run == 0 || (grouped && run != 3) || digits.size() > 15) {
    typed.message = digits.size() > 15 ? "\"" + std::string(t) + "\" is more credits than anyone holds." : bad;
    return typed;
  }
  typed.value = std::stoll(digits);
  return typed;
}

Typed<int> readLevel(std::string_view text) {
  const std::string_view t = trimmed(text);
  Typed<int> typed;
  if (t.empty()) {
    typed.message = "Type your level, a whole number from 0 to 1000.";
    return typed;
  }
  // At most four digits, with no sign, is checked before std::stoi runs, so it cannot overflow;
  // "1001" passes that check and is refused by the bound.
  bool digits = t.size() <= 4;
  for (char c : t) digits = digits && isDigit(c);
  if (!digits || std::stoi(std::string(t)) > 1000) {
    typed.message = "\"" + std::string(t) + "\" is not a level: type a whole number from 0 to 1000.";
    return typed;
  }
  typed.value = std::stoi(std::string(t));
  return typed;
}

Typed<double> readEnergy(std::string_view text) {
  const std::string_view t = trimmed(text);
  Typed<double> typed;
  if (t.empty()) return typed;
  // catalog::storedNumber does the reading; no value from it gives the message.
  typed.value = catalog::storedNumber(t);
  if (!typed.value)
    typed.message = "\"" + std::string(t) + "\" is not an energy per second: type a number such as 120 or 85.5.";
  return typed;
}

}  // namespace tarnwick::outfit
