#include "routes/Loads.h"

#include <algorithm>
#include <tuple>

namespace tarnwick::routes {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

constexpr i64 kDefaultSearchLimit = 3'000'000;
i64 g_searchLimit = kDefaultSearchLimit;

bool isBase(int i) { return i >= 0 && i < kBaseCount; }

// A fraction num / den, den > 0.
struct Fraction {
  i128 num = 0, den = 1;
  i128 floor() const { return num >= 0 ? num / den : -((-num + den - 1) / den); }
};
bool less(const Fraction& a, const Fraction& b) { return a.num * b.den < b.num * a.den; }

// The best fractional profit of a hull's items for a hold and credits.
Fraction fractional(const std::vector<Offer>& points, i64 capacity, i64 credits) {
  if (capacity <= 0 || points.size() < 2 || credits <= 0) return {};
  const Offer& last = points.back();
  if (static_cast<i128>(capacity) * last.buy <= credits) return {static_cast<i128>(capacity) * last.profit, 1};
  std::size_t i = 0;
  while (i + 2 < points.size() && static_cast<i128>(capacity) * points[i + 1].buy <= credits) ++i;
  const i128 dBuy = points[i + 1].buy - points[i].buy, dProfit = points[i + 1].profit - points[i].profit;
  const i128 num = static_cast<i128>(capacity) * points[i].profit * dBuy +
                   dProfit * (static_cast<i128>(credits) - static_cast<i128>(capacity) * points[i].buy);
  return {num, dBuy};
}

// The upper hull of the empty hold and the items, cheapest first.
std::vector<Offer> hull(std::vector<Offer> items) {
  std::sort(items.begin(), items.end(), [](const Offer& a, const Offer& b) { return a.buy < b.buy; });
  std::vector<Offer> points{Offer{-1, 0, 0}};
  for (const Offer& item : items) {
    while (points.size() >= 2) {
      const Offer& a = points[points.size() - 2];
      const Offer& b = points.back();
      const i128 cross = static_cast<i128>(b.buy - a.buy) * (item.profit - a.profit) -
                         static_cast<i128>(b.profit - a.profit) * (item.buy - a.buy);
      if (cross < 0) break;
      points.pop_back();
    }
    points.push_back(item);
  }
  return points;
}

}  // namespace

struct Knapsack::Search {
  const Knapsack& knapsack;
  std::array<i64, kCommodityCount> counts{}, bestCounts{};
  i64 best = 0;
  i64 steps = 0;
  bool cut = false;

  // The bound of the loads that take n units of item t and the best
  // fractional load of the items after it.
  Fraction bound(std::size_t t, i64 n, i64 capacity, i64 credits, i64 profit) const {
    const Offer& item = knapsack.m_items[t];
    Fraction rest = fractional(knapsack.m_suffixHull[t + 1], capacity - n, credits - n * item.buy);
    rest.num += static_cast<i128>(profit + n * item.profit) * rest.den;
    return rest;
  }

  void go(std::size_t t, i64 capacity, i64 credits, i64 profit) {
    if (cut) return;
    if (++steps > searchLimit()) {
      cut = true;
      return;
    }
    if (t == knapsack.m_items.size()) {
      if (profit > best) {
        best = profit;
        bestCounts = counts;
      }
      return;
    }
    const Offer& item = knapsack.m_items[t];
    const i64 most = std::min(capacity, credits / item.buy);
    // The bound is concave in n: find its top, then walk down and up from
    // it while it may still beat the best.
    i64 lo = 0, hi = most;
    while (lo < hi) {
      const i64 mid = lo + (hi - lo) / 2;
      if (!less(bound(t, mid, capacity, credits, profit), bound(t, mid + 1, capacity, credits, profit)))
        hi = mid;
      else
        lo = mid + 1;
    }
    auto tryCount = [&](i64 n) {
      if (bound(t, n, capacity, credits, profit).floor() <= best) return false;
      counts[t] = n;
      go(t + 1, capacity - n, credits - n * item.buy, profit + n * item.profit);
      counts[t] = 0;
      return !cut;
    };
    for (i64 n = lo; n >= 0; --n)
      if (!tryCount(n)) break;
    for (i64 n = lo + 1; n <= most; ++n)
      if (!tryCount(n)) break;
  }
};

Knapsack::Knapsack(const std::vector<Offer>& offers) {
  std::vector<Offer> sorted;
  for (const Offer& offer : offers)
    if (offer.buy > 0 && offer.profit > 0) sorted.push_back(offer);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Offer& a, const Offer& b) {
    return std::make_tuple(a.buy, -a.profit, a.commodity) < std::make_tuple(b.buy, -b.profit, b.commodity);
  });
  i64 bestProfit = 0;
  for (const Offer& offer : sorted)
    if (offer.profit > bestProfit) {
      m_items.push_back(offer);
      bestProfit = offer.profit;
    }
  // Search order: the most profit per credit first, then the most profit.
  std::stable_sort(m_items.begin(), m_items.end(), [](const Offer& a, const Offer& b) {
    const i128 left = static_cast<i128>(a.profit) * b.buy, right = static_cast<i128>(b.profit) * a.buy;
    return left != right ? left > right : a.profit > b.profit;
  });
  m_hull = hull(m_items);
}

long double Knapsack::bestRatio() const {
  long double most = 0;
  for (const Offer& item : m_items) most = std::max(most, static_cast<long double>(item.profit) / item.buy);
  return most;
}

// The best fractional profit, rounded down: no whole load earns more.
i64 Knapsack::bound(i64 capacity, i64 credits) const {
  return static_cast<i64>(fractional(m_hull, capacity, credits).floor());
}

// The best load's profit alone, and whether its search ran to the end.
i64 Knapsack::profit(i64 capacity, i64 credits, bool& exact) const {
  if (m_items.empty() || capacity <= 0 || credits <= 0) return 0;
  const Offer& top = m_hull.back();
  if (static_cast<i128>(capacity) * top.buy <= credits) return capacity * top.profit;
  const Search search = run(capacity, credits);
  exact = exact && !search.cut;
  return search.best;
}

Load Knapsack::solve(i64 capacity, i64 credits) const {
  Load load;
  if (m_items.empty() || capacity <= 0 || credits <= 0) return load;
  // Credits enough for a full hold of the most profitable: take it.
  const Offer& top = m_hull.back();
  if (static_cast<i128>(capacity) * top.buy <= credits) {
    load.cargo.push_back({top.commodity, capacity});
    finish(load);
    return load;
  }
  const Search search = run(capacity, credits);
  for (std::size_t t = 0; t < m_items.size(); ++t)
    if (search.bestCounts[t] > 0) load.cargo.push_back({m_items[t].commodity, search.bestCounts[t]});
  std::sort(load.cargo.begin(), load.cargo.end(), [](const Cargo& a, const Cargo& b) { return a.commodity < b.commodity; });
  finish(load);
  load.exact = !search.cut;
  return load;
}

// Units, cost and profit of a load from its cargo.
void Knapsack::finish(Load& load) const {
  for (const Cargo& cargo : load.cargo)
    for (const Offer& item : m_items)
      if (item.commodity == cargo.commodity) {
        load.units += cargo.units;
        load.cost += cargo.units * item.buy;
        load.profit += cargo.units * item.profit;
      }
}

// The search, with the hulls of the items after each made when first needed.
Knapsack::Search Knapsack::run(i64 capacity, i64 credits) const {
  if (m_suffixHull.empty()) {
    m_suffixHull.resize(m_items.size() + 1);
    for (std::size_t t = 0; t <= m_items.size(); ++t)
      m_suffixHull[t] = hull(std::vector<Offer>(m_items.begin() + static_cast<long>(t), m_items.end()));
  }
  Search search{*this};
  search.go(0, capacity, credits, 0);
  return search;
}

std::vector<Offer> offers(const Market& market, int from, int to) {
  std::vector<Offer> found;
  if (!isBase(from) || !isBase(to) || market.system[from] == kLeftOut || market.system[to] == kLeftOut) return found;
  for (int c = 0; c < kCommodityCount; ++c) {
    const int buy = market.price[from][c], sell = market.price[to][c];
    if (market.sold[from][c] && buy > 0 && sell > buy) found.push_back({c, buy, sell - buy});
  }
  return found;
}

Load bestLoad(const std::vector<Offer>& offers, std::int64_t capacity, std::int64_t credits) {
  return Knapsack(offers).solve(capacity, credits);
}

void setSearchLimit(std::int64_t steps) { g_searchLimit = steps > 0 ? steps : kDefaultSearchLimit; }
std::int64_t searchLimit() { return g_searchLimit; }

}  // namespace tarnwick::routes
