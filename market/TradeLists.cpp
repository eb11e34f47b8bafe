/*
 * Defines the two fixed key lists declared in the header: commodity names in commodity order and
 * base names in base order. Other code reads a commodity or a base by its position, so an entry's
 * index is its identity. Inserting, removing or reordering an entry shifts every later index, and
 * each lookup by position then gives a different record. Both arrays are constant views of string
 * literals, so they need no set-up and their text lasts for the whole program.
 */
#include "market/TradeLists.h"

namespace tarnwick::trade {

// Holds exactly kCommodityCount names. An initializer with more entries fails to compile, but one
// with fewer quietly leaves the trailing entries as empty views. The spellings here, such as "H
// fuel" and "mox fuel", belong to this list and need not match how another screen writes the same
// commodity.
const std::array<std::string_view, kCommodityCount> kCommodities = {
    "alien artifacts", "alien organisms", "basic alloys", "beryllium", "boron", "cardamine", "cobalt",
    "construction machinery", "consumer goods", "copper", "diamonds", "engine components", "fertilizers",
    "food", "gold", "H fuel", "high temp alloys", "hydrocarbons", "luxury consumer goods", "luxury food",
    "mining machinery", "mox fuel", "niobium", "optical chips", "optronics", "oxygen", "pharmaceuticals",
    "polymers", "scrap metal", "ship hull panels", "sidearms", "silver", "super alloys", "superconductors",
    "terraforming gases", "toxic waste", "tradelane parts", "water"};

// Holds exactly kBaseCount names under the same sizing rule. Lookups by name may fall back to
// comparing without case, blanks and hyphens, so two entries that differ only in those could not
// be told apart that way. "Lübeck" holds a non-ASCII letter, so its byte length depends on the
// source encoding.
const std::array<std::string_view, kBaseCount> kBaseList = {
    "Aberdeen Border Station", "Ainu Depot", "Akita Border Station", "Alcatraz Depot", "Alster Shipyard",
    "Altona Station", "Ames Research Station", "Aomori Station", "Arranmore Base", "Atka Research Station",
    "Baltimore Shipyard", "Barrow Base", "Battleship Essex", "Battleship Hood", "Battleship Matsumoto",
    "Battleship Mississippi", "Battleship Missouri", "Battleship Myoko", "Battleship Nagumo",
    "Battleship Norfolk", "Battleship Rio Grande", "Battleship Suffolk", "Battleship Westfalen",
    "Battleship York", "Battleship Yukon", "Bautzen Station", "Beaumont Base", "Birmingham Station",
    "Bonn Station", "BPA Newgate", "Brandenburg Border Station", "Briesen Mining Facility", "Bruchsal Base",
    "Buffalo Base", "Cadiz Base", "Cali Base", "Cambridge Research Station", "Canterbury Station",
    "Cardiff Mining Facility", "Chugoku Gate Construction Site", "Darmstadt Depot", "Dawson Base",
    "Deshima Station", "Detroit Munitions", "Dortmund Station", "Douglas Station", "Durham Border Station",
    "Elbich Mining Facility", "Essen Station", "Falkland Base", "Fort Bush", "Freeport 1", "Freeport 10",
    "Freeport 2", "Freeport 4", "Freeport 5", "Freeport 6", "Freeport 9", "Freiburg Station",
    "Freistadt Base", "Freital Base", "Fuchu Prison", "Fulda Border Station", "Gas Miner Naha",
    "Gas Miner Ogashawa", "Glasgow Outpost", "Graves Station", "Helgoland Station", "Holman Outpost",
    "Islay Base", "Java Station", "Kabukicho Depot", "Kagoshima Depot", "Kansai Research Station",
    "Kensington Shipping Platform", "Kingston Border Station", "Konstanz Border Station", "Kreuzberg Depot",
    "Kyoto Base", "LD-14", "Leiden Base", "Leipzig Station", "Leon Base", "Liverpool Border Station",
    "LPI Huntsville", "LPI Sugarland", "Lübeck Border Station", "Luxury Liner Hawaii",
    "Luxury Liner Shetland", "Mactan Base", "Mainz Storage Facility", "Mannheim Station", "Montezuma Base",
    "Nago Station", "Nansei Research Complex", "Narita Outpost", "Newark Station", "Nome Base",
    "Norfolk Shipyard", "Oder Shipyard", "Ohashi Border Station", "Osaka Storage Facility", "Ouray Base",
    "Pacifica Base", "Padua Base", "Perth Station", "Pirna Border Station", "Planet Baden-Baden",
    "Planet California Minor", "Planet Cambridge", "Planet Crete", "Planet Curacao", "Planet Denver",
    "Planet Hamburg", "Planet Harris", "Planet Holstein", "Planet Honshu", "Planet Houston", "Planet Junyo",
    "Planet Kurile", "Planet Kyushu", "Planet Leeds", "Planet Los Angeles", "Planet Malta",
    "Planet Manhattan", "Planet New Berlin", "Planet New London", "Planet New Tokyo", "Planet Pittsburgh",
    "Planet Stuttgart", "Pueblo Station", "Rochester Base", "Ronneburg Base", "Roppongi Station",
    "Rugen Station", "Ruiz Base", "San Diego Border Station", "Sapporo Station", "Sheffield Station",
    "Shinagawa Station", "Shinjuku Station", "Shinkaku Station", "Solarius Station", "Southampton Shipyard",
    "Stokes Mining Station", "Tau-31 Gate Construction Site", "Thames Outpost", "The Ring",
    "Trafalgar Base", "Trenton Outpost", "Tripoli Shipyard", "Tsushima Depot", "Ulm Border Station",
    "Vierlande Prison", "Vogtland Base", "Waterloo Station", "West Point Military Academy",
    "Willard Research Station", "Yanagi Depot", "Yokohama Shipyard", "Yukawa Shipyard"};

}  // namespace tarnwick::trade
