// Matching typed text against names: folding and ranking, without windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "find/Matching.h"

namespace tarnwick::find {
namespace {

TEST(FindMatching, FoldTakesOffCaseBlanksHyphensAndAccents) {
  EXPECT_EQ(fold("Lübeck Border Station"), "lubeckborderstation");
  EXPECT_EQ(fold("Planet Baden - Baden"), "planetbadenbaden");
  EXPECT_EQ(fold("ÆTHER Straße Œuvre Škoda Ÿ"), "aetherstrasseoeuvreskoday");
  // The literal is split after the escape so that the following 2 is not read as one more hex
  // digit of it.
  EXPECT_EQ(fold("Tau-23 \xC3\x97 2"), "tau23\xC3\x97" "2");  // a sign stays as it is
  // As on the line above, the split keeps b from joining the escape, and an unfinished sequence
  // must come through byte for byte.
  EXPECT_EQ(fold("a\xFF\xC3" "b"), "a\xFF\xC3" "b");             // malformed bytes stand for themselves
  // Text made only of blanks, hyphens and tabs folds to the empty string, which the matcher treats
  // as nothing typed.
  EXPECT_EQ(fold(" -\t"), "");
}

// Each case checks only the leading matches up to the length of its list. Text typed in any case
// or spelling is folded before it is compared.
TEST(FindMatching, TypedTextGivesTheFirstMatchesInRankOrder) {
  const std::vector<std::string> names = {
      "Bedrock",       "Big Rock",           "Rockford",    "Rock",        "Lübeck Border Station",
      "Planet Baden-Baden", "Planet Baden - Baden", "Planet Baden Baden", "Planet Kyushu", "Kyushu",
      "Freeport 10",   "Freeport 1",         "Tau-23",      "Omicron Gamma", "Rhino",  "Rheinland",
      "Winchester Mk I", "Manchester"};
  // The matcher is built once over the list, and every result's name field indexes back into this
  // vector.
  const Matcher matcher(names);
  struct Case {
    const char* name;
    const char* typed;
    std::vector<std::string> first;  // the first matches, best first
  };
  // Matches as typed rank exact, then name start, then word start, then inside. One-letter-off
  // matches (missing, wrong or extra) come only after those. "rck" shows that three letters are
  // too short to allow any letter off.
  const Case cases[] = {
      {"exact, name start, word start, inside", "rock", {"Rock", "Rockford", "Big Rock", "Bedrock"}},
      {"accents do not count", "lubeck", {"Lübeck Border Station"}},
      {"accented text finds plain and accented", "LÜBECK", {"Lübeck Border Station"}},
      {"every spelling, in list order", "baden baden", {"Planet Baden-Baden", "Planet Baden - Baden", "Planet Baden Baden"}},
      {"hyphens and blanks alike", "BadenBaden", {"Planet Baden-Baden", "Planet Baden - Baden", "Planet Baden Baden"}},
      {"exact before word start", "kyushu", {"Kyushu", "Planet Kyushu"}},
      {"exact before name start", "freeport 1", {"Freeport 1", "Freeport 10"}},
      {"digits across a hyphen", "tau23", {"Tau-23"}},
      {"inside a word", "amma", {"Omicron Gamma"}},
      {"equal ranks keep list order", "rh", {"Rhino", "Rheinland"}},
      {"empty text", "", {}},
      {"only blanks and hyphens", " - ", {}},
      {"nothing called that", "zzz", {}},
      {"one letter missing", "lubek", {"Lübeck Border Station"}},
      {"one letter wrong", "lubuck", {"Lübeck Border Station"}},
      {"one letter extra", "luebeck", {"Lübeck Border Station"}},
      {"as typed before one letter off", "rhin", {"Rhino", "Rheinland"}},
      {"two letters off finds nothing", "xubek", {}},
      {"short text takes no letter off", "rck", {}},
      {"a word begun one letter off", "manchestr", {"Manchester"}},
      {"a later word begun one letter off", "bordr station", {"Lübeck Border Station"}},
      {"a word that only ends alike is two letters off", "winchestr", {"Winchester Mk I"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found;
    for (const auto& match : matcher.match(c.typed)) found.push_back(names[static_cast<std::size_t>(match.name)]);
    // Truncating to the expected length lets later, weaker matches pass unchecked. So the cases
    // that expect nothing are checked again whole, below.
    found.resize(std::min(found.size(), c.first.size()));
    EXPECT_EQ(found, c.first) << c.name;
    // An empty expected list truncates found to nothing and would always pass, so this call proves
    // the matcher returns no match at all.
    if (c.first.empty()) { EXPECT_TRUE(matcher.match(c.typed).empty()) << c.name; }
  }
}

TEST(FindMatching, OneLetterOffRanksAfterEveryMatchAsTyped) {
  const std::vector<std::string> names = {"Rheinland", "Rhino", "Lubbock", "Lübeck"};
  const Matcher matcher(names);
  std::vector<std::pair<std::string, Rank>> found;
  for (const auto& match : matcher.match("lubeck")) found.emplace_back(names[static_cast<std::size_t>(match.name)], match.rank);
  // Lubbock is two letters from lubeck, one extra and one wrong, so only the exact Lübeck is
  // returned.
  const std::vector<std::pair<std::string, Rank>> expected = {{"Lübeck", Rank::Exact}};
  EXPECT_EQ(found, expected);
  found.clear();
  for (const auto& match : matcher.match("rhin")) found.emplace_back(names[static_cast<std::size_t>(match.name)], match.rank);
  // Rhino begins with rhin, so it ranks as a name start. Rheinland holds rhein, one letter more
  // than rhin, so it ranks after it as one letter off.
  const std::vector<std::pair<std::string, Rank>> rhin = {{"Rhino", Rank::NameStart}, {"Rheinland", Rank::OneLetterOff}};
  EXPECT_EQ(found, rhin);
  // Within one letter, anywhere in the text; two letters off is too far.
  EXPECT_TRUE(holdsWithinOneLetter("lubeckborderstation", "lubek"));
  // lubxck differs from lubeck by one wrong letter, found inside the folded name.
  EXPECT_TRUE(holdsWithinOneLetter("planetlubeck", "lubxck"));
  // lbek lacks two letters of lubeck, one past the limit.
  EXPECT_FALSE(holdsWithinOneLetter("lubeck", "lbek"));
  EXPECT_FALSE(holdsWithinOneLetter("", "lube"));
  // A name that only ends as typed is not one letter off: the letters off
  // are counted from where a word begins.
  found.clear();
  // Winchester needs two letters changed at its start (w, i) to read manchester, so only
  // Manchester, index 1, should match.
  const Matcher guns({"Winchester Mk I", "Manchester"});
  const auto manchester = guns.match("manchester");
  ASSERT_EQ(manchester.size(), 1u);
  EXPECT_EQ(manchester[0].name, 1);
  EXPECT_TRUE(beginsWithinOneLetter("manchesterstation", "manchestr"));
  EXPECT_FALSE(beginsWithinOneLetter("winchester", "manchester"));
  // lubeck does not begin this text; two letters stand before it, and the count starts at the
  // text's first letter.
  EXPECT_FALSE(beginsWithinOneLetter("xxlubeck", "lubeck"));
}

}  // namespace
}  // namespace tarnwick::find
