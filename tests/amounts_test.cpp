// The one reader of typed amounts: every box of every window reads a hold,
// credits, a budget, a level or energy per second through it, so one table of
// what players type covers them all.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/Amounts.h"

using namespace tarnwick;
using data::Amount;

namespace {

struct Case {
  Amount kind;
  const char* text;
  std::optional<double> value;  // none: no value
  bool ok;                      // false: refused with the kind's one message
};

TEST(TypedAmounts, EveryKindReadsGroupedDigitsWithinItsOneRange) {
  const Case cases[] = {
      // Credits: digits, grouped by threes with one kind of separator.
      {Amount::Credits, "1000", 1000, true},
      {Amount::Credits, "1,000", 1000, true},
      {Amount::Credits, "1 000", 1000, true},
      {Amount::Credits, " 120,480 ", 120480, true},
      {Amount::Credits, " 12,345,678 ", 12345678, true},
      {Amount::Credits, "1,000,000", 1000000, true},
      {Amount::Credits, "0", 0, true},
      {Amount::Credits, "1000000000000", 1e12, true},
      {Amount::Credits, "1,000,000,000,000", 1e12, true},
      {Amount::Credits, "", std::nullopt, true},
      {Amount::Credits, "1,00", std::nullopt, false},
      {Amount::Credits, "1.000", std::nullopt, false},
      {Amount::Credits, "10,00,0", std::nullopt, false},
      {Amount::Credits, "abc", std::nullopt, false},
      {Amount::Credits, "-5", std::nullopt, false},
      {Amount::Credits, "+5", std::nullopt, false},
      {Amount::Credits, "1.5", std::nullopt, false},
      {Amount::Credits, "1,000 000", std::nullopt, false},
      {Amount::Credits, "1000,000", std::nullopt, false},
      {Amount::Credits, "1,,000", std::nullopt, false},
      {Amount::Credits, ",100", std::nullopt, false},
      {Amount::Credits, "1000000000001", std::nullopt, false},
      {Amount::Credits, "99999999999999999", std::nullopt, false},
      {Amount::Credits, "99999999999999999999", std::nullopt, false},
      // Holds: what the credits box takes, the hold box takes; 0 and a sign never.
      {Amount::Hold, "10,000", 10000, true},
      {Amount::Hold, "10 000", 10000, true},
      {Amount::Hold, "50,000", 50000, true},
      {Amount::Hold, "1,000,000", 1000000, true},
      {Amount::Hold, "1", 1, true},
      {Amount::Hold, "1,000,001", std::nullopt, false},
      {Amount::Hold, "0", std::nullopt, false},
      {Amount::Hold, "-5", std::nullopt, false},
      {Amount::Hold, "+5", std::nullopt, false},
      {Amount::Hold, "ten", std::nullopt, false},
      {Amount::Hold, "140.0", std::nullopt, false},
      // Budgets are credits under the box's own name.
      {Amount::Budget, "20 000", 20000, true},
      {Amount::Budget, "1000000000001", std::nullopt, false},
      // Levels.
      {Amount::Level, "16", 16, true},
      {Amount::Level, "1,000", 1000, true},
      {Amount::Level, "1001", std::nullopt, false},
      {Amount::Level, "ten", std::nullopt, false},
      {Amount::Level, "+5", std::nullopt, false},
      // Energy per second may carry decimals, and nothing else may.
      {Amount::Energy, "85.5", 85.5, true},
      {Amount::Energy, "1,200", 1200, true},
      {Amount::Energy, "0", 0, true},
      {Amount::Energy, "1,000,000", 1000000, true},
      {Amount::Energy, "1,000,000.5", std::nullopt, false},
      {Amount::Energy, "85.", std::nullopt, false},
      {Amount::Energy, ".5", std::nullopt, false},
      {Amount::Energy, "-1", std::nullopt, false},
      {Amount::Energy, "lots", std::nullopt, false},
      {Amount::Energy, "", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(data::amountRange(c.kind).name) + " \"" + c.text + "\"");
    const auto decimal = data::readDecimal(c.text, c.kind);
    EXPECT_EQ(decimal.value, c.value);
    EXPECT_EQ(decimal.message, c.ok ? "" : data::amountMessage(c.kind));
    if (data::amountRange(c.kind).decimals) continue;
    const auto whole = data::readAmount(c.text, c.kind);
    EXPECT_EQ(whole.value.has_value(), c.value.has_value());
    if (whole.value && c.value) EXPECT_EQ(static_cast<double>(*whole.value), *c.value);
    EXPECT_EQ(whole.message, decimal.message);
  }
}

TEST(TypedAmounts, OneWordingForEveryRefusalAndAnEmptyRequiredBox) {
  EXPECT_EQ(data::amountMessage(Amount::Hold), "Hold: a whole number from 1 to 1,000,000, e.g. 140, 1,000 or 1 000.");
  EXPECT_EQ(data::amountMessage(Amount::Credits),
            "Credits: a whole number from 0 to 1,000,000,000,000, e.g. 1000, 1,000 or 1 000.");
  EXPECT_EQ(data::amountMessage(Amount::Energy),
            "Energy per second: a number from 0 to 1,000,000, e.g. 120, 85.5 or 1,200.");
  for (const Amount kind : {Amount::Hold, Amount::Credits, Amount::Budget, Amount::Level}) {
    SCOPED_TRACE(data::amountRange(kind).name);
    const auto empty = data::readRequired("  ", kind);
    EXPECT_FALSE(empty.value);
    EXPECT_EQ(empty.message, data::amountMessage(kind));
    EXPECT_EQ(data::readRequired("12", kind).value, 12);
  }
}

}  // namespace
