// What a player types into outfitting's boxes, read strictly: a figure is
// taken only when the whole text is one; anything else is a message and no
// figure. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::outfit {

// One typed figure: empty text gives no value and no message (no limit).
template <class T>
struct Typed {
  std::optional<T> value;
  std::string message;  // why the text is not read; empty when it is
  bool ok() const { return message.empty(); }
};

// Credits: digits, grouped by threes with "," or " " if at all ("1,000" and
// "1 000" read as 1000), blanks around them allowed.
Typed<long long> readCredits(std::string_view text);
// A player's level: a whole number from 0 to 1000.
Typed<int> readLevel(std::string_view text);
// Energy per second: digits with an optional "." and digits.
Typed<double> readEnergy(std::string_view text);

}  // namespace tarnwick::outfit
