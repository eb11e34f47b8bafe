/*
 * Builds the market from the base price file and answers trade questions over it. readBaseRecords
 * reads one record per base, and marketOf turns them into systems, prices and sold flags, leaving
 * out any base whose record has the wrong shape or names no known system. readUniverse keeps that
 * market with the jump graph and the same records it came from. bestTrades and roundTrips
 * enumerate profitable pairs through eachTrade and sort them, and the hint functions compare a
 * price with the commodity's standard price and with the best price paid elsewhere.
 */
#include "routes/Trades.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "data/RecordFile.h"
#include "data/RecordShape.h"
#include "market/MapPrices.h"
#include "market/BasePrices.h"

namespace tarnwick::routes {
namespace {

bool isBase(int i) { return i >= 0 && i < kBaseCount; }

// Hands every profitable trade from one base to another to take(), in
// commodity order; none when either base is left out or the way is longer
// than the limit.
template <class Take>
void eachTrade(const Universe& universe, int from, int to, int jumpLimit, Take take) {
  const Market& market = universe.market;
  // A base never trades with itself, and a left-out base has no system to measure jumps from.
  if (from == to || market.system[from] == kLeftOut || market.system[to] == kLeftOut) return;
  const int jumps = universe.graph.jumps(market.system[from], market.system[to]);
  if (jumps == kNoWay || jumps > jumpLimit) return;
  for (int c = 0; c < kCommodityCount; ++c) {
    const int buy = market.price[from][c], sell = market.price[to][c];
    // The buy base must sell the commodity and price it above 0, and sell > buy keeps only trades
    // that profit. Because buy is at least 1, a destination with no price (0) never passes. For
    // example, buying at 100 and selling at 150 makes a profit of 50 per unit.
    if (market.sold[from][c] && buy > 0 && sell > buy) take(Trade{c, from, buy, to, sell, jumps});
  }
}

// The best trade from one base to another, commodity order breaking ties.
std::optional<Trade> bestBetween(const Universe& universe, int from, int to, int jumpLimit) {
  std::optional<Trade> best;
  eachTrade(universe, from, to, jumpLimit, [&](const Trade& trade) {
    // The strict > keeps the earlier commodity when profits are equal, since eachTrade runs in
    // commodity order.
    if (!best || trade.profit() > best->profit()) best = trade;
  });
  return best;
}

std::string jumpWords(int jumps) {
  if (jumps == 0) return "same system";
  return std::to_string(jumps) + (jumps == 1 ? " jump" : " jumps");
}

}  // namespace

int tradePrice(std::string_view field) {
  // A field that is empty or all blanks is no price.
  const auto first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  // Trims blanks at both ends: for " 42 ", first is 1 and the last non-blank is 2, giving
  // substr(1, 2) = "42".
  field = field.substr(first, field.find_last_not_of(' ') - first + 1);
  constexpr std::size_t kMostDigits = 9;  // fits an int with room for differences
  // Only plain digits pass, so a sign, a decimal point or an inner blank gives 0. Nine digits stay
  // below 10^9, so from_chars cannot overflow. A field of "0" also reads as 0, which means no
  // price.
  if (field.size() > kMostDigits || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  int value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

BaseRecords readBaseRecords() {
  BaseRecords records;
  data::RecordFile file;
  file.open(std::string(data::kBasePriceFile.name), data::kBasePriceFile.recordLength);
  for (int i = 0; i < kBaseCount; ++i) records[i] = file.read(i + 1);
  return records;
}

Market marketOf(const BaseRecords& records) {
  Market market;
  for (int i = 0; i < kBaseCount; ++i) {
    // An empty record skips the shape check and is read like any other. A record of the wrong
    // shape keeps its zero prices and false flags and is marked left out, so nothing downstream
    // trades it.
    if (!records[i].empty() && !data::hasShape(data::kBasePriceFile, records[i])) {
      market.system[i] = kLeftOut;
      market.damagedRecord[i] = true;
      ++market.damaged;
      continue;
    }
    const BasePrices base = readBasePrices(records[i]);
    const auto system = maps::findSystem(base.system);
    // A base whose named system is not found still has its prices read, but eachTrade and
    // bestSaleHint skip it through kLeftOut.
    market.system[i] = system ? *system : kLeftOut;
    if (!system) ++market.leftOut;
    for (int c = 0; c < kCommodityCount; ++c) {
      market.price[i][c] = tradePrice(base.prices[c]);
      market.sold[i][c] = base.sold[c];
    }
  }
  return market;
}

Market readMarket() {
  Market market = marketOf(readBaseRecords());
  market.faction = readBaseFactions();
  return market;
}

std::vector<std::string> baseLabels(const Market& market) {
  std::vector<std::string> labels;
  for (int base = 0; base < kBaseCount; ++base) {
    std::string label(trade::kBaseList[static_cast<std::size_t>(base)]);
    const int system = market.system[static_cast<std::size_t>(base)];
    // A left-out base (kLeftOut, -1) fails this range test, so its label shows the base name
    // alone.
    if (system >= 0 && system < static_cast<int>(maps::kSystemList.size()))
      label += ", " + std::string(maps::kSystemList[static_cast<std::size_t>(system)]);
    labels.push_back(std::move(label));
  }
  return labels;
}

Universe readUniverse() {
  // The market is worked out from universe.records after construction, so the screens and the
  // trades share one read of the file.
  Universe universe{JumpGraph::read(), readBaseRecords(), {}};
  universe.market = marketOf(universe.records);
  universe.market.faction = readBaseFactions();
  return universe;
}

std::vector<Trade> bestTrades(const Universe& universe, int origin, int jumpLimit) {
  std::vector<Trade> trades;
  if (!isBase(origin)) return trades;
  // Out-of-range limits are clamped, so a negative limit allows only trades within one system, and
  // the limit never exceeds 9.
  jumpLimit = std::clamp(jumpLimit, 0, kMostJumps);
  for (int to = 0; to < kBaseCount; ++to)
    eachTrade(universe, origin, to, jumpLimit, [&](const Trade& trade) { trades.push_back(trade); });
  // Negating profit sorts larger profits first. For example, two trades that each make 50 put the
  // 1-jump trade before the 2-jump one; after that, commodity and then destination decide.
  std::sort(trades.begin(), trades.end(), [](const Trade& a, const Trade& b) {
    return std::make_tuple(-a.profit(), a.jumps, a.commodity, a.sellAt) <
           std::make_tuple(-b.profit(), b.jumps, b.commodity, b.sellAt);
  });
  return trades;
}

std::vector<RoundTrip> roundTrips(const Universe& universe, int origin, int jumpLimit) {
  std::vector<RoundTrip> trips;
  if (!isBase(origin)) return trips;
  jumpLimit = std::clamp(jumpLimit, 0, kMostJumps);
  for (int to = 0; to < kBaseCount; ++to) {
    // Only the single best commodity each way counts for a destination, and a trip needs a
    // profitable trade both out and back.
    const auto out = bestBetween(universe, origin, to, jumpLimit);
    if (!out) continue;
    if (const auto back = bestBetween(universe, to, origin, jumpLimit)) trips.push_back({*out, *back});
  }
  std::sort(trips.begin(), trips.end(), [](const RoundTrip& a, const RoundTrip& b) {
    return std::make_tuple(-a.total(), a.jumps(), a.out.sellAt) < std::make_tuple(-b.total(), b.jumps(), b.out.sellAt);
  });
  return trips;
}

std::string standardHint(int price, int k) {
  // A price of 0 (no price) or a commodity out of range gives no hint.
  if (price <= 0 || k < 0 || k >= kCommodityCount) return {};
  const int standard = maps::standardPrice(k);
  // When the standard is not above 0, a percentage would divide by it, so only the standard is
  // shown.
  if (price == standard || standard <= 0) return "standard price " + std::to_string(standard);
  const bool over = price > standard;
  std::string hint = over ? "+" : "";
  // Example: a price of 424 against a standard of 270 gives 100 × 154 / 270 = 57.03, which rounds
  // to "+57 % over standard 270". A price of 216 gives -20, and to_string supplies the minus sign.
  hint += std::to_string(std::lround(100.0 * (price - standard) / standard));
  hint += over ? " % over standard " : " % under standard ";
  return hint + std::to_string(standard);
}

std::string bestSaleHint(const Universe& universe, int base, int k) {
  const Market& market = universe.market;
  if (!isBase(base) || k < 0 || k >= kCommodityCount || !market.sold[base][k] || market.system[base] == kLeftOut)
    return {};
  int best = kLeftOut, bestJumps = 0;
  for (int to = 0; to < kBaseCount; ++to) {
    // Any other base that prices k and can be reached counts. Its price need not beat this base's
    // price, and no jump limit applies.
    if (to == base || market.system[to] == kLeftOut || market.price[to][k] == 0) continue;
    const int jumps = universe.graph.jumps(market.system[base], market.system[to]);
    if (jumps == kNoWay) continue;
    // The highest price wins. An equal price wins only with fewer jumps, so of two bases equal on
    // both, the earlier one in the list stays.
    if (best == kLeftOut || market.price[to][k] > market.price[best][k] ||
        (market.price[to][k] == market.price[best][k] && jumps < bestJumps)) {
      best = to;
      bestJumps = jumps;
    }
  }
  if (best == kLeftOut) return {};
  return "best sale: " + std::to_string(market.price[best][k]) + " at " + std::string(trade::kBaseList[best]) + ", " +
         std::string(maps::kSystemList[market.system[best]]) + ", " + jumpWords(bestJumps);
}

std::array<std::string, kCommodityCount> priceHints(const Universe& universe, int base) {
  std::array<std::string, kCommodityCount> hints;
  if (!isBase(base)) return hints;
  for (int k = 0; k < kCommodityCount; ++k) {
    hints[k] = standardHint(universe.market.price[base][k], k);
    const std::string sale = bestSaleHint(universe, base, k);
    // When both hints exist they go on separate lines.
    if (!sale.empty()) hints[k] += hints[k].empty() ? sale : "\n" + sale;
  }
  return hints;
}

}  // namespace tarnwick::routes
