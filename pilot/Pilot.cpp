/*
 * Converts pilots and their logs to and from a flat map of keys such as "pilot2/tradeRuns/hops"
 * and "pilot2/log/3/plan", numbered from 1. fromFields finds the numbered pilot groups and reads
 * each one with Reader, which leaves an absent field at its default and records each unreadable
 * field as a Damage. It also renames a repeated pilot name. toFields writes every field back.
 * addPilot, renamePilot and removePilot edit a Pilots in place: each new name passes nameTrouble,
 * and current is kept inside the list. chooseShip, typeHold and holdOf keep hold unset while it
 * equals the ship's cargo.
 */
#include "pilot/Pilot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "data/Amounts.h"
#include "market/TradeLists.h"
#include "routes/TradeRuns.h"
#include "routes/Trades.h"
#include "universe/SystemMap.h"

namespace tarnwick::pilot {
namespace {

// The separator of a list's names in one value: no base, system or faction
// name holds it.
constexpr char kListSeparator = '|';
constexpr std::size_t kMostText = 4000;  // a plan's words

// Only spaces and tabs are trimmed. A text of nothing but those becomes empty.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool hasControl(std::string_view text) {
  // Bytes under 0x20 (newline and tab among them) and 0x7f count as control. Bytes of 0x80 and up
  // pass, so UTF-8 names are kept.
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::string number(long long value) { return std::to_string(value); }
// The shortest digits that read back as the same number, never an exponent.
std::string decimal(double value) {
  // With no precision given, to_chars writes the shortest text that reads back as the same value.
  // In fixed form 400 characters hold any double, so the error branch cannot be reached by size.
  char text[400];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return error == std::errc() ? std::string(text, end) : std::string();
}
std::string yesNo(bool on) { return on ? "true" : "false"; }

// {"A", "B"} gives "A|B", and an empty list gives "", which names() reads back as an empty list.
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += kListSeparator;
    text += name;
  }
  return text;
}

// Index 0 gives "pilot1/": keys are numbered from 1, and positions in memory from 0.
std::string group(int pilot) { return "pilot" + std::to_string(pilot + 1) + "/"; }
std::string logGroup(int pilot, int entry) { return group(pilot) + "log/" + std::to_string(entry + 1) + "/"; }

// Reads the fields of one pilot or one entry, noting each one that cannot be
// read; a field not there keeps its default and is not noted.
class Reader {
 public:
  // Holds references to the fields and to the damage list, so a Reader must not outlive either.
  // Every key it reads is prefixed.
  Reader(const Fields& fields, std::string prefix, std::vector<Damage>& damaged)
      : m_fields(fields), m_prefix(std::move(prefix)), m_damaged(damaged) {}

  const std::string* find(std::string_view key) const {
    const auto found = m_fields.find(m_prefix + std::string(key));
    return found == m_fields.end() ? nullptr : &found->second;
  }
  void damage(std::string_view key, std::string why) { m_damaged.push_back({m_prefix + std::string(key), std::move(why)}); }

  void amount(std::string_view key, data::Amount kind, long long& value) {
    const std::string* text = find(key);
    if (!text) return;
    const auto read = data::readRequired(*text, kind);
    // On a failed read the value keeps what it held, which is its default in readPilot.
    if (read.value) value = *read.value;
    else damage(key, read.message);
  }
  // An amount that may be left empty.
  void amount(std::string_view key, data::Amount kind, std::optional<long long>& value) {
    const std::string* text = find(key);
    if (!text) return;
    const auto read = data::readAmount(*text, kind);
    // When the read is ok, the value takes whatever readAmount gave, so an empty text may leave it
    // none.
    if (read.ok()) value = read.value;
    else damage(key, read.message);
  }
  void amount(std::string_view key, data::Amount kind, std::optional<double>& value) {
    const std::string* text = find(key);
    if (!text) return;
    const auto read = data::readDecimal(*text, kind);
    if (read.ok()) value = read.value;
    else damage(key, read.message);
  }
  // A profit, which may be a loss.
  void profit(std::string_view key, long long& value) {
    const std::string* text = find(key);
    if (!text) return;
    const std::string t = trimmed(*text);
    // A single leading "-" is taken off and the rest is read as credits. For example, "-500" gives
    // -500 and "500" gives 500.
    const bool negative = !t.empty() && t.front() == '-';
    const auto read = data::readRequired(negative ? std::string_view(t).substr(1) : std::string_view(t), data::Amount::Credits);
    if (read.value) value = negative ? -*read.value : *read.value;
    else damage(key, "A profit: a whole number of credits, a loss with \"-\" before it.");
  }
  // An empty or blank text clears the value. Otherwise the value is read with the other profit
  // reader, and a failure is known by a Damage having been added, so a bad text leaves the value
  // unchanged.
  void profit(std::string_view key, std::optional<long long>& value) {
    const std::string* text = find(key);
    if (!text) return;
    if (trimmed(*text).empty()) {
      value.reset();
      return;
    }
    long long read = 0;
    const std::size_t before = m_damaged.size();
    profit(key, read);
    if (m_damaged.size() == before) value = read;
  }
  void whole(std::string_view key, int least, int most, int& value) {
    const std::string* text = find(key);
    if (!text) return;
    const std::string t = trimmed(*text);
    int read = 0;
    // The whole trimmed text must be a number in [least, most]. For example, hops "0" with least 1
    // is recorded as damaged, and the default hops are kept.
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), read);
    if (error == std::errc() && end == t.data() + t.size() && !t.empty() && read >= least && read <= most) value = read;
    else damage(key, "A whole number from " + std::to_string(least) + " to " + std::to_string(most) + ".");
  }
  void flag(std::string_view key, bool& value) {
    const std::string* text = find(key);
    if (!text) return;
    const std::string t = trimmed(*text);
    if (t == "true") value = true;
    else if (t == "false") value = false;
    else damage(key, "true or false.");
  }
  void text(std::string_view key, std::size_t longest, std::string& value) {
    const std::string* found = find(key);
    if (!found) return;
    // The length is counted in bytes, and the text is not trimmed.
    if (found->size() <= longest && !hasControl(*found)) value = *found;
    else damage(key, "A text of at most " + std::to_string(longest) + " characters on one line.");
  }
  // A list of names. A name no list knows is kept as it is (the windows say
  // so where the list is used); only what cannot be a name is left out.
  void names(std::string_view key, std::vector<std::string>& value) {
    const std::string* found = find(key);
    if (!found) return;
    // A key that is present replaces the list even when every name in it is left out. An absent
    // key keeps the default.
    value.clear();
    std::set<std::string> seen;
    std::vector<std::string> unknown;
    std::string_view rest = *found;
    while (!rest.empty()) {
      const auto cut = rest.find(kListSeparator);
      // "A | B|A||" gives {"A", "B"}: names are trimmed, empty pieces are skipped, and repeats are
      // dropped without a Damage.
      const std::string name = trimmed(rest.substr(0, cut));
      rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
      if (name.empty()) continue;
      if (name.size() > kMostNameLength || hasControl(name)) unknown.push_back(name);
      else if (seen.insert(name).second) value.push_back(name);
    }
    // All of a field's rejected names are recorded in one Damage.
    if (!unknown.empty()) damage(key, "Not a name, left out: " + joined(unknown) + ".");
  }

 private:
  const Fields& m_fields;
  std::string m_prefix;
  std::vector<Damage>& m_damaged;
};

// Which numbered groups (1, 2, …, at most `most`) hold any key under `prefix`.
std::vector<int> numbered(const Fields& fields, const std::string& prefix, int most) {
  std::set<int> found;
  // Fields is ordered (it has lower_bound), so every key starting with the prefix lies in one run
  // from here. For "pilot", "pilot12/name" gives 12. "pilots/current" and "pilot01/x" are passed
  // over: the first has no digit, the second has a leading zero.
  for (auto it = fields.lower_bound(prefix); it != fields.end() && it->first.starts_with(prefix); ++it) {
    const std::string_view rest = std::string_view(it->first).substr(prefix.size());
    int n = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    if (error == std::errc() && end != rest.data() && *end == '/' && n >= 1 && n <= most && rest.front() != '0')
      found.insert(n);
  }
  // The set removes repeats and sorts by number, so pilot2 comes before pilot10.
  return {found.begin(), found.end()};
}

Pilot readPilot(const Fields& fields, const std::string& prefix, std::vector<Damage>& damaged,
                std::vector<LogEntry>& log) {
  Pilot p;
  Reader r(fields, prefix, damaged);
  r.text("name", kMostNameLength, p.name);
  // A name that is empty, too long, holds a control byte, or has a leading or trailing space is
  // recorded and replaced by kFirstName.
  if (p.name.empty() || trimmed(p.name) != p.name) {
    r.damage("name", "A name of one to " + std::to_string(kMostNameLength) + " characters.");
    p.name = std::string(kFirstName);
  }
  std::string base;
  r.text("base", kMostNameLength, base);
  // An empty base is allowed, but a base that is not on the list is recorded and left empty.
  if (base.empty() || listed(trade::kBaseList, base)) p.base = base;
  else r.damage("base", "Not a base of the base list: " + base + ".");
  r.text("ship", kMostNameLength, p.ship);
  r.amount("hold", data::Amount::Hold, p.hold);
  r.amount("credits", data::Amount::Credits, p.credits);
  r.amount("level", data::Amount::Level, p.level);
  r.names("avoidFactions", p.avoidFactions);
  r.names("avoidBases", p.avoidBases);
  r.names("avoidSystems", p.avoidSystems);
  r.amount("reserve", data::Amount::Reserve, p.reserve);
  r.flag("includeFound", p.includeFound);
  r.whole("tradeRuns/hops", 1, routes::kMostHops, p.tradeRuns.hops);
  r.whole("tradeRuns/jumps", 0, routes::kMostJumps, p.tradeRuns.jumps);
  r.flag("tradeRuns/loop", p.tradeRuns.loop);
  r.flag("tradeRuns/unique", p.tradeRuns.unique);
  r.whole("tradeRuns/objective", 0, 1, p.tradeRuns.objective);
  r.amount("outfitting/budget", data::Amount::Budget, p.outfitting.budget);
  r.amount("outfitting/energy", data::Amount::Energy, p.outfitting.energy);
  r.whole("outfitting/objective", 0, 2, p.outfitting.objective);
  // Log groups may have gaps: log/1 and log/3 give two entries, in that order.
  for (int n : numbered(fields, prefix + "log/", std::numeric_limits<int>::max())) {
    LogEntry e;
    Reader l(fields, prefix + "log/" + std::to_string(n) + "/", damaged);
    l.text("when", kMostNameLength, e.when);
    l.text("started", kMostNameLength, e.started);
    l.text("origin", kMostNameLength, e.origin);
    l.text("plan", kMostText, e.plan);
    l.profit("planned", e.planned);
    l.profit("actual", e.actual);
    log.push_back(std::move(e));
  }
  return p;
}

}  // namespace

std::string nameTrouble(const Pilots& pilots, std::string_view name, int except) {
  // Names are compared exactly, so case and inner spaces matter. except skips the pilot being
  // renamed, so keeping its own name passes.
  if (trimmed(name).empty()) return "A pilot's name cannot be empty.";
  if (trimmed(name) != name) return "A pilot's name neither starts nor ends with a space.";
  if (name.size() > kMostNameLength || hasControl(name))
    return "A pilot's name: at most " + std::to_string(kMostNameLength) + " characters on one line.";
  for (int i = 0; i < static_cast<int>(pilots.list.size()); ++i)
    if (i != except && pilots.list[static_cast<std::size_t>(i)].name == name)
      return "There is a pilot called " + std::string(name) + " already.";
  return {};
}

std::string addPilot(Pilots& pilots, std::string_view name) {
  if (static_cast<int>(pilots.list.size()) >= kMostPilots)
    return "At most " + std::to_string(kMostPilots) + " pilots are kept.";
  if (std::string trouble = nameTrouble(pilots, name); !trouble.empty()) return trouble;
  Pilot p;
  p.name = std::string(name);
  pilots.list.push_back(std::move(p));
  // The new pilot becomes the current one.
  pilots.current = static_cast<int>(pilots.list.size()) - 1;
  return {};
}

std::string renamePilot(Pilots& pilots, int index, std::string_view name) {
  if (index < 0 || index >= static_cast<int>(pilots.list.size())) return "No such pilot.";
  if (std::string trouble = nameTrouble(pilots, name, index); !trouble.empty()) return trouble;
  pilots.list[static_cast<std::size_t>(index)].name = std::string(name);
  return {};
}

std::string removePilot(Pilots& pilots, int index) {
  if (index < 0 || index >= static_cast<int>(pilots.list.size())) return "No such pilot.";
  // The list is never emptied, so current always has a pilot to point at.
  if (pilots.list.size() == 1) return "The last pilot is kept: add another first.";
  pilots.list.erase(pilots.list.begin() + index);
  // current moves down when a pilot before it goes, or when it fell off the end. For example, with
  // three pilots: removing 0 while current is 2 gives 1; removing 2 while current is 2 gives 1;
  // removing 1 while current is 1 leaves 1, the pilot that followed.
  if (pilots.current > index || pilots.current >= static_cast<int>(pilots.list.size()))
    pilots.current = std::max(0, pilots.current - 1);
  return {};
}

Fields toFields(const Pilots& pilots, const std::vector<std::vector<LogEntry>>& logs) {
  Fields f;
  // current is written from 1, matching how fromFields reads it.
  f["pilots/current"] = number(pilots.current + 1);
  for (int i = 0; i < static_cast<int>(pilots.list.size()); ++i) {
    const Pilot& p = pilots.list[static_cast<std::size_t>(i)];
    const std::string g = group(i);
    f[g + "name"] = p.name;
    f[g + "base"] = p.base;
    f[g + "ship"] = p.ship;
    // An unset optional is written as empty text, which the optional readers read back as none.
    f[g + "hold"] = p.hold ? number(*p.hold) : "";
    f[g + "credits"] = number(p.credits);
    f[g + "level"] = p.level ? number(*p.level) : "";
    f[g + "avoidFactions"] = joined(p.avoidFactions);
    f[g + "avoidBases"] = joined(p.avoidBases);
    f[g + "avoidSystems"] = joined(p.avoidSystems);
    f[g + "reserve"] = number(p.reserve);
    f[g + "includeFound"] = yesNo(p.includeFound);
    f[g + "tradeRuns/hops"] = number(p.tradeRuns.hops);
    f[g + "tradeRuns/jumps"] = number(p.tradeRuns.jumps);
    f[g + "tradeRuns/loop"] = yesNo(p.tradeRuns.loop);
    f[g + "tradeRuns/unique"] = yesNo(p.tradeRuns.unique);
    f[g + "tradeRuns/objective"] = number(p.tradeRuns.objective);
    f[g + "outfitting/budget"] = p.outfitting.budget ? number(*p.outfitting.budget) : "";
    f[g + "outfitting/energy"] = p.outfitting.energy ? decimal(*p.outfitting.energy) : "";
    f[g + "outfitting/objective"] = number(p.outfitting.objective);
    // A pilot with no matching entry in logs is written without log keys.
    if (static_cast<std::size_t>(i) >= logs.size()) continue;
    const std::vector<LogEntry>& log = logs[static_cast<std::size_t>(i)];
    for (int e = 0; e < static_cast<int>(log.size()); ++e) {
      const LogEntry& entry = log[static_cast<std::size_t>(e)];
      const std::string l = logGroup(i, e);
      f[l + "when"] = entry.when;
      f[l + "started"] = entry.started;
      f[l + "origin"] = entry.origin;
      f[l + "plan"] = entry.plan;
      f[l + "planned"] = number(entry.planned);
      f[l + "actual"] = entry.actual ? number(*entry.actual) : "";
    }
  }
  return f;
}

Read fromFields(const Fields& fields) {
  Read read;
  // Starts from an empty list, whatever a default Pilots holds, so only pilots found in the fields
  // are kept.
  read.pilots.list.clear();
  for (int n : numbered(fields, "pilot", std::numeric_limits<int>::max())) {
    std::vector<LogEntry> log;
    Pilot p = readPilot(fields, "pilot" + std::to_string(n) + "/", read.damaged, log);
    // Two pilots of one name: the later one is told apart.
    if (!nameTrouble(read.pilots, p.name).empty()) {
      read.damaged.push_back({"pilot" + std::to_string(n) + "/name", "Another pilot has this name."});
      // The repeated name becomes kFirstName followed by " 2", " 3" and so on, whichever is free
      // first. It is checked only against the pilots read so far.
      for (int k = 2;; ++k) {
        const std::string other = std::string(kFirstName) + " " + std::to_string(k);
        if (nameTrouble(read.pilots, other).empty()) {
          p.name = other;
          break;
        }
      }
    }
    read.pilots.list.push_back(std::move(p));
    read.logs.push_back(std::move(log));
  }
  // Fields with no pilot group give one default pilot with an empty log, keeping logs one-for-one
  // with the list.
  if (read.pilots.list.empty()) {
    read.pilots.list.emplace_back();
    read.logs.emplace_back();
  }
  Reader r(fields, "pilots/", read.damaged);
  int current = 1;
  // current must name one of the pilots read. Otherwise it is recorded as damaged and the first
  // pilot is current.
  r.whole("current", 1, static_cast<int>(read.pilots.list.size()), current);
  read.pilots.current = current - 1;
  return read;
}

void chooseShip(Pilot& pilot, std::string_view ship) {
  // Choosing the same ship again keeps the hold that was typed for it. Choosing another ship drops
  // that hold.
  if (pilot.ship == ship) return;
  pilot.ship = std::string(ship);
  pilot.hold.reset();
}

void typeHold(Pilot& pilot, long long hold, std::optional<long long> cargo) {
  // For example, with cargo 120, typing 120 unsets hold so that it follows the ship, while typing
  // 100 keeps 100.
  if (cargo && *cargo == hold) pilot.hold.reset();
  else pilot.hold = hold;
}

std::optional<long long> holdOf(const Pilot& pilot, std::optional<long long> cargo) {
  return pilot.hold ? pilot.hold : cargo;
}

int baseIndex(std::string_view name) {
  const auto found = std::find(trade::kBaseList.begin(), trade::kBaseList.end(), name);
  // An empty name gives -1, whatever the list holds.
  return found == trade::kBaseList.end() || name.empty() ? -1 : static_cast<int>(found - trade::kBaseList.begin());
}

// This also matches "pilots/current", so the current-pilot key counts as a pilot key.
bool isPilotKey(std::string_view key) { return key.starts_with("pilot"); }

}  // namespace tarnwick::pilot
