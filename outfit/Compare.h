// Side by side: two to four ships, guns, turrets or loadouts, a column each
// and a row per figure, with the best column of each row; and between two
// loadouts the shopping list that turns one into the other. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "outfit/Loadout.h"

namespace tarnwick::outfit {

struct CompareRow {
  std::string figure;
  bool lowerIsBetter = false;
  std::vector<std::optional<double>> values;  // per column; none where it cannot be read
  std::vector<bool> best;                     // per column: the best value of the row (ties share it)
};

struct Comparison {
  std::vector<std::string> columns;  // what each column shows
  std::vector<CompareRow> rows;
  std::vector<std::string> notes;    // a column left out of the figures, and why
};

// What a loadout's column is called: its number, its ship and what it
// mounts, so that two loadouts of one ship are told apart ("Loadout 2:
// Humpback with 2 Starbeam, Sunslayer"; "Loadout 1: Humpback, nothing
// mounted").
std::string loadoutTitle(const Catalog& catalog, const Loadout& loadout, int number);

// Columns by index into the catalog's ships or weapons of a kind, or loadouts.
Comparison compareShips(const Catalog& catalog, const std::vector<int>& ships);
Comparison compareWeapons(const Catalog& catalog, Kind kind, const std::vector<int>& weapons);
Comparison compareLoadouts(const Catalog& catalog, const std::vector<Loadout>& loadouts);

// One line of a shopping list: a weapon (or a ship) to buy or to sell.
struct Purchase {
  bool buy = true;
  std::string what;       // the weapon's or ship's name
  long long credits = 0;  // paid for a buy, received for a sale
  std::string word;       // where no price applies: "found, not bought (Find)", "no sale price listed for its level"
};
struct ShoppingList {
  std::vector<Purchase> lines;
  long long net = 0;  // bought minus sold
};

// What turns loadout from into loadout to: the weapons to' holds beyond
// from's are bought at the level table's buy price, those from holds beyond
// to's sold at its sell price (a weapon whose level cannot be read is left
// out, priced neither way); a change of ship buys the new one (the ship
// files hold no sale price, so the old is not sold).
ShoppingList shoppingList(const Catalog& catalog, const Loadout& from, const Loadout& to);

}  // namespace tarnwick::outfit
