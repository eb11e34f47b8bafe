// Matching typed text against names: the ranking behind Find.
//
// Names and typed text are UTF-8. Both are folded before they are compared:
// case, blanks and hyphens do not count, and the accented Latin letters count
// as their base letters, so "lubeck" finds "Lübeck" and "baden baden" finds
// "Baden-Baden" and "Baden - Baden" alike. A name matches when its folded form
// holds the folded text; an exact match ranks first, then a match at the
// start of the name, then one at the start of a later word, then any other.
// Players type fast: text of four or more folded letters also finds a name
// one of whose words begins with it, give or take one letter wrong, missing
// or extra ("lubek" finds "Lübeck", "manchestr" "Manchester", and
// "manchester" not "Winchester"), ranked after every name that holds it as
// typed.
// Plain C++, no Qt; knows nothing of where the names come from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::find {

// Lower case, without blanks and hyphens, accents taken off.
std::string fold(std::string_view text);

enum class Rank { Exact, NameStart, WordStart, Inside, OneLetterOff };

// Whether some part of text is wanted with at most one letter changed,
// left out or added.
bool holdsWithinOneLetter(std::string_view text, std::string_view wanted);
// Whether text begins with wanted with at most one letter changed, left out
// or added.
bool beginsWithinOneLetter(std::string_view text, std::string_view wanted);

// Type-ahead in a list: whether every word of the typed text begins some
// word of the name, in any order, folded as above ("new london" finds
// "Planet New London, New London", "lon pla" too): -1 when not, else the
// place of the first name word the first typed word begins, so that a list
// can prefer the name that reads as typed soonest ("Planet New London" over
// "Battleship Suffolk, New London"). Text without a word finds nothing.
int wordsBegun(std::string_view typed, std::string_view name);

class Matcher {
 public:
  explicit Matcher(const std::vector<std::string>& names);

  struct Match {
    int name;  // position in the list the matcher was made from
    Rank rank;
  };
  // The names that hold the text, best first; among equals, in the order of
  // the list. Text that folds to nothing matches nothing.
  std::vector<Match> match(std::string_view text) const;

  std::size_t size() const { return m_names.size(); }

 private:
  struct Folded {
    std::string text;
    std::vector<bool> wordStart;  // by byte of text: a word of the name begins here
  };
  std::vector<Folded> m_names;
};

}  // namespace tarnwick::find
