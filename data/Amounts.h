// Amounts as a player types them into a box: a hold, credits, a weapons
// budget, a level, energy per second. One reader for every box of every
// window, so that "1,000" reads alike wherever it is typed, each kind has one
// range, and every refusal is worded alike: "Hold: a whole number from 1 to
// 1,000,000, e.g. 140, 1,000 or 1 000."
//
// Digits, grouped by threes with "," or with " " if at all (one kind of
// separator in one amount), blanks and tabs around them allowed; energy may
// end in "." and decimals. No sign, no letters, no exponent. Not for the
// numbers stored in record files: those are the record readers'.
// Plain C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::data {

enum class Amount { Hold, Credits, Budget, Level, Energy, Reserve };

// The one range of each kind. A hold is as large as a ship's cargo field may
// say; credits and budgets are as many as anyone holds.
inline constexpr long long kMostHold = 1'000'000;
inline constexpr long long kMostCredits = 1'000'000'000'000;
inline constexpr long long kMostLevel = 1000;
inline constexpr long long kMostEnergy = 1'000'000;

struct AmountRange {
  const char* name;   // as the message opens: "Hold"
  long long least, most;
  bool decimals;      // energy only
  const char* examples;
};
const AmountRange& amountRange(Amount kind);

// One typed amount: empty text gives no value and no message (a box that
// must be filled says so with amountMessage).
template <class T>
struct Typed {
  std::optional<T> value;
  std::string message;  // why the text is not read; empty when it is
  bool ok() const { return message.empty(); }
};

// A whole amount: "85.5" is refused here, whatever the kind.
Typed<long long> readAmount(std::string_view text, Amount kind);
// An amount that may carry decimals: energy per second.
Typed<double> readDecimal(std::string_view text, Amount kind);
// As readAmount, an empty box refused with the same message.
Typed<long long> readRequired(std::string_view text, Amount kind);

// The one wording of a refusal: "Credits: a whole number from 0 to
// 1,000,000,000,000, e.g. 1000, 1,000 or 1 000."
std::string amountMessage(Amount kind);

}  // namespace tarnwick::data
