#include "find/Matching.h"

#include <cctype>

#include <algorithm>

namespace tarnwick::find {
namespace {

// The base letters of U+00C0 to U+00FF, the accented letters of Latin-1 and
// of the Windows code page the data set is written in; null for the two signs
// among them (multiplication and division), which stay as they are.
constexpr const char* kLatin1[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",
};

// The code point at text[i] and the bytes it takes; a malformed byte takes
// one and reads as the replacement character, so it folds to itself.
char32_t decode(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (i + length > text.size()) length = 1;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) length = 1;
  if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(i + k) & 0x3F);
  return code;
}

// Blanks and hyphens (with the no-break space and the two dashes of the
// Windows code page): they separate words and do not count.
bool isSeparator(char32_t c) { return c == ' ' || c == '\t' || c == '-' || c == 0xA0 || c == 0x2013 || c == 0x2014; }

bool isWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

// The folded form of one code point; its own bytes when it does not fold.
std::string_view foldOne(char32_t c, std::string_view own, char& lower) {
  if (c >= 'A' && c <= 'Z') {
    lower = static_cast<char>(c - 'A' + 'a');
    return {&lower, 1};
  }
  if (c >= 0xC0 && c <= 0xFF && kLatin1[c - 0xC0]) return kLatin1[c - 0xC0];
  switch (c) {
    case 0x160: case 0x161: return "s";
    case 0x17D: case 0x17E: return "z";
    case 0x178: return "y";
    case 0x152: case 0x153: return "oe";
    default: return own;
  }
}

// Folds text; where wordStart is given, marks the bytes of the result at
// which a word of the text begins.
std::string foldMarking(std::string_view text, std::vector<bool>* wordStart) {
  std::string folded;
  folded.reserve(text.size());
  bool inWord = false;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t c = decode(text, i, length);
    if (isSeparator(c)) {
      inWord = false;
      continue;
    }
    char lower = 0;
    const std::string_view part = foldOne(c, text.substr(i, length), lower);
    const bool word = isWordCharacter(c);
    if (wordStart) {
      wordStart->push_back(word && !inWord);
      wordStart->resize(folded.size() + part.size(), false);
    }
    folded += part;
    inWord = word;
  }
  return folded;
}

// Shorter text with a letter off would match too much to help.
constexpr std::size_t kLeastForOneLetterOff = 4;

}  // namespace

std::string fold(std::string_view text) { return foldMarking(text, nullptr); }

namespace {

// The folded words of a text, split at every ASCII character that is no
// letter or digit (blanks, hyphens, commas, brackets).
std::vector<std::string> foldedWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool cut = i == text.size() || (static_cast<unsigned char>(text[i]) < 0x80 &&
                                          !std::isalnum(static_cast<unsigned char>(text[i])));
    if (!cut) continue;
    if (i > start) {
      std::string word = fold(text.substr(start, i - start));
      if (!word.empty()) words.push_back(std::move(word));
    }
    start = i + 1;
  }
  return words;
}

}  // namespace

int wordsBegun(std::string_view typed, std::string_view name) {
  const auto wanted = foldedWords(typed);
  if (wanted.empty()) return -1;
  const auto words = foldedWords(name);
  int first = -1;
  for (std::size_t t = 0; t < wanted.size(); ++t) {
    const auto begun = std::find_if(words.begin(), words.end(), [&](const std::string& word) { return word.starts_with(wanted[t]); });
    if (begun == words.end()) return -1;
    if (t == 0) first = static_cast<int>(begun - words.begin());
  }
  return first;
}

bool holdsWithinOneLetter(std::string_view text, std::string_view wanted) {
  // Edit distance of wanted against the best part of text ending at each
  // place (a free start anywhere); one column of the table at a time.
  std::vector<int> column(wanted.size() + 1);
  for (std::size_t i = 0; i <= wanted.size(); ++i) column[i] = static_cast<int>(i);
  if (column.back() <= 1) return true;
  for (const char c : text) {
    int diagonal = column[0];  // the free start: row 0 stays 0
    for (std::size_t i = 1; i <= wanted.size(); ++i) {
      const int above = column[i];
      column[i] = std::min({above + 1, column[i - 1] + 1, diagonal + (wanted[i - 1] == c ? 0 : 1)});
      diagonal = above;
    }
    if (column.back() <= 1) return true;
  }
  return false;
}

bool beginsWithinOneLetter(std::string_view text, std::string_view wanted) {
  // Edit distance of wanted against each beginning of text; one column of
  // the table at a time, stopped once no beginning can come within one.
  std::vector<int> column(wanted.size() + 1);
  for (std::size_t i = 0; i <= wanted.size(); ++i) column[i] = static_cast<int>(i);
  if (column.back() <= 1) return true;
  for (const char c : text) {
    int diagonal = column[0];
    column[0] += 1;  // the beginning is fixed: a letter of text passed over counts
    int least = column[0];
    for (std::size_t i = 1; i <= wanted.size(); ++i) {
      const int above = column[i];
      column[i] = std::min({above + 1, column[i - 1] + 1, diagonal + (wanted[i - 1] == c ? 0 : 1)});
      diagonal = above;
      least = std::min(least, column[i]);
    }
    if (column.back() <= 1) return true;
    if (least > 1) return false;
  }
  return false;
}

Matcher::Matcher(const std::vector<std::string>& names) {
  m_names.reserve(names.size());
  for (const auto& name : names) {
    Folded entry;
    entry.text = foldMarking(name, &entry.wordStart);
    m_names.push_back(std::move(entry));
  }
}

std::vector<Matcher::Match> Matcher::match(std::string_view text) const {
  std::vector<Match> found;
  const std::string wanted = fold(text);
  if (wanted.empty()) return found;
  for (std::size_t n = 0; n < m_names.size(); ++n) {
    const Folded& name = m_names[n];
    std::size_t at = name.text.find(wanted);
    if (at == std::string::npos) {
      if (wanted.size() < kLeastForOneLetterOff) continue;
      // One letter off from where a word of the name begins: "manchestr"
      // finds Manchester, not a name that merely ends alike (Winchester).
      for (std::size_t start = 0; start < name.text.size(); ++start)
        if (name.wordStart[start] && beginsWithinOneLetter(std::string_view(name.text).substr(start), wanted)) {
          found.push_back({static_cast<int>(n), Rank::OneLetterOff});
          break;
        }
      continue;
    }
    Rank rank = Rank::Inside;
    if (at == 0) rank = name.text.size() == wanted.size() ? Rank::Exact : Rank::NameStart;
    for (; rank == Rank::Inside && at != std::string::npos; at = name.text.find(wanted, at + 1))
      if (name.wordStart[at]) rank = Rank::WordStart;
    found.push_back({static_cast<int>(n), rank});
  }
  std::stable_sort(found.begin(), found.end(), [](const Match& a, const Match& b) { return a.rank < b.rank; });
  return found;
}

}  // namespace tarnwick::find
