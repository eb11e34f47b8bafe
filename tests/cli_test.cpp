// The command line: its answers are the windows' (the same plain floors, so a
// few strong cases), its refusals and exit statuses, its JSON read back by a
// parser, and the shared texts of runs and fits written and read back, or
// refused whole. The binary itself is driven by tests/cli/check_cli.py.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include <nlohmann/json.hpp>

#include "catalog/Catalog.h"
#include "cli/Commands.h"
#include "data/Amounts.h"
#include "equipment/Outfitting.h"
#include "kit/actions/Actions.h"
#include "kit/form/Windows.h"
#include "outfit/Figures.h"
#include "outfit/FitText.h"
#include "pilot/Book.h"
#include "routes/RunText.h"
#include "tests/TestSupport.h"
#include "trade/TradeRuns.h"

using namespace tarnwick;

namespace {

// The base's index in the origin list: the origin a run request takes and the index the origin
// combo must show after a paste.
constexpr int kPlanetNewLondon = 126;

class Cli : public tarnwick::testing::DataSetWindows {};

// What one in-process run of the command line gives back: its exit status and all it wrote to
// standard output and standard error.
struct Said {
  int status;
  std::string out, err;
};

// Runs cli::run in this process with string streams in place of the console; input becomes
// standard input, which is what "--text -" reads.
Said cliSays(const std::vector<std::string>& arguments, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = cli::run(arguments, in, out, err);
  return {status, out.str(), err.str()};
}

// Splits on '\n' only; getline drops each newline, so a final newline adds no empty last line, and
// any '\r' stays in its line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines from the one that starts with `first` up to the next empty or
// the end; what a tab-separated table of the command line holds.
std::vector<std::string> tableFrom(const std::vector<std::string>& lines, const std::string& first) {
  std::vector<std::string> table;
  bool in = false;
  for (const auto& line : lines) {
    // The first line beginning with first opens the table and the next empty line closes it; with
    // no such line the result is empty. Example: {"Origin\tX", "Hop\ta", "1\tb", "", "Total"} from
    // "Hop\t" gives {"Hop\ta", "1\tb"}.
    if (!in && line.starts_with(first)) in = true;
    if (in && line.empty()) break;
    if (in) table.push_back(line);
  }
  return table;
}

TEST_F(Cli, RunsAreTheTradeRunsWindowsPlanRowForRow) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int hops, jumps;
    bool loop, unique, perJump;
  };
  // The second case writes 5000 with no comma, so both forms of an amount are tried; its options
  // match the window settings made below.
  const Case cases[] = {
      {"four hops", {"--hold", "140", "--credits", "5,000"}, 4, 3, false, false, false},
      {"a loop of no base twice, per jump", {"--hold", "140", "--credits", "5000", "--hops", "3", "--jumps", "2", "--loop",
                                              "--unique", "--per-jump"}, 3, 2, true, true, true},
  };
  // A long search so the window can prove its run best, as the command line's last line says; the
  // short time is put back at the end.
  TradeRuns::setSearchTime(120000);
  auto& runs = form<TradeRuns>();
  for (const Case& c : cases) {
    runs.openFrom(runs, kPlanetNewLondon, -1);
    // The last ship in the list is picked, then its capacity is overwritten with 140 so the hold
    // matches --hold.
    runs.control<QComboBox>("ship")->setCurrentIndex(runs.control<QComboBox>("ship")->count() - 1);
    runs.control<QLineEdit>("capacity")->setText("140");
    runs.control<QLineEdit>("credits")->setText("5,000");
    // Hops are set at index c.hops - 1 while jumps are set at index c.jumps itself, so the jumps
    // list has one entry more before the value 1.
    runs.control<QComboBox>("hops")->setCurrentIndex(c.hops - 1);
    runs.control<QComboBox>("jumps")->setCurrentIndex(c.jumps);
    runs.control<QCheckBox>("loop")->setChecked(c.loop);
    runs.control<QCheckBox>("unique")->setChecked(c.unique);
    // Objective index 1 is profit per jump, index 0 total profit, matching --per-jump or its
    // absence.
    runs.control<QComboBox>("objective")->setCurrentIndex(c.perJump ? 1 : 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.planning() && runs.run(); }, 120000)) << c.name;
    ASSERT_TRUE(runs.run()->complete) << c.name;
    // copier() hands back a function; calling it gives the text the window would copy, split here
    // into lines.
    const auto window = linesOf(runs.copier()().toStdString());

    std::vector<std::string> arguments = {"--format", "tsv", "run", "--from", "Planet New London"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Said said = cliSays(arguments);
    ASSERT_EQ(said.status, cli::kAnswered) << c.name << said.err;
    const auto lines = linesOf(said.out);
    // The table holds its header line plus one line per hop, so four hops give five lines.
    const auto rows = tableFrom(lines, "Hop\t");
    ASSERT_EQ(rows.size(), 1 + runs.run()->hops.size()) << c.name;
    // The window's copy may carry more lines under the same table, so only as many of its lines as
    // the command line gave are compared.
    const auto shown = tableFrom(window, "Hop\t");  // the totals follow the window's rows
    EXPECT_EQ(rows, std::vector<std::string>(shown.begin(), shown.begin() + std::min(shown.size(), rows.size())))
        << c.name;
    // The inputs as the window's copy gives them, save the ship the command line has not.
    for (const char* input : {"Origin\t", "Hold\t", "Credits\t", "Hops\t", "Jumps per hop\t", "Back to origin\t",
                              "No base twice\t", "Best by\t"})
      EXPECT_EQ(tableFrom(lines, input).front(), tableFrom(window, input).front()) << c.name;
    // The totals line, and the run proved best.
    EXPECT_NE(std::find(lines.begin(), lines.end(), kit::text(runs.control("totals")).toStdString()), lines.end())
        << c.name;
    // The search time is long enough that the command line must end by saying the run is proved
    // best.
    EXPECT_EQ(lines.back(), "This run is the best possible.") << c.name;
  }
  TradeRuns::setSearchTime(4000);
}

TEST_F(Cli, FitsAreTheOutfittingWindowsLoadoutAndFigures) {
  struct Case {
    const char* ship;
    const char* level;
    const char* budget;  // empty: no limit
    int objective;
    const char* energy;
  };
  // "4 000", grouped with a space, is given to both the window and --budget; an empty energy means
  // no --energy option at all.
  const Case cases[] = {{"Dromedary", "0", "4 000", 0, ""}, {"Anubis", "20", "50,000", 2, "600"}};
  Outfitting::setSearchTime(120000);
  auto& window = form<Outfitting>();
  window.show();
  for (const Case& c : cases) {
    window.ship()->setCurrentIndex(window.ship()->findText(c.ship));
    window.control<QLineEdit>("level")->setText(c.level);
    window.control<QLineEdit>("budget")->setText(c.budget);
    window.control<QLineEdit>("energy")->setText(c.energy);
    window.control<QComboBox>("objective")->setCurrentIndex(c.objective);
    window.control<QPushButton>("fit")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.fitting(); }, 120000)) << c.ship;
    // The fit must be proved best before its loadout and figures are compared.
    ASSERT_TRUE(kit::text(window.control("Message")).startsWith("This fit is the best possible")) << c.ship;
    const std::string message = kit::text(window.control("Message")).toStdString();

    // Maps the objective combo's index to the word --objective takes: 0 hull, 1 shield, 2 both.
    const char* objectives[] = {"hull", "shield", "both"};
    std::vector<std::string> arguments = {"fit", c.ship, "--level", c.level, "--objective", objectives[c.objective],
                                          "--format", "tsv"};
    // *c.budget is false only for an empty string, which stands for no limit and adds no option.
    if (*c.budget) arguments.insert(arguments.end(), {"--budget", c.budget});
    if (*c.energy) arguments.insert(arguments.end(), {"--energy", c.energy});
    const Said said = cliSays(arguments);
    ASSERT_EQ(said.status, cli::kAnswered) << c.ship << said.err;
    const auto lines = linesOf(said.out);
    // Each mount's weapon, as the window's mounts show them.
    const auto mounts = tableFrom(lines, "Mount\t");
    const auto loadout = window.loadout();
    std::vector<std::string> names;
    // Guns first, then turrets, in mount order; a mount holding -1 has no weapon and is shown as
    // "(empty)".
    for (catalog::Kind kind : {catalog::Kind::Gun, catalog::Kind::Turret})
      for (int w : loadout.mounts(kind))
        names.push_back(w < 0 ? "(empty)" : window.catalogShown().weapons(kind)[static_cast<std::size_t>(w)].name);
    ASSERT_EQ(mounts.size(), names.size() + 1) << c.ship;
    for (std::size_t m = 0; m < names.size(); ++m)
      EXPECT_EQ(mounts[m + 1].substr(mounts[m + 1].find('\t') + 1, names[m].size() + 1), names[m] + "\t") << c.ship;
    // The figures, word for word as the totals table shows them.
    std::vector<std::string> figures = {"Figure\tValue"};
    // Each row of the window's figures model becomes name, tab, value: the exact line the command
    // line's figure table must hold.
    for (const auto& f : window.figures().rows()) figures.push_back((f.name + '\t' + f.value).toStdString());
    EXPECT_EQ(tableFrom(lines, "Figure\t"), figures) << c.ship;
    // The last line of output must be the window's message word for word.
    EXPECT_EQ(lines.back(), message) << c.ship;
  }
  Outfitting::setSearchTime(4000);
}

TEST_F(Cli, RefusesWithTheWindowsWordsAndTellsByItsExitStatus) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string said;  // the first line on standard error
  };
  // Status 2 for input refused before any answer, 1 for a question that has no answer (credits of
  // 0, an avoided origin, a ship above the level), 0 for help.
  const std::vector<Case> cases = {
      {{"prices", "Planet New Londn"}, 2, "No base 'Planet New Londn'. Did you mean Planet New London?"},
      {{"sells", "cardamime"}, 2, "No commodity 'cardamime'. Did you mean cardamine?"},
      {{"ship", "Zzyzx"}, 2, "No ship 'Zzyzx'."},
      {{"trades", "planet"}, 2, "'planet' names more than one base: "},
      {{"run", "--from", "Planet New London", "--hold", "0", "--credits", "1000"}, 2,
       data::amountMessage(data::Amount::Hold)},
      {{"run", "--from", "Planet New London", "--hold", "140", "--credits", "lots"}, 2,
       data::amountMessage(data::Amount::Credits)},
      {{"run", "--from", "Planet New London", "--hold", "140", "--credits", "1000", "--hops", "9"}, 2,
       "Hops: a whole number from 1 to 8."},
      {{"run", "--from", "Planet New London", "--hold", "140", "--credits", "0"}, 1, ""},
      {{"run", "--from", "Planet New London", "--hold", "140", "--credits", "1000", "--avoid-base", "Planet New London"},
       1, "Planet New London is on your avoid list"},
      {{"fit", "Anubis", "--level", "1"}, 1, "A player of level 1 cannot buy or use Anubis: it needs level 16."},
      {{"fit", "Anubis", "--level", "twenty"}, 2, data::amountMessage(data::Amount::Level)},
      {{"way", "New London", "Atlantis"}, 2, "No system 'Atlantis'."},
      {{"run", "--text", "-"}, 2, "This is no shared run: its first line should read \"Tarnwick run 1\"."},
      {{"fly"}, 2, "tarnwick-cli: "},
      {{"prices"}, 2, "tarnwick-cli: "},
      {{"--format", "xml", "prices", "Planet New London"}, 2, "tarnwick-cli: "},
      {{"--data", "/nowhere/at/all", "prices", "Planet New London"}, 2, "No data set in /nowhere/at/all"},
      {{"run", "--help"}, 0, ""},
  };
  for (const Case& c : cases) {
    const Said said = cliSays(c.arguments);
    std::string what;
    for (const auto& a : c.arguments) what += a + " ";
    EXPECT_EQ(said.status, c.status) << what << said.err;
    // starts_with with an empty prefix is always true, so the cases with "" check only the status.
    EXPECT_TRUE(said.err.starts_with(c.said)) << what << "said: " << said.err;
    // A refusal of input writes nothing at all to standard output.
    if (c.status == 2) EXPECT_TRUE(said.out.empty()) << what;
  }
  // A refusal of no credits is the window's own.
  EXPECT_NE(cliSays({"run", "--from", "Planet New London", "--hold", "140", "--credits", "0"}).err, "");
  // The help for run must list the avoid-faction option.
  EXPECT_NE(cliSays({"run", "--help"}).out.find("--avoid-faction"), std::string::npos);
}

TEST_F(Cli, JsonCarriesEveryFigureAsANumber) {
  // "new london" is lowercase and short of the full base name, yet is accepted as Planet New
  // London.
  const Said run = cliSays({"run", "--from", "new london", "--hold", "140", "--credits", "10,000", "--hops", "3",
                            "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // The same request planned directly, so every figure in the JSON can be checked against the
  // plan's own numbers.
  routes::RunRequest request;
  request.origin = kPlanetNewLondon;
  request.capacity = 140;
  request.credits = 10000;
  request.hops = 3;
  const routes::RunPlan plan = routes::planRun(request);
  // Numbers are read with get<std::int64_t>, which fails on a figure written as a string.
  EXPECT_EQ(json["profit"].get<std::int64_t>(), plan.run.profit);
  EXPECT_EQ(json["credits"].get<std::int64_t>(), 10000);
  EXPECT_EQ(json["best"].get<bool>(), true);
  ASSERT_EQ(json["plan"].size(), plan.hops.size());
  for (std::size_t h = 0; h < plan.hops.size(); ++h) {
    EXPECT_EQ(json["plan"][h]["cost"].get<std::int64_t>(), plan.hops[h].hop.load.cost);
    EXPECT_EQ(json["plan"][h]["creditsAfter"].get<std::int64_t>(), plan.hops[h].hop.creditsAfter);
    EXPECT_EQ(json["plan"][h]["sellAt"].get<std::string>(), plan.hops[h].sellAt);
  }
  const Said fit = cliSays({"fit", "anubis", "--level", "20", "--budget", "50000", "--format", "json"});
  ASSERT_EQ(fit.status, 0) << fit.err;
  const auto fitJson = nlohmann::json::parse(fit.out);
  EXPECT_TRUE(fitJson["hullPerSecond"].is_number());
  // What is left of the budget must equal 50,000 less what the weapons cost.
  EXPECT_EQ(fitJson["budgetLeft"].get<std::int64_t>(), 50000 - fitJson["weaponsBought"].get<std::int64_t>());
  EXPECT_EQ(fitJson["mounts"].size(), 7u);
  const Said way = cliSays({"way", "New London", "Magellan", "--format", "json"});
  ASSERT_EQ(way.status, 0) << way.err;
  EXPECT_EQ(nlohmann::json::parse(way.out)["jumps"].get<int>(), 2);
}

TEST_F(Cli, ASharedRunReadsBackToItsRequestAndPlansTheSameAnswer) {
  routes::RunRequest request;
  request.origin = kPlanetNewLondon;
  request.capacity = 1400;
  request.credits = 1234567;
  request.hops = 3;
  request.jumps = 2;
  request.loop = true;
  request.unique = true;
  request.objective = routes::Objective::ProfitPerJump;
  request.reserve = 5000;
  // Three avoid lists with one entry or more each; the read-back request must carry all of them
  // unchanged.
  request.avoid = {{1, 3}, {7}, {2}};
  const routes::Universe universe = routes::readUniverse();
  const routes::RunPlan plan = routes::planRun(universe, request);
  const std::string text = routes::runText(plan);
  EXPECT_TRUE(text.starts_with("Tarnwick run 1\nFrom: Planet New London\nHold: 1,400\nCredits: 1,234,567\n")) << text;
  const routes::SharedRun read = routes::readRunText(text);
  ASSERT_TRUE(read.request) << read.trouble;
  // The read request must equal the one that was planned, field for field.
  EXPECT_EQ(*read.request, request);
  // Pasted through a chat: blank lines before it, line ends of another kind.
  std::string chat = "\n\n" + text;
  // Each '\n' becomes "\r\n"; at moves on by 2 so the new pair is passed over. Example: "a\nb"
  // finds at 1, becomes "a\r\nb", and the next search starts at 3.
  for (std::size_t at = 0; (at = chat.find('\n', at)) != std::string::npos; at += 2) chat.replace(at, 1, "\r\n");
  ASSERT_TRUE(routes::readRunText(chat).request);
  // The command line plans the shared text to the same answer.
  const Said said = cliSays({"run", "--text", "-", "--share"}, text);
  ASSERT_EQ(said.status, 0) << said.err;
  EXPECT_EQ(said.out, text);
}

TEST_F(Cli, ASharedTextThatIsDamagedOfAnotherKindOrLaterIsRefusedWhole) {
  const std::string good =
      "Tarnwick run 1\nFrom: Planet New London\nHold: 140\nCredits: 5,000\nHops: 4\nJumps per hop: 3\n"
      "Back to origin: no\nNo base twice: no\nBest by: Total profit\nPlan:\n";
  ASSERT_TRUE(routes::readRunText(good).request);
  // Both helpers change only the first place the given text is found in good.
  const auto without = [&](const std::string& line) {
    std::string text = good;
    text.erase(text.find(line), line.size());
    return text;
  };
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each text is refused with exactly these words: no header, an extra first line, a later
  // version, a fit, a missing line, a bad value, a value given twice, an unknown line.
  const std::pair<std::string, std::string> cases[] = {
      {"", "This is no shared run: its first line should read \"Tarnwick run 1\"."},
      {"Hello there\n" + good, "This is no shared run: its first line should read \"Tarnwick run 1\"."},
      {replaced("Tarnwick run 1", "Tarnwick run 2"),
       "This run was shared by another version of Tarnwick (run 2); this one reads run 1."},
      {replaced("Tarnwick run 1", "Tarnwick fit 1"), "This is a shared fit, not a run: paste it in Outfitting."},
      {without("Hold: 140\n"), "The shared run is damaged: it has no Hold line."},
      {without("Plan:\n"), "The shared run is damaged: it ends before its plan."},
      {replaced("Hold: 140", "Hold: 14O"), "The shared run is damaged: " + data::amountMessage(data::Amount::Hold)},
      {replaced("Hops: 4", "Hops: 9"), "The shared run is damaged: Hops: a whole number from 1 to 8."},
      {replaced("From: Planet New London", "From: Planet New Londn"),
       "The shared run is damaged: no base is called \"Planet New Londn\"."},
      {replaced("Credits: 5,000", "Credits: 5,000\nCredits: 6,000"), "The shared run is damaged: it gives Credits twice."},
      {replaced("Back to origin: no", "Back to origin: perhaps"), "The shared run is damaged: Back to origin: yes or no."},
      {replaced("Hops: 4", "Hopz: 4"), "The shared run is damaged: \"Hopz: 4\" is none of its inputs."},
  };
  for (const auto& [text, words] : cases) {
    const routes::SharedRun read = routes::readRunText(text);
    EXPECT_FALSE(read.request) << text;
    EXPECT_EQ(read.trouble, words) << text;
  }
  // The command line says the same and plans nothing.
  const Said said = cliSays({"run", "--text", "-"}, replaced("Tarnwick run 1", "Tarnwick run 2"));
  // A refused shared text gives status 2 and nothing on standard output, as other refused input
  // does.
  EXPECT_EQ(said.status, 2);
  EXPECT_TRUE(said.out.empty());

  // A fit: written, read back, and refused as a run would be.
  const catalog::Catalog catalog = catalog::readCatalog();
  outfit::FitRequest request;
  // Finds Anubis by name in the catalog; the last match wins, so the request names the ship by its
  // index.
  for (std::size_t s = 0; s < catalog.ships.size(); ++s)
    if (catalog.ships[s].name == "Anubis") request.ship = static_cast<int>(s);
  request.playerLevel = 20;
  request.budget = 50000;
  // A fractional energy limit, 612.5, must come back exactly.
  request.energyLimit = 612.5;
  request.objective = outfit::Objective::Shield;
  request.includeFound = true;
  const outfit::Fit fit = outfit::fitForMe(catalog, request);
  const std::string text = outfit::fitText(catalog, request, fit);
  EXPECT_TRUE(text.starts_with("Tarnwick fit 1\nShip: Anubis\nYour level: 20\nWeapons budget: 50,000\n")) << text;
  const outfit::SharedFit back = outfit::readFitText(catalog, text);
  ASSERT_TRUE(back.request) << back.trouble;
  EXPECT_EQ(*back.request, request);
  // A run text given to the fit reader is refused by its kind, with words that point to Trade
  // Runs.
  EXPECT_EQ(outfit::readFitText(catalog, good).trouble, "This is a shared run, not a fit: paste it in Trade Runs.");
  std::string later = text;
  // The first 14 characters are exactly "Tarnwick fit 1"; a later version number must be refused,
  // not read.
  later.replace(0, 14, "Tarnwick fit 3");
  EXPECT_EQ(outfit::readFitText(catalog, later).trouble,
            "This fit was shared by another version of Tarnwick (fit 3); this one reads fit 1.");
  std::string damaged = text;
  // 12 is the length of "Ship: Anubis"; the misspelt ship must be refused by name.
  damaged.replace(damaged.find("Ship: Anubis"), 12, "Ship: Anubus");
  EXPECT_EQ(outfit::readFitText(catalog, damaged).trouble, "The shared fit is damaged: no ship is called \"Anubus\".");
  const Said fitSaid = cliSays({"fit", "--text", "-", "--share"}, text);
  ASSERT_EQ(fitSaid.status, 0) << fitSaid.err;
  EXPECT_EQ(fitSaid.out, text);
}

TEST_F(Cli, TradeRunsAndOutfittingCopyAndPasteSharedTexts) {
  TradeRuns::setSearchTime(120000);
  Outfitting::setSearchTime(120000);
  // A run shared from the command line, avoid lists and reserve too, pasted
  // in Trade Runs: its inputs, and the same plan.
  const Said shared = cliSays({"run", "--from", "Planet New London", "--hold", "90", "--credits", "7,500", "--hops", "2",
                               "--jumps", "2", "--loop", "--reserve", "500", "--avoid-system", "Leeds", "--share"});
  ASSERT_EQ(shared.status, 0) << shared.err;
  auto& runs = form<TradeRuns>();
  // The window starts from base 0, so the paste is what must move the origin to Planet New London.
  runs.openFrom(runs, 0, -1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.planning(); }, 120000));
  QGuiApplication::clipboard()->setText(QString::fromStdString(shared.out));
  // The run is pasted through the window's own action, reading the clipboard, as a user would.
  ASSERT_TRUE(kit::runAction(runs, "Paste Shared"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.planning() && runs.run(); }, 120000));
  EXPECT_EQ(runs.control<QComboBox>("origin")->currentIndex(), kPlanetNewLondon);
  EXPECT_EQ(runs.control<QLineEdit>("capacity")->text(), "90");
  EXPECT_EQ(runs.control<QLineEdit>("credits")->text(), "7,500");
  EXPECT_TRUE(runs.control<QCheckBox>("loop")->isChecked());
  // Copied again, the text is the one pasted.
  QGuiApplication::clipboard()->clear();
  ASSERT_TRUE(kit::runAction(runs, "Copy to Share"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shared.out);
  // A damaged text is refused with words, and nothing changes.
  const auto before = runs.shown()->request;
  std::string damaged = shared.out;
  // "Hops: 2" is 7 characters; 12 hops is out of range, so the paste must be refused.
  damaged.replace(damaged.find("Hops: 2"), 7, "Hops: 12");
  QGuiApplication::clipboard()->setText(QString::fromStdString(damaged));
  ASSERT_TRUE(kit::runAction(runs, "Paste Shared"));
  EXPECT_EQ(kit::text(runs.control("hint")), "The shared run is damaged: Hops: a whole number from 1 to 8.");
  // The refused paste starts no planning and leaves the hops box at 2.
  EXPECT_FALSE(runs.planning());
  EXPECT_EQ(runs.shown()->request, before);
  EXPECT_EQ(runs.control<QComboBox>("hops")->currentText(), "2");

  // Outfitting: a fit shared from the command line pasted, the best fit shown
  // and copied back word for word; a run pasted there is refused.
  const Said fit = cliSays({"fit", "Anubis", "--level", "20", "--budget", "50,000", "--objective", "hull", "--share"});
  ASSERT_EQ(fit.status, 0) << fit.err;
  auto& window = form<Outfitting>();
  window.show();
  QGuiApplication::clipboard()->setText(QString::fromStdString(fit.out));
  ASSERT_TRUE(kit::runAction(window, "Paste Shared"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.fitting(); }, 120000));
  EXPECT_EQ(window.ship()->currentText(), "Anubis");
  EXPECT_TRUE(kit::text(window.control("Message")).startsWith("This fit is the best possible"));
  ASSERT_TRUE(kit::runAction(window, "Copy to Share"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), fit.out);
  // A run pasted in Outfitting is refused and the ship stays Anubis.
  QGuiApplication::clipboard()->setText(QString::fromStdString(shared.out));
  ASSERT_TRUE(kit::runAction(window, "Paste Shared"));
  EXPECT_EQ(kit::text(window.control("Message")), "This is a shared run, not a fit: paste it in Trade Runs.");
  EXPECT_EQ(window.ship()->currentText(), "Anubis");
  TradeRuns::setSearchTime(4000);
  Outfitting::setSearchTime(4000);
}

}  // namespace

// --pilot answers with the pilot's own inputs, as the windows do for the
// current pilot, wherever no option gives one; the book is only read.
TEST_F(Cli, APilotsInputsAnswerAsTheOptionsDo) {
  // A temporary folder for the book of pilots, removed when the test ends.
  QTemporaryDir folder;
  const std::string book = folder.filePath(QStringLiteral("pilots.sqlite")).toStdString();
  {
    // The writer's scope ends before any command reads the book.
    pilot::Book writer;
    ASSERT_EQ(writer.open(book).words, "");
    // The pilots as first read are kept, since apply is given both that and the new list.
    const pilot::Pilots first = writer.readPilots();
    pilot::Pilots pilots = first;
    pilot::Pilot& kestrel = pilots.now();
    kestrel.name = "Kestrel";
    kestrel.base = "Planet New London";
    kestrel.ship = "Anubis";
    kestrel.credits = 5000;
    kestrel.level = 20;
    kestrel.outfitting.budget = 50000;
    // Values matching the options of kestrelRun below: --hops 3, --jumps 2, --loop.
    kestrel.tradeRuns = {3, 2, true, false, 0};
    kestrel.avoidBases = {"Planet Leeds"};
    pilot::Pilot ghost;
    ghost.name = "Ghost";
    ghost.ship = "Ghost Clipper";
    ghost.avoidFactions = {"Ghost Fleet"};
    // Wren copies Ghost, unknown ship and faction too, but has a hold of its own, 90.
    pilot::Pilot wren = ghost;
    wren.name = "Wren";
    wren.hold = 90;
    pilots.list.push_back(ghost);
    pilots.list.push_back(wren);
    ASSERT_EQ(writer.apply(first, pilots), "");
  }
  // The Anubis hold from the catalog, as text for --hold; empty if no ship has that name.
  const auto anubisCargo = [] {
    for (const auto& s : catalog::readShips())
      if (s.name == "Anubis") return std::to_string(s.cargo);
    return std::string();
  }();
  ASSERT_FALSE(anubisCargo.empty());
  const std::vector<std::string> pilotIs = {"--book", book, "--pilot", "kestrel"};
  // Puts the book and pilot options in front, so every pilot case begins with the same four
  // arguments.
  const auto with = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), pilotIs.begin(), pilotIs.end());
    return arguments;
  };
  struct Alike {
    std::vector<std::string> byPilot, byOptions;
  };
  const std::vector<std::string> kestrelRun = {"run", "--from", "Planet New London", "--hold", anubisCargo, "--hops", "3",
                                               "--jumps", "2", "--loop", "--avoid-base", "Planet Leeds"};
  const auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Each pair must give the same output; where the pilot case also gives an option (credits 9000,
  // 2 hops, level 30), the option wins over the pilot's value.
  const std::vector<Alike> alike = {
      {with({"run"}), plus(kestrelRun, {"--credits", "5000"})},
      {with({"run", "--credits", "9000", "--hops", "2"}), {"run", "--from", "Planet New London", "--hold", anubisCargo,
                                                           "--hops", "2", "--jumps", "2", "--loop", "--avoid-base",
                                                           "Planet Leeds", "--credits", "9000"}},
      {with({"fit"}), {"fit", "Anubis", "--level", "20", "--budget", "50000"}},
      {with({"fit", "--level", "30"}), {"fit", "Anubis", "--level", "30", "--budget", "50000"}},
      {with({"trades"}), {"trades", "Planet New London", "--avoid-base", "Planet Leeds"}},
      {with({"--format", "json", "trades", "--jumps", "1"}),
       {"--format", "json", "trades", "Planet New London", "--jumps", "1", "--avoid-base", "Planet Leeds"}},
  };
  for (const Alike& a : alike) {
    const Said byPilot = cliSays(a.byPilot), byOptions = cliSays(a.byOptions);
    EXPECT_EQ(byPilot.status, 0) << byPilot.err;
    // Index 4 is the first argument after the four pilot ones, enough to tell the cases apart.
    EXPECT_EQ(byPilot.out, byOptions.out) << a.byPilot[4];
  }

  // A hold of the pilot's own flies a ship the data set lacks; names no
  // list knows are kept and said with the answer.
  const Said wren = cliSays({"--book", book, "--pilot", "Wren", "run"});
  EXPECT_EQ(wren.status, 0) << wren.err;
  EXPECT_NE(wren.out.find("Hold"), std::string::npos);
  EXPECT_NE(wren.out.find("90"), std::string::npos);
  EXPECT_NE(wren.out.find("Ghost Fleet"), std::string::npos) << wren.out;

  struct Refused {
    std::vector<std::string> arguments;
    std::string said;
  };
  // Each is refused with status 2: a misspelt pilot, a ship with no hold, a fit for an unknown
  // ship, a book missing or a folder, a book with no pilot, a base named nowhere.
  const std::vector<Refused> refused = {
      {{"--book", book, "--pilot", "Kestrl", "run"}, "No pilot 'Kestrl'. Did you mean Kestrel?"},
      {{"--book", book, "--pilot", "Ghost", "run"},
       "Your ship, the Ghost Clipper, is not in this data set: give its hold with --hold."},
      {{"--book", book, "--pilot", "Ghost", "fit", "--level", "20"}, "No ship 'Ghost Clipper'."},
      {{"--book", folder.filePath(QStringLiteral("none.sqlite")).toStdString(), "--pilot", "Kestrel", "run"},
       "No book of pilots at "},
      {{"--book", folder.path().toStdString(), "--pilot", "Kestrel", "run"}, "The book of pilots cannot be read: "},
      {{"--book", book, "run", "--from", "Planet New London"}, "tarnwick-cli: "},
      {{"trades"}, "Name the base, or a pilot with --pilot."},
  };
  for (const Refused& r : refused) {
    const Said said = cliSays(r.arguments);
    EXPECT_EQ(said.status, 2) << r.said;
    EXPECT_TRUE(said.err.starts_with(r.said)) << said.err;
  }
  // Read, never written: the book holds what it held, and a ghost's ship is
  // never replaced.
  pilot::Pilots after;
  ASSERT_EQ(pilot::readBook(book, after), "");
  ASSERT_EQ(after.list.size(), 3u);
  EXPECT_EQ(after.list[1].ship, "Ghost Clipper");
}
