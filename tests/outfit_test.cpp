// Outfitting's figures: the level prices the weaponry menu lists, ships and
// weapons read from their files, loadout totals worked out by hand on a small
// fixture, and fit-for-me against a brute force over every loadout, on the
// fixture and on the real ships with the fewest mounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "catalog/Catalog.h"
#include "catalog/LevelPrices.h"
#include "outfit/Compare.h"
#include "outfit/Fit.h"
#include "outfit/Loadout.h"
#include "outfit/Traders.h"
#include "routes/TradeRuns.h"
#include "tests/TestSupport.h"

using namespace tarnwick;
using catalog::Kind;
using outfit::kEmpty;
using outfit::Objective;

namespace {

// Two ships of our own and a damaged one; guns of levels 1 to 4, one found
// (an Order gun, "Cheap") and one with a damaged hull figure; two turrets in
// the runs of levels 1 and 2.
void writeFixture(const tarnwick::testing::ProgramFolder& folder) {
  folder.writeRows("shipfile.dll", 170,
                   {
                       "Lightling,Civilian,L1,Light Fighter,1000,20,2,0,2,3,8,1500,0,Base A",
                       "Hauler,Civilian,H1,Freighter,3000,150,2,2,2,3,30,20000,5,Base B_Base C",
                       "Broken,Civilian,B1,Freighter,3000,15x,2,1,2,3,30,20000,5,Base B",
                   });
  folder.writeRows("Guns.dll", 80,
                   {
                       "Zap,Civilian,Laser,1,10,5,600,750,2,3,",
                       "Bolt,Civilian,Neutron,2,20,10,600,750,1.5,4,",
                       "Big,Civilian,Plasma,3,40,30,600,750,1,10,",
                       "Cross,Order,Photon,2,8,8,600,750,2,1,",
                       "Cracked,Civilian,Laser,1,1O,5,600,750,2,3,",
                       "Heavy,Civilian,Tachyon,4,90,90,600,750,1,20,",
                   });
  folder.writeRows("Turrets.dll", 80, {"Pop,Civilian,Laser,6,3,700,700,2,2,", "", "", "",
                                       "Spit,Civilian,Particle,10,10,700,700,1,5,"});
}

enum Gun { Zap, Bolt, Big, Cross, Cracked, Heavy };
enum Turret { Pop, Spit };
enum Ship { Lightling, Hauler, Broken };

TEST(LevelPrices, TheMenusTableGivesEveryWeaponItsPrice) {
  struct Case {
    int level;
    const char* maker;
    bool listed, found;
    long long buy;
    long long sell;  // -1: none
  };
  const Case cases[] = {
      {1, "Civilian", true, false, 500, 150},     {8, "Liberty", true, false, 54810, 16443},
      {9, "Rogues", true, false, 120480, 36144},  {10, "Secret", true, true, 0, 34698},
      {9, "Nomad", true, true, 0, 4338},          {3, "Order", true, true, 0, -1},
      {11, "Civilian", false, false, 0, -1},      {0, "Civilian", false, false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.maker);
    const auto price = catalog::weaponPrice(c.level, c.maker);
    EXPECT_EQ(price.listed, c.listed);
    EXPECT_EQ(price.found, c.found);
    EXPECT_EQ(price.buy, c.buy);
    EXPECT_EQ(price.sell.value_or(-1), c.sell);
  }
  EXPECT_EQ(catalog::weaponPrice(10, "Secret").word, "Find");
  EXPECT_EQ(catalog::levelPriceItem(catalog::kLevelPrices[9]), "10\t     Find \t34698");
}

TEST(Catalog, StoredNumbersAreDigitsOrNothing) {
  EXPECT_EQ(catalog::storedNumber("8.33").value_or(-1), 8.33);
  EXPECT_EQ(catalog::storedNumber(" 14 ").value_or(-1), 14);
  for (const char* bad : {"", " ", "1O", "12abc", "-3", "&H10", "1.2.3", "."})
    EXPECT_FALSE(catalog::storedNumber(bad).has_value()) << bad;
}

// Damaged records name the field at fault and give no figure: a level that is
// no number, a maximum weapon level below the optimum, a figure beyond 10^12.
TEST(Catalog, DamagedFiguresAreNamedNotShown) {
  struct Case {
    const char* what;
    Kind kind;
    bool ship;
    const char* record;
    const char* damage;  // empty: sound
  };
  const Case cases[] = {
      {"a gun's level in words", Kind::Gun, false, "Starbeam,Civilian,Laser,ten,14,7,600,750,8.33,4,",
       "level \"ten\" is not a whole number"},
      {"a sound gun", Kind::Gun, false, "Starbeam,Civilian,Laser,1,14,7,600,750,8.33,4,", ""},
      {"a refire past 10^12", Kind::Gun, false, "Starbeam,Civilian,Laser,1,14,7,600,750,999999999999999,4,",
       "refire rate \"999999999999999\" is more than 1000000000000"},
      {"a hull figure of 10^12 is still a figure", Kind::Gun, false, "Big,Civilian,Laser,1,1000000000000,7,600,750,1,4,",
       ""},
      {"a turret's damage past 10^12", Kind::Turret, false, "Pop,Civilian,Laser,6,3000000000000.5,700,700,2,2,",
       "shield damage \"3000000000000.5\" is more than 1000000000000"},
      {"a maximum level below the optimum", Kind::Gun, true, "Lightling,Civilian,L1,Light Fighter,1000,20,2,1,5,0,29,1500,0,Base A",
       "maximum level \"0\" is below its optimum level 5"},
      {"a maximum level at the optimum", Kind::Gun, true, "Lightling,Civilian,L1,Light Fighter,1000,20,2,1,5,5,29,1500,0,Base A",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.ship) {
      EXPECT_EQ(catalog::shipFrom(1, c.record).damage, c.damage);
      continue;
    }
    const auto w = c.kind == Kind::Gun ? catalog::gunFrom(1, c.record) : catalog::turretFrom(1, c.record);
    EXPECT_EQ(w.damage, c.damage);
  }
  // A level that cannot be read prices nothing: level 0 is no level.
  const auto wordy = catalog::gunFrom(1, cases[0].record);
  EXPECT_FALSE(wordy.levelKnown);
  EXPECT_FALSE(wordy.price.listed);
  EXPECT_EQ(wordy.price.buy, 0);
  EXPECT_TRUE(catalog::gunFrom(1, cases[1].record).levelKnown);
}

TEST(Catalog, TheDataSetReadsWholeAndSound) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  const auto c = catalog::readCatalog();
  ASSERT_EQ(c.ships.size(), 31u);
  ASSERT_EQ(c.guns.size(), 164u);
  ASSERT_EQ(c.turrets.size(), 81u);
  for (const auto& s : c.ships) EXPECT_TRUE(s.sound()) << s.name << ": " << s.damage;
  for (const auto* list : {&c.guns, &c.turrets})
    for (const auto& w : *list) EXPECT_TRUE(w.sound()) << w.name << ": " << w.damage;
  const auto& anubis = c.ships[0];
  EXPECT_EQ(anubis.name, "Anubis");
  EXPECT_EQ(anubis.guns, 6);
  EXPECT_EQ(anubis.turrets, 1);
  EXPECT_EQ(anubis.optimum, 5);
  EXPECT_EQ(anubis.maximum, 6);
  EXPECT_EQ(anubis.price, 1100);
  EXPECT_EQ(anubis.requiredLevel, 16);
  EXPECT_EQ(anubis.bases, (std::vector<std::string>{"Planet Toledo", "Battleship Osiris"}));
  const auto& starbeam = c.guns[0];
  EXPECT_EQ(starbeam.name, "Starbeam");
  EXPECT_DOUBLE_EQ(starbeam.hullPerSecond(), 14 * 8.33);
  EXPECT_DOUBLE_EQ(starbeam.shieldPerSecond(), 7 * 8.33);
  EXPECT_DOUBLE_EQ(starbeam.energyPerSecond(), 4 * 8.33);
  EXPECT_EQ(starbeam.price.buy, 500);
  // Turret levels come from their runs: the turret screen's level 9 run
  // closes with the Nomad turret, found rather than bought.
  EXPECT_EQ(c.turrets[0].level, 1);
  EXPECT_EQ(c.turrets[4].level, 2);
  EXPECT_EQ(c.turrets[80].name, "Nomad");
  EXPECT_EQ(c.turrets[80].level, 9);
  EXPECT_TRUE(c.turrets[80].price.found);
  EXPECT_EQ(c.guns[147].price.word, "Obtain");  // a Nomad gun
  EXPECT_EQ(c.guns[149].price.word, "Find");    // a level-10 special
}

TEST(Loadout, TotalsOfHandComputedLoadouts) {
  tarnwick::testing::ProgramFolder folder;
  writeFixture(folder);
  const auto c = catalog::readCatalog();
  ASSERT_EQ(c.turrets.size(), 2u);  // the empty records between are left out
  EXPECT_FALSE(c.ships[Broken].sound());
  EXPECT_FALSE(c.guns[Cracked].sound());
  struct Case {
    const char* what;
    outfit::Loadout loadout;
    double hull, shield, energy;
    long long cost;
    int required, found, notes;
  };
  const Case cases[] = {
      {"light fighter", {Lightling, {Zap, Bolt}, {}}, 50, 25, 12, 1500 + 500 + 860, 0, 0, 0},
      {"freighter with turrets", {Hauler, {Big, Zap}, {Pop, Spit}}, 82, 56, 25, 20000 + 1830 + 500 + 500 + 860, 5,
       0, 0},
      {"an empty mount", {Hauler, {Big, kEmpty}, {kEmpty, Pop}}, 52, 36, 14, 20000 + 1830 + 500, 5, 0, 0},
      {"a found weapon", {Lightling, {Cross, Zap}, {}}, 36, 26, 8, 1500 + 500, 0, 1, 0},
      {"a damaged weapon", {Lightling, {Cracked, Zap}, {}}, 20, 10, 6, 1500 + 500, 0, 0, 1},
      {"a weapon above the maximum", {Lightling, {Heavy, Zap}, {}}, 20, 10, 6, 1500 + 500, 0, 0, 1},
      {"a damaged ship", {Broken, {Zap, Zap}, {Pop}}, 0, 0, 0, 0, 0, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto t = outfit::totals(c, k.loadout);
    EXPECT_NEAR(t.hullPerSecond, k.hull, 1e-9);
    EXPECT_NEAR(t.shieldPerSecond, k.shield, 1e-9);
    EXPECT_NEAR(t.energyPerSecond, k.energy, 1e-9);
    EXPECT_EQ(t.cost(), k.cost);
    EXPECT_EQ(t.requiredLevel, k.required);
    EXPECT_EQ(t.found, k.found);
    EXPECT_EQ(static_cast<int>(t.notes.size()), k.notes);
  }
  // The shares of the light fighter's damage types, with the menu's advice.
  const auto t = outfit::totals(c, {Lightling, {Zap, Bolt}, {}});
  ASSERT_EQ(t.types.size(), 2u);
  EXPECT_EQ(t.types[0].type, "Laser");
  EXPECT_NEAR(t.types[0].share, 30.0 / 75, 1e-12);
  EXPECT_EQ(t.types[0].advice, "Positron shields");
  EXPECT_EQ(t.types[1].advice, "Molecular shields");
  EXPECT_NE(outfit::totals(c, {Lightling, {Cracked, Zap}, {}}).notes[0].find("hull damage \"1O\""), std::string::npos);
  // Only the weapons that fit, sound, are offered for a mount.
  EXPECT_EQ(outfit::fittingWeapons(c, Lightling, Kind::Gun), (std::vector<int>{Zap, Bolt, Big, Cross}));
  EXPECT_TRUE(outfit::aboveOptimum(c.ships[Lightling], c.guns[Big]));
  EXPECT_FALSE(outfit::aboveOptimum(c.ships[Lightling], c.guns[Bolt]));
}

// The best objective over every loadout within the limits, mounts of a kind
// taken as a multiset (their order changes no figure); found weapons only
// where the request takes them in.
double bruteBest(const catalog::Catalog& c, const outfit::FitRequest& r) {
  const auto& ship = c.ships[r.ship];
  const auto offered = [&](Kind kind) {
    std::vector<int> all = outfit::fittingWeapons(c, r.ship, kind);
    std::erase_if(all, [&](int w) { return !r.includeFound && c.weapons(kind)[w].price.found; });
    return all;
  };
  std::vector<int> guns = offered(Kind::Gun);
  std::vector<int> turrets = offered(Kind::Turret);
  guns.insert(guns.begin(), kEmpty);
  turrets.insert(turrets.begin(), kEmpty);
  double best = -1;
  outfit::Loadout l = outfit::emptyLoadout(c, r.ship);
  std::function<void(int, int)> choose = [&](int mount, int from) {
    const int total = ship.guns + ship.turrets;
    if (mount == total) {
      const auto t = outfit::totals(c, l);
      if (outfit::withinLimits(t, r)) best = std::max(best, outfit::objectiveValue(t, r.objective));
      return;
    }
    const bool gun = mount < ship.guns;
    const auto& options = gun ? guns : turrets;
    if (mount == ship.guns) from = 0;
    for (int i = from; i < static_cast<int>(options.size()); ++i) {
      (gun ? l.guns[mount] : l.turrets[mount - ship.guns]) = options[i];
      choose(mount + 1, i);
    }
  };
  choose(0, 0);
  return best;
}

void expectBest(const catalog::Catalog& c, const outfit::FitRequest& r) {
  const auto fit = outfit::fitForMe(c, r);
  ASSERT_TRUE(fit.fitted) << fit.words;
  const auto t = outfit::totals(c, fit.loadout);
  EXPECT_TRUE(t.notes.empty());
  EXPECT_TRUE(outfit::withinLimits(t, r));
  EXPECT_NEAR(outfit::objectiveValue(t, r.objective), bruteBest(c, r), 1e-6);
}

// Every objective under a spread of budgets and energy limits.
void expectBestEverywhere(const catalog::Catalog& c, int ship, const std::vector<std::optional<long long>>& budgets,
                          const std::vector<std::optional<double>>& energies) {
  for (Objective o : {Objective::Hull, Objective::Shield, Objective::Both})
    for (const auto& budget : budgets)
      for (const auto& energy : energies)
        for (bool found : {false, true}) {
          SCOPED_TRACE(c.ships[ship].name + " objective " + std::to_string(static_cast<int>(o)) + " budget " +
                       std::to_string(budget.value_or(-1)) + " energy " + std::to_string(energy.value_or(-1)) +
                       (found ? " with found weapons" : ""));
          expectBest(c, {ship, 99, budget, o, energy, found});
        }
}

TEST(FitForMe, MatchesABruteForceOnTheFixture) {
  tarnwick::testing::ProgramFolder folder;
  writeFixture(folder);
  const auto c = catalog::readCatalog();
  for (int ship : {Lightling, Hauler})
    expectBestEverywhere(c, ship, {std::nullopt, 0, 500, 1000, 1360, 2330, 3000},
                         {std::nullopt, 0, 2, 5.5, 8, 12, 20});
  // The found gun costs nothing: taken in, it fills both mounts on no
  // budget; left out (as it is unless asked for), nothing is bought.
  const auto fit = outfit::fitForMe(c, {Lightling, 0, 0, Objective::Shield, std::nullopt, true});
  EXPECT_EQ(fit.loadout.guns, (std::vector<int>{Cross, Cross}));
  const auto bought = outfit::fitForMe(c, {Lightling, 0, 0, Objective::Shield, std::nullopt});
  EXPECT_EQ(bought.loadout.guns, (std::vector<int>{kEmpty, kEmpty}));
}

TEST(FitForMe, MatchesABruteForceOnTheRealShipsWithTheFewestMounts) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  const auto c = catalog::readCatalog();
  for (const char* name : {"Starflier", "Dromedary", "Piranha", "Dagger"}) {
    const auto ship = std::find_if(c.ships.begin(), c.ships.end(), [&](const auto& s) { return s.name == name; });
    ASSERT_NE(ship, c.ships.end()) << name;
    expectBestEverywhere(c, static_cast<int>(ship - c.ships.begin()), {std::nullopt, 0, 2700},
                         {std::nullopt, 80});
  }
}

// Stopped at any point, Fit for me gives the best loadout it found, within
// the limits, and a bound never below the best possible; the first loadout
// it tells of too.
TEST(FitForMe, StoppedEarlyItsBoundIsNeverBelowTheBest) {
  tarnwick::testing::ProgramFolder folder;
  writeFixture(folder);
  const auto c = catalog::readCatalog();
  int checked = 0, cut = 0;
  for (int ship : {Lightling, Hauler})
    for (Objective o : {Objective::Hull, Objective::Both})
      for (const std::optional<long long> budget : {std::optional<long long>{}, std::optional<long long>{1360}})
        for (const std::optional<double> energy : {std::optional<double>{}, std::optional<double>{8}}) {
          const outfit::FitRequest r{ship, 99, budget, o, energy};
          const double best = bruteBest(c, r);
          for (const int asked : {0, 1, 2, 3, 4, 6, 9, 1000}) {
            SCOPED_TRACE(c.ships[ship].name + " asked " + std::to_string(asked) + " budget " +
                         std::to_string(budget.value_or(-1)) + " energy " + std::to_string(energy.value_or(-1)));
            int questions = 0;
            outfit::FitWatch watch;
            watch.stopped = [&] { return ++questions > asked; };
            const auto expectBounded = [&](const outfit::Fit& fit) {
              ASSERT_TRUE(fit.fitted);
              const auto t = outfit::totals(c, fit.loadout);
              EXPECT_TRUE(outfit::withinLimits(t, r));
              EXPECT_NEAR(outfit::objectiveValue(t, r.objective), fit.value, 1e-9);
              EXPECT_LE(fit.value, best + 1e-6);
              EXPECT_GE(fit.bound, best - 1e-6);
              if (fit.complete) EXPECT_NEAR(fit.value, best, 1e-6);
            };
            watch.improved = [&](const outfit::Fit& fit) { expectBounded(fit); };
            const auto fit = outfit::fitForMe(c, r, watch);
            expectBounded(fit);
            cut += !fit.complete;
            ++checked;
          }
        }
  EXPECT_GT(cut, 10);
  EXPECT_GT(checked, 100);
}

TEST(FitForMe, WordsInsteadOfALoadout) {
  tarnwick::testing::ProgramFolder folder;
  writeFixture(folder);
  const auto c = catalog::readCatalog();
  const auto low = outfit::fitForMe(c, {Hauler, 4, std::nullopt, Objective::Both, std::nullopt});
  EXPECT_FALSE(low.fitted);
  EXPECT_EQ(low.words, "A player of level 4 cannot buy or use Hauler: it needs level 5.");
  const auto broken = outfit::fitForMe(c, {Broken, 99, std::nullopt, Objective::Both, std::nullopt});
  EXPECT_FALSE(broken.fitted);
  EXPECT_EQ(broken.words, "Broken cannot be fitted: its cargo \"15x\" is not a whole number.");
  const auto sound = outfit::fitForMe(c, {Hauler, 5, std::nullopt, Objective::Both, std::nullopt});
  EXPECT_TRUE(sound.fitted);
  EXPECT_EQ(sound.words, "");
  // An energy limit no weapon keeps to leaves every mount empty, and says so.
  for (const double limit : {0.0, 0.5}) {
    const auto starved = outfit::fitForMe(c, {Hauler, 5, std::nullopt, Objective::Both, limit});
    EXPECT_TRUE(starved.fitted);
    for (int gun : starved.loadout.guns) EXPECT_EQ(gun, kEmpty);
    for (int turret : starved.loadout.turrets) EXPECT_EQ(turret, kEmpty);
    EXPECT_EQ(starved.words, limit == 0 ? "No weapon that fits Hauler draws at most 0 energy per second: every mount is left empty."
                                        : "No weapon that fits Hauler draws at most 0.5 energy per second: every mount is left empty.");
  }
}

}  // namespace

namespace {

TEST(Compare, BestPerRowAndTheShoppingListBetweenTwoLoadouts) {
  tarnwick::testing::ProgramFolder folder;
  writeFixture(folder);
  const auto c = catalog::readCatalog();
  const outfit::Loadout a{Lightling, {Zap, Bolt}, {}}, b{Lightling, {Zap, Cross}, {}};
  const auto comparison = outfit::compareLoadouts(c, {a, b, {Broken, {Zap, Zap}, {kEmpty}}});
  ASSERT_EQ(comparison.columns.size(), 3u);
  EXPECT_EQ(comparison.notes.size(), 1u);  // the damaged ship's column
  struct Row {
    const char* figure;
    bool lowerIsBetter;
    std::vector<bool> best;
  };
  const Row rows[] = {
      {"Hull damage per second", false, {true, false, false}},
      {"Shield damage per second", false, {false, true, false}},
      {"Energy per second", true, {false, true, false}},
      {"Total cost", true, {false, true, false}},
      {"Level needed", true, {true, true, false}},
  };
  ASSERT_EQ(comparison.rows.size(), std::size(rows));
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    SCOPED_TRACE(rows[r].figure);
    EXPECT_EQ(comparison.rows[r].figure, rows[r].figure);
    EXPECT_EQ(comparison.rows[r].lowerIsBetter, rows[r].lowerIsBetter);
    EXPECT_EQ(comparison.rows[r].best, rows[r].best);
    EXPECT_FALSE(comparison.rows[r].values[2].has_value());
  }
  // Ships: the cheaper and the one needing the lower level win their rows.
  const auto ships = outfit::compareShips(c, {Lightling, Hauler});
  EXPECT_EQ(ships.rows[7].figure, "Price");
  EXPECT_EQ(ships.rows[7].best, (std::vector<bool>{true, false}));
  EXPECT_EQ(ships.rows[1].best, (std::vector<bool>{false, true}));  // cargo

  // A to B: the neutron gun sold at the level table's price, the found gun
  // taken for nothing.
  const auto toB = outfit::shoppingList(c, a, b);
  ASSERT_EQ(toB.lines.size(), 2u);
  EXPECT_FALSE(toB.lines[0].buy);
  EXPECT_EQ(toB.lines[0].what, "Bolt");
  EXPECT_EQ(toB.lines[0].credits, 258);
  EXPECT_TRUE(toB.lines[1].buy);
  EXPECT_EQ(toB.lines[1].what, "Cross");
  EXPECT_EQ(toB.lines[1].word, "found, not bought (Cheap)");
  EXPECT_EQ(toB.net, -258);
  // A freighter refitted: one Big bought, a Zap and a turret sold.
  const auto refit = outfit::shoppingList(c, {Hauler, {Big, Zap}, {Pop, Spit}}, {Hauler, {Big, Big}, {Pop, kEmpty}});
  EXPECT_EQ(refit.lines.size(), 3u);
  EXPECT_EQ(refit.net, 1830 - 150 - 258);
  // A change of ship buys the new one.
  EXPECT_EQ(outfit::shoppingList(c, a, {Hauler, {Zap, Bolt}, {kEmpty, kEmpty}}).net, 20000);
}

// Loadouts are named apart by what they mount; the shopping list leaves out
// a weapon whose level cannot be read and says why a sale brings nothing.
TEST(Compare, LoadoutNamesAndShoppingWords) {
  tarnwick::testing::ProgramFolder folder;
  writeFixture(folder);
  folder.writeRows("Guns.dll", 80,
                   {"Zap,Civilian,Laser,1,10,5,600,750,2,3,", "Bolt,Civilian,Neutron,2,20,10,600,750,1.5,4,",
                    "Big,Civilian,Plasma,3,40,30,600,750,1,10,", "Cross,Order,Photon,2,8,8,600,750,2,1,",
                    "Wordy,Civilian,Laser,ten,10,5,600,750,2,3,", "Heavy,Civilian,Tachyon,4,90,90,600,750,1,20,"});
  const auto c = catalog::readCatalog();
  const int wordy = 4;
  struct Case {
    outfit::Loadout loadout;
    int number;
    const char* title;
  };
  const Case titles[] = {
      {{Hauler, {Zap, Zap}, {Pop, kEmpty}}, 1, "Loadout 1: Hauler with 2 Zap, Pop"},
      {{Hauler, {Zap, Bolt}, {kEmpty, kEmpty}}, 2, "Loadout 2: Hauler with Zap, Bolt"},
      {{Hauler, {kEmpty, kEmpty}, {kEmpty, kEmpty}}, 3, "Loadout 3: Hauler, nothing mounted"},
      {{kEmpty, {}, {}}, 4, "Loadout 4"},
  };
  for (const Case& t : titles) EXPECT_EQ(outfit::loadoutTitle(c, t.loadout, t.number), t.title);
  const auto columns = outfit::compareLoadouts(c, {titles[0].loadout, titles[1].loadout}).columns;
  EXPECT_NE(columns[0].substr(columns[0].find(':')), columns[1].substr(columns[1].find(':')));

  struct Line {
    outfit::Loadout from, to;
    const char* what;
    bool buy;
    long long credits;
    const char* word;
  };
  const Line lines[] = {
      {{Lightling, {Zap, kEmpty}, {}}, {Lightling, {Zap, wordy}, {}}, "Wordy", true, 0,
       "left out: its level \"ten\" is not a whole number"},
      {{Lightling, {Zap, Cross}, {}}, {Lightling, {Zap, kEmpty}, {}}, "Cross", false, 0,
       "no sale price listed for its level"},
      {{Lightling, {Zap, Bolt}, {}}, {Lightling, {Zap, kEmpty}, {}}, "Bolt", false, 258, ""},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.what);
    const auto list = outfit::shoppingList(c, l.from, l.to);
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0].what, l.what);
    EXPECT_EQ(list.lines[0].buy, l.buy);
    EXPECT_EQ(list.lines[0].credits, l.credits);
    EXPECT_EQ(list.lines[0].word, l.word);
    EXPECT_EQ(list.net, l.buy ? l.credits : -l.credits);
  }
}

}  // namespace

namespace {

TEST(ShipsForTraders, TheLevelChoosesTheShipsAndARunPaysByHoldAndCredits) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  const auto c = catalog::readCatalog();
  const auto universe = routes::readUniverse();
  constexpr int kPlanetNewLondon = 126;
  EXPECT_EQ(outfit::runProfit(universe, kPlanetNewLondon, 100, 0), 0);
  EXPECT_EQ(outfit::runProfit(universe, kPlanetNewLondon, 0, 100000), 0);
  // With credits to spare a run earns at least a hold of the best single
  // trade, its first hop alone, and a bigger hold never earns less.
  const auto trades = routes::bestTrades(universe, kPlanetNewLondon, outfit::kRunJumps);
  ASSERT_FALSE(trades.empty());
  long long last = 0;
  for (int hold : {1, 20, 80, 175}) {
    const long long profit = outfit::runProfit(universe, kPlanetNewLondon, hold, 1'000'000);
    EXPECT_GE(profit, last);
    EXPECT_GE(profit, static_cast<long long>(hold) * trades.front().profit());
    last = profit;
  }
  const auto rows = outfit::shipsForTraders(c, universe, kPlanetNewLondon, 0, 10'000);
  std::vector<std::string> names;
  for (const auto& r : rows) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Dromedary", "Starflier"}));
  for (const auto& r : rows) {
    EXPECT_EQ(r.profit, outfit::runProfit(universe, kPlanetNewLondon, r.cargo, 10'000));
    ASSERT_TRUE(r.payback.has_value());
    EXPECT_GE(*r.payback * r.profit, r.price);
    EXPECT_LT((*r.payback - 1) * r.profit, r.price);
  }
  EXPECT_EQ(outfit::shipsForTraders(c, universe, kPlanetNewLondon, 99, 10'000).size(), 31u);

  // Under an avoid list and a reserve each ship's run is the planner's run
  // for the same list and reserve (checked against every run in
  // trade_runs_test); avoiding the best trade's system, or keeping most of
  // the credits back, earns less; an avoided origin earns nothing.
  const int bestSystem = universe.market.system[trades.front().sellAt];
  struct Case {
    routes::Avoid avoid;
    long long reserve;
    bool none;
  } const cases[] = {
      {{}, 0, false},
      {{{}, {}, {bestSystem}}, 0, false},
      {{}, 9'000, false},
      {{{}, {kPlanetNewLondon}, {}}, 0, true},
      {{{universe.market.faction[trades.front().sellAt]}, {}, {}}, 2'000, false},
  };
  int less = 0;
  for (const Case& k : cases) {
    const auto limited = outfit::shipsForTraders(c, universe, kPlanetNewLondon, 0, 10'000, k.avoid, k.reserve);
    ASSERT_EQ(limited.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      routes::RunRequest request{kPlanetNewLondon, limited[i].cargo, 10'000, outfit::kRunHops, outfit::kRunJumps};
      request.avoid = k.avoid;
      request.reserve = k.reserve;
      EXPECT_EQ(limited[i].profit, routes::bestRun(universe, request).profit) << routes::avoidingWords(k.avoid);
      EXPECT_LE(limited[i].profit, rows[i].profit) << routes::avoidingWords(k.avoid) << " " << k.reserve;
      EXPECT_EQ(limited[i].profit == 0, k.none) << routes::avoidingWords(k.avoid) << " " << k.reserve;
      less += limited[i].profit < rows[i].profit;
    }
  }
  EXPECT_GE(less, 6) << "every list and reserve but the empty one should cost the two ships something";

  // Where a ship is sold at a base the lists keep the pilot from, it says
  // so: every base of an avoided faction, and no other.
  const auto& market = universe.market;
  for (const auto& ship : outfit::shipsForTraders(c, universe, kPlanetNewLondon, 99, 10'000, {}, 0))
    EXPECT_TRUE(ship.avoidedBases.empty()) << "nothing avoided, nothing marked";
  int faction = -1;  // the faction of a base some ship is sold at
  for (const auto& ship : c.ships)
    for (const auto& name : ship.bases) {
      const auto at = std::find(trade::kBaseList.begin(), trade::kBaseList.end(), name);
      if (faction < 0 && at != trade::kBaseList.end()) faction = market.faction[static_cast<std::size_t>(at - trade::kBaseList.begin())];
    }
  ASSERT_GE(faction, 0);
  int marked = 0;
  for (const auto& ship : outfit::shipsForTraders(c, universe, kPlanetNewLondon, 99, 10'000, {{faction}, {}, {}}, 0)) {
    ASSERT_EQ(ship.avoidedBases.size(), ship.bases.size()) << ship.name;
    for (std::size_t b = 0; b < ship.bases.size(); ++b) {
      const auto base = std::find(trade::kBaseList.begin(), trade::kBaseList.end(), ship.bases[b]);
      const bool ofFaction = base != trade::kBaseList.end() &&
                             market.faction[static_cast<std::size_t>(base - trade::kBaseList.begin())] == faction;
      EXPECT_EQ(ship.avoidedBases[b], ofFaction) << ship.name << " at " << ship.bases[b];
      marked += ship.avoidedBases[b];
    }
  }
  EXPECT_GT(marked, 0);
}

}  // namespace
