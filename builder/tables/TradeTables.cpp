// The base table: every trading base with its faction, system and house, the
// commodities it sells, and its price of each commodity.
//
// A base's prices follow from what it sells: a base sells below the standard
// price, and asks for what it does not sell either the standard price or a
// price of its own above or a little below it. The spread is fixed per base
// and commodity, so every build writes the same numbers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "builder/tables/Commodities.h"
#include "builder/tables/Tables.h"

namespace tarnwick::tables {
namespace {

// Commodity codes in the order of the price fields.
enum : int {
  // Each name is the commodity's field position in the base table, from AA = 0 to Wa = 37;
  // price(), the sells flags and kAberdeenPrices are all indexed by these values, so inserting or
  // reordering a name shifts every price and flag field after it.
  AA, AO, BA, Be, Bo, Ca, Co, CM, CG, Cu, Di, EC, Fe, Fo, Go, HF, HT, Hy, LG,
  LF, MM, Mo, Nb, OC, Op, O2, Ph, Po, SM, SH, Sa, Ag, SA, SC, TG, TW, TP, Wa
};

// One trading base as written into the base tables; its four strings go into each row verbatim
// with a comma after each, so none of them may hold a comma.
struct Base {
  const char* name;
  const char* faction;
  const char* system;
  const char* house;
  // The codes of the commodities the base sells; each must be below kCommodityCount because
  // alphaRows uses it as an array index, and a repeated code only sets the same flag again. With
  // an empty list every price would come from the not-selling bands.
  std::initializer_list<int> sells;
};

// In the order of the base list: alphabetical, case aside, "ü" filed as "u".
const Base kBases[] = {
    {"Aberdeen Border Station", "Police", "Edinburgh", "Bretonia", {HF, O2, Wa}},
    {"Ainu Depot", "Samura", "Hokkaido", "Kusari", {Nb, Co, SA}},
    {"Akita Border Station", "Police", "Honshu", "Kusari", {HF, O2, Wa}},
    {"Alcatraz Depot", "Police", "California", "Liberty", {HF, Fo, Wa}},
    {"Alster Shipyard", "Universal", "Hamburg", "Rheinland", {SH, EC, SA}},
    {"Altona Station", "Police", "Hamburg", "Rheinland", {O2, Wa, CG}},
    {"Ames Research Station", "Hackers", "Kepler", "IndyWorld", {AA, OC, Op}},
    {"Aomori Station", "Police", "Honshu", "Kusari", {HF, Fo}},
    {"Arranmore base", "Mollys", "Dublin", "Bretonia", {Ca, LF, Sa}},
    {"Atka Research Station", "LWB", "Sigma-17", "BorderWorld", {AO, Ph, Fe}},
    {"Baltimore Shipyard", "DSE", "New York", "Liberty", {SH, EC, TP}},
    {"Barrow base", "Bounty Hunter", "Hudson", "IndyWorld", {Sa, HF, Wa}},
    {"Battleship Essex", "Armed Forces", "Dublin", "Bretonia", {HF, Sa}},
    {"Battleship Hood", "Military", "Dublin", "Bretonia", {HF, O2}},
    {"Battleship Matsumoto", "Naval Forces", "Hokkaido", "Kusari", {HF, Wa}},
    {"Battleship Mississippi", "Navy", "Texas", "Liberty", {HF, Fo}},
    {"Battleship Missouri", "Navy", "New York", "Liberty", {HF, O2, Fo}},
    {"Battleship Myoko", "Naval Forces", "Shikoku", "Kusari", {HF, O2}},
    {"Battleship Nagumo", "Naval Forces", "Kyushu", "Kusari", {HF, Fo}},
    {"Battleship Norfolk", "Armed Forces", "Cambridge", "Bretonia", {HF, Wa}},
    {"Battleship Rio Grande", "Navy", "Colorado", "Liberty", {HF, Wa}},
    {"Battleship Suffolk", "Armed Forces", "New London", "Bretonia", {HF, O2, Sa}},
    {"Battleship Westfalen", "Republican", "Hamburg", "Rheinland", {HF, Sa}},
    {"Battleship York", "Armed Forces", "Leeds", "Bretonia", {HF, Fo}},
    {"Battleship Yukon", "Navy", "California", "Liberty", {HF, O2}},
    {"Bautzen Station", "Daumann", "Dresden", "Rheinland", {Cu, Ag, Be}},
    {"Beaumont base", "Xenos", "Texas", "Liberty", {Sa, Hy}},
    {"Birmingham Station", "Bowex", "Manchester", "Bretonia", {CG, Fo, Po}},
    {"Bonn Station", "Police", "New Berlin", "Rheinland", {CG, Wa}},
    {"BPA Newgate", "Police", "Manchester", "Bretonia", {Fo, Wa}},
    {"Brandenburg Border Station", "Police", "New Berlin", "Rheinland", {HF, O2}},
    {"Briesen Mining Facility", "Kruger", "Omega-7", "BorderWorld", {Bo, Be}},
    {"Bruchsal base", "Hessians", "Frankfurt", "Rheinland", {Sa, Ca}},
    {"Buffalo base", "Junkers", "New York", "Liberty", {SM, BA}},
    {"Cadiz base", "Corsairs", "Omega-5", "BorderWorld", {Ca, Sa, Go}},
    {"Cali base", "IMG", "Tau-23", "BorderWorld", {Co, MM}},
    {"Cambridge Research Station", "Cryer", "Cambridge", "Bretonia", {Ph, OC, AO}},
    {"Canterbury Station", "Police", "New London", "Bretonia", {LF, CG}},
    {"Cardiff Mining Facility", "BMM", "Cambridge", "Bretonia", {Cu, Bo}},
    {"Chugoku Gate Construction Site", "Gateway", "Hokkaido", "Kusari", {TP}},
    {"Darmstadt Depot", "Republican", "Stuttgart", "Rheinland", {SA, Nb}},
    {"Dawson base", "Junkers", "Hudson", "IndyWorld", {SM, Hy}},
    {"Deshima Station", "Samura", "Shikoku", "Kusari", {LG, Op}},
    {"Detroit Munitions", "DSE", "New York", "Liberty", {Sa, EC}},
    {"Dortmund Station", "Daumann", "New Berlin", "Rheinland", {BA, Be, HT}},
    {"Douglas Station", "Kruger", "Omega-3", "BorderWorld", {MM, Hy}},
    {"Durham Border Station", "Police", "Leeds", "Bretonia", {HF, O2, Wa}},
    {"Elbich Mining Facility", "Kruger", "Omega-7", "BorderWorld", {Nb, Ag}},
    {"Essen Station", "Daumann", "New Berlin", "Rheinland", {BA, HT, SA}},
    {"Falkland base", "Outcasts", "Tau-37", "EdgeWorld", {Ca}},
    {"Fort Bush", "Navy", "New York", "Liberty", {Sa, HF}},
    {"Freeport 1", "Zoners", "Omega-3", "BorderWorld", {Wa, Fo, O2}},
    {"Freeport 10", "Zoners", "Tau-37", "EdgeWorld", {Wa, O2, HF}},
    {"Freeport 2", "Zoners", "Bering", "IndyWorld", {Fo, HF}},
    {"Freeport 4", "Zoners", "Magellan", "IndyWorld", {Fo, O2}},
    {"Freeport 5", "Zoners", "Omega-41", "EdgeWorld", {Wa, HF}},
    {"Freeport 6", "Zoners", "Tau-29", "BorderWorld", {Fo, Wa}},
    {"Freeport 9", "Zoners", "Omicron Theta", "EdgeWorld", {AO, Wa}},
    {"Freiburg Station", "Police", "Stuttgart", "Rheinland", {LF, CG}},
    {"Freistadt base", "Junkers", "Omega-7", "BorderWorld", {SM, TW}},
    {"Freital base", "Hessians", "Omega - 11", "BorderWorld", {Sa, Ca}},
    {"Fuchu Prison", "Police", "Shikoku", "Kusari", {Fo}},
    {"Fulda Border Station", "Police", "Frankfurt", "Rheinland", {HF, O2}},
    {"Gas Miner Naha", "GMG", "Sigma-13", "BorderWorld", {HF, Mo}},
    {"Gas Miner Ogashawa", "GMG", "Sigma-19", "BorderWorld", {HF, TG}},
    {"Glasgow Outpost", "BMM", "Leeds", "Bretonia", {Go, Ag, Di}},
    {"Graves Station", "ALG", "Dublin", "Bretonia", {TW, SM}},
    {"Helgoland Station", "GMG", "Sigma - 13", "BorderWorld", {Mo, HF, Hy}},
    {"Holman Outpost", "Junkers", "Tau-31", "BorderWorld", {SM, BA}},
    {"Islay base", "Hackers", "Edinburgh", "Bretonia", {OC, Sa}},
    {"Java Station", "Junkers", "Tau-23", "BorderWorld", {SM, Hy}},
    {"Kabukicho Depot", "Samura", "New Tokyo", "Kusari", {SA, CM}},
    {"Kagoshima Depot", "Samura", "Kyushu", "Kusari", {Nb, SA}},
    {"Kansai Research Station", "Kishiro", "Honshu", "Kusari", {Op, SC}},
    {"Kensington Shipping Platform", "Interspace", "New London", "Bretonia", {CG, TP}},
    {"Kingston Border Station", "Police", "Manchester", "Bretonia", {HF, Wa}},
    {"Konstanz Border Station", "Police", "Stuttgart", "Rheinland", {HF, O2}},
    {"Kreuzberg Depot", "Republican", "New Berlin", "Rheinland", {SA, EC}},
    {"Kyoto base", "Dragons", "Chugoku", "Kusari", {Sa, LG}},
    {"LD -14", "BMM", "Leeds", "Bretonia", {Go, Di}},
    {"Leiden base", "Rogues", "Galileo", "IndyWorld", {Sa, Ca}},
    {"Leipzig Station", "Daumann", "Dresden", "Rheinland", {Ag, Be}},
    {"Leon base", "Corsairs", "Omega-41", "EdgeWorld", {Ca, Sa}},
    {"Liverpool Border Station", "Police", "Manchester", "Bretonia", {HF, O2}},
    {"LPI Huntsville", "Police", "Texas", "Liberty", {Fo}},
    {"LPI Sugarland", "Police", "Texas", "Liberty", {Fo, Wa}},
    {"Lübeck Border Station", "Police", "Hamburg", "Rheinland", {HF, Wa}},
    {"Luxury Liner Hawaii", "Spa And Cruise", "Sigma-19", "BorderWorld", {LF, LG}},
    {"Luxury Liner Shetland", "Spa and Cruise", "Edinburgh", "Bretonia", {LF, LG}},
    {"Mactan base", "Rogues", "Magellan", "IndyWorld", {Sa, Di}},
    {"Mainz Storage Facility", "Daumann", "Frankfurt", "Rheinland", {BA, Cu}},
    {"Mannheim Station", "Daumann", "Frankfurt", "Rheinland", {HT, EC}},
    {"Montezuma base", "Outcasts", "Cortez", "IndyWorld", {Ca, Sa}},
    {"Nago Station", "GC", "Tau-29", "BorderWorld", {LF, Ca}},
    {"Nansei Research Complex", "Kishiro", "Kyushu", "Kusari", {OC, SC}},
    {"Narita Outpost", "Naval Forces", "New Tokyo", "Kusari", {HF, Sa}},
    {"Newark Station", "Police", "New York", "Liberty", {CG, Fo}},
    {"Nome base", "ALG", "Kepler", "IndyWorld", {TW}},
    {"Norfolk Shipyard", "Navy", "New York", "Liberty", {SH, EC}},
    {"Oder Shipyard", "Republican", "New Berlin", "Rheinland", {SH, SA}},
    {"Ohashi Border Station", "Police", "Shikoku", "Kusari", {HF, O2}},
    {"Osaka Storage Facility", "Samura", "Honshu", "Kusari", {CM, EC}},
    {"Ouray base", "Xenos", "Colorado", "Liberty", {Sa}},
    {"Pacifica base", "Rogues", "Bering", "IndyWorld", {Sa, Hy}},
    {"Padua base", "Rogues", "Galileo", "IndyWorld", {Ca}},
    {"Perth Station", "BMM", "Edinburgh", "Bretonia", {Go, Bo}},
    {"Pirna Border Station", "Police", "Dresden", "Rheinland", {HF, O2}},
    {"Planet Baden - Baden", "IMG", "Stuttgart", "Rheinland", {Fo, Fe, Wa}},
    {"Planet California Minor", "IMG", "California", "Liberty", {Fo, Po}},
    {"Planet Cambridge", "Cryer", "Cambridge", "Bretonia", {Ph, Fo}},
    {"Planet Crete", "Corsairs", "Omicron Gamma", "EdgeWorld", {Ca, LF}},
    {"Planet Curacao", "Spa and Cruise", "Cortez", "IndyWorld", {LF, LG, Fo}},
    {"Planet Denver", "IMG", "Colorado", "Liberty", {MM, Cu}},
    {"Planet Hamburg", "Planetform", "Hamburg", "Rheinland", {TG, Fo}},
    {"Planet Harris", "Spa And Cruise", "Tau-31", "BorderWorld", {LF, Wa}},
    {"Planet Holstein", "Planetform", "Frankfurt", "Rheinland", {TG, Fe}},
    {"Planet Honshu", "IMG", "Honshu", "Kusari", {Fo, Fe, CG}},
    {"Planet Houston", "IMG", "Texas", "Liberty", {Hy, MM}},
    {"Planet Junyo", "IMG", "Shikoku", "Kusari", {Fo, Po}},
    {"Planet Kurile", "Alliance", "Sigma-17", "BorderWorld", {Fo, Fe}},
    {"Planet Kyushu", "Kishiro", "Kyushu", "Kusari", {Op, OC, CG}},
    {"Planet Leeds", "BMM", "Leeds", "Bretonia", {Fo, CG, Po}},
    {"Planet Los Angeles", "Interspace", "California", "Liberty", {LG, CG, Ph}},
    {"Planet Malta", "Outcasts", "Omicron Alpha", "EdgeWorld", {Ca, Wa}},
    {"Planet Manhattan", "Police", "New York", "Liberty", {LG, CG, Op}},
    {"Planet New Berlin", "Planetform", "New Berlin", "Rheinland", {Fo, CG, LG}},
    {"Planet New London", "Interspace", "New London", "Bretonia", {Fo, LF, LG}},
    {"Planet New Tokyo", "Interspace", "New Tokyo", "Kusari", {Fo, CG, Op}},
    {"Planet Pittsburgh", "DSE", "New York", "Liberty", {CM, MM, BA}},
    {"Planet Stuttgart", "Planetform", "Stuttgart", "Rheinland", {Fo, Wa, Fe}},
    {"Pueblo Station", "Police", "Colorado", "Liberty", {HF, O2}},
    {"Rochester base", "Rogues", "New York", "Liberty", {Sa}},
    {"Ronneburg base", "Hessians", "Omega-5", "BorderWorld", {Sa, Go}},
    {"Roppongi Station", "Police", "New Tokyo", "Kusari", {LG, CG}},
    {"Rugen Station", "Kruger", "Omega-3", "BorderWorld", {Be, Co}},
    {"Ruiz Base", "Xenos", "Omicron Beta", "EdgeWorld", {Sa, AO}},
    {"San Diego Border Station", "Police", "California", "Liberty", {HF, Wa}},
    {"Sapporo Station", "Police", "Hokkaido", "Kusari", {HF, O2}},
    {"Sheffield Station", "BMM", "Manchester", "Bretonia", {Go, Cu}},
    {"Shinagawa Station", "Police", "New Tokyo", "Kusari", {Fo, O2}},
    {"Shinjuku Station", "Police", "New Tokyo", "Kusari", {CG, Wa}},
    {"Shinkaku Station", "Bounty Hunter", "Tau-29", "BorderWorld", {Sa, HF}},
    {"Solarius Station", "Gaians", "Omega - 11", "BorderWorld", {AO, Fo}},
    {"Southampton Shipyard", "BMM", "New London", "Bretonia", {SH, EC, TP}},
    {"Stokes Mining Station", "BMM", "Leeds", "Bretonia", {Go, Ag}},
    {"Tau-31 Gate Construction Site", "Ageira", "Tau-23", "BorderWorld", {TP, OC}},
    {"Thames Outpost", "Police", "New London", "Bretonia", {HF, Wa}},
    {"The Ring", "Unioners", "New Berlin", "Rheinland", {LG, Sa}},
    {"Trafalgar base", "Military", "New London", "Bretonia", {Sa, SH}},
    {"Trenton Outpost", "Police", "New York", "Liberty", {HF, O2}},
    {"Tripoli Shipyard", "Corsairs", "Omicron Gamma", "EdgeWorld", {SH, Ca}},
    {"Tsushima Depot", "Samura", "Kyushu", "Kusari", {Nb, Co}},
    {"Ulm Border Station", "Police", "Stuttgart", "Rheinland", {HF, Wa}},
    {"Vierlande Prison", "Police", "Hamburg", "Rheinland", {Fo}},
    {"Vogtland base", "Bundschuh", "Dresden", "Rheinland", {Sa, CG}},
    {"Waterloo Station", "Police", "New London", "Bretonia", {CG, LF}},
    {"West Point Military Academy", "Navy", "New York", "Liberty", {Sa}},
    {"Willard Research Station", "Ageira", "California", "Liberty", {OC, SC}},
    {"Yanagi Depot", "Hogosha", "Sigma-13", "BorderWorld", {Mo, Ca}},
    {"Yokohama Shipyard", "Naval Forces", "New Tokyo", "Kusari", {SH, EC}},
    {"Yukawa Shipyard", "Samura", "Honshu", "Kusari", {HT, SM, SC, TW}},
};

// The first base keeps the prices it has always been listed with.
const int kAberdeenPrices[kCommodityCount] = {
    270, 100, 40, 120, 120, 750, 120, 100, 60, 40, 660, 225, 30, 60, 425, 384, 80, 40, 180,
    160, 150, 120, 320, 80, 210, 35, 79, 60, 5, 80, 420, 280, 120, 100, 5, 2, 140, 18};

// A fixed spread in [0, 1) for one base and one commodity.
double spread(int base, int commodity) {
  // Mixes the base index and the commodity, offset by one so commodity 0 still contributes, into a
  // 32-bit value; unsigned arithmetic wraps modulo 2^32, so the same pair gives the same spread on
  // every build. Base 0 contributes nothing here, but alphaRows never asks for it.
  std::uint32_t x = static_cast<std::uint32_t>(base) * 2654435761u ^
                    static_cast<std::uint32_t>(commodity + 1) * 2246822519u;
  // The xor-shift and multiply rounds stir the bits so that neighbouring bases and commodities get
  // unrelated spreads.
  x ^= x >> 15;
  x *= 2654435761u;
  x ^= x >> 13;
  // x % 10000 is 0 to 9999, so the result is one of 10000 steps from 0.0 to 0.9999; for example, a
  // remainder of 4321 gives 0.4321.
  return (x % 10000) / 10000.0;
}

// Prices keep to three digits, so the price table's record of a commodity
// holds a price for every base.
constexpr double kDearest = 995;

// Rounds a computed price to the nearest whole unit, moving to steps of five from 100 up, and
// never returns less than 1.
int roundPrice(double price) {
  // Larger prices go in fives, as a trader quotes them.
  int whole = static_cast<int>(std::lround(price));
  // The test uses the first rounding, so 99.6 becomes 100 and then lround(19.92) * 5 = 100, and
  // 187.3 becomes lround(37.46) * 5 = 185, while 99.4 stays 99.
  if (whole >= 100) whole = static_cast<int>(std::lround(price / 5.0)) * 5;
  // A price under 0.5 rounds to 0 and is lifted to 1, so no base lists a commodity as free.
  return whole < 1 ? 1 : whole;
}

// Derives one commodity's price at the base at position base in kBases from the standard price and
// the fixed spread s; sells chooses the selling band, otherwise s picks standard (s below 0.4),
// slightly below standard, or above it.
int price(int base, int commodity, bool sells) {
  const int standard = kStandardPrices[commodity];
  const double s = spread(base, commodity);
  // A selling base asks from 72% to just under 98% of standard: standard 100 with s = 0.5 gives
  // 100 * 0.85 = 85.
  if (sells) return roundPrice(standard * (0.72 + 0.26 * s));
  // Alien artifacts fetch the standard price wherever they are not sold.
  if (commodity == AA || s < 0.4) return standard;
  // For s from 0.4 to under 0.55 the factor climbs from 0.86 towards 0.95: s = 0.5 gives 0.86 +
  // 0.6 * 0.1 = 0.92, so standard 100 becomes 92.
  if (s < 0.55) return roundPrice(standard * (0.86 + 0.6 * (s - 0.4)));
  // Up to about half as much again; the dearest goods spread over what is
  // left below a thousand instead.
  const double top = std::min(1.575, kDearest / standard);
  // From s = 0.55 the factor rises linearly from 1.08 towards top. With standard 100, top is 1.575
  // and s = 0.775 gives 1.08 + 0.495 * 0.5 = 1.3275, so 132.75 rounds to 135; with standard 750,
  // top is 995 / 750, about 1.327, so the result stays at 995 or under.
  return roundPrice(standard * (1.08 + (top - 1.08) * (s - 0.55) / 0.45));
}

// The four text fields that start every row of both base tables, each followed by a comma, as in
// "Ainu Depot,Samura,Hokkaido,Kusari,".
std::string baseStart(const Base& base) {
  return std::string(base.name) + ',' + base.faction + ',' + base.system + ',' + base.house + ',';
}

}  // namespace

// One row per base in kBases order, so record i + 1 here and in the price table describe the same
// base.
std::vector<std::string> mainfileRows() {
  std::vector<std::string> rows;
  for (const auto& base : kBases) rows.push_back(baseStart(base));
  return rows;
}

// Builds the price table: for each base, its four text fields, then one price per commodity in
// code order, then one Yes or No per commodity telling whether it sells it, each field ending in a
// comma.
std::vector<std::string> alphaRows() {
  std::vector<std::string> rows;
  // The position in kBases, which keys spread(); inserting, removing or reordering a base
  // therefore changes the generated prices of every base whose position moves.
  int index = 0;
  for (const auto& base : kBases) {
    // Zero-initialised, so every commodity missing from the sells list reads as not sold.
    bool sells[kCommodityCount] = {};
    for (int k : base.sells) sells[k] = true;
    std::string row = baseStart(base);
    for (int k = 0; k < kCommodityCount; ++k) {
      // Base 0 takes its fixed listed prices, whatever its sells list says; every other base
      // derives each price through price().
      const int p = index == 0 ? kAberdeenPrices[k] : price(index, k, sells[k]);
      row += std::to_string(p) + ',';
    }
    // The sell flags follow all the prices in the same commodity order, so, counting fields from
    // 1, field 5 + k holds the price and field 5 + kCommodityCount + k the flag of commodity k.
    for (int k = 0; k < kCommodityCount; ++k) row += sells[k] ? "Yes," : "No,";
    rows.push_back(row);
    // Advanced once per base after its row is pushed, keeping index equal to that base's position
    // in kBases.
    ++index;
  }
  return rows;
}

}  // namespace tarnwick::tables
