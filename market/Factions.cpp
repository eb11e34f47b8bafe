/*
 * Works out each base's faction from faction.dll. Two fixed tables give, for each faction in list
 * order, the first and last record of its group. Every record in those groups has its name folded
 * and looked up among the folded base-list names. A folded name may stand for several bases, and
 * the first group in list order that names a base decides its faction.
 */
#include "market/Factions.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/RecordRun.h"

namespace tarnwick {
namespace {

// Each faction's bases stand together in faction.dll, the groups in the
// order of the list: the first and the last record of every group.
constexpr const char* kFirstRecords =
    "1,3,5,6,10,18,26,28,29,30,34,36,42,43,46,47,48,49,52,54,57,58,65,69,74,82,85,89,97,98,100,101,106,113,116,"
    "120,130,134,139,146,150,151,152,155";
// Entry k pairs with entry k of kFirstRecords, both 44 long. Where the two are equal, as 5 and 5
// for the third faction, that faction's group is a single record.
constexpr const char* kLastRecords =
    "2,4,5,9,17,25,27,28,29,33,35,41,42,45,46,47,48,51,53,56,57,64,68,73,81,84,88,96,97,99,100,105,112,115,119,"
    "129,133,138,145,149,150,151,154,161";

constexpr int kFactionRecordLength = 60;

// A base name as compared: no blanks anywhere ("LD -14" is LD-14), any case.
std::string folded(std::string_view text) {
  std::string out;
  for (const unsigned char c : text)
    if (c != ' ') out += static_cast<char>(std::tolower(c));
  return out;
}

// The bases by their folded names, folded once: a name may stand for several.
const std::unordered_map<std::string, std::vector<int>>& basesByFoldedName() {
  static const auto bases = [] {
    std::unordered_map<std::string, std::vector<int>> found;
    // Bases that fold to the same name all go into one vector, in base-list order.
    for (int b = 0; b < trade::kBaseCount; ++b) found[folded(trade::kBaseList[static_cast<std::size_t>(b)])].push_back(b);
    return found;
  }();
  return bases;
}

}  // namespace

const std::array<std::string_view, kFactionCount> kFactionList = {
    "Ageira",   "ALG",     "Alliance",   "Armed Forces", "B Police", "BMM",     "Bounty Hunter", "Bowex",
    "Bundschuh", "Corsairs", "Cryer",     "Daumann",      "Dragons",  "DSE",     "Gaians",        "Gateway",
    "GC",       "GMG",     "Hackers",    "Hessians",     "Hogosha",  "IMG",     "Interspace",    "Junkers",
    "K Police", "Kishiro", "Kruger",     "L Police",     "LWB",      "Military", "Mollys",       "Naval Forces",
    "Navy",     "Outcasts", "Planetform", "R Police",    "Republican", "Rogues", "Samura",       "Spa and Cruise",
    "Unioners", "Universal", "Xenos",    "Zoners"};

RecordRange factionRecords(int faction) {
  // An index out of range gives the default {0, -1}, whose last lies before its first, so a loop
  // over it runs no times.
  if (faction < 0 || faction >= kFactionCount) return {};
  const data::FieldList first = data::SplitFields(kFirstRecords);
  const data::FieldList last = data::SplitFields(kLastRecords);
  return {data::recordNumber(data::LeadingNumber(first[faction])),
          data::recordNumber(data::LeadingNumber(last[faction]))};
}

std::array<int, trade::kBaseCount> readBaseFactions() {
  std::array<int, trade::kBaseCount> factions;
  factions.fill(kNoFaction);
  // One read from record 1 through the last faction's last record (161) covers every group.
  const long long lastRecord = factionRecords(kFactionCount - 1).last;
  const auto rows = data::readRecordRun("faction.dll", kFactionRecordLength, 1, lastRecord);
  for (int k = 0; k < kFactionCount; ++k) {
    const RecordRange range = factionRecords(k);
    // The loop also stops at rows.size(), so a short file ends it early. Records count from 1, so
    // row r-1 holds record r.
    for (long long r = range.first; r <= range.last && r <= static_cast<long long>(rows.size()); ++r) {
      const std::string name = folded(rows[static_cast<std::size_t>(r - 1)][0]);
      if (name.empty()) continue;
      const auto bases = basesByFoldedName().find(name);
      if (bases == basesByFoldedName().end()) continue;
      for (const int b : bases->second)
        if (factions[b] == kNoFaction) factions[b] = k;
    }
  }
  return factions;
}

}  // namespace tarnwick
