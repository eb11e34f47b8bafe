// The pilot as values: its defaults, its key/value text read back as
// written, each kind of damaged field taking its default and named, and
// adding, renaming and removing pilots. No widgets.
#include <gtest/gtest.h>

#include "pilot/Limits.h"
#include "pilot/Pilot.h"

namespace tarnwick::pilot {
namespace {

// Two pilots, the second current, with each shown member of the first set away from its
// first-start default (for example tradeRuns {8, 0, true, true, 1} against {4, 3, false, false,
// 0}), so that a field lost in a round trip and read back as its default fails the comparison.
Pilots twoFullPilots() {
  Pilots pilots;
  Pilot& p = pilots.list.front();
  p.name = "Zoë, the trader";
  p.base = "Ainu Depot";
  p.ship = "Other";
  p.hold = 140;
  p.credits = 123456789012;
  p.level = 12;
  p.avoidFactions = {"Corsairs", "Xenos"};
  p.avoidBases = {"Alster Shipyard", "Aberdeen Border Station"};
  p.avoidSystems = {"Leeds"};
  p.reserve = 5000;
  p.includeFound = true;
  p.tradeRuns = {8, 0, true, true, 1};
  p.outfitting = {20000, 12.25, 0};
  Pilot second;
  second.name = "Second";
  pilots.list.push_back(second);
  // Current at 1 rather than 0, so a read that lost the current index would not pass as equal.
  pilots.current = 1;
  return pilots;
}

// The logs of twoFullPilots.
std::vector<std::vector<LogEntry>> fullLogs() {
  // One list per pilot, in the pilots' order: the first pilot's log has a run with a loss reported
  // and a run with no actual, and the second pilot's is empty.
  return {{{"2026-12-13 14:05", "Ainu Depot", "Buy 140 Grain at Ainu Depot, sell at Alster Shipyard.", 1230, -40},
           {"2026-12-13 15:10", "Alster Shipyard", "A second plan", 0, std::nullopt}},
          {}};
}

TEST(Pilot, TheFirstStartHasOnePilotCalledPilotWithTheWindowsFormerDefaults) {
  // No fields at all is the first start: fromFields builds the defaults and names nothing damaged.
  const Read read = fromFields({});
  EXPECT_TRUE(read.damaged.empty());
  ASSERT_EQ(read.pilots.list.size(), 1u);
  const Pilot& p = read.pilots.now();
  EXPECT_EQ(p.name, "Pilot");
  EXPECT_EQ(p.base, "");  // the first base of the list
  EXPECT_EQ(p.ship, "");  // the first ship
  EXPECT_EQ(p.credits, 1000);
  EXPECT_EQ(p.level, std::nullopt);
  EXPECT_EQ(p.reserve, 0);
  EXPECT_FALSE(p.includeFound);
  EXPECT_EQ(p.tradeRuns, (TradeRunsInputs{4, 3, false, false, 0}));
  EXPECT_EQ(p.outfitting, (OutfittingInputs{std::nullopt, std::nullopt, 2}));
  // A log list exists for the single pilot even though no field named one.
  EXPECT_TRUE(read.logs.at(0).empty());
}

TEST(Pilot, EveryFieldReadsBackAsWritten) {
  const Pilots pilots = twoFullPilots();
  const std::vector<std::vector<LogEntry>> logs = fullLogs();
  const Read read = fromFields(toFields(pilots, logs));
  // The message after << is built only when the expectation fails, so front() is never taken of an
  // empty list.
  EXPECT_TRUE(read.damaged.empty()) << read.damaged.front().key;
  EXPECT_EQ(read.pilots, pilots);
  EXPECT_EQ(read.logs, logs);
  // And the defaults too.
  EXPECT_EQ(fromFields(toFields(Pilots{})).pilots, Pilots{});
}

// Each case sets one key of otherwise good fields to a bad value; the read must name that key
// alone, give a reason, and leave every other field as written.
TEST(Pilot, EachDamagedFieldTakesItsDefaultAndIsNamedTheOthersStay) {
  struct Case {
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"pilot1/credits", "lots"},                 // not a number
      {"pilot1/credits", "-5"},                   // below the range
      {"pilot1/credits", "1000000000001"},        // above the range
      {"pilot1/credits", "\x7f"},                 // a value of another kind
      {"pilot1/hold", "0"},
      {"pilot1/level", "1001"},
      {"pilot1/reserve", "12.5"},
      {"pilot1/includeFound", "maybe"},
      {"pilot1/tradeRuns/hops", "9"},
      {"pilot1/tradeRuns/hops", "0"},
      {"pilot1/tradeRuns/jumps", "10"},
      {"pilot1/tradeRuns/objective", "2"},
      {"pilot1/tradeRuns/loop", "1"},
      {"pilot1/outfitting/objective", "3"},
      {"pilot1/outfitting/budget", "1e6"},
      {"pilot1/outfitting/energy", "-1"},
      {"pilot1/name", ""},
      {"pilot1/name", " Padded"},
      {"pilot1/base", "Atlantis"},
      {"pilot1/ship", "A ship\nwith two lines"},
      {"pilot1/log/1/planned", "many"},
      {"pilot1/log/2/actual", "--3"},
      {"pilots/current", "3"},
  };
  const Pilots good = twoFullPilots();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    // The fields are rebuilt for each case from the good pilots and logs, so one case's damage
    // never carries into the next.
    Fields fields = toFields(good, fullLogs());
    // The bad value replaces the one toFields wrote for that key.
    fields[c.key] = c.value;
    const Read read = fromFields(fields);
    ASSERT_EQ(read.damaged.size(), 1u);
    EXPECT_EQ(read.damaged.front().key, c.key);
    EXPECT_FALSE(read.damaged.front().why.empty());
    // Only that field is lost: written back, every other key is as it was.
    Fields back = toFields(read.pilots, read.logs);
    back.erase(c.key);
    fields.erase(c.key);
    EXPECT_EQ(back, fields);
  }
  // An amount's range is the one of its box, worded alike.
  Fields fields = toFields(good);
  fields["pilot1/credits"] = "lots";
  EXPECT_EQ(fromFields(fields).damaged.front().why,
            "Credits: a whole number from 0 to 1,000,000,000,000, e.g. 1000, 1,000 or 1 000.");
  EXPECT_EQ(fromFields(fields).pilots.list.front().credits, 1000);
}

TEST(Pilot, UnknownNamesInAnAvoidListAreKeptAsTheyAreWhatCannotBeANameLeftOut) {
  Fields fields = toFields(twoFullPilots());
  // Ainu Depot appears twice: the second one is dropped without the key being named damaged, and
  // Nowhere Station, an unknown base, is kept in its place.
  fields["pilot1/avoidBases"] = "Ainu Depot|Nowhere Station|Alster Shipyard|Ainu Depot";
  fields["pilot1/avoidSystems"] = "Leeds|Atlantis";
  // A name one character longer than kMostNameLength cannot be a name: it alone is left out, and
  // this key is the only one named damaged.
  fields["pilot1/avoidFactions"] = "Navy|Ghost Fleet|" + std::string(kMostNameLength + 1, 'x');
  const Read read = fromFields(fields);
  EXPECT_EQ(read.pilots.list.front().avoidBases,
            (std::vector<std::string>{"Ainu Depot", "Nowhere Station", "Alster Shipyard"}));
  EXPECT_EQ(read.pilots.list.front().avoidSystems, (std::vector<std::string>{"Leeds", "Atlantis"}));
  EXPECT_EQ(read.pilots.list.front().avoidFactions, (std::vector<std::string>{"Navy", "Ghost Fleet"}));
  ASSERT_EQ(read.damaged.size(), 1u);
  EXPECT_EQ(read.damaged[0].key, "pilot1/avoidFactions");
  // Written back, the unknown names are there as they were read.
  EXPECT_EQ(toFields(read.pilots)["pilot1/avoidSystems"], "Leeds|Atlantis");
  // The searches pass them over; the windows name them.
  const Pilot& p = read.pilots.list.front();
  // avoidOf passes unknown names over: of Leeds and Atlantis, only one system is left for the
  // searches.
  EXPECT_EQ(avoidOf(p).systems.size(), 1u);
  const Unknown unknown = unknownOf(p);
  EXPECT_EQ(unknown.factions, (UnknownNames{1, {"Ghost Fleet"}}));
  EXPECT_EQ(unknown.bases, (UnknownNames{1, {"Nowhere Station"}}));
  EXPECT_EQ(unknown.systems, (UnknownNames{1, {"Atlantis"}}));
  EXPECT_EQ(unknownWords(unknown),
            "Not known, kept on the avoid lists: the faction Ghost Fleet; the base Nowhere Station; the system "
            "Atlantis.");
}

// A key of unknown name, a log entry whose index is not a number, and groups pilotx and pilot0 are
// all skipped without being named damaged, leaving the pilots as written.
TEST(Pilot, UnknownKeysAndGroupsArePassedOver) {
  Fields fields = toFields(twoFullPilots());
  fields["pilot1/colour"] = "green";
  fields["pilot1/log/x/plan"] = "?";
  fields["pilotx/name"] = "Nobody";
  fields["pilot0/name"] = "Nobody";
  fields["outfitting/level"] = "12";
  const Read read = fromFields(fields);
  EXPECT_TRUE(read.damaged.empty());
  EXPECT_EQ(read.pilots, twoFullPilots());
}

// Giving the second pilot the first's name: the later key is the one named damaged, and the two
// pilots read back with different names.
TEST(Pilot, TwoPilotsOfOneNameAreToldApart) {
  Fields fields = toFields(twoFullPilots());
  fields["pilot2/name"] = fields["pilot1/name"];
  const Read read = fromFields(fields);
  ASSERT_EQ(read.damaged.size(), 1u);
  EXPECT_EQ(read.damaged.front().key, "pilot2/name");
  EXPECT_NE(read.pilots.list[0].name, read.pilots.list[1].name);
}

// addPilot makes the added pilot current. Removing a pilot before the current one keeps the same
// pilot current, and removing the current one makes the one before it current.
TEST(Pilot, AddingRenamingAndRemovingKeepNamesApartAndOnePilotAtLeast) {
  Pilots pilots;
  EXPECT_EQ(addPilot(pilots, "Pilot"), "There is a pilot called Pilot already.");
  EXPECT_EQ(addPilot(pilots, ""), "A pilot's name cannot be empty.");
  EXPECT_EQ(addPilot(pilots, "Second"), "");
  EXPECT_EQ(pilots.current, 1);
  EXPECT_EQ(pilots.now().credits, kDefaultCredits) << "a new pilot starts from the defaults";
  EXPECT_EQ(addPilot(pilots, "Third"), "");
  EXPECT_EQ(renamePilot(pilots, 2, "Second"), "There is a pilot called Second already.");
  EXPECT_EQ(renamePilot(pilots, 2, "Third"), "") << "a pilot keeps its own name";
  EXPECT_EQ(renamePilot(pilots, 2, std::string(65, 'x')), "A pilot's name: at most 64 characters on one line.");
  EXPECT_EQ(renamePilot(pilots, 0, "First"), "");
  pilots.current = 2;
  EXPECT_EQ(removePilot(pilots, 0), "");
  EXPECT_EQ(pilots.now().name, "Third") << "the current pilot stays current";
  EXPECT_EQ(removePilot(pilots, 1), "");
  EXPECT_EQ(pilots.now().name, "Second") << "the one before takes its place";
  EXPECT_EQ(removePilot(pilots, 0), "The last pilot is kept: add another first.");
  // One pilot is left here, so adding P2 through P{kMostPilots} fills the list to kMostPilots, and
  // the next add is refused.
  for (int n = 2; n <= kMostPilots; ++n) ASSERT_EQ(addPilot(pilots, "P" + std::to_string(n)), "");
  EXPECT_EQ(addPilot(pilots, "One too many"), "At most 100 pilots are kept.");
}

}  // namespace
}  // namespace tarnwick::pilot
