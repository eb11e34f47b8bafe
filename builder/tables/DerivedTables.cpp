// The five installed files that have no built-in table of their own. Each is
// computed from the base table's rows as the builder writes them, so the sell
// prices, the price table and the factions screen can never disagree with the
// base prices screen.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "builder/tables/Commodities.h"
#include "builder/tables/Tables.h"
#include "data/Fields.h"

namespace tarnwick::tables {
namespace {

// Fields of a base's row: name, faction, system, house, 38 prices, 38 flags.
constexpr int kFirstPrice = 4;
constexpr int kFirstFlag = kFirstPrice + kCommodityCount;

std::vector<data::FieldList> baseFields() {
  std::vector<data::FieldList> bases;
  for (const auto& row : alphaRows()) bases.push_back(data::SplitFields(row));
  return bases;
}

bool sells(const data::FieldList& base, int commodity) { return base[kFirstFlag + commodity] == "Yes"; }

int priceOf(const data::FieldList& base, int commodity) {
  return static_cast<int>(data::LeadingNumber(base[kFirstPrice + commodity]));
}

// The rows that the sell prices screen lists for one commodity: every base
// that sells it or asks other than the standard price for it, the best price
// to sell at first; bases of equal price keep the order of the base list.
std::vector<const data::FieldList*> listedBases(const std::vector<data::FieldList>& bases, int commodity) {
  std::vector<const data::FieldList*> listed;
  for (const auto& base : bases)
    if (sells(base, commodity) || priceOf(base, commodity) != kStandardPrices[commodity])
      listed.push_back(&base);
  std::stable_sort(listed.begin(), listed.end(), [commodity](const auto* a, const auto* b) {
    return priceOf(*a, commodity) > priceOf(*b, commodity);
  });
  return listed;
}

std::string commodityStart(int commodity) {
  return std::string(kCommodityNames[commodity]) + ',' + std::to_string(kStandardPrices[commodity]) + ',';
}

// The groups of the factions screen, in the order of its list. A base joins
// the group named by its faction; the police of each house and the two
// spellings of the cruise line are grouped as the screen lists them.
constexpr std::array<std::string_view, 44> kFactionGroups = {
    "Ageira", "ALG", "Alliance", "Armed Forces", "B Police", "BMM", "Bounty Hunter", "Bowex",
    "Bundschuh", "Corsairs", "Cryer", "Daumann", "Dragons", "DSE", "Gaians", "Gateway", "GC",
    "GMG", "Hackers", "Hessians", "Hogosha", "IMG", "Interspace", "Junkers", "K Police",
    "Kishiro", "Kruger", "L Police", "LWB", "Military", "Mollys", "Naval Forces", "Navy",
    "Outcasts", "Planetform", "R Police", "Republican", "Rogues", "Samura", "Spa and Cruise",
    "Unioners", "Universal", "Xenos", "Zoners"};

std::string factionGroup(const data::FieldList& base) {
  const std::string& faction = base[1];
  if (faction == "Police") return base[3].substr(0, 1) + " Police";
  if (faction == "Spa And Cruise") return "Spa and Cruise";
  return faction;
}

// One record per commodity for the price table: its name, its standard
// price, then one field per base in the order of the base list.
template <typename Cell>
std::vector<std::string> perBaseRows(Cell cell) {
  const auto bases = baseFields();
  std::vector<std::string> rows;
  for (int k = 0; k < kCommodityCount; ++k) {
    std::string row = commodityStart(k);
    for (const auto& base : bases) row += cell(base, k) + ',';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

std::vector<std::string> comodsRows() {
  const auto bases = baseFields();
  std::vector<std::string> rows;
  int next = 1;
  for (int k = 0; k < kCommodityCount; ++k) {
    const int count = static_cast<int>(listedBases(bases, k).size());
    rows.push_back(commodityStart(k) + std::to_string(next) + ',' + std::to_string(next + count - 1) + ',');
    next += count;
  }
  return rows;
}

std::vector<std::string> comods2Rows() {
  const auto bases = baseFields();
  std::vector<std::string> rows;
  for (int k = 0; k < kCommodityCount; ++k)
    for (const auto* base : listedBases(bases, k))
      rows.push_back((*base)[0] + ',' + (*base)[kFirstPrice + k] + ',');
  return rows;
}

std::vector<std::string> factionRows() {
  std::vector<data::FieldList> bases;
  for (const auto& row : mainfileRows()) bases.push_back(data::SplitFields(row));
  std::vector<std::string> rows;
  for (auto group : kFactionGroups)
    for (const auto& base : bases)
      if (factionGroup(base) == group) rows.push_back(base[0] + ',' + base[2] + ',' + base[3] + ',');
  return rows;
}

std::vector<std::string> goob1Rows() {
  return perBaseRows([](const data::FieldList& base, int k) { return base[kFirstPrice + k]; });
}

std::vector<std::string> goob2Rows() {
  return perBaseRows([](const data::FieldList& base, int k) { return std::string(sells(base, k) ? "2" : "0"); });
}

}  // namespace tarnwick::tables
