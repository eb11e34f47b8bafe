/*
 * Writes a run plan as shareable text and reads a run request back from such text. runText writes
 * a head line, one "Key: value" line per input, "Plan:" and the plan's lines. readRunText checks
 * the head with sharedHead and headTrouble, collects the key lines up to "Plan:", and then
 * converts each value. The first failure refuses the text with a reason, and everything after
 * "Plan:" is ignored.
 */
#include "routes/RunText.h"

#include <map>

#include "data/Amounts.h"
#include "market/Factions.h"
#include "universe/SystemMap.h"

namespace tarnwick::routes {
namespace {

constexpr std::string_view kFirstWords = "Tarnwick ";

// Returns empty when the text is all blanks. Taking off '\r' lets text with CRLF line ends read
// the same.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::string yes(bool on) { return on ? "yes" : "no"; }

// Skips indices outside the list and joins names with "; ", the separator indicesOf splits on.
template <std::size_t N>
std::string joined(const std::vector<int>& indices, const std::array<std::string_view, N>& names) {
  std::string text;
  for (int i : indices)
    if (i >= 0 && i < static_cast<int>(N)) text += (text.empty() ? "" : "; ") + std::string(names[static_cast<std::size_t>(i)]);
  return text;
}

// The names of a list line back as indices; false for a name not on the list.
template <std::size_t N>
bool indicesOf(const std::string& line, const std::array<std::string_view, N>& names, std::vector<int>& indices,
               std::string& unknown) {
  // The loop runs while at <= size so the piece after the last ';' is read. Empty pieces are
  // skipped, so an empty line gives no indices and true. For example, "A; B" gives "A" and then
  // "B".
  std::size_t at = 0;
  while (at <= line.size()) {
    const std::size_t end = std::min(line.find(';', at), line.size());
    const std::string name = trimmed(std::string_view(line).substr(at, end - at));
    at = end + 1;
    if (name.empty()) continue;
    int found = -1;
    for (std::size_t i = 0; i < N && found < 0; ++i)
      if (names[i] == name) found = static_cast<int>(i);
    if (found < 0) {
      unknown = name;
      return false;
    }
    indices.push_back(found);
  }
  return true;
}

// Index 0 is total profit and 1 is profit per jump, both when writing and when reading.
const char* const kObjectives[] = {"Total profit", "Profit per jump"};

}  // namespace

// Splits at '\n'. A final newline adds no empty line, but blank lines in between stay as empty
// strings. Empty text gives no lines.
std::vector<std::string> sharedLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(trimmed(text.substr(at, end - at)));
    at = end + 1;
  }
  return lines;
}

// The first non-blank line must be "Tarnwick ", a kind, one space and 1 to 6 digits; otherwise the
// head stays empty. "Tarnwick run 1" gives kind "run", version 1 and firstLine just after it. The
// six-digit cap keeps stoi within int.
SharedHead sharedHead(std::string_view text) {
  const auto lines = sharedLines(text);
  SharedHead head;
  std::size_t n = 0;
  while (n < lines.size() && lines[n].empty()) ++n;  // a chat may put blank lines first
  if (n == lines.size() || !lines[n].starts_with(kFirstWords)) return head;
  const std::string rest = lines[n].substr(kFirstWords.size());
  const auto blank = rest.find(' ');
  if (blank == std::string::npos) return head;
  const std::string number = rest.substr(blank + 1);
  if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) return head;
  head.kind = rest.substr(0, blank);
  head.version = std::stoi(number);
  head.firstLine = n + 1;
  return head;
}

std::string headTrouble(const SharedHead& head, const std::string& kind, int version, const std::string& other,
                        const std::string& otherWindow) {
  if (head.kind.empty())
    return "This is no shared " + kind + ": its first line should read \"Tarnwick " + kind + " 1\".";
  if (head.kind != kind)
    return "This is a shared " + head.kind + ", not a " + kind +
           (head.kind == other ? ": paste it in " + otherWindow + "." : std::string("."));
  // Versions from 1 up to this one are read; 0 and later versions are refused.
  if (head.version > version || head.version < 1)
    return "This " + kind + " was shared by another version of Tarnwick (" + kind + " " + std::to_string(head.version) +
           "); this one reads " + kind + " " + std::to_string(version) + ".";
  return {};
}

std::string runText(const RunPlan& plan) {
  const RunRequest& r = plan.request;
  std::string text = "Tarnwick run " + std::to_string(kRunTextVersion) + "\n";
  const auto line = [&](const std::string& key, const std::string& value) { text += key + ": " + value + "\n"; };
  line("From", plan.origin);
  line("Hold", withCommas(r.capacity));
  line("Credits", withCommas(r.credits));
  line("Hops", std::to_string(r.hops));
  line("Jumps per hop", std::to_string(r.jumps));
  line("Back to origin", yes(r.loop));
  line("No base twice", yes(r.unique));
  // Any objective other than profit per jump is written as total profit.
  line("Best by", kObjectives[r.objective == Objective::ProfitPerJump ? 1 : 0]);
  if (r.reserve > 0) line("Reserve", withCommas(r.reserve));
  if (!r.avoid.factions.empty()) line("Avoid factions", joined(r.avoid.factions, kFactionList));
  if (!r.avoid.bases.empty()) line("Avoid bases", joined(r.avoid.bases, trade::kBaseList));
  if (!r.avoid.systems.empty()) line("Avoid systems", joined(r.avoid.systems, maps::kSystemList));
  text += "Plan:\n";
  // With no hops, the plan shows the status, or "No run." when there is none.
  if (plan.run.hops.empty()) text += (plan.status.empty() ? "No run." : plan.status) + "\n";
  for (const std::string& step : plan.steps) text += step + "\n";
  if (!plan.totals.empty()) text += plan.totals + "\n";
  return text;
}

SharedRun readRunText(std::string_view text) {
  SharedRun shared;
  const SharedHead head = sharedHead(text);
  // The refused result keeps its request empty and carries only the reason.
  const auto refuse = [&](std::string why) {
    shared.trouble = std::move(why);
    return shared;
  };
  if (std::string why = headTrouble(head, "run", kRunTextVersion, "fit", "Outfitting"); !why.empty())
    return refuse(std::move(why));
  const auto damaged = [&](const std::string& why) { return refuse("The shared run is damaged: " + why); };
  const auto lines = sharedLines(text);
  std::map<std::string, std::string> inputs;
  bool plan = false;
  // Blank lines are skipped, and reading stops at "Plan:".
  for (std::size_t n = head.firstLine; n < lines.size() && !plan; ++n) {
    const std::string& line = lines[n];
    if (line.empty()) continue;
    if (line == "Plan:") {
      plan = true;
      continue;
    }
    const auto colon = line.find(": ");
    static const char* const kKeys[] = {"From", "Hold", "Credits", "Hops", "Jumps per hop", "Back to origin",
                                        "No base twice", "Best by", "Reserve", "Avoid factions", "Avoid bases",
                                        "Avoid systems"};
    bool known = false;
    // A line without ": " is refused as an unknown key; a known key is refused if it comes twice.
    const std::string key = colon == std::string::npos ? line : line.substr(0, colon);
    for (const char* k : kKeys) known = known || key == k;
    if (colon == std::string::npos || !known) return damaged("\"" + line + "\" is none of its inputs.");
    if (inputs.contains(key)) return damaged("it gives " + key + " twice.");
    inputs[key] = trimmed(line.substr(colon + 2));
  }
  if (!plan) return damaged("it ends before its plan.");
  // Reserve and the avoid lines may be missing. Reading a missing one through inputs[] gives an
  // empty value, which indicesOf reads as no names.
  for (const char* key : {"From", "Hold", "Credits", "Hops", "Jumps per hop", "Back to origin", "No base twice", "Best by"})
    if (!inputs.contains(key)) return damaged(std::string("it has no ") + key + " line.");
  RunRequest request;
  // The origin stays -1 unless a base's name matches exactly.
  request.origin = -1;
  for (std::size_t i = 0; i < trade::kBaseList.size(); ++i)
    if (trade::kBaseList[i] == inputs["From"]) request.origin = static_cast<int>(i);
  if (request.origin < 0) return damaged("no base is called \"" + inputs["From"] + "\".");
  // On a failed read the field keeps its value and the caller refuses the text.
  const auto amount = [&](const char* key, data::Amount kind, std::int64_t& into) {
    const auto read = data::readRequired(inputs[key], kind);
    if (!read.value) return false;
    into = *read.value;
    return true;
  };
  if (!amount("Hold", data::Amount::Hold, request.capacity)) return damaged(data::amountMessage(data::Amount::Hold));
  if (!amount("Credits", data::Amount::Credits, request.credits))
    return damaged(data::amountMessage(data::Amount::Credits));
  if (inputs.contains("Reserve") && !amount("Reserve", data::Amount::Reserve, request.reserve))
    return damaged(data::amountMessage(data::Amount::Reserve));
  const auto small = [&](const char* key, int least, int most, int& into) {
    const std::string& v = inputs[key];
    // One or two digits keep stoi from overflowing; the range is checked after.
    if (v.empty() || v.size() > 2 || v.find_first_not_of("0123456789") != std::string::npos) return false;
    into = std::stoi(v);
    return into >= least && into <= most;
  };
  if (!small("Hops", 1, kMostHops, request.hops)) return damaged("Hops: a whole number from 1 to 8.");
  if (!small("Jumps per hop", 0, kMostJumps, request.jumps)) return damaged("Jumps per hop: a whole number from 0 to 9.");
  // Only exactly "yes" or "no" passes; anything else is refused.
  const auto flag = [&](const char* key, bool& into) {
    const std::string& v = inputs[key];
    into = v == "yes";
    return v == "yes" || v == "no";
  };
  if (!flag("Back to origin", request.loop)) return damaged("Back to origin: yes or no.");
  if (!flag("No base twice", request.unique)) return damaged("No base twice: yes or no.");
  if (inputs["Best by"] == kObjectives[0]) request.objective = Objective::TotalProfit;
  else if (inputs["Best by"] == kObjectives[1]) request.objective = Objective::ProfitPerJump;
  else return damaged("Best by: Total profit or Profit per jump.");
  std::string unknown;
  if (!indicesOf(inputs["Avoid factions"], kFactionList, request.avoid.factions, unknown))
    return damaged("no faction is called \"" + unknown + "\".");
  if (!indicesOf(inputs["Avoid bases"], trade::kBaseList, request.avoid.bases, unknown))
    return damaged("no base is called \"" + unknown + "\".");
  if (!indicesOf(inputs["Avoid systems"], maps::kSystemList, request.avoid.systems, unknown))
    return damaged("no system is called \"" + unknown + "\".");
  // The request is set only after every check has passed.
  shared.request = request;
  return shared;
}

}  // namespace tarnwick::routes
