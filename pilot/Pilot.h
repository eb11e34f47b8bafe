// The pilot: who the player is, what they fly, where they will not go, and
// the runs they have flown. A player may keep several pilots (one per game
// character), one of them current; the first start makes one called "Pilot"
// from the inputs every window had before there were pilots.
//
// This is the pilot as values and its reading from and writing to key/value
// text (the store on the roof keeps that text in the settings file). Reading
// never fails: a field that cannot be read (a wrong kind, out of its range,
// a name no list knows) takes its default and is named in what the read
// reports; keys no pilot has are passed over. Amounts are read by the one
// reader of typed amounts, so a pilot's credits have the range of the
// Credits box. Plain C++; it does not know where the text is kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::pilot {

inline constexpr std::string_view kFirstName = "Pilot";
// The ship of a pilot who flies none of the ship list's: the hold is typed.
inline constexpr std::string_view kOtherShip = "Other";
inline constexpr long long kDefaultCredits = 1000;
inline constexpr int kDefaultHops = 4;
inline constexpr int kMostPilots = 100;
inline constexpr int kMostNameLength = 64;

// What the Trade Runs window keeps of a pilot's inputs.
struct TradeRunsInputs {
  int hops = kDefaultHops;  // 1 to routes::kMostHops
  int jumps = 3;            // jumps per hop, 0 to routes::kMostJumps (default routes::kDefaultJumps)
  bool loop = false;        // back to origin
  bool unique = false;      // no base twice
  int objective = 0;        // 0 total profit, 1 profit per jump
  bool operator==(const TradeRunsInputs&) const = default;
};

// What the Outfitting window keeps: the weapons budget and the energy limit
// (none: no limit) and what to fit for.
struct OutfittingInputs {
  std::optional<long long> budget;
  std::optional<double> energy;
  int objective = 2;  // 0 hull, 1 shield, 2 both
  bool operator==(const OutfittingInputs&) const = default;
};

// One run flown, as the log lists it.
struct LogEntry {
  std::string when;    // local date and time, "2026-12-13 14:05": the run done
  std::string origin;  // the base the run started from
  std::string plan;    // the plan's words
  long long planned = 0;          // the profit the plan promised
  std::optional<long long> actual;  // the profit the player reported, if they did
  std::string started = {};  // as `when`, of the run's first step; empty when not known
  bool operator==(const LogEntry&) const = default;
};

struct Pilot {
  long long id = 0;  // its row in the book; 0 until it is kept there
  std::string name{kFirstName};
  std::string base;  // a base of the base list; empty: the first
  // A ship's name or kOtherShip; empty: none chosen yet. A name the data set
  // lacks is kept as it is, and said where the ship is used.
  std::string ship;
  // The pilot's own hold where it differs from the ship's cargo (the hold
  // typed, for kOtherShip or a ship the data set lacks); none: the ship's.
  std::optional<long long> hold;
  long long credits = kDefaultCredits;
  std::optional<long long> level;  // none until the player types it
  std::vector<std::string> avoidFactions, avoidBases, avoidSystems;
  long long reserve = 0;       // credits never spent on a load
  bool includeFound = false;   // found weapons count in Fit for me
  TradeRunsInputs tradeRuns;
  OutfittingInputs outfitting;
  bool operator==(const Pilot&) const = default;
};

// Every pilot kept, never none, and which is current.
struct Pilots {
  std::vector<Pilot> list{Pilot{}};
  int current = 0;
  Pilot& now() { return list.at(static_cast<std::size_t>(current)); }
  const Pilot& now() const { return list.at(static_cast<std::size_t>(current)); }
  bool operator==(const Pilots&) const = default;
};

// Why a name cannot be a pilot's (empty, too long, a control character, or
// another pilot's, the pilot at `except` left out); empty when it can.
std::string nameTrouble(const Pilots& pilots, std::string_view name, int except = -1);

// Adds a pilot of that name with today's defaults and makes it current; why
// not, when it cannot be added (the name, or kMostPilots kept already: the
// limit of the Pilot window's list, said where it applies; a book or an old
// settings file with more keeps them all).
std::string addPilot(Pilots& pilots, std::string_view name);
std::string renamePilot(Pilots& pilots, int index, std::string_view name);
// Removes a pilot; the last one is never removed. The current pilot stays
// current where it is kept, the one before it otherwise.
std::string removePilot(Pilots& pilots, int index);

// Choosing a ship: another ship than the pilot's leaves the pilot's own
// hold behind (it was that ship's).
void chooseShip(Pilot& pilot, std::string_view ship);
// A hold typed for the pilot's ship, whose cargo is `cargo` (none where the
// ship has no known cargo): the pilot's own hold where it differs. The ship
// stays as it is.
void typeHold(Pilot& pilot, long long hold, std::optional<long long> cargo);
// The hold the pilot flies with: their own, or else the ship's cargo.
std::optional<long long> holdOf(const Pilot& pilot, std::optional<long long> cargo);

// The position of a base in the base list (trade::kBaseList); -1 for an
// empty or unknown name.
int baseIndex(std::string_view name);

// ---- Pilots as key/value text -----------------------------------------------
// The old settings file kept the pilots so; the book (pilot/Book.h) takes them
// over from it once.

// Keys as "pilots/current", "pilot1/credits", "pilot1/log/2/planned": a
// group per pilot, numbered from 1, whose log entries are numbered from 1.
using Fields = std::map<std::string, std::string>;

struct Damage {
  std::string key;  // "pilot1/credits"
  std::string why;  // "Credits: a whole number from 0 to …"
};

struct Read {
  Pilots pilots;
  std::vector<std::vector<LogEntry>> logs;  // each pilot's log, as the list
  std::vector<Damage> damaged;  // in key order
};

// `logs`, where given, follows the list.
Fields toFields(const Pilots& pilots, const std::vector<std::vector<LogEntry>>& logs = {});
// No pilot keys at all gives the first start's one pilot, and no damage.
Read fromFields(const Fields& fields);

// Whether a key is one of the pilots' (so the store knows what to replace).
bool isPilotKey(std::string_view key);

}  // namespace tarnwick::pilot
