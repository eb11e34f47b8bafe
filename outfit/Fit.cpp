#include "outfit/Fit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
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

}  // namespace

std::vector<int> candidateWeapons(const Catalog& catalog, const FitRequest& request, Kind kind) {
  std::vector<int> chosen;
  for (int index : fittingWeapons(catalog, request.ship, kind))
    if (request.includeFound || !catalog.weapons(kind)[index].price.found) chosen.push_back(index);
  return chosen;
}

bool withinLimits(const Totals& totals, const FitRequest& request) {
  return (!request.budget || totals.weaponsCost <= *request.budget) &&
         (!request.energyLimit || totals.energyPerSecond <= *request.energyLimit + kSlack);
}

Fit fitForMe(const Catalog& catalog, const FitRequest& request) {
  Fit fit;
  if (request.ship < 0 || request.ship >= static_cast<int>(catalog.ships.size())) {
    fit.words = "Choose a ship first.";
    return fit;
  }
  const Ship& ship = catalog.ships[request.ship];
  if (!ship.sound()) {
    fit.words = ship.name + " cannot be fitted: its " + ship.damage + ".";
    return fit;
  }
  if (request.playerLevel < ship.requiredLevel) {
    fit.words = "A player of level " + std::to_string(request.playerLevel) + " cannot buy or use " + ship.name +
                ": it needs level " + std::to_string(ship.requiredLevel) + ".";
    return fit;
  }
  if (request.budget && *request.budget < 0) {
    fit.words = "The budget is below nothing.";
    return fit;
  }
  if (request.energyLimit && *request.energyLimit < 0) {
    fit.words = "The energy limit is below nothing.";
    return fit;
  }
  const bool costCounts = request.budget.has_value();
  const bool energyCounts = request.energyLimit.has_value();
  const auto allowed = [&](const Point& p) {
    return (!costCounts || p.cost <= *request.budget) && (!energyCounts || p.energy <= *request.energyLimit + kSlack);
  };

  // Whether a limit alone kept some weapon that fits out of every mount.
  bool energyShut = false, budgetShut = false;

  std::vector<Point> partial(1);
  partial[0].choice.fill(kEmpty);
  int mount = 0;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    // What one mount of this kind may take: nothing, or a weapon that fits,
    // with every option another beats dropped.
    std::vector<Point> options(1);
    options[0].choice[0] = kEmpty;
    const auto& weapons = catalog.weapons(kind);
    for (int index : candidateWeapons(catalog, request, kind)) {
      const Weapon& w = weapons[index];
      Point p;
      p.cost = w.price.found ? 0 : w.price.buy;
      p.energy = w.energyPerSecond();
      p.value = objectiveValue(w, request.objective);
      p.choice[0] = index;
      if (allowed(p)) {
        options.push_back(p);
        continue;
      }
      energyShut = energyShut || (energyCounts && p.energy > *request.energyLimit + kSlack);
      budgetShut = budgetShut || (costCounts && p.cost > *request.budget);
    }
    keepUnbeaten(options, costCounts, energyCounts);
    const int mounts = kind == Kind::Gun ? ship.guns : ship.turrets;
    for (int m = 0; m < mounts; ++m, ++mount) {
      std::vector<Point> next;
      next.reserve(partial.size() * options.size());
      for (const Point& p : partial) {
        for (const Point& o : options) {
          Point q = p;
          q.cost += o.cost;
          q.energy += o.energy;
          q.value += o.value;
          q.choice[mount] = o.choice[0];
          if (allowed(q)) next.push_back(q);
        }
      }
      keepUnbeaten(next, costCounts, energyCounts);
      partial = std::move(next);
    }
  }
  // The best value; equal values go to the cheaper, then the less hungry.
  const Point* best = &partial.front();
  for (const Point& p : partial) {
    if (p.value > best->value + kSlack ||
        (p.value >= best->value - kSlack &&
         (p.cost < best->cost || (p.cost == best->cost && p.energy < best->energy))))
      best = &p;
  }
  fit.fitted = true;
  fit.loadout = emptyLoadout(catalog, request.ship);
  for (int m = 0; m < ship.guns; ++m) fit.loadout.guns[m] = best->choice[m];
  for (int m = 0; m < ship.turrets; ++m) fit.loadout.turrets[m] = best->choice[ship.guns + m];
  // Every mount left empty by a limit says so, rather than leaving the
  // player to guess.
  const bool empty = std::all_of(best->choice.begin(), best->choice.begin() + ship.guns + ship.turrets,
                                 [](int choice) { return choice == kEmpty; });
  if (empty && ship.guns + ship.turrets > 0) {
    char limit[32];
    if (energyShut) {
      std::snprintf(limit, sizeof limit, "%g", *request.energyLimit);
      fit.words = "No weapon that fits " + ship.name + " draws at most " + limit +
                  " energy per second: every mount is left empty.";
    } else if (budgetShut) {
      fit.words = "No weapon that fits " + ship.name + " costs at most " + std::to_string(*request.budget) +
                  ": every mount is left empty.";
    }
  }
  return fit;
}

}  // namespace tarnwick::outfit
