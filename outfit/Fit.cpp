#include "outfit/Fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>

namespace tarnwick::outfit {
namespace {

constexpr double kSlack = 1e-9;
constexpr int kMostMounts = catalog::kMostGuns + catalog::kMostTurrets;

// A choice for one mount, or a partial loadout: what it costs, draws and
// gives.
struct Point {
  long long cost = 0;
  double energy = 0;
  double value = 0;
  std::array<int, kMostMounts> choice{};  // per mount so far: a weapon index or kEmpty
};

// Keeps the points no other beats: sorted by cost, then value (best first),
// a point stays when no point kept before it draws as little energy (where
// energy counts) and gives as much. Cost counts through the order: a point
// kept earlier is never dearer. Where cost has no limit it does not separate
// points. The kept points' best value for each energy is held as a staircase
// (energy rising, value rising), so each point is checked in log time.
void keepUnbeaten(std::vector<Point>& points, bool costCounts, bool energyCounts) {
  std::sort(points.begin(), points.end(), [&](const Point& a, const Point& b) {
    if (costCounts && a.cost != b.cost) return a.cost < b.cost;
    if (a.value != b.value) return a.value > b.value;
    if (a.cost != b.cost) return a.cost < b.cost;
    return a.energy < b.energy;
  });
  std::vector<Point> kept;
  std::map<double, double> stairs;  // energy -> the best value kept at that energy or less
  for (const Point& p : points) {
    const double energy = energyCounts ? p.energy : 0;
    auto above = stairs.upper_bound(energy + kSlack);
    if (above != stairs.begin() && std::prev(above)->second >= p.value - kSlack) continue;
    kept.push_back(p);
    // The new step hides the steps at its energy or more that give no more.
    auto step = stairs.lower_bound(energy);
    while (step != stairs.end() && step->second <= p.value) step = stairs.erase(step);
    stairs[energy] = p.value;
  }
  points = std::move(kept);
}

// The most a number of mounts could give with so much of one resource
// (energy or credits) between them, a weapon's worth taken in any fraction:
// the mounts times the upper hull of the weapons' (resource, value) points
// at the resource per mount.
class Hull {
 public:
  Hull() = default;
  Hull(const std::vector<const std::vector<Point>*>& kinds, bool energy) {
    std::vector<std::pair<double, double>> all{{0.0, 0.0}};
    for (const auto* options : kinds)
      for (const Point& p : *options)
        if (p.value > 0) all.emplace_back(energy ? p.energy : static_cast<double>(p.cost), p.value);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    for (const auto& point : all) {
      if (!m_points.empty() && point.second <= m_points.back().second) continue;
      while (m_points.size() >= 2) {
        const auto& a = m_points[m_points.size() - 2];
        const auto& b = m_points.back();
        // b lies on or below the line from a to the new point: not on the hull.
        if ((b.second - a.second) * (point.first - a.first) > (point.second - a.second) * (b.first - a.first)) break;
        m_points.pop_back();
      }
      m_points.push_back(point);
    }
  }
  double most(int mounts, double resource) const {
    if (mounts <= 0 || m_points.empty()) return 0;
    const double x = std::max(0.0, resource) / mounts;
    if (x >= m_points.back().first) return mounts * m_points.back().second;
    const auto right = std::upper_bound(m_points.begin(), m_points.end(), x,
                                        [](double v, const auto& p) { return v < p.first; });
    if (right == m_points.begin()) return mounts * m_points.front().second;
    const auto left = std::prev(right);
    const double t = (x - left->first) / (right->first - left->first);
    return mounts * (left->second + t * (right->second - left->second));
  }

 private:
  std::vector<std::pair<double, double>> m_points;  // resource and value rising
};

// Whether to give up: asked from outside.
bool asked(const FitWatch& watch) { return watch.stopped && watch.stopped(); }

}  // namespace

std::vector<int> candidateWeapons(const Catalog& catalog, const FitRequest& request, Kind kind) {
  std::vector<int> chosen;
  for (int index : fittingWeapons(catalog, request.ship, kind))
    if (request.includeFound || !catalog.weapons(kind)[index].price.found) chosen.push_back(index);
  return chosen;
}

std::string closeness(const Fit& fit) {
  if (fit.complete || fit.bound <= 0) return "best possible";
  const double gap = std::clamp(1.0 - fit.value / fit.bound, 0.0, 1.0);
  const int percent = std::max(1, static_cast<int>(std::ceil(gap * 100 - 1e-9)));
  return "at most " + std::to_string(percent) + " % below the best possible";
}

bool withinLimits(const Totals& totals, const FitRequest& request) {
  return (!request.budget || totals.weaponsCost <= *request.budget) &&
         (!request.energyLimit || totals.energyPerSecond <= *request.energyLimit + kSlack);
}

std::string cannotFit(const Catalog& catalog, const FitRequest& request) {
  if (request.ship < 0 || request.ship >= static_cast<int>(catalog.ships.size())) return "Choose a ship first.";
  const Ship& ship = catalog.ships[request.ship];
  if (!ship.sound()) return ship.name + " cannot be fitted: its " + ship.damage + ".";
  if (request.playerLevel < ship.requiredLevel)
    return "A player of level " + std::to_string(request.playerLevel) + " cannot buy or use " + ship.name +
           ": it needs level " + std::to_string(ship.requiredLevel) + ".";
  if (request.budget && *request.budget < 0) return "The budget is below nothing.";
  if (request.energyLimit && *request.energyLimit < 0) return "The energy limit is below nothing.";
  return {};
}

Fit fitForMe(const Catalog& catalog, const FitRequest& request, const FitWatch& watch) {
  Fit fit;
  fit.words = cannotFit(catalog, request);
  if (!fit.words.empty()) return fit;
  const Ship& ship = catalog.ships[request.ship];
  const bool costCounts = request.budget.has_value();
  const bool energyCounts = request.energyLimit.has_value();
  const auto allowed = [&](const Point& p) {
    return (!costCounts || p.cost <= *request.budget) && (!energyCounts || p.energy <= *request.energyLimit + kSlack);
  };

  // What one mount of each kind may take: nothing, or a weapon that fits,
  // with every option another beats dropped.
  std::array<std::vector<Point>, 2> options;
  // Whether a limit alone kept some weapon that fits out of every mount.
  bool energyShut = false, budgetShut = false;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    std::vector<Point>& kept = options[kind == Kind::Gun ? 0 : 1];
    kept.resize(1);
    kept[0].choice[0] = kEmpty;
    const auto& weapons = catalog.weapons(kind);
    for (int index : candidateWeapons(catalog, request, kind)) {
      const Weapon& w = weapons[index];
      Point p;
      p.cost = w.price.found ? 0 : w.price.buy;
      p.energy = w.energyPerSecond();
      p.value = objectiveValue(w, request.objective);
      p.choice[0] = index;
      if (allowed(p)) {
        kept.push_back(p);
        continue;
      }
      energyShut = energyShut || (energyCounts && p.energy > *request.energyLimit + kSlack);
      budgetShut = budgetShut || (costCounts && p.cost > *request.budget);
    }
    keepUnbeaten(kept, costCounts, energyCounts);
  }

  // The most the mounts from the m-th on could add to a partial loadout.
  const int mounts = ship.guns + ship.turrets;
  std::array<double, 2> bestOf{};
  for (int k = 0; k < 2; ++k)
    for (const Point& o : options[k]) bestOf[k] = std::max(bestOf[k], o.value);
  const std::vector<Point>* gunsOnly = &options[0];
  const std::vector<Point>* turretsOnly = &options[1];
  const std::array<Hull, 3> energyHull = {Hull({gunsOnly}, true), Hull({turretsOnly}, true), Hull({gunsOnly, turretsOnly}, true)};
  const std::array<Hull, 3> costHull = {Hull({gunsOnly}, false), Hull({turretsOnly}, false), Hull({gunsOnly, turretsOnly}, false)};
  // With both limits, prices on a credit and on an energy unit bound the
  // rest too: what is left of both at those prices, and on every mount the
  // most a weapon gives beyond its price. The few prices that bound the whole
  // loadout best are kept, from a grid.
  struct Prices {
    double credit = 0, energy = 0;
    std::array<double, 2> beyond{};
  };
  std::vector<Prices> prices;
  const auto priced = [&](double credit, double energy) {
    Prices p{credit, energy, {}};
    for (int k = 0; k < 2; ++k)
      for (const Point& o : options[k]) p.beyond[k] = std::max(p.beyond[k], o.value - credit * o.cost - energy * o.energy);
    return p;
  };
  const auto pricedBound = [&](const Prices& p, const Point& at, int guns, int turrets) {
    return at.value + p.credit * static_cast<double>(*request.budget - at.cost) + p.energy * (*request.energyLimit - at.energy) +
           guns * p.beyond[0] + turrets * p.beyond[1];
  };
  if (costCounts && energyCounts) {
    double perCredit = 0, perEnergy = 0;
    for (const auto& kind : options)
      for (const Point& o : kind) {
        if (o.cost > 0) perCredit = std::max(perCredit, o.value / static_cast<double>(o.cost));
        if (o.energy > 0) perEnergy = std::max(perEnergy, o.value / o.energy);
      }
    std::vector<std::pair<double, Prices>> grid;
    Point start;
    for (int i = 0; i <= 30; ++i)
      for (int j = 0; j <= 30; ++j) {
        const Prices p = priced(i == 30 ? 0 : perCredit * std::pow(2.0, -i / 2.0), j == 30 ? 0 : perEnergy * std::pow(2.0, -j / 2.0));
        grid.emplace_back(pricedBound(p, start, ship.guns, ship.turrets), p);
      }
    std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < grid.size() && prices.size() < 6; ++i) prices.push_back(grid[i].second);
  }
  const auto optimistic = [&](const Point& p, int m) {
    const int guns = std::max(0, ship.guns - m), turrets = std::min(ship.turrets, mounts - m);
    if (guns + turrets == 0) return p.value;
    double most = guns * bestOf[0] + turrets * bestOf[1];
    const int which = guns > 0 && turrets > 0 ? 2 : guns > 0 ? 0 : 1;
    if (energyCounts) most = std::min(most, energyHull[which].most(guns + turrets, *request.energyLimit - p.energy));
    if (costCounts) most = std::min(most, costHull[which].most(guns + turrets, static_cast<double>(*request.budget - p.cost)));
    for (const Prices& price : prices) most = std::min(most, pricedBound(price, p, guns, turrets) - p.value);
    return p.value + std::max(0.0, most) * (1 + kSlack) + kSlack;
  };

  // Mount by mount, every partial loadout no other beats and whose best
  // finish reaches `floor`; at most `width` of them (those of the best
  // finish) where a width is given. Empty when asked to stop, `reached` then
  // saying how far it got.
  int reached = 0;
  std::vector<Point> partial;
  const auto search = [&](std::size_t width, double floor) {
    partial.assign(1, Point{});
    partial[0].choice.fill(kEmpty);
    for (int mount = 0; mount < mounts; ++mount) {
      reached = mount;
      const std::vector<Point>& choices = options[mount < ship.guns ? 0 : 1];
      std::vector<Point> next;
      next.reserve(partial.size() * choices.size());
      for (const Point& p : partial) {
        if (asked(watch)) return false;
        for (const Point& o : choices) {
          Point q = p;
          q.cost += o.cost;
          q.energy += o.energy;
          q.value += o.value;
          q.choice[mount] = o.choice[0];
          if (allowed(q) && optimistic(q, mount + 1) >= floor) next.push_back(q);
        }
      }
      keepUnbeaten(next, costCounts, energyCounts);
      if (width > 0 && next.size() > width) {
        std::stable_sort(next.begin(), next.end(), [&](const Point& a, const Point& b) {
          return optimistic(a, mount + 1) > optimistic(b, mount + 1);
        });
        next.resize(width);
      }
      partial = std::move(next);
    }
    reached = mounts;
    return true;
  };
  // The best value; equal values go to the cheaper, then the less hungry.
  const auto bestPoint = [&]() {
    const Point* best = &partial.front();
    for (const Point& p : partial) {
      if (p.value > best->value + kSlack ||
          (p.value >= best->value - kSlack &&
           (p.cost < best->cost || (p.cost == best->cost && p.energy < best->energy))))
        best = &p;
    }
    return *best;
  };
  const auto fitOf = [&](const Point& best, bool complete, double bound) {
    Fit found;
    found.fitted = true;
    found.loadout = emptyLoadout(catalog, request.ship);
    for (int m = 0; m < ship.guns; ++m) found.loadout.guns[m] = best.choice[m];
    for (int m = 0; m < ship.turrets; ++m) found.loadout.turrets[m] = best.choice[ship.guns + m];
    found.value = best.value;
    found.complete = complete;
    found.bound = complete ? best.value : std::max(best.value, bound);
    // Every mount left empty by a limit says so, rather than leaving the
    // player to guess.
    const bool none = std::all_of(best.choice.begin(), best.choice.begin() + mounts,
                                  [](int choice) { return choice == kEmpty; });
    if (none && mounts > 0 && complete) {
      char limit[32];
      if (energyShut) {
        std::snprintf(limit, sizeof limit, "%g", *request.energyLimit);
        found.words = "No weapon that fits " + ship.name + " draws at most " + limit +
                      " energy per second: every mount is left empty.";
      } else if (budgetShut) {
        found.words = "No weapon that fits " + ship.name + " costs at most " + std::to_string(*request.budget) +
                      ": every mount is left empty.";
      }
    }
    return found;
  };

  // A first loadout from a narrow pass, then every loadout that could beat it.
  Point empty;
  empty.choice.fill(kEmpty);
  const double roof = optimistic(empty, 0);
  constexpr std::size_t kNarrow = 256;
  if (!search(kNarrow, -std::numeric_limits<double>::infinity())) {
    Fit stopped = fitOf(empty, false, roof);
    return stopped;
  }
  const Point first = bestPoint();
  if (watch.improved) watch.improved(fitOf(first, false, roof));
  if (!search(0, first.value - kSlack)) {
    // What the partial loadouts reached could still give bounds every
    // loadout not yet seen.
    double bound = first.value;
    for (const Point& p : partial) bound = std::max(bound, optimistic(p, reached));
    return fitOf(first, false, std::min(roof, bound));
  }
  return fitOf(bestPoint(), true, 0);
}

}  // namespace tarnwick::outfit
