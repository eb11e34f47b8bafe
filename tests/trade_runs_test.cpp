// Trade runs: the best load of one hop against every whole-unit load, the
// best run against every run of a few hops on a small universe of our own,
// and what must hold on the installed data set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "data/RecordFile.h"
#include "routes/RunPlan.h"
#include "routes/RunWords.h"
#include "routes/TradeRuns.h"
#include "tests/TestSupport.h"
#include "universe/SystemMap.h"

using namespace tarnwick;
using routes::Load;
using routes::Offer;
using routes::RunRequest;

namespace {

// A small repeatable stream of numbers.
struct Numbers {
  std::uint64_t state;
  int next(int lo, int hi) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<int>((state >> 33) % static_cast<std::uint64_t>(hi - lo + 1));
  }
};

// The most profit of any whole-unit load, by trying them all.
std::int64_t everyLoad(const std::vector<Offer>& offers, std::int64_t capacity, std::int64_t credits) {
  std::function<std::int64_t(std::size_t, std::int64_t, std::int64_t)> from = [&](std::size_t i, std::int64_t units,
                                                                                   std::int64_t money) -> std::int64_t {
    if (i == offers.size()) return 0;
    std::int64_t best = 0;
    for (std::int64_t n = 0; n <= units && n * offers[i].buy <= money; ++n)
      best = std::max(best, n * offers[i].profit + from(i + 1, units - n, money - n * offers[i].buy));
    return best;
  };
  return from(0, capacity, credits);
}

// The most profit for every hold and credits up to the given ones, a table
// over both (exact, for middling sizes).
std::int64_t tableOfLoads(const std::vector<Offer>& offers, int capacity, int credits) {
  std::vector<std::int64_t> before(static_cast<std::size_t>(credits) + 1, 0), now(before.size());
  for (int u = 1; u <= capacity; ++u) {
    for (int c = 0; c <= credits; ++c) {
      std::int64_t best = before[static_cast<std::size_t>(c)];
      for (const Offer& offer : offers)
        if (offer.profit > 0 && offer.buy <= c)
          best = std::max(best, before[static_cast<std::size_t>(c - offer.buy)] + offer.profit);
      now[static_cast<std::size_t>(c)] = best;
    }
    std::swap(before, now);
  }
  return before[static_cast<std::size_t>(credits)];
}

void expectSound(const Load& load, const std::vector<Offer>& offers, std::int64_t capacity, std::int64_t credits) {
  std::int64_t units = 0, cost = 0, profit = 0;
  for (const auto& cargo : load.cargo) {
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const Offer& o) { return o.commodity == cargo.commodity; });
    ASSERT_NE(offer, offers.end());
    EXPECT_GT(cargo.units, 0);
    units += cargo.units;
    cost += cargo.units * offer->buy;
    profit += cargo.units * offer->profit;
  }
  EXPECT_EQ(load.units, units);
  EXPECT_EQ(load.cost, cost);
  EXPECT_EQ(load.profit, profit);
  EXPECT_LE(units, capacity);
  EXPECT_LE(cost, credits);
  EXPECT_TRUE(load.exact);
}

TEST(BestLoad, KnownLoadsWhereTheBestRatioFirstFails) {
  struct Case {
    std::vector<Offer> offers;
    std::int64_t capacity, credits, profit;
  };
  const std::vector<Case> cases = {
      // The best profit per credit first leaves 4 credits idle: two of the other earn more.
      {{{0, 6, 5}, {1, 5, 4}}, 10, 10, 8},
      // Credits do not bind: a full hold of the best per unit.
      {{{0, 6, 5}, {1, 50, 40}}, 10, 1000, 400},
      // The hold binds before the credits: a mix of both.
      {{{0, 10, 10}, {1, 30, 20}}, 10, 200, 150},
      // Nothing profitable, or nothing affordable, or no hold.
      {{{0, 10, 0}}, 10, 100, 0},
      {{{0, 10, 5}}, 10, 9, 0},
      {{{0, 10, 5}}, 0, 100, 0},
      // The largest hold at the largest prices a record holds: exact, no overflow.
      {{{0, 1, 999'999'998}}, routes::kMostCapacity, routes::kMostCredits, 999'999'998'000'000},
      {{{0, 999'999'999, 999'999'999}, {1, 2, 1}}, routes::kMostCapacity, routes::kMostCredits,
       1000 * 999'999'999LL + 500},  // the last 1,000 credits buy 500 of the other
  };
  for (const Case& c : cases) {
    const Load load = routes::bestLoad(c.offers, c.capacity, c.credits);
    EXPECT_EQ(load.profit, c.profit);
    expectSound(load, c.offers, c.capacity, c.credits);
  }
  EXPECT_EQ(routes::loadWords(routes::bestLoad({{5, 6, 5}, {1, 5, 4}}, 10, 10)), "2 alien organisms");
}

TEST(BestLoad, EqualsEveryWholeUnitLoadOnSmallHolds) {
  Numbers numbers{20};
  for (int round = 0; round < 400; ++round) {
    std::vector<Offer> offers;
    const int count = numbers.next(1, 4);
    for (int i = 0; i < count; ++i) offers.push_back({i, numbers.next(1, 25), numbers.next(-3, 30)});
    const std::int64_t capacity = numbers.next(0, 12), credits = numbers.next(0, 160);
    const Load load = routes::bestLoad(offers, capacity, credits);
    ASSERT_EQ(load.profit, everyLoad(offers, capacity, credits)) << "round " << round;
    expectSound(load, offers, capacity, credits);
  }
}

TEST(BestLoad, EqualsATableOverHoldAndCreditsOnMiddlingOnes) {
  Numbers numbers{7};
  for (int round = 0; round < 40; ++round) {
    std::vector<Offer> offers;
    const int count = numbers.next(2, 7);
    for (int i = 0; i < count; ++i) offers.push_back({i, numbers.next(20, 90), numbers.next(1, 60)});
    const int capacity = numbers.next(10, 80), credits = numbers.next(100, 2500);
    const Load load = routes::bestLoad(offers, capacity, credits);
    ASSERT_EQ(load.profit, tableOfLoads(offers, capacity, credits)) << "round " << round;
    expectSound(load, offers, capacity, credits);
  }
}

TEST(BestLoad, LargeHoldsAndCreditsStayExact) {
  // Every offer scaled: the load's profit scales with the credits it is given.
  const std::vector<Offer> offers = {{0, 997, 311}, {1, 1201, 377}, {2, 1597, 499}, {3, 2999, 941}, {4, 61, 17}};
  for (const std::int64_t credits : {0LL, 999LL, 123'456LL, 9'999'999LL, 1'000'000'000'000LL}) {
    const Load load = routes::bestLoad(offers, routes::kMostCapacity, credits);
    expectSound(load, offers, routes::kMostCapacity, credits);
    const Load lessHold = routes::bestLoad(offers, routes::kMostCapacity - 1, credits);
    EXPECT_LE(lessHold.profit, load.profit);
  }
  EXPECT_EQ(routes::bestLoad(offers, routes::kMostCapacity, routes::kMostCredits).profit, 941 * routes::kMostCapacity);
}

// Credits as typed are read by the one reader of typed amounts
// (tests/amounts_test.cpp); here, how they are written.
TEST(Credits, WrittenWithThousandsCommas) {
  EXPECT_EQ(routes::withCommas(1234567), "1,234,567");
  EXPECT_EQ(routes::withCommas(999), "999");
}

// Six bases in four systems: 0 and 1 in system 0, 2 in system 1, 3 and 4 in
// system 2, 5 in system 3; gates 0 <-> 1 <-> 2, and a hole 3 -> 0. Base 6 names
// no system (a damaged record); three commodities; base b of faction b % 3.
routes::Universe smallUniverse(std::uint64_t seed) {
  std::vector<routes::JumpGraph::Jump> jumps = {
      {0, 1, routes::kByGate}, {1, 0, routes::kByGate}, {1, 2, routes::kByGate}, {2, 1, routes::kByGate},
      {3, 0, routes::kByHole}};
  routes::Universe universe{routes::JumpGraph(jumps), {}, {}};
  auto& market = universe.market;
  market.system.fill(routes::kLeftOut);
  const std::array<int, 7> systems = {0, 0, 1, 2, 2, 3, routes::kLeftOut};
  Numbers numbers{seed};
  for (int b = 0; b < 7; ++b) {
    market.system[b] = systems[b];
    market.faction[b] = b % 3;  // three factions: bases 0 and 3, 1 and 4, 2 and 5
    for (int c = 0; c < 3; ++c) {
      market.price[b][c] = numbers.next(0, 4) == 0 ? 0 : numbers.next(5, 60);
      market.sold[b][c] = numbers.next(0, 2) != 0;
    }
  }
  return universe;
}

struct Brute {
  std::int64_t profit = -1;
  int counted = 0;
  std::vector<int> stops;
};

// Whether the request's avoid list rules a base out: on the list, of a
// faction on it, or in a system on it.
bool avoidedBase(const routes::Universe& universe, const routes::Avoid& avoid, int base) {
  const auto on = [](const std::vector<int>& list, int value) { return std::count(list.begin(), list.end(), value) > 0; };
  return on(avoid.bases, base) || on(avoid.factions, universe.market.faction[base]) ||
         on(avoid.systems, universe.market.system[base]);
}

// The fewest jumps between two systems through none of the avoided ones,
// breadth first over the jumps the graph has.
int jumpsAround(const routes::Universe& universe, const std::vector<int>& avoided, int from, int to) {
  const auto out = [&](int s) { return std::count(avoided.begin(), avoided.end(), s) > 0; };
  if (out(from) || out(to)) return routes::kNoWay;
  std::vector<int> jumps(routes::kSystemCount, routes::kNoWay);
  std::vector<int> queue{from};
  jumps[static_cast<std::size_t>(from)] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head)
    for (int next = 0; next < routes::kSystemCount; ++next)
      if (universe.graph.by(queue[head], next) && !out(next) && jumps[static_cast<std::size_t>(next)] == routes::kNoWay) {
        jumps[static_cast<std::size_t>(next)] = jumps[static_cast<std::size_t>(queue[head])] + 1;
        queue.push_back(next);
      }
  return jumps[static_cast<std::size_t>(to)];
}

// Every run of the request on the small universe, every load of every hop;
// no stop at an avoided base, no way through an avoided system, no load
// spending the reserve.
Brute everyRun(const routes::Universe& universe, const RunRequest& request) {
  Brute best;
  if (avoidedBase(universe, request.avoid, request.origin)) return best;
  std::vector<int> stops;
  std::function<std::int64_t(std::size_t, int, std::int64_t)> bestCredits = [&](std::size_t hop, int at,
                                                                                std::int64_t credits) -> std::int64_t {
    if (hop == stops.size()) return credits;
    const auto offers = routes::offers(universe.market, at, stops[hop]);
    std::int64_t most = 0;
    std::function<void(std::size_t, std::int64_t, std::int64_t, std::int64_t)> load =
        [&](std::size_t i, std::int64_t units, std::int64_t money, std::int64_t profit) {
          if (i == offers.size()) {
            most = std::max(most, bestCredits(hop + 1, stops[hop], credits + profit));
            return;
          }
          for (std::int64_t n = 0; n <= units && n * offers[i].buy <= money; ++n)
            load(i + 1, units - n, money - n * offers[i].buy, profit + n * offers[i].profit);
        };
    load(0, request.capacity, std::max<std::int64_t>(0, credits - request.reserve), 0);
    return most;
  };
  std::function<void(int, int)> extend = [&](int at, int counted) {
    if (!stops.empty() && (!request.loop || at == request.origin)) {
      const std::int64_t profit = bestCredits(0, request.origin, request.credits) - request.credits;
      bool better = best.profit < 0;
      if (!better) {
        if (request.objective == routes::Objective::ProfitPerJump) {
          const std::int64_t left = profit * best.counted, right = best.profit * counted;
          better = left != right ? left > right : std::make_tuple(counted, stops.size(), stops) < std::make_tuple(best.counted, best.stops.size(), best.stops);
        } else {
          better = profit != best.profit ? profit > best.profit
                                         : std::make_tuple(counted, stops.size(), stops) <
                                               std::make_tuple(best.counted, best.stops.size(), best.stops);
        }
      }
      if (better) best = {profit, counted, stops};
    }
    if (static_cast<int>(stops.size()) == request.hops) return;
    if (request.unique && request.loop && !stops.empty() && at == request.origin) return;
    for (int b = 0; b < routes::kBaseCount; ++b) {
      if (b == at || universe.market.system[b] == routes::kLeftOut || avoidedBase(universe, request.avoid, b)) continue;
      const int jumps = jumpsAround(universe, request.avoid.systems, universe.market.system[at], universe.market.system[b]);
      if (jumps == routes::kNoWay || jumps > request.jumps) continue;
      if (request.unique && (std::count(stops.begin(), stops.end(), b) > 0 || (b == request.origin && !request.loop)))
        continue;
      stops.push_back(b);
      extend(b, counted + routes::countedJumps(jumps));
      stops.pop_back();
    }
  };
  extend(request.origin, 0);
  return best;
}

// Whether the planner's run is every run's best: proved, the same profit,
// counted jumps and stops; none when every run loses. False when there was
// nothing to compare.
bool equalsEveryRun(const routes::Run& run, const Brute& brute, const std::string& what) {
  EXPECT_TRUE(run.complete) << what;
  if (brute.profit < 0) {
    EXPECT_TRUE(run.hops.empty()) << what;
    return false;
  }
  std::vector<int> stops;
  for (const auto& hop : run.hops) stops.push_back(hop.to);
  EXPECT_EQ(run.profit, brute.profit) << what;
  EXPECT_EQ(run.countedJumps, brute.counted) << what;
  EXPECT_EQ(stops, brute.stops) << what;
  return true;
}

TEST(BestRun, EqualsEveryRunOnASmallUniverse) {
  int compared = 0;
  for (const std::uint64_t seed : {1ULL, 2ULL, 3ULL}) {
    const routes::Universe universe = smallUniverse(seed);
    for (const int origin : {0, 3})
      for (const std::int64_t credits : {25LL, 1'000'000LL})
        for (const int jumps : {0, 1, 2})
          for (const bool loop : {false, true})
            for (const bool unique : {false, true})
              for (const auto objective : {routes::Objective::TotalProfit, routes::Objective::ProfitPerJump}) {
                const RunRequest request{origin, 2, credits, 3, jumps, loop, unique, objective};
                const Brute brute = everyRun(universe, request);
                const routes::Run run = routes::bestRun(universe, request);
                const std::string what = "seed " + std::to_string(seed) + " origin " + std::to_string(origin) +
                                         " credits " + std::to_string(credits) + " jumps " + std::to_string(jumps) +
                                         (loop ? " loop" : "") + (unique ? " unique" : "") +
                                         (objective == routes::Objective::ProfitPerJump ? " per jump" : "");
                compared += equalsEveryRun(run, brute, what);
              }
  }
  EXPECT_GT(compared, 100);
}

// The long "no base twice" requests of the tests below: for each seed and
// shape (origin, credits, hops), looping or not, for each objective, with
// the layers free and held to one entry (so that the branch and bound works).
struct LongRequest {
  std::uint64_t seed;
  RunRequest request;
  std::int64_t entries;
  std::string what;
};

std::vector<LongRequest> longNoBaseTwice(std::initializer_list<std::uint64_t> seeds,
                                         const std::vector<std::tuple<int, std::int64_t, int>>& shapes) {
  std::vector<LongRequest> requests;
  for (const std::uint64_t seed : seeds)
    for (const auto& [origin, credits, hops] : shapes)
      for (const bool loop : {false, true})
        for (const auto objective : {routes::Objective::TotalProfit, routes::Objective::ProfitPerJump})
          for (const std::int64_t entries : {0LL, 1LL}) {
            const std::string what = "seed " + std::to_string(seed) + " origin " + std::to_string(origin) + " hops " +
                                     std::to_string(hops) + (loop ? " loop" : "") +
                                     (objective == routes::Objective::ProfitPerJump ? " per jump" : "") +
                                     (entries > 0 ? " branch and bound" : "");
            requests.push_back({seed, RunRequest{origin, 3, credits, hops, 2, loop, true, objective}, entries, what});
          }
  return requests;
}

// Runs that visit no base twice, long enough that many runs visit the same
// bases in another order and the bounds over different bases bind: the best
// is still every run's best, found by the layers watching repeated bases and,
// with the layers held to a few entries, by the branch and bound.
TEST(BestRun, NoBaseTwiceEqualsEveryRunOnLongerRuns) {
  int compared = 0;
  const auto limit = routes::layersLimit();
  for (const LongRequest& asked : longNoBaseTwice({1, 2, 3, 6, 7, 8}, {{0, 25, 5}, {3, 40, 6}, {1, 1'000'000, 5}, {2, 90, 8}})) {
    const routes::Universe universe = smallUniverse(asked.seed);
    const Brute brute = everyRun(universe, asked.request);
    routes::setLayersLimit(asked.entries);
    const routes::Run run = routes::bestRun(universe, asked.request);
    routes::setLayersLimit(limit);
    compared += equalsEveryRun(run, brute, asked.what);
  }
  EXPECT_GT(compared, 120);
}

// The avoid lists and the reserve against every run: a table of lists (each
// kind alone, the origin's own system, all kinds at once) and of reserves
// (none, some, more than the credits), for each request kind.
TEST(BestRun, AvoidListsAndTheReserveEqualEveryRun) {
  struct Case {
    routes::Avoid avoid;
    const char* what;
  };
  const std::vector<Case> lists = {
      {{}, "nothing"},
      {{{1}, {}, {}}, "faction 1 (bases 1 and 4)"},
      {{{}, {2, 5}, {}}, "bases 2 and 5"},
      {{{}, {}, {1}}, "system 1, the way from 0 to 2"},
      {{{}, {}, {0}}, "the origin's system"},
      {{{2}, {1}, {3}}, "a faction, a base and a system"},
  };
  int compared = 0, changed = 0;
  for (const std::uint64_t seed : {1ULL, 3ULL})
    for (const Case& list : lists)
      for (const std::int64_t reserve : {0LL, 20LL, 40LL})
        for (const int origin : {0, 3})
          for (const bool loop : {false, true})
            for (const bool unique : {false, true})
              for (const auto objective : {routes::Objective::TotalProfit, routes::Objective::ProfitPerJump}) {
                const routes::Universe universe = smallUniverse(seed);
                RunRequest request{origin, 3, 45, 3, 2, loop, unique, objective};
                request.avoid = list.avoid;
                request.reserve = reserve;
                const std::string what = "seed " + std::to_string(seed) + " avoiding " + list.what + " reserve " +
                                         std::to_string(reserve) + " origin " + std::to_string(origin) +
                                         (loop ? " loop" : "") + (unique ? " unique" : "") +
                                         (objective == routes::Objective::ProfitPerJump ? " per jump" : "");
                const Brute brute = everyRun(universe, request);
                const routes::Run run = routes::bestRun(universe, request);
                EXPECT_TRUE(run.complete) << what;
                if (brute.profit < 0) {
                  EXPECT_TRUE(run.hops.empty()) << what;
                  continue;
                }
                std::vector<int> stops;
                std::int64_t credits = request.credits;
                for (const auto& hop : run.hops) {
                  stops.push_back(hop.to);
                  EXPECT_FALSE(avoidedBase(universe, request.avoid, hop.to)) << what;
                  EXPECT_LE(hop.load.cost, std::max<std::int64_t>(0, credits - reserve)) << what;
                  credits += hop.load.profit;
                  EXPECT_EQ(hop.creditsAfter, credits) << what;
                  EXPECT_EQ(hop.jumps, jumpsAround(universe, request.avoid.systems, universe.market.system[hop.from],
                                                   universe.market.system[hop.to]))
                      << what;
                }
                EXPECT_EQ(run.profit, brute.profit) << what;
                EXPECT_EQ(run.countedJumps, brute.counted) << what;
                EXPECT_EQ(stops, brute.stops) << what;
                RunRequest free = request;
                free.avoid = {};
                free.reserve = 0;
                changed += everyRun(universe, free).profit != brute.profit;
                ++compared;
              }
  EXPECT_GT(compared, 200);
  EXPECT_GT(changed, 50) << "the lists and reserves must change many answers to test them";
}

// What the lists hold and what they cost, in words; an origin they rule out
// and a reserve that leaves nothing to spend say so before any search.
TEST(BestRun, AvoidingSaysWhatItCostAndWhatItRulesOut) {
  EXPECT_EQ(routes::avoidingWords({}), "");
  EXPECT_EQ(routes::avoidingWords({{3, 4}, {}, {9}}), "Avoiding 2 factions and 1 system");
  EXPECT_EQ(routes::avoidingWords({{3}, {1, 2, 5}, {9}}), "Avoiding 1 faction, 3 bases and 1 system");

  routes::Universe universe = smallUniverse(1);
  for (auto& record : universe.records) record = "a record";
  RunRequest request{0, 3, 1000, 2, 2};
  request.avoid = {{}, {}, {1}};  // base 2's system, the way to bases 3 and 4
  const routes::Run avoided = routes::bestRun(universe, request);
  RunRequest free = request;
  free.avoid = {};
  const routes::Run best = routes::bestRun(universe, free);
  ASSERT_GT(best.profit, avoided.profit) << "the fixture must make avoiding cost something";
  EXPECT_EQ(routes::avoidingCost(universe, request, avoided, best),
            "Avoiding 1 system: 1 base left out; the best run without the avoid lists earns " +
                routes::withCommas(best.profit - avoided.profit) + " more.");
  EXPECT_EQ(routes::avoidingCost(universe, request, avoided, avoided), "Avoiding 1 system: 1 base left out.")
      << "no cost when it did not change the answer";
  EXPECT_EQ(routes::planOf(universe, request, avoided).avoiding, "Avoiding 1 system: 1 base left out.");
  EXPECT_EQ(routes::avoidingCost(universe, free, best, best), "");

  // Of runs not proved best, per jump.
  routes::Run slow, fast;
  slow.hops.resize(1);
  fast.hops.resize(1);
  slow.profit = 100;
  slow.countedJumps = 4;
  fast.profit = 150;
  fast.countedJumps = 2;
  fast.complete = false;
  request.objective = routes::Objective::ProfitPerJump;
  request.avoid = {{0, 1}, {}, {}};
  EXPECT_EQ(routes::avoidingCost(universe, request, slow, fast),
            "Avoiding 2 factions: 4 bases left out; the best run found without the avoid lists earns 50.0 more per jump.");

  request = {0, 3, 1000, 2, 2};
  request.avoid = {{0}, {}, {}};
  EXPECT_EQ(routes::cannotPlan(universe, request),
            "Aberdeen Border Station belongs to Ageira, a faction you avoid: no run leads from it. Choose another origin "
            "or take it off the list.");
  request.avoid = {{}, {0}, {}};
  EXPECT_EQ(routes::cannotPlan(universe, request).substr(0, 47), "Aberdeen Border Station is on your avoid list: ");
  request.avoid = {{}, {}, {0}};
  EXPECT_EQ(routes::cannotPlan(universe, request).substr(0, 60),
            "Aberdeen Border Station is in New London, a system you avoid");
  EXPECT_EQ(routes::planRun(universe, request).run.hops.size(), 0u);
  request.avoid = {};
  request.reserve = 1000;
  EXPECT_EQ(routes::cannotPlan(universe, request),
            "Your reserve of 1,000 credits leaves nothing of your 1,000 to spend: lower the reserve or type the credits "
            "you hold.");
  request.reserve = 999;
  EXPECT_EQ(routes::cannotPlan(universe, request), "");
}

// Stopped at any point, the search gives the best run it found and a bound
// never below the best possible; every better run it tells of on the way
// too. Stopped before it starts, it gives nothing.
TEST(BestRun, StoppedEarlyItsBoundIsNeverBelowTheBest) {
  int checked = 0, cut = 0;
  for (const std::uint64_t seed : {1ULL, 2ULL, 5ULL}) {
    const routes::Universe universe = smallUniverse(seed);
    for (const int origin : {0, 3})
      for (const bool loop : {false, true})
        for (const bool unique : {false, true})
          for (const auto objective : {routes::Objective::TotalProfit, routes::Objective::ProfitPerJump}) {
            const RunRequest request{origin, 3, 60, 4, 2, loop, unique, objective};
            const Brute brute = everyRun(universe, request);
            if (brute.profit < 0) continue;
            const double best = objective == routes::Objective::ProfitPerJump
                                    ? static_cast<double>(brute.profit) / std::max(brute.counted, 1)
                                    : static_cast<double>(brute.profit);
            // Stopped after so many questions (of the many a whole search
            // asks, at every stage of it), or at so many search steps.
            int all = 0;
            routes::SearchWatch counting;
            counting.stopped = [&] { return ++all < 0; };
            routes::bestRun(universe, request, counting);
            for (const int asked : {0, 1, 3, all / 4, all / 2, all * 3 / 4, all - 1, all + 1000})
              for (const std::int64_t steps : {1LL, 4LL, 0LL}) {
                const std::string what = "seed " + std::to_string(seed) + " origin " + std::to_string(origin) +
                                         (loop ? " loop" : "") + (unique ? " unique" : "") + " asked " +
                                         std::to_string(asked) + " steps " + std::to_string(steps);
                int questions = 0;
                routes::SearchWatch watch;
                watch.stopped = [&] { return ++questions > asked; };
                watch.steps = steps;
                const auto expectBounded = [&](const routes::Run& run) {
                  const double value = routes::objectiveValue(run, objective);
                  EXPECT_LE(value, best + 1e-9) << what;
                  EXPECT_GE(run.bound, best - 1e-9) << what;
                  EXPECT_GE(run.bound, value) << what;
                  if (run.complete) EXPECT_DOUBLE_EQ(value, best) << what;
                };
                watch.improved = [&](const routes::Run& run) {
                  EXPECT_FALSE(run.complete) << what;
                  expectBounded(run);
                };
                const routes::Run run = routes::bestRun(universe, request, watch);
                if (asked == 0) {
                  EXPECT_TRUE(run.hops.empty()) << what;
                  EXPECT_FALSE(run.complete) << what;
                  continue;
                }
                if (run.hops.empty()) continue;
                expectBounded(run);
                cut += !run.complete;
                ++checked;
              }
          }
  }
  EXPECT_GT(checked, 60);
  EXPECT_GT(cut, 12);
  routes::Run shown;
  shown.profit = 97;
  shown.bound = 100;
  shown.complete = false;
  EXPECT_EQ(routes::closeness(shown, routes::Objective::TotalProfit), "at most 3 % below the best possible");
  shown.profit = 100;
  shown.bound = 100.5;
  EXPECT_EQ(routes::closeness(shown, routes::Objective::TotalProfit), "at most 1 % below the best possible");
  shown.complete = true;
  EXPECT_EQ(routes::closeness(shown, routes::Objective::TotalProfit), "best possible");
}

// Runs that visit no base twice, stopped at every stage of a long search
// (the quick good run, the layers, the branch and bound): the run shown is
// one the request allows, and the best possible is never more than the bound
// shown, where the bounds over different bases and runs that never fly
// straight back bind.
TEST(BestRun, NoBaseTwiceStoppedItsBoundIsNeverBelowTheBest) {
  int checked = 0, cut = 0;
  const auto limit = routes::layersLimit();
  for (const LongRequest& longRequest : longNoBaseTwice({1, 2, 6, 7}, {{0, 25, 5}, {3, 40, 6}, {2, 90, 8}, {1, 1'000'000, 7}})) {
    const RunRequest& request = longRequest.request;
    const routes::Universe universe = smallUniverse(longRequest.seed);
    const Brute brute = everyRun(universe, request);
    if (brute.profit < 0) continue;
    const double best = request.objective == routes::Objective::ProfitPerJump
                            ? static_cast<double>(brute.profit) / std::max(brute.counted, 1)
                            : static_cast<double>(brute.profit);
    routes::setLayersLimit(longRequest.entries);
    int all = 0;
    routes::SearchWatch counting;
    counting.stopped = [&] { return ++all < 0; };
    routes::bestRun(universe, request, counting);
    for (const int asked : {1, 2, all / 3, all / 2, all * 2 / 3, all - 1}) {
      const std::string what = longRequest.what + " asked " + std::to_string(asked);
      int questions = 0;
      routes::SearchWatch watch;
      watch.stopped = [&] { return ++questions > asked; };
      const auto expectBounded = [&](const routes::Run& run) {
        std::vector<int> stops;
        for (const auto& hop : run.hops) stops.push_back(hop.to);
        std::vector<int> visited = stops;
        if (request.loop && !stops.empty()) {
          EXPECT_EQ(stops.back(), request.origin) << what;
          visited.pop_back();
        }
        visited.push_back(request.origin);
        EXPECT_EQ(std::set<int>(visited.begin(), visited.end()).size(), visited.size()) << what;
        const double value = routes::objectiveValue(run, request.objective);
        EXPECT_LE(value, best + 1e-9) << what;
        EXPECT_GE(run.bound, best - 1e-9) << what;
        if (run.complete) EXPECT_DOUBLE_EQ(value, best) << what;
      };
      watch.improved = expectBounded;
      const routes::Run run = routes::bestRun(universe, request, watch);
      if (run.hops.empty()) continue;
      expectBounded(run);
      cut += !run.complete;
      ++checked;
    }
    routes::setLayersLimit(limit);
  }
  EXPECT_GT(checked, 300);
  EXPECT_GT(cut, 150);
}

TEST(BestRun, NeverVisitsABaseThatNamesNoSystemNorStartsFromOne) {
  const routes::Universe universe = smallUniverse(4);
  EXPECT_TRUE(routes::bestRun(universe, {6, 10, 1000, 3, 9}).hops.empty());
  EXPECT_TRUE(routes::bestRun(universe, {-1, 10, 1000, 3, 9}).hops.empty());
  EXPECT_TRUE(routes::bestRun(universe, {routes::kBaseCount, 10, 1000, 3, 9}).hops.empty());
  for (const auto& hop : routes::bestRun(universe, {0, 10, 1000, 8, 9}).hops) EXPECT_LT(hop.to, 5);
}

TEST(BestRun, ACutSearchSaysSo) {
  const routes::Universe universe = smallUniverse(1);
  const auto limit = routes::searchLimit();
  routes::setSearchLimit(1);
  // Credits that bind: each load is a search.
  const routes::Run run = routes::bestRun(universe, {0, 10, 70, 3, 2, true, true});
  routes::setSearchLimit(limit);
  EXPECT_FALSE(run.complete);
  EXPECT_TRUE(routes::bestRun(universe, {0, 10, 70, 3, 2, true, true}).complete);
}

class RunsOnTheDataSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new tarnwick::testing::ProgramFolder;
    folder->writeDataSet();
    universe = new routes::Universe(routes::readUniverse());
  }
  static void TearDownTestSuite() {
    delete universe;
    delete folder;
  }
  static tarnwick::testing::ProgramFolder* folder;
  static routes::Universe* universe;
};
tarnwick::testing::ProgramFolder* RunsOnTheDataSet::folder = nullptr;
routes::Universe* RunsOnTheDataSet::universe = nullptr;

TEST_F(RunsOnTheDataSet, MoreCreditsOrHoldNeverEarnLess) {
  for (const int origin : {57, 126}) {
    std::int64_t before = 0;
    for (const std::int64_t credits : {0LL, 500LL, 1000LL, 5000LL, 50'000LL, 1'000'000LL}) {
      const routes::Run run = routes::bestRun(*universe, {origin, 140, credits, 2, 2});
      EXPECT_TRUE(run.complete);
      EXPECT_GE(run.profit, before) << origin << " " << credits;
      before = run.profit;
    }
    before = 0;
    for (const std::int64_t capacity : {1LL, 10LL, 140LL, 1000LL, 10'000LL}) {
      const routes::Run run = routes::bestRun(*universe, {origin, capacity, 20'000, 2, 2});
      EXPECT_GE(run.profit, before) << origin << " " << capacity;
      before = run.profit;
    }
  }
}

TEST_F(RunsOnTheDataSet, LoopsEndHomeAndUniqueRunsRepeatNoBase) {
  for (const int origin : {80}) {
    const routes::Run loop = routes::bestRun(*universe, {origin, 140, 5000, 3, 2, true, false});
    ASSERT_FALSE(loop.hops.empty());
    EXPECT_EQ(loop.hops.back().to, origin);
    const routes::Run unique = routes::bestRun(*universe, {origin, 140, 5000, 3, 2, false, true});
    const routes::Run uniqueLoop = routes::bestRun(*universe, {origin, 140, 5000, 3, 2, true, true});
    for (const routes::Run* run : {&unique, &uniqueLoop}) {
      ASSERT_FALSE(run->hops.empty());
      EXPECT_TRUE(run->complete);
      std::set<int> seen{origin};
      for (std::size_t i = 0; i < run->hops.size(); ++i) {
        const int to = run->hops[i].to;
        const bool home = run == &uniqueLoop && i + 1 == run->hops.size();
        EXPECT_TRUE(seen.insert(to).second || (home && to == origin));
      }
      EXPECT_LE(run->profit, routes::bestRun(*universe, {origin, 140, 5000, 3, 2}).profit);
    }
    EXPECT_EQ(uniqueLoop.hops.back().to, origin);
    // Every hop chains, credits add up.
    std::int64_t credits = 5000;
    int at = origin;
    for (const auto& hop : loop.hops) {
      EXPECT_EQ(hop.from, at);
      EXPECT_LE(hop.load.cost, credits);
      EXPECT_LE(hop.load.units, 140);
      EXPECT_LE(hop.jumps, 3);
      credits += hop.load.profit;
      EXPECT_EQ(hop.creditsAfter, credits);
      at = hop.to;
    }
    EXPECT_EQ(loop.profit, credits - 5000);
  }
}

TEST_F(RunsOnTheDataSet, EveryBaseHasAFactionAndAnAvoidedOneIsNeverAStop) {
  for (int b = 0; b < routes::kBaseCount; ++b) EXPECT_NE(universe->market.faction[b], kNoFaction) << b;
  RunRequest request{126, 140, 20'000, 3, 2};
  const routes::Run free = routes::bestRun(*universe, request);
  ASSERT_FALSE(free.hops.empty());
  request.avoid.factions = {universe->market.faction[free.hops.front().to]};
  request.avoid.systems = {universe->market.system[free.hops.back().to]};
  const routes::Run run = routes::bestRun(*universe, request);
  ASSERT_FALSE(run.hops.empty());
  EXPECT_LT(run.profit, free.profit);
  for (const auto& hop : run.hops) {
    EXPECT_NE(universe->market.faction[hop.to], request.avoid.factions.front());
    EXPECT_NE(universe->market.system[hop.to], request.avoid.systems.front());
  }
  // The steps of its plan never fly through the avoided system either.
  const std::string avoided(maps::kSystemList[static_cast<std::size_t>(request.avoid.systems.front())]);
  for (const std::string& step : routes::planOf(*universe, request, run).steps)
    if (step.rfind("Jump: ", 0) == 0) EXPECT_EQ(step.find(avoided), std::string::npos) << step;
}

TEST_F(RunsOnTheDataSet, OneHopWithoutLimitOfCreditsIsTheBestTradeTimesTheHold) {
  for (int origin = 0; origin < routes::kBaseCount; origin += 16) {
    const auto trades = routes::bestTrades(*universe, origin, 3);
    const routes::Run run = routes::bestRun(*universe, {origin, 250, routes::kMostCredits, 1, 3});
    EXPECT_EQ(run.profit, trades.empty() ? 0 : 250LL * trades.front().profit()) << origin;
  }
}

}  // namespace
