/*
 * The command-line front end: run parses the arguments with CLI11 into exactly one of six commands
 * (run, fit, prices, sells, trades, ship, way). With --pilot it fills in the options not given
 * from the pilot's book. It then builds the request, computes the answer and writes it as text,
 * tab-separated values, JSON or a shared text. The helpers refuse by throwing a Stop that carries
 * an exit status and its words, and run catches it at the end, while CLI11's help and parse errors
 * are handled where parsing happens. The data folder chosen with --data holds only for one call of
 * run.
 */
#include "cli/Commands.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

#include <CLI/CLI.hpp>

#include "catalog/Catalog.h"
#include "cli/Answer.h"
#include "data/Amounts.h"
#include "data/RecordFile.h"
#include "find/Matching.h"
#include "market/BasePrices.h"
#include "market/CommodityListing.h"
#include "market/Factions.h"
#include "outfit/Figures.h"
#include "outfit/Fit.h"
#include "outfit/FitText.h"
#include "routes/Avoid.h"
#include "routes/RunPlan.h"
#include "routes/RunWords.h"
#include "routes/RunText.h"
#include "universe/SystemMap.h"
#if TARNWICK_HAS_BOOK
#include "pilot/Book.h"
#include "pilot/Limits.h"
#endif

namespace tarnwick::cli {
namespace {

// A refusal or a missing answer: its words and its exit status.
struct Stop {
  // The exit status run returns for this stop, such as kRefused or kNoAnswer.
  int status;
  std::string words;
};

// Copies any list of string-like names into strings, so pick and closestNames can match them.
template <class List>
std::vector<std::string> namesOf(const List& list) {
  std::vector<std::string> names;
  for (const auto& name : list) names.emplace_back(name);
  return names;
}

// {"A", "B", "C"} becomes "A, B or C"; one name is written alone, and none gives an empty string.
std::string joinedOr(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

// The name a player typed, as Find matches names: the one name that holds
// the text as typed (an exact name before all others); a text that holds
// within one letter, or matches nothing, is refused with the closest names;
// one that several names hold alike asks which.
int pick(const std::string& what, const std::string& typed, const std::vector<std::string>& names) {
  // The front match is taken as the best. A best match one letter off, or no match at all, falls
  // through to the refusal with the closest names.
  const find::Matcher matcher(names);
  const auto matches = matcher.match(typed);
  if (!matches.empty() && matches.front().rank != find::Rank::OneLetterOff) {
    const auto best = matches.front();
    // The match is accepted when it is exact, when it is the only match, or when the next match
    // ranks lower; the returned value is the match's index into names.
    if (best.rank == find::Rank::Exact || matches.size() == 1 || matches[1].rank != best.rank) return best.name;
    std::vector<std::string> alike;
    int more = 0;
    // Up to five tied names are listed and the rest counted, as in "A, B, C, D, E or 3 more".
    for (const auto& m : matches)
      if (m.rank == best.rank && alike.size() < 5) alike.push_back(names[static_cast<std::size_t>(m.name)]);
      else if (m.rank == best.rank) ++more;
    if (more > 0) alike.push_back(std::to_string(more) + " more");
    throw Stop{kRefused, "'" + typed + "' names more than one " + what + ": " + joinedOr(alike) + ". Which one?"};
  }
  std::string words = "No " + what + " '" + typed + "'.";
  const auto closest = closestNames(typed, names);
  if (!closest.empty()) words += " Did you mean " + joinedOr(closest) + "?";
  throw Stop{kRefused, words};
}

long long amount(const std::string& text, data::Amount kind) {
  // readRequired gives the words of the refusal itself, so a bad amount is refused with its own
  // message.
  const auto read = data::readRequired(text, kind);
  if (!read.value) throw Stop{kRefused, read.message};
  return *read.value;
}

// Both ends are allowed: within(9, 1, 8, "Hops") refuses with "Hops: a whole number from 1 to 8."
int within(int value, int least, int most, const std::string& name) {
  if (value < least || value > most)
    throw Stop{kRefused, name + ": a whole number from " + std::to_string(least) + " to " + std::to_string(most) + "."};
  return value;
}

// The data set the commands read: beside the program, or in the folder given.
void useDataSet(const std::string& folder) {
  // The folder is set before programFolder() is read, so the check below looks in the folder
  // given.
  if (!folder.empty()) data::setProgramFolder(folder);
  const std::filesystem::path where = data::programFolder();
  std::error_code error;
  // The ship file is taken as the sign of a data set; the error_code overload gives false, instead
  // of throwing, for a folder that cannot be read.
  if (!std::filesystem::is_regular_file(where / "shipfile.dll", error))
    throw Stop{kRefused, "No data set in " + where.string() + ": write one there with tarnwick-dataset " +
                             where.string() + ", or name its folder with --data."};
}

// "-" reads the stream given to run; a file is read in binary, byte for byte.
std::string readText(const std::string& file, std::istream& in) {
  std::ostringstream text;
  if (file == "-") {
    text << in.rdbuf();
    return text.str();
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Stop{kRefused, "Cannot read " + file + "."};
  text << stream.rdbuf();
  return text.str();
}

// A deadline for a search: none, or so many seconds from now.
struct Deadline {
  std::optional<std::chrono::steady_clock::time_point> at;
  // With no seconds, at stays empty and up() is never true, so the search runs to its end.
  explicit Deadline(std::optional<double> seconds) {
    if (seconds)
      at = std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(*seconds));
  }
  bool up() const { return at && std::chrono::steady_clock::now() >= *at; }
};

// Three significant digits: 2.5 is written "2.5", and 0.12345 is written "0.123".
std::string secondsWords(double seconds) {
  std::ostringstream text;
  text << std::setprecision(3) << seconds;
  return text.str();
}

// --- run ----------------------------------------------------------------------

struct RunInputs {
  // Amounts stay as typed text, so data::readRequired can refuse them with their own messages.
  std::string from, hold, credits, reserve, text;
  int hops = 4, jumps = routes::kDefaultJumps;
  bool loop = false, unique = false, perJump = false, share = false;
  std::vector<std::string> avoidFactions, avoidBases, avoidSystems;
  routes::Avoid pilotAvoids;  // the pilot's avoid lists, beside those given
  std::string pilotWords;     // what the pilot's lists hold that no list knows
  std::optional<double> seconds;
};

// Two avoid lists as one, each name once.
routes::Avoid joined(routes::Avoid a, const routes::Avoid& b) {
  // Keeps a's order and appends only b's ids that a lacks: bases {3, 5} joined with {5, 7} give
  // {3, 5, 7}.
  const auto add = [](std::vector<int>& to, const std::vector<int>& from) {
    for (int x : from)
      if (std::find(to.begin(), to.end(), x) == to.end()) to.push_back(x);
  };
  add(a.factions, b.factions);
  add(a.bases, b.bases);
  add(a.systems, b.systems);
  return a;
}

routes::Avoid avoidOf(const std::vector<std::string>& factions, const std::vector<std::string>& bases,
                      const std::vector<std::string>& systems) {
  routes::Avoid avoid;
  // Each name goes through pick, so a single unknown or unclear name refuses the whole command.
  for (const auto& f : factions) avoid.factions.push_back(pick("faction", f, namesOf(kFactionList)));
  for (const auto& b : bases) avoid.bases.push_back(pick("base", b, namesOf(trade::kBaseList)));
  for (const auto& s : systems) avoid.systems.push_back(pick("system", s, namesOf(maps::kSystemList)));
  return avoid;
}

routes::RunRequest runRequest(const RunInputs& in, std::istream& input) {
  // A shared text is taken whole: CLI11 refuses the other inputs beside --text, and its own
  // trouble words are the refusal.
  if (!in.text.empty()) {
    const routes::SharedRun shared = routes::readRunText(readText(in.text, input));
    if (!shared.request) throw Stop{kRefused, shared.trouble};
    return *shared.request;
  }
  if (in.from.empty()) throw Stop{kRefused, "Name the base the run starts from with --from, or a shared run with --text."};
  routes::RunRequest request;
  request.origin = pick("base", in.from, namesOf(trade::kBaseList));
  // The base is picked before the hold is checked, so an unknown base is reported first.
  if (in.hold.empty()) throw Stop{kRefused, data::amountMessage(data::Amount::Hold)};
  request.capacity = amount(in.hold, data::Amount::Hold);
  request.credits = amount(in.credits, data::Amount::Credits);
  request.hops = within(in.hops, 1, routes::kMostHops, "Hops");
  request.jumps = within(in.jumps, 0, routes::kMostJumps, "Jumps per hop");
  request.loop = in.loop;
  request.unique = in.unique;
  request.objective = in.perJump ? routes::Objective::ProfitPerJump : routes::Objective::TotalProfit;
  if (!in.reserve.empty()) request.reserve = amount(in.reserve, data::Amount::Reserve);
  // The pilot's avoid lists come first, then those given as options, each id once.
  request.avoid = joined(in.pilotAvoids, avoidOf(in.avoidFactions, in.avoidBases, in.avoidSystems));
  return request;
}

// The plan the trade runs window shows for a request: the best run, and
// under an avoid list what avoiding cost, each search given the seconds.
routes::RunPlan planFor(const routes::Universe& universe, const routes::RunRequest& request,
                        std::optional<double> seconds) {
  routes::SearchWatch watch;
  const Deadline deadline(seconds);
  // The search asks this each time to see whether it must stop, so it stops at the deadline.
  watch.stopped = [&] { return deadline.up(); };
  watch.steps = std::numeric_limits<std::int64_t>::max() / 2;
  routes::RunPlan plan = routes::planRun(universe, request, watch);
  // The cost of avoiding is found only when there is an avoid list and a run was found: a second
  // search for the same request without the list, with its own fresh deadline, so with --seconds
  // the two searches together can take twice the seconds.
  if (!request.avoid.empty() && !plan.run.hops.empty()) {
    const Deadline freeDeadline(seconds);
    routes::SearchWatch free;
    free.stopped = [&] { return freeDeadline.up(); };
    free.steps = watch.steps;
    routes::RunRequest without = request;
    without.avoid = {};
    plan.avoiding = routes::avoidingCost(universe, request, plan.run, routes::bestRun(universe, without, free));
  }
  return plan;
}

Answer runAnswer(const routes::RunPlan& plan, std::optional<double> seconds, const std::string& unknownNames) {
  const routes::RunRequest& r = plan.request;
  Answer a;
  // The origin shown is the first hop's base when there are hops, otherwise plan.origin.
  a.head = {
      {"origin", "Origin", words(plan.hops.empty() ? plan.origin : plan.hops.front().buyAt)},
      {"hold", "Hold", count(r.capacity)},
      {"credits", "Credits", count(r.credits)},
      {"hops", "Hops", plain(r.hops)},
      {"jumpsPerHop", "Jumps per hop", plain(r.jumps)},
      {"backToOrigin", "Back to origin", yesNo(r.loop)},
      {"noBaseTwice", "No base twice", yesNo(r.unique)},
      {"bestBy", "Best by", words(r.objective == routes::Objective::ProfitPerJump ? "Profit per jump" : "Total profit")},
  };
  // The reserve row appears only when one is kept, so a plan with no reserve shows no reserve row.
  if (r.reserve > 0) a.head.push_back({"reserve", "Reserve", count(r.reserve)});
  Table hops{"plan", true,
             {{"hop", "Hop"},
              {"buyAt", "Buy at"},
              {"load", "Load"},
              {"pricePerUnit", "Price per unit"},
              {"cost", "Cost"},
              {"jumps", "Jumps"},
              {"sellAt", "Sell at"},
              {"profit", "Profit"},
              {"creditsAfter", "Credits after"}},
             {}};
  for (const routes::PlannedHop& h : plan.hops)
    hops.rows.push_back({plain(static_cast<std::int64_t>(hops.rows.size()) + 1), words(h.buyAt), words(h.load),
                         words(h.prices), count(h.hop.load.cost), words(h.jumps), words(h.sellAt),
                         count(h.hop.load.profit), count(h.hop.creditsAfter)});
  a.tables.push_back(std::move(hops));
  const routes::Run& run = plan.run;
  a.foot.push_back({"totals", "", words(plan.totals)});
  std::string limits = plan.avoiding;
  // The reserve sentence comes first, then what avoiding cost, then the pilot's names that no list
  // knows, each joined by a space.
  if (r.reserve > 0) limits = routes::withCommas(r.reserve) + " credits kept in reserve." + (limits.empty() ? "" : " " + limits);
  if (!unknownNames.empty()) limits += (limits.empty() ? "" : " ") + unknownNames;
  if (!limits.empty()) a.foot.push_back({"avoiding", "", words(limits)});
  const std::string close = routes::closeness(run, r.objective);
  // A stopped search gives the seconds it had, or 0 when none were given, and how close its run is
  // to the bound.
  a.foot.push_back({"closeness", "",
                    words(run.complete ? "This run is the best possible."
                                       : "The search stopped after " + secondsWords(seconds.value_or(0)) +
                                             " s: this run is " + close + ".")});
  // These figures go to JSON alone, since write leaves extra out of text and tab-separated output.
  a.extra = {
      {"profit", "Profit", count(run.profit)},
      {"jumpsFlown", "Jumps", plain(run.jumps)},
      {"countedJumps", "Counted jumps", plain(run.countedJumps)},
      {"profitPerJump", "Profit per jump", decimal(run.profitPerJump(), "")},
      {"best", "Best possible", yesNo(run.complete)},
      {"bound", "Bound", decimal(run.bound, "")},
  };
  Table steps{"steps", true, {{"step", "Step"}}, {}};
  for (const auto& step : plan.steps) steps.rows.push_back({words(step)});
  a.tables.push_back(std::move(steps));
  return a;
}

// --- fit ----------------------------------------------------------------------

struct FitInputs {
  // The objective defaults to "both", as the option's help says.
  std::string ship, level, budget, energy, objective = "both", text;
  bool found = false, share = false;
  std::optional<double> seconds;
};

outfit::FitRequest fitRequest(const catalog::Catalog& catalog, const FitInputs& in, std::istream& input) {
  if (!in.text.empty()) {
    const outfit::SharedFit shared = outfit::readFitText(catalog, readText(in.text, input));
    if (!shared.request) throw Stop{kRefused, shared.trouble};
    return *shared.request;
  }
  if (in.ship.empty()) throw Stop{kRefused, "Name the ship to fit, or a shared fit with --text."};
  std::vector<std::string> ships;
  for (const auto& s : catalog.ships) ships.push_back(s.name);
  outfit::FitRequest request;
  request.ship = pick("ship", in.ship, ships);
  if (in.level.empty()) throw Stop{kRefused, data::amountMessage(data::Amount::Level)};
  request.playerLevel = static_cast<int>(amount(in.level, data::Amount::Level));
  if (!in.budget.empty()) request.budget = amount(in.budget, data::Amount::Budget);
  if (!in.energy.empty()) {
    const auto energy = data::readDecimal(in.energy, data::Amount::Energy);
    if (!energy.value) throw Stop{kRefused, data::amountMessage(data::Amount::Energy)};
    request.energyLimit = *energy.value;
  }
  // Any word other than "hull" or "shield" gives Both; the option's check lets only these three
  // through.
  request.objective = in.objective == "hull"     ? outfit::Objective::Hull
                      : in.objective == "shield" ? outfit::Objective::Shield
                                                 : outfit::Objective::Both;
  request.includeFound = in.found;
  return request;
}

Answer fitAnswer(const catalog::Catalog& catalog, const outfit::FitRequest& request, const outfit::Fit& fit,
                 std::optional<double> seconds) {
  // request.ship is an index into catalog.ships, as pick or readFitText gave it.
  const catalog::Ship& ship = catalog.ships[static_cast<std::size_t>(request.ship)];
  Answer a;
  a.head = {
      {"ship", "Ship", words(ship.name)},
      {"level", "Your level", plain(request.playerLevel)},
      {"budget", "Weapons budget", request.budget ? count(*request.budget) : words("no limit")},
      {"fitFor", "Fit for", words(outfit::kObjectiveNames[static_cast<int>(request.objective)])},
      {"energyLimit", "Energy per second at most",
       request.energyLimit ? decimal(*request.energyLimit, outfit::oneDecimal(*request.energyLimit)) : words("no limit")},
      {"includeFound", "Include found weapons", yesNo(request.includeFound)},
  };
  Table mounts{"mounts", true,
               {{"mount", "Mount"},
                {"weapon", "Weapon"},
                {"level", "Level"},
                {"hullPerSecond", "Hull/s"},
                {"shieldPerSecond", "Shield/s"},
                {"energyPerSecond", "Energy/s"},
                {"price", "Price"},
                {"notes", "Notes"}},
               {}};
  for (catalog::Kind kind : {catalog::Kind::Gun, catalog::Kind::Turret}) {
    const auto& on = fit.loadout.mounts(kind);
    for (int m = 0; m < static_cast<int>(on.size()); ++m) {
      const int index = on[static_cast<std::size_t>(m)];
      // An empty mount still gets a row, its name with "(empty)" and blank cells, so every mount
      // is listed.
      if (index < 0) {
        mounts.rows.push_back({words(outfit::mountName(kind, m)), words("(empty)"), words(""), words(""), words(""),
                               words(""), words(""), words("")});
        continue;
      }
      const catalog::Weapon& w = catalog.weapons(kind)[static_cast<std::size_t>(index)];
      std::string notes;
      if (outfit::aboveOptimum(ship, w)) notes = "above optimum";
      // The notes join with ", ", as in "above optimum, found, not sold".
      if (w.price.found) notes += std::string(notes.empty() ? "" : ", ") + "found, not sold";
      mounts.rows.push_back({words(outfit::mountName(kind, m)), words(w.name), plain(w.level),
                             decimal(w.hullPerSecond(), outfit::oneDecimal(w.hullPerSecond())),
                             decimal(w.shieldPerSecond(), outfit::oneDecimal(w.shieldPerSecond())),
                             decimal(w.energyPerSecond(), outfit::oneDecimal(w.energyPerSecond())),
                             w.price.found ? words("found") : count(w.price.buy), words(notes)});
    }
  }
  a.tables.push_back(std::move(mounts));
  // The figures are words only and are left out of JSON, whose numbers come from extra instead.
  Table figures{"figures", false, {{"figure", "Figure"}, {"value", "Value"}}, {}};
  for (const auto& f : outfit::figuresOf(catalog, fit.loadout, request.budget, request.objective))
    figures.rows.push_back({words(f.name), words(f.value)});
  a.tables.push_back(std::move(figures));
  // As the window says it, with the figure the fit is for.
  const std::string close = outfit::closeness(fit);
  std::string objectiveName = outfit::kObjectiveNames[static_cast<int>(request.objective)];
  // The objective's name is lower-cased so it reads inside a sentence.
  for (char& c : objectiveName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string figure =
      outfit::oneDecimal(outfit::objectiveValue(outfit::totals(catalog, fit.loadout), request.objective)) + " " +
      objectiveName;
  // Three cases: a stopped search gives its figure and how close it is; a complete fit with words
  // of its own gives those words; otherwise the fit is the best possible.
  a.foot.push_back({"closeness", "",
                    words(!fit.complete ? "The search stopped after " + secondsWords(seconds.value_or(0)) +
                                              " s: this fit gives " + figure + ", " + close +
                                              ". Search longer may find a better one."
                          : !fit.words.empty() ? fit.words
                                               : "This fit is the best possible: " + figure + ".")});
  const outfit::Totals t = outfit::totals(catalog, fit.loadout);
  a.extra = {
      {"hullPerSecond", "", decimal(t.hullPerSecond, "")},
      {"shieldPerSecond", "", decimal(t.shieldPerSecond, "")},
      {"energyPerSecond", "", decimal(t.energyPerSecond, "")},
      {"shipPrice", "", count(t.shipPrice)},
      {"weaponsBought", "", count(t.weaponsCost)},
      {"totalCost", "", count(t.cost())},
      {"levelNeeded", "", plain(t.requiredLevel)},
      {"weaponsMounted", "", plain(t.weapons)},
      {"weaponsFound", "", plain(t.found)},
      {"weaponsAboveOptimum", "", plain(t.aboveOptimum)},
      {"best", "", yesNo(fit.complete)},
      {"value", "", decimal(fit.value, "")},
      {"bound", "", decimal(fit.bound, "")},
  };
  // What is left of the budget is given only when a budget was set.
  if (request.budget) a.extra.push_back({"budgetLeft", "", count(*request.budget - t.weaponsCost)});
  return a;
}

// --- prices, sells, trades, ship, way -------------------------------------------

Answer pricesAnswer(int base) {
  const routes::Universe universe = routes::readUniverse();
  const std::string& record = universe.records[static_cast<std::size_t>(base)];
  const std::string name(trade::kBaseList[static_cast<std::size_t>(base)]);
  // A base with no record in the price file is no answer, not a refusal.
  if (record.empty()) throw Stop{kNoAnswer, "The base price file holds no prices for " + name + "."};
  const BasePrices prices = readBasePrices(record);
  Answer a;
  a.head = {{"base", "Base", words(name)},
            {"system", "System", words(prices.system)},
            {"faction", "Faction", words(prices.faction)},
            {"house", "House", words(prices.house)}};
  const auto hints = routes::priceHints(universe, base);
  Table table{"prices", true, {{"commodity", "Commodity"}, {"cost", "Cost"}, {"sold", "Sold"}, {"hint", "Hint"}}, {}};
  for (int k = 0; k < trade::kCommodityCount; ++k) {
    const int price = routes::tradePrice(prices.prices[static_cast<std::size_t>(k)]);
    // A price of 0 or less from tradePrice keeps the stored words in place of a number.
    Cell cost = price > 0 ? plain(price) : words(prices.prices[static_cast<std::size_t>(k)]);
    Cell sold = yesNo(prices.sold[static_cast<std::size_t>(k)]);
    // The words say "Yes" or "No" as the window does, while JSON still gets true or false from the
    // truth value.
    sold.text = prices.sold[static_cast<std::size_t>(k)] ? "Yes" : "No";
    table.rows.push_back({words(std::string(trade::kCommodities[static_cast<std::size_t>(k)])), cost, sold,
                          words(hints[static_cast<std::size_t>(k)])});
  }
  a.tables.push_back(std::move(table));
  return a;
}

Answer sellsAnswer(int commodity) {
  const CommodityListing listing = readCommodityListing(commodity);
  const std::string name(trade::kCommodities[static_cast<std::size_t>(commodity)]);
  if (listing.rows.empty()) throw Stop{kNoAnswer, "No base lists " + name + "."};
  Answer a;
  // The standard price falls back to its stored words in the same way as the base prices.
  const int standard = routes::tradePrice(listing.standardPrice);
  a.head = {{"commodity", "Commodity", words(name)},
            {"standardPrice", "Std Price", standard > 0 ? plain(standard) : words(listing.standardPrice)}};
  Table table{"bases", true, {{"base", "Base"}, {"price", "Price"}}, {}};
  for (const auto& row : listing.rows) {
    const int price = routes::tradePrice(row.price);
    table.rows.push_back({words(row.base), price > 0 ? plain(price) : words(row.price)});
  }
  a.tables.push_back(std::move(table));
  return a;
}

Answer tradesAnswer(int origin, int limit, const routes::Avoid& avoid) {
  const routes::Universe read = routes::readUniverse();
  // Whether any route leaves the origin is asked of the full universe with the avoid list beside
  // it, before avoiding() removes what is avoided.
  if (const std::string why = routes::noRoutesFrom(read, avoid, origin); !why.empty()) throw Stop{kNoAnswer, why};
  const routes::Universe universe = routes::avoiding(read, avoid);
  const auto trades = routes::bestTrades(universe, origin, limit);
  const auto trips = routes::roundTrips(universe, origin, limit);
  const auto baseName = [](int b) { return std::string(trade::kBaseList[static_cast<std::size_t>(b)]); };
  const auto commodity = [](int k) { return std::string(trade::kCommodities[static_cast<std::size_t>(k)]); };
  // A base whose system is kLeftOut has an empty System cell.
  const auto systemOf = [&](int b) {
    const int s = universe.market.system[static_cast<std::size_t>(b)];
    return s == routes::kLeftOut ? std::string() : std::string(maps::kSystemList[static_cast<std::size_t>(s)]);
  };
  // One decimal, and "(in system)" when there are no jumps: 250 with 0 jumps shows "250.0 (in
  // system)".
  const auto perJump = [](double value, int jumps) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return decimal(value, text.str() + (jumps == 0 ? " (in system)" : ""));
  };
  Answer a;
  a.head = {{"origin", "Origin", words(baseName(origin))}, {"jumps", "Jumps at most", plain(limit)}};
  Table t{"trades", true,
          {{"commodity", "Commodity"},
           {"buyAt", "Buy at"},
           {"buyPrice", "Buy price"},
           {"sellAt", "Sell at"},
           {"system", "System"},
           {"jumps", "Jumps"},
           {"sellPrice", "Sell price"},
           {"profitPerUnit", "Profit/unit"},
           {"profitPerJump", "Profit/jump"}},
          {}};
  for (const auto& x : trades)
    t.rows.push_back({words(commodity(x.commodity)), words(baseName(x.buyAt)), plain(x.buyPrice), words(baseName(x.sellAt)),
                      words(systemOf(x.sellAt)), plain(x.jumps), plain(x.sellPrice), plain(x.profit()),
                      perJump(x.profitPerJump(), x.jumps)});
  Table r{"roundTrips", true,
          {{"goTo", "Go to"},
           {"system", "System"},
           {"carryOut", "Carry out"},
           {"profitOut", "Profit out"},
           {"carryBack", "Carry back"},
           {"profitBack", "Profit back"},
           {"jumps", "Jumps"},
           {"total", "Total"},
           {"totalPerJump", "Total/jump"}},
          {}};
  for (const auto& x : trips)
    r.rows.push_back({words(baseName(x.out.sellAt)), words(systemOf(x.out.sellAt)), words(commodity(x.out.commodity)),
                      plain(x.out.profit()), words(commodity(x.back.commodity)), plain(x.back.profit()), plain(x.jumps()),
                      plain(x.total()), perJump(x.profitPerJump(), x.jumps())});
  // The summary is built before the empty check, so a refusal for no trade still carries the
  // counts and what avoiding cost.
  std::string hint = std::to_string(trades.size()) + " trades and " + std::to_string(trips.size()) +
                     " round trips within " + std::to_string(limit) + (limit == 1 ? " jump." : " jumps.");
  hint += routes::leftOutWords(universe.market);
  if (const std::string cost = routes::tradesAvoidingCost(read, avoid, origin, limit); !cost.empty()) hint += " " + cost;
  if (trades.empty()) throw Stop{kNoAnswer, "No trade pays from " + baseName(origin) + ". " + hint};
  a.tables.push_back(std::move(t));
  a.tables.push_back(std::move(r));
  a.foot.push_back({"summary", "", words(hint)});
  return a;
}

// A figure as the ship file holds it: "4200", "85.5".
std::string shortest(double value) {
  std::ostringstream text;
  text << std::setprecision(15) << value;
  return text.str();
}

Answer shipAnswer(const catalog::Ship& s) {
  Answer a;
  std::string bases;
  // Empty base names are skipped, and the others are joined with "; ".
  for (const auto& b : s.bases)
    if (!b.empty()) bases += (bases.empty() ? "" : "; ") + b;
  a.head = {
      {"ship", "Ship", words(s.name)},
      {"maker", "Maker", words(s.maker)},
      {"reg", "Reg", words(s.model)},
      {"class", "Class", words(s.shipClass)},
      {"gunMounts", "Gun/Missile", plain(s.guns)},
      {"turretMounts", "Turrets", plain(s.turrets)},
      {"shield", "Shield", decimal(s.shield, shortest(s.shield))},
      {"optimumLevel", "Optimum Lvl", plain(s.optimum)},
      {"maximumLevel", "Maximum Lvl", plain(s.maximum)},
      {"nanoBatts", "Nano/Batts", plain(s.nanobots)},
      {"cargo", "Cargo", plain(s.cargo)},
      {"cost", "Cost", count(s.price)},
      {"requiredLevel", "Required level to use/buy", plain(s.requiredLevel)},
      {"soldAt", "Ship sold at", words(bases)},
  };
  // A damaged ship is still shown, with the words of its first unreadable field under its figures.
  if (!s.sound()) a.foot.push_back({"damaged", "", words("Damaged: " + s.damage + ".")});
  return a;
}

Answer wayAnswer(int from, int to) {
  const routes::JumpGraph graph = routes::JumpGraph::read();
  const auto path = graph.path(from, to);
  const auto system = [](int s) { return std::string(maps::kSystemList[static_cast<std::size_t>(s)]); };
  // An empty path means the two systems are not joined.
  if (path.empty()) throw Stop{kNoAnswer, "No way leads from " + system(from) + " to " + system(to) + "."};
  Answer a;
  a.head = {{"from", "From", words(system(from))},
            {"to", "To", words(system(to))},
            {"jumps", "Jumps", plain(static_cast<std::int64_t>(path.size()) - 1)}};
  Table jumps{"way", true, {{"jump", "Jump"}, {"from", "From"}, {"to", "To"}, {"by", "By"}}, {}};
  for (std::size_t n = 1; n < path.size(); ++n) {
    // Both flags give "gate or hole", the hole flag alone gives "hole", and any other value gives
    // "gate".
    const unsigned by = graph.by(path[n - 1], path[n]);
    jumps.rows.push_back({plain(static_cast<std::int64_t>(n)), words(system(path[n - 1])), words(system(path[n])),
                          words(by == (routes::kByGate | routes::kByHole) ? "gate or hole"
                                : by == routes::kByHole                   ? "hole"
                                                                          : "gate")});
  }
  a.tables.push_back(std::move(jumps));
  a.foot.push_back({"way", "", words(routes::pathLine(graph, from, to))});
  return a;
}


// --- the pilot ------------------------------------------------------------------

#if TARNWICK_HAS_BOOK
// Where the program keeps the player's book: the user's data folder.
std::string defaultBookPath() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  std::filesystem::path folder = variable("XDG_DATA_HOME");
  // XDG_DATA_HOME is used only when it is an absolute path; otherwise HOME/.local/share is used,
  // which is a relative ".local/share" when HOME is unset.
  if (folder.empty() || !folder.is_absolute()) folder = std::filesystem::path(variable("HOME")) / ".local" / "share";
  return (folder / "tarnwick" / "pilots.sqlite").string();
}

// The pilot named, read from the book without writing to it.
pilot::Pilot pilotNamed(const std::string& name, const std::string& bookPath) {
  // The book is only read: a book that cannot be read is refused with readBook's words.
  pilot::Pilots pilots;
  if (const std::string why = pilot::readBook(bookPath, pilots); !why.empty()) throw Stop{kRefused, why};
  std::vector<std::string> names;
  for (const auto& p : pilots.list) names.push_back(p.name);
  return pilots.list[static_cast<std::size_t>(pick("pilot", name, names))];
}

// The ship's cargo where the data set has the ship; whether it has it.
bool cargoOf(const std::string& ship, std::optional<long long>& cargo) {
  for (const auto& s : catalog::readShips())
    if (s.name == ship) {
      // A ship in the data set counts as known even with no cargo; cargo is then left empty.
      if (s.cargo > 0) cargo = s.cargo;
      return true;
    }
  return false;
}
#endif

std::size_t editDistance(const std::string& a, const std::string& b) {
  // One row of the edit-distance table: before row[j] is overwritten, diagonal holds the previous
  // row's j - 1 entry. "cat" against "cut" gives 1.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

// Names are scored against the folded text, sorted by distance with ties going to the earlier
// name, and the closest three at most are kept.
std::vector<std::string> closestNames(const std::string& typed, const std::vector<std::string>& names) {
  const std::string folded = find::fold(typed);
  std::vector<std::pair<std::size_t, std::size_t>> scored;  // distance, name
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = find::fold(names[i]);
    // A text against a longer name: the best part of the name as long as the text.
    std::size_t best = editDistance(folded, name);
    // A longer name is also scored by its best stretch as long as the text, plus 1: "leed" against
    // "planet leeds" finds "leed" at distance 0 and so scores 1.
    if (name.size() > folded.size() && !folded.empty())
      for (std::size_t at = 0; at + folded.size() <= name.size(); ++at)
        best = std::min(best, editDistance(folded, name.substr(at, folded.size())) + 1);
    scored.emplace_back(best, i);
  }
  std::stable_sort(scored.begin(), scored.end());
  std::vector<std::string> closest;
  // The tolerance grows with the text: at least 2, or half the folded text's length, so a
  // 10-letter text may be off by 5.
  const std::size_t most = std::max<std::size_t>(2, folded.size() / 2);
  for (const auto& [distance, i] : scored) {
    // A name further than one step beyond the best score ends the list, so distant names never
    // follow a close one.
    if (closest.size() == 3 || distance > most || (!closest.empty() && distance > scored.front().first + 1)) break;
    closest.push_back(names[i]);
  }
  return closest;
}

int run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  CLI::App app{"Tarnwick's answers on the command line: the best trade run, the best loadout, prices, trades, "
               "ships and ways, as the windows give them.",
               "tarnwick-cli"};
  // Exactly one command must be named; fallthrough lets the main options, such as --format, follow
  // the command's name.
  app.require_subcommand(1, 1);
  app.fallthrough();
  app.set_help_all_flag("--help-all", "Every command's options");
  std::string dataFolder, formatName = "text";
  app.add_option("--data", dataFolder, "The folder of the data set (default: beside the program)");
  std::string pilotName, bookPath;
  // The pilot option is kept so --book can require it.
  auto* pilotOption = app.add_option("--pilot", pilotName,
                                     "A pilot of your book: run, fit and trades take the pilot's inputs where no option gives them");
  app.add_option("--book", bookPath, "The book of pilots to read (default: the one the program keeps)")->needs(pilotOption);
  app.add_option("--format", formatName, "text (aligned, as the windows show it), tsv (plain numbers) or json")
      ->check(CLI::IsMember({"text", "tsv", "json"}));

  RunInputs runIn;
  auto* runCmd = app.add_subcommand("run", "The best trade run from a base, exact (or the best found in --seconds)");
  auto* from = runCmd->add_option("--from", runIn.from, "The base the run starts from");
  auto* hold = runCmd->add_option("--hold", runIn.hold, "The hold in units, 1 to 1,000,000");
  auto* credits = runCmd->add_option("--credits", runIn.credits, "The credits to buy with");
  auto* hops = runCmd->add_option("--hops", runIn.hops, "At most this many hops, 1 to 8 (default 4)");
  auto* jumps = runCmd->add_option("--jumps", runIn.jumps, "At most this many jumps per hop, 0 to 9 (default 3)");
  auto* loop = runCmd->add_flag("--loop", runIn.loop, "The last hop ends at the origin");
  auto* unique = runCmd->add_flag("--unique", runIn.unique, "No base twice");
  auto* perJump = runCmd->add_flag("--per-jump", runIn.perJump, "Best by profit per jump, not total profit");
  auto* reserve = runCmd->add_option("--reserve", runIn.reserve, "Credits never spent on a load");
  auto* avoidF = runCmd->add_option("--avoid-faction", runIn.avoidFactions, "A faction whose bases the run never stops at");
  auto* avoidB = runCmd->add_option("--avoid-base", runIn.avoidBases, "A base the run never stops at");
  auto* avoidS = runCmd->add_option("--avoid-system", runIn.avoidSystems, "A system the run never stops at nor flies through");
  runCmd->add_option("--seconds", runIn.seconds, "Stop the search after so many seconds, with the best run found and its bound")
      ->check(CLI::PositiveNumber);
  auto* runText = runCmd->add_option("--text", runIn.text, "Plan a shared run (\"Tarnwick run 1\") read from a file, - for standard input");
  runCmd->add_flag("--share", runIn.share, "Write the answer as a shared run, to paste in a chat or in Trade Runs");
  // A shared run excludes every input option but --seconds and --share.
  for (CLI::Option* o : {from, hold, credits, hops, jumps, loop, unique, perJump, reserve, avoidF, avoidB, avoidS})
    runText->excludes(o);
  runCmd->footer("Names are matched as Find matches them. Exit status: 0 answered, 1 no run (nothing to buy), 2 refused.");
  runCmd->fallthrough();

  FitInputs fitIn;
  auto* fitCmd = app.add_subcommand("fit", "The best loadout of a ship for your level and a weapons budget");
  auto* ship = fitCmd->add_option("SHIP", fitIn.ship, "The ship");
  auto* level = fitCmd->add_option("--level", fitIn.level, "Your level");
  auto* budget = fitCmd->add_option("--budget", fitIn.budget, "Credits for the weapons (the ship counts as owned); none: no limit");
  auto* objective = fitCmd->add_option("--objective", fitIn.objective, "hull, shield or both (default)")
                        ->check(CLI::IsMember({"hull", "shield", "both"}));
  auto* energy = fitCmd->add_option("--energy", fitIn.energy, "Energy per second at most; none: no limit");
  auto* found = fitCmd->add_flag("--found", fitIn.found, "Found weapons may be chosen too");
  fitCmd->add_option("--seconds", fitIn.seconds, "Stop the search after so many seconds, with the best loadout found")
      ->check(CLI::PositiveNumber);
  auto* fitText = fitCmd->add_option("--text", fitIn.text, "Fit a shared fit (\"Tarnwick fit 1\") read from a file, - for standard input");
  fitCmd->add_flag("--share", fitIn.share, "Write the answer as a shared fit, to paste in a chat or in Outfitting");
  for (CLI::Option* o : {ship, level, budget, objective, energy, found}) fitText->excludes(o);
  fitCmd->footer("Exit status: 0 answered, 1 no loadout, 2 refused.");
  fitCmd->fallthrough();

  std::string baseName, commodityName, shipName, fromSystem, toSystem;
  int tradeJumps = routes::kDefaultJumps;
  std::vector<std::string> tradeAvoidF, tradeAvoidB, tradeAvoidS;
  auto* pricesCmd = app.add_subcommand("prices", "A base's prices, as Base Prices shows them");
  pricesCmd->add_option("BASE", baseName, "The base")->required();
  pricesCmd->fallthrough();
  auto* sellsCmd = app.add_subcommand("sells", "Where a commodity is listed and at what price, as Sell Prices shows it");
  sellsCmd->add_option("COMMODITY", commodityName, "The commodity")->required();
  sellsCmd->fallthrough();
  auto* tradesCmd = app.add_subcommand("trades", "What to buy at a base and where to sell it, and round trips");
  auto* tradesBase = tradesCmd->add_option("BASE", baseName, "The base (with --pilot: the pilot's base when not named)");
  tradesCmd->add_option("--jumps", tradeJumps, "At most this many jumps, 0 to 9 (default 3)");
  tradesCmd->add_option("--avoid-faction", tradeAvoidF, "A faction whose bases are left out");
  tradesCmd->add_option("--avoid-base", tradeAvoidB, "A base left out");
  tradesCmd->add_option("--avoid-system", tradeAvoidS, "A system left out and never flown through");
  tradesCmd->fallthrough();
  auto* shipCmd = app.add_subcommand("ship", "A ship's figures, as Ships shows them");
  shipCmd->add_option("NAME", shipName, "The ship")->required();
  shipCmd->fallthrough();
  auto* wayCmd = app.add_subcommand("way", "The fewest jumps from one system to another, each jump by gate or hole");
  wayCmd->add_option("FROM", fromSystem, "The system to start from")->required();
  wayCmd->add_option("TO", toSystem, "The system to reach")->required();
  wayCmd->fallthrough();
  app.footer("Each command takes --help. Exit status: 0 answered, 1 no answer, 2 refused (an input, a name or a "
             "shared text).");

  try {
    // CLI11's parse of a vector takes the arguments in reverse order.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    CLI::App* asked = &app;
    // The last command that was parsed answers for its own help, otherwise the main app does.
    for (CLI::App* sub : app.get_subcommands()) asked = sub;
    out << asked->help();
    return kAnswered;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return kAnswered;
  } catch (const CLI::ParseError& e) {
    err << "tarnwick-cli: " << e.what() << "\n";
    err << "Run tarnwick-cli --help for the commands, or tarnwick-cli COMMAND --help for one.\n";
    return kRefused;
  }
  // The format option's check admits only text, tsv and json, so any other name here is text.
  const Format format = formatName == "json" ? Format::Json : formatName == "tsv" ? Format::Tsv : Format::Text;

  // The folder given holds for this command alone (the tests run many).
  struct Restore {
    // The folder is captured before useDataSet changes it, and the destructor puts it back on
    // every way out of run, a thrown Stop included.
    std::filesystem::path folder = data::programFolder();
    ~Restore() { data::setProgramFolder(folder); }
  } restore;
  try {
    useDataSet(dataFolder);
    // The trades base is optional only with a pilot, who then gives it.
    if (*tradesCmd && tradesBase->count() == 0 && pilotName.empty())
      throw Stop{kRefused, "Name the base, or a pilot with --pilot."};
    if (!pilotName.empty()) {
#if TARNWICK_HAS_BOOK
      const pilot::Pilot p = pilotNamed(pilotName, bookPath.empty() ? defaultBookPath() : bookPath);
      // A pilot with no base starts from the first base in the list.
      const std::string base = p.base.empty() ? std::string(trade::kBaseList[0]) : p.base;
      // A pilot whose ship is kOtherShip is treated as having no ship of their own.
      const bool ownShip = !p.ship.empty() && p.ship != pilot::kOtherShip;
      // Pilot inputs are skipped for a shared text, which carries all of its own.
      if (*runCmd && runIn.text.empty()) {
        // What the options do not give, the pilot's Trade Runs gives.
        if (from->count() == 0) runIn.from = base;
        if (hold->count() == 0) {
          std::optional<long long> cargo;
          // The cargo is looked up only for the pilot's own ship, and known says whether the data
          // set has that ship.
          const bool known = ownShip && cargoOf(p.ship, cargo);
          // When holdOf gives no hold and the pilot has no own ship, the hold stays unset, so
          // runRequest later refuses for a missing --hold.
          if (const auto h = pilot::holdOf(p, cargo)) runIn.hold = std::to_string(*h);
          else if (ownShip && !known)
            throw Stop{kRefused, "Your ship, the " + p.ship + ", is not in this data set: give its hold with --hold."};
        }
        if (credits->count() == 0) runIn.credits = std::to_string(p.credits);
        if (reserve->count() == 0 && p.reserve > 0) runIn.reserve = std::to_string(p.reserve);
        if (hops->count() == 0) runIn.hops = p.tradeRuns.hops;
        if (jumps->count() == 0) runIn.jumps = p.tradeRuns.jumps;
        if (loop->count() == 0) runIn.loop = p.tradeRuns.loop;
        if (unique->count() == 0) runIn.unique = p.tradeRuns.unique;
        // Objective 1 is profit per jump; any other value is total profit.
        if (perJump->count() == 0) runIn.perJump = p.tradeRuns.objective == 1;
        // The pilot's avoid lists always apply, beside those given as options.
        runIn.pilotAvoids = pilot::avoidOf(p);
        runIn.pilotWords = pilot::unknownWords(pilot::unknownOf(p));
      } else if (*fitCmd && fitIn.text.empty()) {
        // What the options do not give, the pilot's Outfitting gives.
        if (ship->count() == 0) {
          if (!ownShip) throw Stop{kRefused, p.name + " has chosen no ship yet: name the ship to fit."};
          fitIn.ship = p.ship;
        }
        if (level->count() == 0 && p.level) fitIn.level = std::to_string(*p.level);
        if (budget->count() == 0 && p.outfitting.budget) fitIn.budget = std::to_string(*p.outfitting.budget);
        if (energy->count() == 0 && p.outfitting.energy) {
          std::ostringstream text;
          // Sixteen significant digits, so the energy limit is kept as it was stored.
          text << std::setprecision(16) << *p.outfitting.energy;
          fitIn.energy = text.str();
        }
        // Objective 0 is hull and 1 is shield; any other value gives both.
        if (objective->count() == 0) fitIn.objective = p.outfitting.objective == 0 ? "hull"
                                                       : p.outfitting.objective == 1 ? "shield"
                                                                                      : "both";
        if (found->count() == 0) fitIn.found = p.includeFound;
      } else if (*tradesCmd) {
        if (tradesBase->count() == 0) baseName = base;
        // The pilot's avoid ids are written back as names and added to those given, so avoidOf
        // picks them again with the rest.
        const routes::Avoid avoid = pilot::avoidOf(p);
        const auto add = [](std::vector<std::string>& to, const std::vector<int>& at, const auto& list) {
          for (int i : at) to.emplace_back(list[static_cast<std::size_t>(i)]);
        };
        add(tradeAvoidF, avoid.factions, kFactionList);
        add(tradeAvoidB, avoid.bases, trade::kBaseList);
        add(tradeAvoidS, avoid.systems, maps::kSystemList);
      }
#else
      (void)bookPath;
      // Without the book built in, any --pilot is refused.
      throw Stop{kRefused, "This build of tarnwick-cli reads no book of pilots: give the inputs as options."};
#endif
    }
    if (*runCmd) {
      const routes::RunRequest request = runRequest(runIn, in);
      const routes::Universe universe = routes::readUniverse();
      const routes::RunPlan plan = planFor(universe, request, runIn.seconds);
      // No hop found is no answer, with the planner's status as the reason.
      if (plan.run.hops.empty()) throw Stop{kNoAnswer, plan.status};
      if (runIn.share) out << routes::runText(plan);
      else write(out, runAnswer(plan, runIn.seconds, runIn.pilotWords), format);
    } else if (*fitCmd) {
      const catalog::Catalog catalog = catalog::readCatalog();
      const outfit::FitRequest request = fitRequest(catalog, fitIn, in);
      // A request that cannot be fitted at all is no answer before any search starts.
      if (const std::string why = outfit::cannotFit(catalog, request); !why.empty()) throw Stop{kNoAnswer, why};
      const Deadline deadline(fitIn.seconds);
      outfit::FitWatch watch;
      watch.stopped = [&] { return deadline.up(); };
      // The deadline starts just before the search, so the seconds count only the search itself.
      const outfit::Fit fit = outfit::fitForMe(catalog, request, watch);
      if (!fit.fitted) throw Stop{kNoAnswer, fit.words};
      if (fitIn.share) out << outfit::fitText(catalog, request, fit);
      else write(out, fitAnswer(catalog, request, fit, fitIn.seconds), format);
      // The answer is written first; a loadout with no weapon on any mount then exits with
      // kNoAnswer.
      bool any = false;
      for (catalog::Kind kind : {catalog::Kind::Gun, catalog::Kind::Turret})
        for (int w : fit.loadout.mounts(kind)) any = any || w >= 0;
      if (!any) return kNoAnswer;
    } else if (*pricesCmd) {
      write(out, pricesAnswer(pick("base", baseName, namesOf(trade::kBaseList))), format);
    } else if (*sellsCmd) {
      write(out, sellsAnswer(pick("commodity", commodityName, namesOf(trade::kCommodities))), format);
    } else if (*tradesCmd) {
      const int origin = pick("base", baseName, namesOf(trade::kBaseList));
      const int limit = within(tradeJumps, 0, routes::kMostJumps, "Jumps");
      write(out, tradesAnswer(origin, limit, avoidOf(tradeAvoidF, tradeAvoidB, tradeAvoidS)), format);
    } else if (*shipCmd) {
      const auto ships = catalog::readShips();
      std::vector<std::string> names;
      for (const auto& s : ships) names.push_back(s.name);
      // The index pick returns is into the same list the names came from.
      write(out, shipAnswer(ships[static_cast<std::size_t>(pick("ship", shipName, names))]), format);
    } else if (*wayCmd) {
      const auto systems = namesOf(maps::kSystemList);
      const int a = pick("system", fromSystem, systems);
      const int b = pick("system", toSystem, systems);
      write(out, wayAnswer(a, b), format);
    }
  } catch (const Stop& stop) {
    // The words of a refusal or of a missing answer go to the error stream, and run returns the
    // status the Stop carries.
    err << stop.words << "\n";
    return stop.status;
  }
  return kAnswered;
}

}  // namespace tarnwick::cli
