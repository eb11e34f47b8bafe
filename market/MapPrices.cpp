#include "market/MapPrices.h"

#include <algorithm>

#include "data/Fields.h"
#include "data/RecordFile.h"
#include "universe/SystemMap.h"

namespace tarnwick::maps {

std::string_view panelCommodity(int k) {
  // The base prices screen's names, but for the two fuels as the panel writes them.
  if (k == 15) return "H-fuel";
  if (k == 21) return "MOX fuel";
  return trade::kCommodities.at(k);
}

namespace {

const std::array<int, trade::kCommodityCount>& standardPrices() {
  static const auto prices = [] {
    std::string list = "270,100,40,120,120,750,120,100,60,40,660,225,30,58,425,300,80,40,180,160,150,240,320,80,210,"
                       "10,152,60,5,80,280,280,120,100,5,2,140,30,";
    std::array<int, trade::kCommodityCount> result{};
    for (int& price : result) price = static_cast<int>(data::LeadingNumber(data::TakeField(list)));
    return result;
  }();
  return prices;
}

constexpr std::array<std::string_view, 7> kNonTrading = {
    "Asteroid Miner", "Gas Miner", "Prison Station Mitchell", "Tekagi's Base", "Ryuku Base",
    "Monkey Docking Ring", "Robot Docking Ring"};

// A name without case, blanks and hyphens.
std::string loose(std::string_view name) {
  std::string result;
  for (char c : name)
    if (c != ' ' && c != '-') result += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return result;
}

}  // namespace

int standardPrice(int k) { return standardPrices().at(k); }

int priceColour(std::string_view price, int k) {
  const double p = data::LeadingNumber(price);
  const int s = standardPrice(k);
  return p > s ? kHighColour : p < s ? kLowColour : kStdColour;
}

bool isNonTrading(std::string_view name) {
  return name.empty() || std::find(kNonTrading.begin(), kNonTrading.end(), name) != kNonTrading.end();
}

std::string nonTradingKind(std::string_view name) {
  return name == "Prison Station Mitchell" || name == "Ryuku Base" || name == "Tekagi's Base" ? "Base:" : "Miner:";
}

namespace {

// The last exact match of a list, or failing that its first loose match.
template <std::size_t N>
std::optional<int> findName(const std::array<std::string_view, N>& list, std::string_view name) {
  std::optional<int> exact, similar;
  const std::string wanted = loose(name);
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == name) exact = static_cast<int>(i);
    else if (!similar && loose(list[i]) == wanted) similar = static_cast<int>(i);
  }
  return exact ? exact : similar;
}

}  // namespace

std::optional<int> findBase(std::string_view name) { return findName(trade::kBaseList, name); }

std::optional<int> findSystem(std::string_view name) { return findName(kSystemList, name); }

PriceTable readPriceTable(int k) {
  const data::FieldList prices = data::SplitFields(data::ReadRecord("goob1.dll", 690, k + 1));
  const data::FieldList flags = data::SplitFields(data::ReadRecord("goob2.dll", 360, k + 1));
  PriceTable table;
  table.standard = prices.at(1);
  for (std::size_t j = 0; j < table.cells.size(); ++j) {
    // A field a short record lacks reads as empty: an empty caption, green
    // still where the base sells the commodity.
    const std::string& price = prices.at(2 + j);
    PriceCell& cell = table.cells[j];
    cell.price = price;
    if (price != table.standard) cell.text = price;
    if (flags.at(2 + j) == "2") cell = {price, true, price};
  }
  return table;
}

}  // namespace tarnwick::maps
