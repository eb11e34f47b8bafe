// The pilot's book without windows: changes written as the fields they
// change, so that two copies (two connections, two processes) never undo
// each other; the log kept whole with its totals summed by the database as
// pilot/Log.h sums them; the move from the old settings text; an older
// layout brought up to date; and one table of files that are no book (or no
// file) with what each keeps and says. A writer killed mid-change leaves a
// whole book.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "pilot/Book.h"
#include "pilot/Log.h"

namespace tarnwick::pilot {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, gone after it.
class Folder {
 public:
  Folder() {
    // mkdtemp replaces the trailing XXXXXX in the buffer itself and creates the folder, so the
    // name must be a writable string and not a literal.
    std::string name = (fs::temp_directory_path() / "tarnwick-book-XXXXXX").string();
    // Mode 0755 lets a child that has dropped to another user (the read-only test) still reach the
    // files inside.
    m_path = ::mkdtemp(name.data());
    ::chmod(m_path.c_str(), 0755);
  }
  ~Folder() {
    // The error_code overloads report failure into e instead of throwing, since a destructor may
    // not throw.
    std::error_code e;
    // Owner rights are added back first: remove_all cannot delete the entries of a folder left at
    // 0555.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, e);
    fs::remove_all(m_path, e);
  }
  // Joins with "/" into a plain string, so folder / "pilots.sqlite" is the full path handed to
  // Book and the sqlite calls.
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

std::string bytesOf(const std::string& path) {
  // Reads the whole file as raw bytes, so tests can check that a file was left exactly as it was.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Truncates and rewrites the file; the unnamed stream flushes and closes at the end of the
// statement.
void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Every run has the same origin and plan; only the times and amounts vary between the entries the
// tests build.
LogEntry run(const char* started, const char* done, long long planned, std::optional<long long> actual) {
  LogEntry e{done, "Planet New London", "140 water to Planet Leeds, Leeds", planned, actual};
  // started is assigned after the brace list, so a test can pass "" for a run whose start is
  // unknown.
  e.started = started;
  return e;
}

// Runs `body` in a child process and gives its exit code (what it wrote to
// `out` in `said`).
int inChild(const std::function<int(int out)>& body, std::string* said = nullptr) {
  int pipe[2];
  // The child writes into pipe[1] and the parent reads pipe[0]; -1 reports that no pipe could be
  // made.
  if (::pipe(pipe) != 0) return -1;
  const pid_t pid = ::fork();
  // _exit turns body's result into the exit status and skips the atexit work and destructors the
  // child inherited from the test process.
  if (pid == 0) {
    ::close(pipe[0]);
    ::_exit(body(pipe[1]));
  }
  ::close(pipe[1]);
  // The parent has closed its own write end, so read returns 0 once the child's copy closes at
  // exit; otherwise the loop would never end.
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  // waitpid comes after the pipe is drained, so a child writing more than the pipe holds is not
  // left blocked while the parent waits for it.
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (said) *said = text;
  // Only the low 8 bits of an exit code survive, and a child ended by a signal gives -1, the same
  // as a failed pipe.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
// "(void)!" discards write's result without an unused-result warning; a short or failed write goes
// unnoticed.
void tell(int out, const std::string& text) { (void)!::write(out, text.data(), text.size()); }

TEST(Book, ChangesAreTheFieldsAndRowsThatDiffer) {
  Pilots before;
  before.list.front().id = 7;
  before.list.front().avoidBases = {"Ainu Depot", "Alster Shipyard"};
  Pilots after = before;
  // Equal books give no changes at all.
  EXPECT_TRUE(changes(before, after).empty());
  after.now().credits = 5000;
  after.now().outfitting.energy = 12.5;
  after.now().avoidBases = {"Alster Shipyard", "Planet Leeds"};
  // Scalars differing give Field changes keyed by pilot id and column name; the avoid list is
  // compared by name, so the name in both lists gives nothing, the dropped one an Unavoid and the
  // new one an Avoid.
  const std::vector<Change> edits = changes(before, after);
  const std::vector<Change> expected = {
      {Change::Kind::Field, 7, "credits", 5000LL, -1},
      {Change::Kind::Field, 7, "energy", 12.5, -1},
      {Change::Kind::Unavoid, 7, "bases", std::string("Ainu Depot"), -1},
      {Change::Kind::Avoid, 7, "bases", std::string("Planet Leeds"), -1},
  };
  EXPECT_EQ(edits, expected);
  // A pilot added and made current, one removed.
  Pilots more = before;
  // The new pilot still has id 0, so AddPilot and Current name it by its list index 1 in the last
  // member.
  more.list.push_back(Pilot{});
  more.list.back().name = "Second";
  more.current = 1;
  EXPECT_EQ(changes(before, more),
            (std::vector<Change>{{Change::Kind::AddPilot, 0, {}, {}, 1}, {Change::Kind::Current, 0, {}, {}, 1}}));
  Pilots two = before;
  two.list.push_back(Pilot{});
  two.list.back().id = 9;
  two.list.back().name = "Second";
  Pilots one = two;
  // Erasing the first pilot gives RemovePilot for id 7; current stays at index 0, which now holds
  // id 9, so a Current change by id follows.
  one.list.erase(one.list.begin());
  EXPECT_EQ(changes(two, one), (std::vector<Change>{{Change::Kind::RemovePilot, 7, {}, {}, -1},
                                                   {Change::Kind::Current, 9, {}, {}, -1}}));
}

TEST(Book, KeepsEveryFieldAndTwoConnectionsNeverUndoEachOther) {
  Folder folder;
  Book a, b;
  // An empty words string means open had nothing to say about the file.
  ASSERT_EQ(a.open(folder / "pilots.sqlite").words, "");
  ASSERT_TRUE(a.writable());
  Pilots first = a.readPilots();
  ASSERT_EQ(first.list.size(), 1u);
  EXPECT_NE(first.now().id, 0) << "the first start's pilot is kept at once";
  Pilots full = first;
  Pilot& p = full.now();
  p.base = "Ainu Depot";
  p.ship = "Humpback";
  p.hold = 120;
  // 123456789012 is beyond 32 bits, checking that credits round-trip as 64-bit integers.
  p.credits = 123456789012;
  p.level = 12;
  p.avoidFactions = {"Corsairs", "Xenos"};
  p.avoidBases = {"Alster Shipyard"};
  p.avoidSystems = {"Leeds"};
  p.reserve = 5000;
  p.includeFound = true;
  p.tradeRuns = {8, 0, true, true, 1};
  p.outfitting = {20000, 12.25, 0};
  full.list.push_back(Pilot{});
  // A name with a non-ASCII letter checks that text is kept unchanged.
  full.list.back().name = "Zoë";
  full.current = 1;
  ASSERT_EQ(a.apply(first, full), "");
  const Pilots kept = a.readPilots();
  ASSERT_EQ(kept.list.size(), 2u);
  Pilots expected = full;
  // The second pilot's id is given by the book, so it is copied from what was read before the
  // whole books are compared.
  expected.list[1].id = kept.list[1].id;
  EXPECT_EQ(kept, expected);

  // A second copy, showing the book as it was then.
  ASSERT_EQ(b.open(folder / "pilots.sqlite").words, "");
  // B reads now and keeps this copy as its "before", so it is stale once A writes.
  const Pilots seenByB = b.readPilots();
  // B's dataVersion changes after A commits, which is how a copy can tell that the book changed
  // under it.
  const long long version = b.dataVersion();
  // A types credits; B, still showing the old credits, ticks Back to origin.
  Pilots byA = kept;
  byA.list[0].credits = 11111;
  ASSERT_EQ(a.apply(kept, byA), "");
  EXPECT_NE(b.dataVersion(), version) << "B sees that the book changed";
  // B's diff is made against its stale copy, so only loop and the new system go out; credits are
  // equal in both copies, are never written, and A's 11111 stays.
  Pilots byB = seenByB;
  byB.list[0].tradeRuns.loop = false;
  byB.list[0].avoidSystems.push_back("Omega-3");
  ASSERT_EQ(b.apply(seenByB, byB), "");
  const Pilots both = a.readPilots();
  EXPECT_EQ(both.list[0].credits, 11111) << "B's change of another field kept A's";
  EXPECT_FALSE(both.list[0].tradeRuns.loop);
  EXPECT_EQ(both.list[0].avoidSystems, (std::vector<std::string>{"Leeds", "Omega-3"}));
  // The same field: the later change wins.
  Pilots later = both;
  later.list[0].credits = 22222;
  ASSERT_EQ(b.apply(both, later), "");
  EXPECT_EQ(a.readPilots().list[0].credits, 22222);
  // A pilot one copy removed is not brought back by the other's change.
  Pilots gone = later;
  // A removes pilot 1; B then edits that pilot from its old view, and the apply succeeds yet the
  // pilot stays gone, so changes to a removed id are dropped.
  ASSERT_EQ(removePilot(gone, 1), "");
  ASSERT_EQ(a.apply(later, gone), "");
  Pilots stale = later;
  stale.list[1].credits = 5;
  stale.list[1].avoidBases.push_back("Ainu Depot");
  EXPECT_EQ(b.apply(later, stale), "");
  EXPECT_EQ(b.readPilots().list.size(), 1u);
}

TEST(Book, ACopyHoldingTheBookTooLongIsWaitedForThenSaid) {
  Folder folder;
  Book a, b;
  a.open(folder / "pilots.sqlite");
  b.open(folder / "pilots.sqlite");
  const Pilots before = b.readPilots();
  Pilots after = before;
  after.now().credits = 7777;
  // BEGIN IMMEDIATE on A's raw handle takes the write lock and holds it, so B cannot write.
  ASSERT_EQ(sqlite3_exec(a.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // B waits up to 200 ms; the check against 150 ms leaves room for clock slack.
  b.setBusyTimeout(200);
  const auto started = std::chrono::steady_clock::now();
  const std::string words = b.apply(before, after);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150)) << "waited first";
  EXPECT_EQ(words, "Not kept: another copy of the program kept the book busy too long (" + (folder / "pilots.sqlite") + ").");
  // Appending a run is refused too while the lock is held.
  EXPECT_NE(b.appendLog(before.now().id, run("", "2026-12-13 14:10", 1, std::nullopt)), "");
  // COMMIT releases A's lock, after which the same change from B is kept.
  sqlite3_exec(a.handle(), "COMMIT", nullptr, nullptr, nullptr);
  EXPECT_EQ(b.apply(before, after), "") << "kept once the other copy is done";
}

// A full disk: the change is refused with why, nothing of it kept, and the
// next change is kept once there is room again.
TEST(Book, AFullDiskRefusesTheChangeWholeAndSaysSo) {
  Folder folder;
  Book book;
  ASSERT_EQ(book.open(folder / "pilots.sqlite").words, "");
  const Pilots before = book.readPilots();
  const long long id = before.now().id;
  ASSERT_EQ(book.appendLog(id, run("", "2026-12-13 14:10", 1, std::nullopt)), "");
  // The database may grow no further: as a disk with no room left.
  sqlite3_exec(book.handle(), "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
  // A 64 KiB plan cannot fit in the pages already there, so appending it needs the file to grow.
  LogEntry large = run("", "2026-12-13 14:20", 2, std::nullopt);
  large.plan = std::string(64 * 1024, 'x');
  const std::string words = book.appendLog(id, large);
  EXPECT_NE(words.find("the disk is full"), std::string::npos) << words;
  Pilots after = before;
  after.now().base = std::string(64 * 1024, 'y');
  EXPECT_NE(book.apply(before, after).find("the disk is full"), std::string::npos);
  // Still one run: the refused append left no row behind.
  EXPECT_EQ(book.logCount(id), 1);
  EXPECT_EQ(book.readPilots().now().base, before.now().base) << "nothing of a refused change is kept";
  // Raising the cap gives room again, and the same large entry is then kept, making two runs.
  sqlite3_exec(book.handle(), "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr);
  EXPECT_EQ(book.appendLog(id, large), "");
  EXPECT_EQ(book.logCount(id), 2);
}

TEST(Book, TheLogKeepsEveryRunPagedAndTotalledAsTheLogRulesSay) {
  Folder folder;
  Book book;
  ASSERT_EQ(book.open(folder / "pilots.sqlite").words, "");
  const long long id = book.readPilots().now().id;
  // The runs mix a known and an empty start, a done time before the start, and a run crossing
  // midnight, so each rule in the totals is exercised.
  const std::vector<LogEntry> log = {
      run("2026-12-13 13:40", "2026-12-13 14:10", 1000, 900),
      run("", "2026-12-13 15:00", 500, std::nullopt),
      run("2026-12-13 15:00", "2026-12-13 16:00", 2000, std::nullopt),
      run("2026-12-13 16:00", "2026-12-13 15:00", 300, -100),  // backwards: no hours
      run("2026-12-31 23:59", "2027-01-01 00:20", 77, 1),
  };
  for (const LogEntry& e : log) ASSERT_EQ(book.appendLog(id, e), "");
  EXPECT_EQ(book.logCount(id), 5);
  // Totals summed in SQL must match totals() from pilot/Log.h field by field; hours and per-hour
  // are doubles, compared to within a few units in the last place.
  const LogTotals sql = book.logTotals(id), rules = totals(log);
  EXPECT_EQ(sql.runs, rules.runs);
  EXPECT_EQ(sql.planned, rules.planned);
  EXPECT_EQ(sql.actual, rules.actual);
  EXPECT_EQ(sql.reported, rules.reported);
  EXPECT_DOUBLE_EQ(sql.hours, rules.hours);
  ASSERT_TRUE(sql.perHour && rules.perHour);
  EXPECT_DOUBLE_EQ(*sql.perHour, *rules.perHour);
  EXPECT_EQ(totalsLine(sql), totalsLine(rules));
  // An id with no runs must total the same as an empty log.
  EXPECT_EQ(totalsLine(book.logTotals(id + 1)), totalsLine(totals({})));

  // Pages follow each other in the order flown; a run taken out is gone.
  const auto firstPage = book.logRows(id, 0, 2);
  ASSERT_EQ(firstPage.size(), 2u);
  const auto rest = book.logRows(id, firstPage.back().id, 10);
  ASSERT_EQ(rest.size(), 3u);
  std::vector<LogEntry> read;
  for (const auto* page : {&firstPage, &rest})
    for (const LogRow& row : *page) read.push_back(row.entry);
  EXPECT_EQ(read, log);
  // Runs are removed by row id; afterwards index 1 holds the original third run.
  ASSERT_EQ(book.removeLog(firstPage[1].id), "");
  EXPECT_EQ(book.logCount(id), 4);
  EXPECT_EQ(book.logRows(id, 0, 10)[1].entry, log[2]);
}

TEST(Book, TheOldSettingsTextMovesInOnceWithEveryPilotAndRun) {
  Folder folder;
  Pilots pilots;
  pilots.list.front().name = "First";
  pilots.list.front().credits = 5000;
  for (const char* name : {"Second", "Third"}) {
    pilots.list.push_back(Pilot{});
    pilots.list.back().name = name;
    pilots.list.back().avoidSystems = {"Leeds"};
  }
  pilots.current = 2;
  std::vector<std::vector<LogEntry>> logs(3);
  for (int n = 0; n < 500; ++n)
    logs[static_cast<std::size_t>(n % 3)].push_back(run("2026-12-13 13:40", "2026-12-13 14:10", n, n % 2 ? std::optional<long long>(n) : std::nullopt));
  // Round-trips through the old settings text; an empty damaged list means that step lost nothing.
  const Read old = fromFields(toFields(pilots, logs));
  ASSERT_TRUE(old.damaged.empty());

  Book book;
  ASSERT_EQ(book.open(folder / "pilots.sqlite").words, "");
  bool moved = false;
  // importOnce sets moved to true when it brought the old data in.
  ASSERT_EQ(book.importOnce(old, moved), "");
  EXPECT_TRUE(moved);
  const Pilots kept = book.readPilots();
  ASSERT_EQ(kept.list.size(), 3u);
  // The current index 2 carries over as the pilot named Third.
  EXPECT_EQ(kept.now().name, "Third");
  long long runs = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    Pilot p = kept.list[i];
    // The ids come from the book, so they are zeroed to compare with the originals, which never
    // had any.
    p.id = 0;
    EXPECT_EQ(p, pilots.list[i]);
    std::vector<LogEntry> read;
    // A limit of 1000 is above any pilot's count, so one page holds all of its runs.
    for (const LogRow& row : book.logRows(kept.list[i].id, 0, 1000)) read.push_back(row.entry);
    EXPECT_EQ(read, logs[i]);
    runs += book.logCount(kept.list[i].id);
  }
  EXPECT_EQ(runs, 500);
  // Once: a second start (or a second copy) moves nothing again.
  Book again;
  ASSERT_EQ(again.open(folder / "pilots.sqlite").words, "");
  // The book already holds the import, so moved comes back false and the three pilots are not
  // doubled.
  ASSERT_EQ(again.importOnce(old, moved), "");
  EXPECT_FALSE(moved);
  EXPECT_EQ(again.readPilots().list.size(), 3u);
}

TEST(Book, AnOlderLayoutIsBroughtUpToDateStepByStep) {
  Folder folder;
  const std::string path = folder / "pilots.sqlite";
  {
    // The first layout, as the first version wrote it.
    sqlite3* db = nullptr;
    // Raw sqlite builds the first layout directly, without Book.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* layout1 =
        "CREATE TABLE facts(key TEXT PRIMARY KEY, value);"
        "CREATE TABLE pilots(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, base TEXT NOT NULL DEFAULT '',"
        " ship TEXT NOT NULL DEFAULT '', hold INTEGER, credits INTEGER NOT NULL DEFAULT 1000, level INTEGER,"
        " reserve INTEGER NOT NULL DEFAULT 0, include_found INTEGER NOT NULL DEFAULT 0, hops INTEGER NOT NULL"
        " DEFAULT 4, jumps INTEGER NOT NULL DEFAULT 3, loop INTEGER NOT NULL DEFAULT 0, unique_bases INTEGER NOT"
        " NULL DEFAULT 0, run_objective INTEGER NOT NULL DEFAULT 0, budget INTEGER, energy REAL, fit_objective"
        " INTEGER NOT NULL DEFAULT 2);"
        "CREATE TABLE avoid(pilot INTEGER NOT NULL REFERENCES pilots(id) ON DELETE CASCADE, list TEXT NOT NULL,"
        " name TEXT NOT NULL, PRIMARY KEY(pilot, list, name));"
        "CREATE TABLE log(id INTEGER PRIMARY KEY, pilot INTEGER NOT NULL REFERENCES pilots(id) ON DELETE CASCADE,"
        " done TEXT NOT NULL, started TEXT NOT NULL DEFAULT '', origin TEXT NOT NULL, plan TEXT NOT NULL,"
        " planned INTEGER NOT NULL, actual INTEGER);"
        "INSERT INTO pilots(id, name, credits) VALUES(3, 'Old Hand', 4242);"
        "INSERT INTO avoid VALUES(3, 'systems', 'Leeds');"
        "INSERT INTO facts VALUES('current', 3);"
        "INSERT INTO log(pilot, done, started, origin, plan, planned, actual) VALUES"
        " (3, '2026-12-13 14:10', '2026-12-13 13:40', 'Ainu Depot', 'a plan', 1000, 900),"
        " (3, '2026-12-13 15:00', '', 'Ainu Depot', 'a plan', 500, NULL);"
        "PRAGMA user_version = 1;";
    // sqlite3_exec runs each statement in the string in turn; errmsg names the one that failed.
    ASSERT_EQ(sqlite3_exec(db, layout1, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  Book book;
  ASSERT_EQ(book.open(path).words, "");
  bool ok = false;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(book.handle(), "PRAGMA user_version", -1, &s, nullptr);
  // After open, user_version must equal kBookVersion: every step up was applied.
  ok = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) == kBookVersion;
  sqlite3_finalize(s);
  EXPECT_TRUE(ok);
  const Pilots pilots = book.readPilots();
  ASSERT_EQ(pilots.list.size(), 1u);
  EXPECT_EQ(pilots.now().name, "Old Hand");
  EXPECT_EQ(pilots.now().credits, 4242);
  EXPECT_EQ(pilots.now().avoidSystems, std::vector<std::string>{"Leeds"});
  // The old pilot keeps its id 3, so its runs are still found under it.
  const LogTotals t = book.logTotals(3);
  EXPECT_EQ(t.runs, 2);
  // Only the first run has a start: 13:40 to 14:10 is 30 minutes, or 0.5 h; the second has an
  // empty start and adds no hours.
  EXPECT_DOUBLE_EQ(t.hours, 0.5) << "the old runs' times are read into the new columns";
}

// One table of files in the book's place: what each keeps and what it says.
TEST(Book, WhateverIsInItsPlaceNothingIsLostSilentlyAndNothingBlocks) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    bool writable;        // changes are kept afterwards
    const char* says;     // a part of the words
    const char* keptAs;   // the copy beside, if any
    std::size_t pilots;   // read from it
  };
  // A fixed seed gives the same garbage bytes on every run.
  std::mt19937 random(37);
  std::string garbage(300, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  // Builds a real book with two pilots and 400 runs, so the file spans several pages with log rows
  // near its end.
  const auto aBook = [](const std::string& path) {
    Book book;
    book.open(path);
    Pilots before = book.readPilots(), after = before;
    after.list.push_back(Pilot{});
    after.list.back().name = "Second";
    book.apply(before, after);
    const long long id = book.readPilots().list[0].id;
    // BEGIN and COMMIT make the 400 appends one transaction instead of 400 commits.
    sqlite3_exec(book.handle(), "BEGIN", nullptr, nullptr, nullptr);
    for (int n = 0; n < 400; ++n) book.appendLog(id, run("", "2026-12-13 14:10", n, std::nullopt));
    sqlite3_exec(book.handle(), "COMMIT", nullptr, nullptr, nullptr);
  };
  const Case cases[] = {
      {"garbage", [&](const std::string& p) { write(p, garbage); }, true,
       "was damaged: the old file is kept as pilots.sqlite.bad; nothing could be read from it.", "pilots.sqlite.bad", 1},
      {"a second damaged file", [&](const std::string& p) { write(p, garbage); write(p + ".bad", "older"); }, true,
       "kept as pilots.sqlite.bad.2", "pilots.sqlite.bad.2", 1},
      {"another program's database",
       [](const std::string& p) {
         sqlite3* db = nullptr;
         // A valid SQLite file that has none of the book's tables.
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       true, "kept as pilots.sqlite.bad; nothing could be read", "pilots.sqlite.bad", 1},
      {"a page written over",
       [&](const std::string& p) {
         aBook(p);
         // The last pages (the log's) are written over with garbage.
         const auto size = fs::file_size(p);
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites the last two 4096-byte pages; the case expects both pilots recovered and the
         // old file kept as .bad.
         f.seekp(static_cast<std::streamoff>(size - 4096 * 2));
         for (int n = 0; n < 4096 * 2; ++n) f.put(static_cast<char>(random()));
       },
       true, "2 pilots and", "pilots.sqlite.bad", 2},
      {"a newer layout",
       [&](const std::string& p) {
         aBook(p);
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         // A user_version above kBookVersion: the book is read but opened read-only, with a copy
         // kept beside it.
         sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       false, "written by a newer version of the program", "pilots.sqlite.bad", 2},
      {"a pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, false, "pilots.sqlite is a pipe, not a file.",
       nullptr, 1},
      {"a pipe as its write-ahead log", [&](const std::string& p) {
         // Builds a sound book and then puts a pipe in the place of its -wal file.
         aBook(p);
         ::mkfifo((p + "-wal").c_str(), 0600);
       }, false, "pilots.sqlite-wal is a pipe, not a file.", nullptr, 1},
      {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, false,
       "pilots.sqlite is a link to a device, not to a file.", nullptr, 1},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, false, "pilots.sqlite is a folder, not a file.",
       nullptr, 1},
      {"a link to a book", [&](const std::string& p) {
         // The link to a real book is followed, so writes land in the target and the link stays a
         // link.
         aBook(p + ".real");
         fs::create_symlink(p + ".real", p);
       }, true, "", nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh folder, so no .bad copy carries over between cases.
    Folder folder;
    const std::string path = folder / "pilots.sqlite";
    c.make(path);
    // Only a regular file is read beforehand; reading a pipe or a folder could block or fail.
    const std::string before = fs::is_regular_file(path) ? bytesOf(path) : std::string();
    const auto started = std::chrono::steady_clock::now();
    Book book;
    // Open must return within 5 seconds whatever is there, a pipe included.
    const Opened opened = book.open(path);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "never blocks";
    // find("") is 0, so the link case, whose says is empty, passes with any words.
    EXPECT_NE(opened.words.find(c.says), std::string::npos) << opened.words;
    EXPECT_EQ(opened.writable, c.writable);
    if (c.keptAs) {
      EXPECT_EQ(bytesOf(folder / c.keptAs), before) << "kept beside as it was";
    }
    Pilots pilots = book.readPilots();
    EXPECT_EQ(pilots.list.size(), c.pilots);
    Pilots changed = pilots;
    changed.now().credits = 7777;
    // apply gives empty words exactly when the case is writable.
    const std::string kept = book.apply(pilots, changed);
    EXPECT_EQ(kept.empty(), c.writable) << kept;
    // The book is closed and reopened from scratch to show that the change reached the disk.
    book.close();
    if (c.writable) {
      // The path must now be a regular file (a new book in place of the damaged one) or, in the
      // link case, the target must be one.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)) || fs::is_regular_file(path + ".real"));
      Book again;
      again.open(path);
      EXPECT_EQ(again.readPilots().now().credits, 7777);
    }
  }
  // Nothing was put in place of what is not a file.
  Folder folder;
  const std::string link = folder / "pilots.sqlite";
  // After the loop, a link to /dev/null is opened once more to show that open neither replaces it
  // nor touches the device.
  fs::create_symlink("/dev/null", link);
  Book book;
  book.open(link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A large book opens at once and is checked whole afterwards, off the
// window's thread: damage found then is mended as at opening.
TEST(Book, ALargeBookIsCheckedWholeAfterItOpens) {
  Folder folder;
  const std::string path = folder / "pilots.sqlite";
  {
    Book book;
    book.open(path);
    const long long id = book.readPilots().now().id;
    sqlite3_exec(book.handle(), "BEGIN", nullptr, nullptr, nullptr);
    for (int n = 0; n < 400; ++n) book.appendLog(id, run("", "2026-12-13 14:10", n, std::nullopt));
    sqlite3_exec(book.handle(), "COMMIT", nullptr, nullptr, nullptr);
  }
  // damageOf checks the whole file and gives "" when it finds nothing.
  EXPECT_EQ(damageOf(path), "");
  {
    const auto size = fs::file_size(path);
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites the last 4096 bytes with one repeated byte.
    f.seekp(static_cast<std::streamoff>(size - 4096));
    for (int n = 0; n < 4096; ++n) f.put('\x5a');
  }
  Book book;
  // The second argument is a size limit; at 4096 this file counts as large, so open skips the full
  // check, reports checkLater and says nothing although the damage is there.
  const Opened opened = book.open(path, 4096);  // "large"
  EXPECT_TRUE(opened.checkLater);
  EXPECT_EQ(opened.words, "");
  EXPECT_NE(damageOf(path), "");
  book.close();
  // With the largest possible limit no file is large, so open checks now, finds the damage, keeps
  // the file as .bad and leaves a sound book.
  const Opened again = book.open(path, std::numeric_limits<std::uintmax_t>::max());
  EXPECT_NE(again.words.find("kept as pilots.sqlite.bad"), std::string::npos) << again.words;
  EXPECT_EQ(damageOf(path), "");
}

// A read-only folder, as an ordinary user (a root test run drops to nobody
// in a child): the book is read, a change refused with why, the file whole.
TEST(Book, AReadOnlyFolderIsReadAndEveryChangeRefusedWithWhy) {
  Folder folder;
  const std::string path = folder / "pilots.sqlite";
  {
    Book book;
    book.open(path);
    Pilots before = book.readPilots(), after = before;
    after.now().credits = 3000;
    ASSERT_EQ(book.apply(before, after), "");
  }
  ::chmod(path.c_str(), 0644);
  // Snapshot taken after the file was made 0644, so that a child running as user 65534 can read
  // it.
  const std::string before = bytesOf(path);
  std::string said;
  const int code = inChild(
      [&](int out) {
        // Root ignores file modes, so a root child sets group then user to 65534 (after setuid it
        // could no longer change group); exit 3 if that fails, while a non-root child makes the
        // folder 0555 instead.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
        if (::geteuid() != 0) ::chmod(folder.path().c_str(), 0555);
        Book book;
        const Opened opened = book.open(path);
        tell(out, opened.words + "\n");
        Pilots pilots = book.readPilots(), changed = pilots;
        // Exit 4 if the book was not read: the credits written earlier must be there.
        if (pilots.now().credits != 3000) return 4;
        changed.now().credits = 7777;
        // Each answer goes on its own line in the pipe for the parent to search.
        tell(out, book.apply(pilots, changed) + "\n");
        tell(out, book.appendLog(pilots.now().id, run("", "2026-12-13 14:10", 1, std::nullopt)) + "\n");
        return 0;
      },
      &said);
  ::chmod(folder.path().c_str(), 0755);
  // Exit 0 means the child reached the end; said shows its words otherwise.
  ASSERT_EQ(code, 0) << said;
  EXPECT_NE(said.find("changes are not kept"), std::string::npos) << said;
  EXPECT_NE(said.find("Not kept: the book of pilots cannot be written"), std::string::npos) << said;
  // Byte for byte the same: neither refused change touched the file.
  EXPECT_EQ(bytesOf(path), before);
  Book book;
  book.open(path);
  EXPECT_EQ(book.readPilots().now().credits, 3000);
}

// Two processes each make 200 changes at once, to the same pilot: none lost.
TEST(Book, TwoProcessesWritingAtOnceLoseNothing) {
  Folder folder;
  const std::string path = folder / "pilots.sqlite";
  long long id = 0;
  {
    Book book;
    book.open(path);
    id = book.readPilots().now().id;
    // Three runs first, so the end count is 3 + 2 × 200 = 403.
    for (int n = 0; n < 3; ++n) book.appendLog(id, run("", "2026-12-13 14:10", n, std::nullopt));
  }
  // Each child body reads fresh, sets its own field (credits or reserve) to n, avoids one new
  // faction named with an A or B prefix, and appends a run; exits 2, 3 and 4 name the step that
  // failed.
  const auto writer = [&](bool credits) {
    return [&, credits](int) {
      Book book;
      if (!book.open(path).writable) return 2;
      for (int n = 1; n <= 200; ++n) {
        Pilots before = book.readPilots(), after = before;
        if (credits) after.now().credits = n;
        else after.now().reserve = n;
        after.now().avoidFactions.push_back((credits ? "A" : "B") + std::to_string(n));
        if (!book.apply(before, after).empty()) return 3;
        if (!book.appendLog(id, run("", "2026-12-13 14:10", n, std::nullopt)).empty()) return 4;
      }
      return 0;
    };
  };
  // The second child is forked from another thread so that both write at the same time.
  std::thread other([&] { EXPECT_EQ(inChild(writer(false)), 0); });
  EXPECT_EQ(inChild(writer(true)), 0);
  other.join();
  Book book;
  book.open(path);
  const Pilot p = book.readPilots().now();
  // Each field ends at its writer's last value, and 400 factions means the 200 names from each
  // side all survived, since changes are made name by name.
  EXPECT_EQ(p.credits, 200);
  EXPECT_EQ(p.reserve, 200);
  EXPECT_EQ(p.avoidFactions.size(), 400u);
  EXPECT_EQ(book.logCount(id), 403);
}

// A writer killed in the middle of its changes leaves a whole book: every
// change it made is there whole or not at all.
TEST(Book, AWriterKilledMidChangeLeavesAWholeBook) {
  Folder folder;
  const std::string path = folder / "pilots.sqlite";
  long long id = 0;
  {
    Book book;
    book.open(path);
    id = book.readPilots().now().id;
  }
  const pid_t pid = ::fork();
  // The child loops forever and never returns; only the SIGKILL below ends it.
  if (pid == 0) {
    Book book;
    book.open(path);
    for (long long n = 1;; ++n) {
      // The run and the credits it brought, in one transaction each.
      Pilots before = book.readPilots(), after = before;
      after.now().credits = n;
      // BEGIN IMMEDIATE binds the append and the credit increment into one transaction that
      // commits together or not at all.
      sqlite3_exec(book.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      book.appendLog(id, run("", "2026-12-13 14:10", n, std::nullopt));
      sqlite3_exec(book.handle(), "UPDATE pilots SET credits = credits + 1", nullptr, nullptr, nullptr);
      sqlite3_exec(book.handle(), "COMMIT", nullptr, nullptr, nullptr);
      (void)after;
    }
  }
  // 400 ms lets the child commit many transactions before it is killed mid-loop.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  Book book;
  EXPECT_EQ(book.open(path).words, "") << "opens clean: no damage";
  const long long runs = book.logCount(id);
  EXPECT_GT(runs, 0);
  // Credits start at 1000, and each committed transaction added one run and one credit, so 57 runs
  // would give 1057.
  EXPECT_EQ(book.readPilots().now().credits, 1000 + runs) << "each change whole or not at all";
  sqlite3_stmt* s = nullptr;
  // integrity_check's first row reads "ok" when it finds no damage.
  sqlite3_prepare_v2(book.handle(), "PRAGMA integrity_check", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok");
  sqlite3_finalize(s);
}

}  // namespace
}  // namespace tarnwick::pilot
