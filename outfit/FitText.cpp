/*
 * Writes a request and its fit as one line per input under a versioned head, and reads such text
 * back into a request alone. fitText writes the six inputs in a fixed order, then "Loadout:", any
 * words, each mount's weapon and the loadout's figures. readFitText checks the head with the
 * shared run-text helpers and collects the lines before "Loadout:" into a map, refusing unknown or
 * repeated keys. It then reads each value with the data amount readers. Nothing after "Loadout:"
 * is read, so a caller must work the fit out again from the request.
 */
#include "outfit/FitText.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "data/Amounts.h"
#include "outfit/Figures.h"
#include "routes/RunText.h"
#include "routes/RunWords.h"

namespace tarnwick::outfit {
namespace {

// Tries 1 to 17 significant digits and keeps the first text that reads back as exactly the same
// double, so 85.5 prints as "85.5" and not with a long tail; if none reads back equal, the
// 17-digit text stays.
std::string decimalText(double value) {
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace

std::string mountName(Kind kind, int mount) {
  // Mounts are counted from 0 but shown from 1: Gun mount 0 prints as "Gun 1".
  return (kind == Kind::Gun ? "Gun " : "Turret ") + std::to_string(mount + 1);
}

std::string fitText(const Catalog& catalog, const FitRequest& request, const Fit& fit) {
  std::string text = "Tarnwick fit " + std::to_string(kFitTextVersion) + "\n";
  const auto line = [&](const std::string& key, const std::string& value) { text += key + ": " + value + "\n"; };
  // An unset or out-of-range ship index writes an empty Ship value instead of indexing past the
  // list.
  const bool known = request.ship >= 0 && request.ship < static_cast<int>(catalog.ships.size());
  line("Ship", known ? catalog.ships[static_cast<std::size_t>(request.ship)].name : std::string());
  line("Your level", std::to_string(request.playerLevel));
  line("Weapons budget", request.budget ? routes::withCommas(*request.budget) : "no limit");
  // The name is indexed by the Objective's order; readFitText maps a name back to the same index.
  line("Fit for", kObjectiveNames[static_cast<int>(request.objective)]);
  line("Energy per second at most", request.energyLimit ? decimalText(*request.energyLimit) : "no limit");
  line("Include found weapons", request.includeFound ? "yes" : "no");
  text += "Loadout:\n";
  // The words print when there is no loadout, saying why, and also when there is one with words,
  // such as a limit that left every mount empty.
  if (!fit.fitted || !fit.words.empty()) text += fit.words + "\n";
  if (!fit.fitted) return text;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const auto& mounts = fit.loadout.mounts(kind);
    for (int m = 0; m < static_cast<int>(mounts.size()); ++m) {
      const int w = mounts[static_cast<std::size_t>(m)];
      // A negative entry is an empty mount; any other entry indexes the weapon list of that kind.
      line(mountName(kind, m), w < 0 ? "(empty)" : catalog.weapons(kind)[static_cast<std::size_t>(w)].name);
    }
  }
  // The figures are worked out again from the loadout, budget and objective, not taken from
  // fit.value.
  for (const Figure& f : figuresOf(catalog, fit.loadout, request.budget, request.objective)) line(f.name, f.value);
  return text;
}

SharedFit readFitText(const Catalog& catalog, std::string_view text) {
  SharedFit shared;
  const routes::SharedHead head = routes::sharedHead(text);
  const auto refuse = [&](std::string why) {
    shared.trouble = std::move(why);
    return shared;
  };
  // A head that is not a fit text of this version is refused with the reason headTrouble gives.
  if (std::string why = routes::headTrouble(head, "fit", kFitTextVersion, "run", "Trade Runs"); !why.empty())
    return refuse(std::move(why));
  const auto damaged = [&](const std::string& why) { return refuse("The shared fit is damaged: " + why); };
  const auto lines = routes::sharedLines(text);
  static const char* const kKeys[] = {"Ship",      "Your level",   "Weapons budget", "Fit for", "Energy per second at most",
                                      "Include found weapons"};
  std::map<std::string, std::string> inputs;
  bool loadout = false;
  // Reading stops at the first "Loadout:" line and skips blank lines, so the mounts and figures
  // below it are never looked at.
  for (std::size_t n = head.firstLine; n < lines.size() && !loadout; ++n) {
    const std::string& line = lines[n];
    if (line.empty()) continue;
    if (line == "Loadout:") {
      loadout = true;
      continue;
    }
    // The key is the text before the first ": " and the value is everything after it: "Ship:
    // Anubis" gives "Anubis". A line without ": " is refused even when it is a key alone.
    const auto colon = line.find(": ");
    const std::string key = colon == std::string::npos ? line : line.substr(0, colon);
    bool known = false;
    for (const char* k : kKeys) known = known || key == k;
    if (colon == std::string::npos || !known) return damaged("\"" + line + "\" is none of its inputs.");
    // A key given twice is refused rather than letting the later line win.
    if (inputs.contains(key)) return damaged("it gives " + key + " twice.");
    inputs[key] = line.substr(colon + 2);
  }
  if (!loadout) return damaged("it ends before its loadout.");
  // All six inputs must be present: a text missing any one gives no request at all.
  for (const char* key : kKeys)
    if (!inputs.contains(key)) return damaged(std::string("it has no ") + key + " line.");
  FitRequest request;
  // The loop does not stop at a match, so if two ships share a name the later one is taken; with
  // no match the ship stays kEmpty.
  for (std::size_t i = 0; i < catalog.ships.size(); ++i)
    if (catalog.ships[i].name == inputs["Ship"]) request.ship = static_cast<int>(i);
  if (request.ship < 0) return damaged("no ship is called \"" + inputs["Ship"] + "\".");
  const auto level = data::readRequired(inputs["Your level"], data::Amount::Level);
  if (!level.value) return damaged(level.message);
  request.playerLevel = static_cast<int>(*level.value);
  // Only the exact text fitText writes for no limit means none; anything else must read as a
  // budget.
  if (inputs["Weapons budget"] != "no limit") {
    const auto budget = data::readRequired(inputs["Weapons budget"], data::Amount::Budget);
    if (!budget.value) return damaged(budget.message);
    request.budget = *budget.value;
  }
  if (inputs["Energy per second at most"] != "no limit") {
    const auto energy = data::readDecimal(inputs["Energy per second at most"], data::Amount::Energy);
    // readDecimal may fail with no message of its own; the general energy message is used then, so
    // a refusal always says why.
    if (!energy.value) return damaged(energy.message.empty() ? data::amountMessage(data::Amount::Energy) : energy.message);
    request.energyLimit = *energy.value;
  }
  int objective = -1;
  // Three is the number of Objective values; the name must match exactly.
  for (int i = 0; i < 3; ++i)
    if (inputs["Fit for"] == kObjectiveNames[i]) objective = i;
  if (objective < 0) return damaged("Fit for: " + std::string(kObjectiveNames[0]) + ", " + kObjectiveNames[1] + " or " +
                                    kObjectiveNames[2] + ".");
  request.objective = static_cast<Objective>(objective);
  const std::string& found = inputs["Include found weapons"];
  // Only the exact words "yes" and "no" are taken.
  if (found != "yes" && found != "no") return damaged("Include found weapons: yes or no.");
  request.includeFound = found == "yes";
  shared.request = request;
  return shared;
}

}  // namespace tarnwick::outfit
