/*
 * Builds side-by-side comparison tables and loadout shopping lists from catalog entries chosen by
 * index. Each public compare function filters its input into items and hands the shared template
 * four things: a title, a reason for leaving an item out, the figure rows with their
 * lower-is-better flags, and a function that gives values in row order. The template then fills
 * one column per item, and markBest flags each row's winners. shoppingList diffs the mount counts
 * of two loadouts into buy and sell lines and keeps a running net.
 */
#include "outfit/Compare.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tarnwick::outfit {
namespace {

// Marks each row's best column: the highest value, or the lowest where lower
// is better; columns without a value are never best.
void markBest(Comparison& c) {
  for (auto& row : c.rows) {
    row.best.assign(row.values.size(), false);
    std::optional<double> best;
    for (const auto& v : row.values)
      if (v && (!best || (row.lowerIsBetter ? *v < *best : *v > *best))) best = v;
    // Marks every column equal to the extreme, so ties share it and both 80 columns are best; a
    // row with no values marks none.
    for (std::size_t i = 0; i < row.values.size(); ++i) row.best[i] = best && row.values[i] && *row.values[i] == *best;
  }
}

// valuesOf must return values in the order of figures; a shorter vector leaves the remaining rows
// empty in that column, and extra values are ignored.
template <class Item>
Comparison compare(const std::vector<Item>& items, const std::function<std::string(const Item&)>& title,
                   const std::function<std::string(const Item&)>& damage,
                   const std::vector<std::pair<std::string, bool>>& figures,
                   const std::function<std::vector<double>(const Item&)>& valuesOf) {
  Comparison c;
  for (const auto& f : figures) c.rows.push_back({f.first, f.second, {}, {}});
  for (const Item& item : items) {
    c.columns.push_back(title(item));
    const std::string why = damage(item);
    // An item with a non-empty damage text still gets a column, but valuesOf is never called for
    // it, so each of its cells is empty and it can never be best.
    if (!why.empty()) c.notes.push_back(title(item) + " is left out of every figure: " + why + ".");
    const auto values = why.empty() ? valuesOf(item) : std::vector<double>{};
    for (std::size_t r = 0; r < c.rows.size(); ++r)
      c.rows[r].values.push_back(r < values.size() ? std::optional<double>(values[r]) : std::nullopt);
  }
  markBest(c);
  return c;
}

}  // namespace

// For example, loadout 2 with gun mounts Starbeam, Starbeam and turret Sunslayer gives "Loadout 2:
// Humpback with 2 Starbeam, Sunslayer". An unknown ship gives only "Loadout 2", with no weapons
// listed.
std::string loadoutTitle(const Catalog& catalog, const Loadout& loadout, int number) {
  std::string title = "Loadout " + std::to_string(number);
  const bool known = loadout.ship >= 0 && loadout.ship < static_cast<int>(catalog.ships.size());
  if (!known) return title;
  title += ": " + catalog.ships[loadout.ship].name;
  // Each weapon once, with how many of it, in the order of the mounts.
  std::vector<std::pair<std::string, int>> mounted;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const auto& weapons = catalog.weapons(kind);
    for (int w : loadout.mounts(kind)) {
      // Mount indices outside the kind's weapon list are skipped and not counted.
      if (w < 0 || w >= static_cast<int>(weapons.size())) continue;
      const std::string& name = weapons[w].name;
      // Weapons merge by name across guns and turrets, and each name keeps the position of its
      // first appearance, so a gun and a turret with the same name show as one entry with a
      // combined count.
      auto at = std::find_if(mounted.begin(), mounted.end(), [&](const auto& m) { return m.first == name; });
      if (at == mounted.end()) mounted.emplace_back(name, 1);
      else ++at->second;
    }
  }
  if (mounted.empty()) return title + ", nothing mounted";
  for (std::size_t k = 0; k < mounted.size(); ++k)
    title += (k ? ", " : " with ") + (mounted[k].second > 1 ? std::to_string(mounted[k].second) + " " : "") +
             mounted[k].first;
  return title;
}

Comparison compareShips(const Catalog& catalog, const std::vector<int>& ships) {
  std::vector<const Ship*> items;
  // Indices outside the catalog are dropped silently, so there can be fewer columns than were
  // asked for; a repeated index gives a repeated column.
  for (int s : ships)
    if (s >= 0 && s < static_cast<int>(catalog.ships.size())) items.push_back(&catalog.ships[s]);
  // The value lambda must keep the order of the nine figures; only price and level count lower as
  // better.
  return compare<const Ship*>(
      items, [](const Ship* s) { return s->name; }, [](const Ship* s) { return s->damage; },
      {{"Shield", false}, {"Cargo", false}, {"Gun/missile mounts", false}, {"Turret mounts", false},
       {"Optimum weapon level", false}, {"Maximum weapon level", false}, {"Nanobots and batteries", false},
       {"Price", true}, {"Level needed", true}},
      [](const Ship* s) {
        return std::vector<double>{s->shield,   static_cast<double>(s->cargo),    static_cast<double>(s->guns),
                                   static_cast<double>(s->turrets), static_cast<double>(s->optimum),
                                   static_cast<double>(s->maximum), static_cast<double>(s->nanobots),
                                   static_cast<double>(s->price),   static_cast<double>(s->requiredLevel)};
      });
}

Comparison compareWeapons(const Catalog& catalog, Kind kind, const std::vector<int>& weapons) {
  std::vector<const Weapon*> items;
  const auto& all = catalog.weapons(kind);
  for (int w : weapons)
    if (w >= 0 && w < static_cast<int>(all.size())) items.push_back(&all[w]);
  return compare<const Weapon*>(
      items, [](const Weapon* w) { return w->name; }, [](const Weapon* w) { return w->damage; },
      {{"Level", true}, {"Hull damage per second", false}, {"Shield damage per second", false},
       {"Energy per second", true}, {"Range", false}, {"Price", true}},
      [](const Weapon* w) {
        return std::vector<double>{static_cast<double>(w->level), w->hullPerSecond(), w->shieldPerSecond(),
                                   w->energyPerSecond(), w->range, static_cast<double>(w->price.buy)};
      });
}

Comparison compareLoadouts(const Catalog& catalog, const std::vector<Loadout>& loadouts) {
  struct Item {
    std::string title;
    Totals totals;
    std::string damage;
  };
  std::vector<Item> items;
  for (std::size_t i = 0; i < loadouts.size(); ++i) {
    const Loadout& l = loadouts[i];
    const bool known = l.ship >= 0 && l.ship < static_cast<int>(catalog.ships.size());
    // Totals are computed even without a known ship. Column numbers are one-based positions in the
    // input, the same numbers loadoutTitle shows.
    Item item{loadoutTitle(catalog, l, static_cast<int>(i) + 1), totals(catalog, l), {}};
    if (!known) item.damage = "it has no ship";
    else if (!catalog.ships[l.ship].sound()) item.damage = "its ship's " + catalog.ships[l.ship].damage;
    items.push_back(std::move(item));
  }
  return compare<Item>(
      items, [](const Item& i) { return i.title; }, [](const Item& i) { return i.damage; },
      {{"Hull damage per second", false}, {"Shield damage per second", false}, {"Energy per second", true},
       {"Total cost", true}, {"Level needed", true}},
      [](const Item& i) {
        const Totals& t = i.totals;
        return std::vector<double>{t.hullPerSecond, t.shieldPerSecond, t.energyPerSecond,
                                   static_cast<double>(t.cost()), static_cast<double>(t.requiredLevel)};
      });
}

ShoppingList shoppingList(const Catalog& catalog, const Loadout& from, const Loadout& to) {
  ShoppingList list;
  const auto shipOf = [&](const Loadout& l) -> const Ship* {
    return l.ship >= 0 && l.ship < static_cast<int>(catalog.ships.size()) ? &catalog.ships[l.ship] : nullptr;
  };
  // A ship line appears only when the ship changes to a known one; the old ship is never sold.
  if (from.ship != to.ship && shipOf(to)) {
    // A ship that is not sound is listed at 0 credits with a reason, so it leaves net unchanged.
    list.lines.push_back({true, shipOf(to)->name, shipOf(to)->sound() ? shipOf(to)->price : 0,
                          shipOf(to)->sound() ? "" : "no price: its " + shipOf(to)->damage});
    list.net += list.lines.back().credits;
  }
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const auto& weapons = catalog.weapons(kind);
    // How many of each weapon each side holds.
    std::map<int, int> count;
    // A separate count per kind keeps gun and turret indices apart. From's weapons count down and
    // to's count up, so a positive count means buy and a negative one means sell. From holding
    // Laser three times and to holding it once leaves -2, which gives two sale lines.
    for (int w : from.mounts(kind))
      if (w >= 0 && w < static_cast<int>(weapons.size())) --count[w];
    for (int w : to.mounts(kind))
      if (w >= 0 && w < static_cast<int>(weapons.size())) ++count[w];
    // The map yields weapons in ascending index within a kind, with guns before turrets and one
    // line per copy; a count of zero adds nothing.
    for (const auto& [index, n] : count) {
      const Weapon& w = weapons[index];
      for (int k = 0; k < std::abs(n); ++k) {
        Purchase p;
        p.buy = n > 0;
        p.what = w.name;
        if (!w.levelKnown) {
          // No level, no price: the weapon is left out as it is of Compare.
          p.word = "left out: its " + w.damage;
        } else if (!w.sound()) {
          p.word = "no price: its " + w.damage;
        } else if (p.buy) {
          // A found weapon is listed as a purchase at 0 credits.
          if (w.price.found) p.word = "found, not bought (" + w.price.word + ")";
          else p.credits = w.price.buy;
        } else {
          if (w.price.sell) p.credits = *w.price.sell;
          else p.word = "no sale price listed for its level";
        }
        // Buys add and sales subtract. Every line that carries a word in place of a price has 0
        // credits and leaves net as it was.
        list.net += p.buy ? p.credits : -p.credits;
        list.lines.push_back(std::move(p));
      }
    }
  }
  return list;
}

}  // namespace tarnwick::outfit
