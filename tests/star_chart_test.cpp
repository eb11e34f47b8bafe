// The star map's plain parts: where the names go at any view, and the way
// between two systems under the avoid lists.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "routes/Avoid.h"
#include "routes/JumpGraph.h"
#include "universe/StarChart.h"

namespace tarnwick {
namespace {

using maps::NamePlace;
using maps::NameRequest;

// Names drawn about 7 pixels a letter and 15 high, as a 9 point face is.
NameRequest request(const std::vector<std::pair<double, double>>& centres, const std::vector<std::string>& names,
                    double scale, double half = 6) {
  NameRequest r;
  r.halfSquare = half;
  double right = 0, bottom = 0;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const double x = centres[i].first * scale + 40, y = centres[i].second * scale + 40;
    r.points.push_back({x, y, 7.0 * static_cast<double>(names[i].size()), 15});
    right = std::max(right, x), bottom = std::max(bottom, y);
  }
  r.right = right + 40, r.bottom = bottom + 40;
  return r;
}

// No shown name over a square or another shown name, none outside the area.
void expectClear(const NameRequest& r, const std::vector<NamePlace>& places, const std::string& what) {
  ASSERT_EQ(places.size(), r.points.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    const NamePlace& p = places[i];
    if (!p.shown) continue;
    EXPECT_TRUE(p.left >= r.left && p.top >= r.top && p.left + p.width <= r.right && p.top + p.height <= r.bottom)
        << what << ": name " << i << " leaves the area";
    for (std::size_t j = 0; j < places.size(); ++j) {
      const auto& q = r.points[j];
      EXPECT_FALSE(maps::rectanglesMeet(p.left, p.top, p.width, p.height, q.x - r.halfSquare, q.y - r.halfSquare,
                                        2 * r.halfSquare, 2 * r.halfSquare))
          << what << ": name " << i << " over square " << j;
      if (j != i && places[j].shown)
        EXPECT_FALSE(maps::rectanglesMeet(p.left, p.top, p.width, p.height, places[j].left, places[j].top,
                                          places[j].width, places[j].height))
            << what << ": names " << i << " and " << j << " meet";
    }
  }
}

int shownCount(const std::vector<NamePlace>& places) {
  return static_cast<int>(std::count_if(places.begin(), places.end(), [](const NamePlace& p) { return p.shown; }));
}

TEST(StarChart, NamesNeverMeetASquareOrEachOtherAtAnyZoom) {
  // Clusters as tight as the universe map's (neighbours 360 twips apart),
  // and the universe itself; scales in pixels per twip, from a small window
  // to a close look.
  struct Cluster {
    const char* name;
    std::vector<std::pair<double, double>> centres;
    std::vector<std::string> names;
  };
  std::vector<Cluster> clusters = {
      {"a row of five", {{0, 0}, {360, 0}, {720, 0}, {1080, 0}, {1440, 0}},
       {"Omicron Theta", "Omicron Gamma", "Omicron Alpha", "Omicron Beta", "Unknown1"}},
      {"a cross", {{360, 0}, {0, 360}, {360, 360}, {720, 360}, {360, 720}},
       {"Hokkaido", "Kyushu", "New Tokyo", "Honshu", "Shikoku"}},
      {"a grid of nine", {{0, 0}, {360, 0}, {720, 0}, {0, 360}, {360, 360}, {720, 360}, {0, 720}, {360, 720}, {720, 720}},
       {"Bering", "Hudson", "Hamburg", "Stuttgart", "New Berlin", "Frankfurt", "Dresden", "Texas", "California"}},
      {"two on one point", {{0, 0}, {0, 0}}, {"Leeds", "Dublin"}},
  };
  Cluster universe{"the universe", {}, {}};
  for (int i = 0; i < maps::kSystemCount; ++i) {
    const auto c = maps::systemCentre(i);
    universe.centres.emplace_back(c.x, c.y);
    universe.names.emplace_back(maps::kSystemList[static_cast<std::size_t>(i)]);
  }
  clusters.push_back(universe);
  for (const Cluster& cluster : clusters)
    for (const double scale : {1.0 / 15, 2.5 / 15, 5.0 / 15}) {
      const NameRequest r = request(cluster.centres, cluster.names, scale);
      const auto places = maps::placeNames(r);
      expectClear(r, places, std::string(cluster.name) + " at " + std::to_string(scale * 15));
      if (scale > 4.0 / 15 && cluster.name != std::string("two on one point"))
        EXPECT_EQ(shownCount(places), static_cast<int>(cluster.names.size())) << cluster.name << ": close up, every name";
    }
  // The universe filling a 1920 by 1080 screen: every name is written.
  const NameRequest full = request(universe.centres, universe.names, 980.0 / 5300);
  EXPECT_EQ(shownCount(maps::placeNames(full)), maps::kSystemCount);
}

TEST(StarChart, NamesStayInsideTheViewAtItsEdge) {
  // A square at the right edge writes its name on the left, not cut off.
  NameRequest r;
  r.halfSquare = 6, r.right = 200, r.bottom = 100;
  r.points = {{190, 50, 80, 15}};
  const auto places = maps::placeNames(r);
  ASSERT_TRUE(places[0].shown);
  EXPECT_LE(places[0].left + places[0].width, 200);
  EXPECT_EQ(places[0].side, maps::NameSide::Left);
  // A mark of the run where the name would go sends it to another side.
  r.marks = {{100, 45, 80, 10}};
  const auto aside = maps::placeNames(r);
  ASSERT_TRUE(aside[0].shown);
  EXPECT_FALSE(maps::rectanglesMeet(aside[0].left, aside[0].top, aside[0].width, aside[0].height, 100, 45, 80, 10));
  r.marks.clear();
  // A view too small for the name writes none rather than a cut one.
  r.right = 60;
  r.points = {{30, 50, 80, 15}};
  EXPECT_FALSE(maps::placeNames(r)[0].shown);
}

// The fewest jumps by brute force: every way without a system twice, none
// through an avoided system.
int fewestJumps(const routes::JumpGraph& g, const std::vector<int>& avoided, int from, int to, int n) {
  const auto avoids = [&](int s) { return std::find(avoided.begin(), avoided.end(), s) != avoided.end(); };
  if (avoids(from) || avoids(to)) return routes::kNoWay;
  int best = routes::kNoWay;
  std::vector<bool> seen(static_cast<std::size_t>(n));
  std::function<void(int, int)> walk = [&](int at, int jumps) {
    if (at == to) {
      if (best == routes::kNoWay || jumps < best) best = jumps;
      return;
    }
    seen[static_cast<std::size_t>(at)] = true;
    for (int next = 0; next < n; ++next)
      if (!seen[static_cast<std::size_t>(next)] && !avoids(next) && g.by(at, next)) walk(next, jumps + 1);
    seen[static_cast<std::size_t>(at)] = false;
  };
  walk(from, 0);
  return best;
}

TEST(StarChart, TheWayHasTheFewestJumpsRoundTheAvoidedSystems) {
  std::mt19937 random(40);
  constexpr int kSystems = 7;
  for (int fixture = 0; fixture < 12; ++fixture) {
    std::vector<routes::JumpGraph::Jump> jumps;
    for (int a = 0; a < kSystems; ++a)
      for (int b = 0; b < kSystems; ++b)
        if (a != b && random() % 4 == 0) jumps.push_back({a, b, random() % 2 ? routes::kByGate : routes::kByHole});
    const routes::JumpGraph graph(jumps);
    for (const std::vector<int>& avoided : std::vector<std::vector<int>>{{}, {3}, {1, 5}, {0, 2, 4}}) {
      routes::Avoid avoid;
      avoid.systems = avoided;
      for (int from = 0; from < kSystems; ++from)
        for (int to = 0; to < kSystems; ++to) {
          const auto way = routes::wayAvoiding(graph, avoid, from, to);
          const int expected = fewestJumps(graph, avoided, from, to, kSystems);
          const std::string what = "fixture " + std::to_string(fixture) + ", " + std::to_string(from) + " to " +
                                   std::to_string(to) + ", " + std::to_string(avoided.size()) + " avoided";
          ASSERT_EQ(static_cast<int>(way.size()) - 1, expected) << what;
          if (way.empty()) continue;
          EXPECT_EQ(way.front(), from) << what;
          EXPECT_EQ(way.back(), to) << what;
          for (std::size_t k = 0; k < way.size(); ++k) {
            EXPECT_EQ(std::count(avoided.begin(), avoided.end(), way[k]), 0) << what;
            if (k > 0) EXPECT_NE(graph.by(way[k - 1], way[k]), 0u) << what;
          }
        }
    }
  }
}

}  // namespace
}  // namespace tarnwick
