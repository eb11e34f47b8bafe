/*
 * Keeps pilots, their avoid lists and their logged runs in an SQLite book, and reads a book for
 * inspection without changing it. One column table maps each Pilot field to a column with a getter
 * and setter, and the CREATE, SELECT, INSERT and change-finding code all build on that list.
 * Book::open checks that the path and its journals are regular files. It opens the book
 * read-write, or read-only as it stands, then checks its integrity, owner and layout version,
 * salvages a damaged book, and runs the layout steps. After readPilots, apply writes only the
 * differences found by changes() in one immediate transaction, while runs are appended, removed,
 * paged and totalled row by row. The Book methods share the open handle, the writable flag and the
 * path.
 */
#include "pilot/Book.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_set>

namespace tarnwick::pilot {
namespace {

// ---- The columns of a pilot ---------------------------------------------------

Value text(const std::string& s) { return s; }
Value whole(long long n) { return n; }
// An empty optional becomes the monostate Value, which Statement::bind stores as SQL NULL.
template <class T>
Value maybe(const std::optional<T>& v) {
  return v ? Value(*v) : Value();
}
// An integer is returned as it is and a real is truncated toward zero (2.9 gives 2). Text, NULL
// and anything else give the fallback.
long long asWhole(const Value& v, long long fallback) {
  if (const auto* n = std::get_if<long long>(&v)) return *n;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<long long>(*d);
  return fallback;
}
// Only NULL gives nullopt; text reaches asWhole with fallback 0, so 'abc' in an INTEGER column
// reads as 0, not as absent.
std::optional<long long> asMaybeWhole(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  return asWhole(v, 0);
}
// Any non-text value, a number included, reads as the empty string.
std::string asText(const Value& v) {
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

// The name and type build the CREATE TABLE clause. get and set convert between a Pilot and a
// Value, so one entry is all that reading, inserting and comparing need per field.
struct Column {
  const char* name;
  const char* type;  // as the layout declares it
  Value (*get)(const Pilot&);
  void (*set)(Pilot&, const Value&);
};

// Every field of a pilot the book keeps, one column each (the avoid lists
// are rows of their own).
const std::vector<Column>& columns() {
  // Built once on first use. Its order is the order of the SELECT and INSERT columns: readFrom
  // takes column c from result index c + 1 and insertPilot binds it at c + 1. Step 1 builds the
  // pilots table from this list, so a book already past step 1 keeps the columns it was made with.
  static const std::vector<Column> list = {
      {"name", "TEXT NOT NULL UNIQUE", [](const Pilot& p) { return text(p.name); },
       [](Pilot& p, const Value& v) { p.name = asText(v); }},
      {"base", "TEXT NOT NULL DEFAULT ''", [](const Pilot& p) { return text(p.base); },
       [](Pilot& p, const Value& v) { p.base = asText(v); }},
      {"ship", "TEXT NOT NULL DEFAULT ''", [](const Pilot& p) { return text(p.ship); },
       [](Pilot& p, const Value& v) { p.ship = asText(v); }},
      {"hold", "INTEGER", [](const Pilot& p) { return maybe(p.hold); },
       [](Pilot& p, const Value& v) { p.hold = asMaybeWhole(v); }},
      {"credits", "INTEGER NOT NULL DEFAULT 1000", [](const Pilot& p) { return whole(p.credits); },
       [](Pilot& p, const Value& v) { p.credits = asWhole(v, kDefaultCredits); }},
      {"level", "INTEGER", [](const Pilot& p) { return maybe(p.level); },
       [](Pilot& p, const Value& v) { p.level = asMaybeWhole(v); }},
      {"reserve", "INTEGER NOT NULL DEFAULT 0", [](const Pilot& p) { return whole(p.reserve); },
       [](Pilot& p, const Value& v) { p.reserve = asWhole(v, 0); }},
      {"include_found", "INTEGER NOT NULL DEFAULT 0", [](const Pilot& p) { return whole(p.includeFound); },
       [](Pilot& p, const Value& v) { p.includeFound = asWhole(v, 0) != 0; }},
      {"hops", "INTEGER NOT NULL DEFAULT 4", [](const Pilot& p) { return whole(p.tradeRuns.hops); },
       [](Pilot& p, const Value& v) { p.tradeRuns.hops = static_cast<int>(asWhole(v, kDefaultHops)); }},
      {"jumps", "INTEGER NOT NULL DEFAULT 3", [](const Pilot& p) { return whole(p.tradeRuns.jumps); },
       [](Pilot& p, const Value& v) { p.tradeRuns.jumps = static_cast<int>(asWhole(v, 3)); }},
      {"loop", "INTEGER NOT NULL DEFAULT 0", [](const Pilot& p) { return whole(p.tradeRuns.loop); },
       [](Pilot& p, const Value& v) { p.tradeRuns.loop = asWhole(v, 0) != 0; }},
      {"unique_bases", "INTEGER NOT NULL DEFAULT 0", [](const Pilot& p) { return whole(p.tradeRuns.unique); },
       [](Pilot& p, const Value& v) { p.tradeRuns.unique = asWhole(v, 0) != 0; }},
      {"run_objective", "INTEGER NOT NULL DEFAULT 0", [](const Pilot& p) { return whole(p.tradeRuns.objective); },
       [](Pilot& p, const Value& v) { p.tradeRuns.objective = static_cast<int>(asWhole(v, 0)); }},
      {"budget", "INTEGER", [](const Pilot& p) { return maybe(p.outfitting.budget); },
       [](Pilot& p, const Value& v) { p.outfitting.budget = asMaybeWhole(v); }},
      {"energy", "REAL",
       [](const Pilot& p) { return p.outfitting.energy ? Value(*p.outfitting.energy) : Value(); },
       [](Pilot& p, const Value& v) {
         // An integer stored here is also taken, converted to double; NULL or text clears the
         // value.
         if (const auto* d = std::get_if<double>(&v)) p.outfitting.energy = *d;
         else if (const auto* n = std::get_if<long long>(&v)) p.outfitting.energy = static_cast<double>(*n);
         else p.outfitting.energy.reset();
       }},
      {"fit_objective", "INTEGER NOT NULL DEFAULT 2", [](const Pilot& p) { return whole(p.outfitting.objective); },
       [](Pilot& p, const Value& v) { p.outfitting.objective = static_cast<int>(asWhole(v, 2)); }},
  };
  return list;
}

// name is the text stored in avoid.list for the entry, and list selects which vector of a Pilot
// holds those names.
struct AvoidList {
  const char* name;
  std::vector<std::string> Pilot::*list;
};
constexpr AvoidList kAvoidLists[] = {
    {"factions", &Pilot::avoidFactions}, {"bases", &Pilot::avoidBases}, {"systems", &Pilot::avoidSystems}};

// ---- The layouts, one step per version ----------------------------------------

std::string pilotsTable() {
  // id INTEGER PRIMARY KEY is SQLite's rowid, which is why sqlite3_last_insert_rowid yields a new
  // pilot's id.
  std::string sql = "CREATE TABLE pilots(id INTEGER PRIMARY KEY";
  // Each entry adds for example ", name TEXT NOT NULL UNIQUE".
  for (const Column& c : columns()) sql += std::string(", ") + c.name + " " + c.type;
  return sql + ");";
}

// Step n brings a book of layout n - 1 to layout n.
std::vector<std::string> steps() {
  // Index v takes a book from user_version v to v + 1, so all[0] makes a new book and all[1] takes
  // layout 1 to 2. Step 2 calls tarnwick_minutes, which exists only on a connection where open()
  // registered it.
  return {
      // 1: the pilots, their avoid lists, their runs and which one is current.
      "CREATE TABLE facts(key TEXT PRIMARY KEY, value);" + pilotsTable() +
          "CREATE TABLE avoid(pilot INTEGER NOT NULL REFERENCES pilots(id) ON DELETE CASCADE,"
          " list TEXT NOT NULL, name TEXT NOT NULL, PRIMARY KEY(pilot, list, name));"
          "CREATE TABLE log(id INTEGER PRIMARY KEY, pilot INTEGER NOT NULL REFERENCES pilots(id) ON DELETE CASCADE,"
          " done TEXT NOT NULL, started TEXT NOT NULL DEFAULT '', origin TEXT NOT NULL, plan TEXT NOT NULL,"
          " planned INTEGER NOT NULL, actual INTEGER);",
      // 2: a run's times as minutes, so the totals and the hours come from
      // the database; a pilot's runs found, and summed, without reading the
      // whole log.
      "ALTER TABLE log ADD COLUMN done_minute INTEGER;"
      "ALTER TABLE log ADD COLUMN started_minute INTEGER;"
      "UPDATE log SET done_minute = tarnwick_minutes(done), started_minute = tarnwick_minutes(started);"
      "CREATE INDEX log_of_pilot ON log(pilot, id);"
      "CREATE INDEX log_totals ON log(pilot, planned, actual, done_minute, started_minute);",
  };
}

// minutesOf for the database, so that a run's hours have one definition.
void minutesFunction(sqlite3_context* context, int, sqlite3_value** values) {
  // A NULL argument or text minutesOf cannot parse both yield SQL NULL, so such a run drops out of
  // the hour sums in logTotals.
  const unsigned char* t = sqlite3_value_text(values[0]);
  const auto minutes = t ? minutesOf(reinterpret_cast<const char*>(t)) : std::nullopt;
  if (minutes) sqlite3_result_int64(context, *minutes);
  else sqlite3_result_null(context);
}

// ---- Statements ------------------------------------------------------------------

class Statement {
 public:
  // A failed prepare leaves m_s null and the error in m_rc, so bind, step and run then do nothing;
  // sqlite3_finalize accepts a null statement.
  Statement(sqlite3* db, const std::string& sql) { m_rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &m_s, nullptr); }
  ~Statement() { sqlite3_finalize(m_s); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // m_rc also holds the last step result, so ROW and DONE count as success alongside OK.
  bool ok() const { return m_rc == SQLITE_OK || m_rc == SQLITE_ROW || m_rc == SQLITE_DONE; }
  int rc() const { return m_rc; }

  // Chooses the binder by the Value's alternative. SQLITE_TRANSIENT makes SQLite copy the text, so
  // a temporary Value may go away before the step.
  Statement& bind(int at, const Value& v) {
    if (!m_s) return *this;
    if (const auto* n = std::get_if<long long>(&v)) sqlite3_bind_int64(m_s, at, *n);
    else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(m_s, at, *d);
    else if (const auto* s = std::get_if<std::string>(&v))
      sqlite3_bind_text(m_s, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(m_s, at);
    return *this;
  }
  // These overloads wrap their argument in a Value so every bind goes through the one switch
  // above.
  Statement& bind(int at, long long n) { return bind(at, Value(n)); }
  Statement& bind(int at, const std::string& s) { return bind(at, Value(s)); }
  Statement& bind(int at, const char* s) { return bind(at, Value(std::string(s))); }

  // The next row; false at the end or on failure (ok() says which).
  bool step() {
    // Once a step fails, later calls return false without stepping again, keeping the error for
    // rc() until reset().
    if (!m_s || !ok()) return false;
    m_rc = sqlite3_step(m_s);
    return m_rc == SQLITE_ROW;
  }
  // Runs a statement that returns no rows; true when done.
  bool run() {
    // A ROW result also counts as done, so a statement that yields rows succeeds after its first
    // row.
    step();
    return m_rc == SQLITE_DONE || m_rc == SQLITE_ROW;
  }
  // Lets insertPilot and apply reuse one prepared statement in a loop. Clearing the bindings makes
  // any parameter left unbound NULL, and resetting m_rc lets step() run again after an error.
  void reset() {
    sqlite3_reset(m_s);
    sqlite3_clear_bindings(m_s);
    m_rc = SQLITE_OK;
  }

  // A BLOB falls to the default branch and is read as text.
  Value value(int column) const {
    switch (sqlite3_column_type(m_s, column)) {
      case SQLITE_INTEGER: return static_cast<long long>(sqlite3_column_int64(m_s, column));
      case SQLITE_FLOAT: return sqlite3_column_double(m_s, column);
      case SQLITE_NULL: return {};
      default: return textAt(column);
    }
  }
  // SQLite reads NULL as 0 here; maybeAt is the form that keeps NULL apart.
  long long wholeAt(int column) const { return sqlite3_column_int64(m_s, column); }
  std::optional<long long> maybeAt(int column) const {
    if (sqlite3_column_type(m_s, column) == SQLITE_NULL) return std::nullopt;
    return wholeAt(column);
  }
  // The length comes from sqlite3_column_bytes, read after the text call, so text with embedded
  // zero bytes survives whole.
  std::string textAt(int column) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_s, column));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(m_s, column))) : std::string();
  }

 private:
  sqlite3_stmt* m_s = nullptr;
  int m_rc = SQLITE_OK;
};

// May run several statements separated by semicolons. The error text is dropped, so callers learn
// why from the handle, usually through failure().
bool exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

long long pragma(sqlite3* db, const char* name, bool& ok) {
  Statement s(db, std::string("PRAGMA ") + name);
  ok = s.step();
  return ok ? s.wholeAt(0) : 0;
}

// Gives "SELECT id, name, base, … FROM pilots ORDER BY id", in the order of columns().
std::string selectPilot() {
  std::string sql = "SELECT id";
  for (const Column& c : columns()) sql += std::string(", ") + c.name;
  return sql + " FROM pilots ORDER BY id";
}

// The pilots of a book as far as they can be read; false when something
// could not be.
bool readFrom(sqlite3* db, Pilots& pilots) {
  // at maps each pilot's id to its index in the list, so avoid rows and the current fact resolve
  // to positions.
  pilots.list.clear();
  std::map<long long, std::size_t> at;
  Statement s(db, selectPilot());
  while (s.step()) {
    Pilot p;
    p.id = s.wholeAt(0);
    for (std::size_t c = 0; c < columns().size(); ++c) columns()[c].set(p, s.value(static_cast<int>(c) + 1));
    at[p.id] = pilots.list.size();
    pilots.list.push_back(std::move(p));
  }
  // Only a pilot loop that ended at DONE counts as whole. A failure mid-read keeps the pilots read
  // so far and reports false.
  bool whole = s.rc() == SQLITE_DONE;
  Statement a(db, "SELECT pilot, list, name FROM avoid ORDER BY rowid");
  while (a.step()) {
    const auto found = at.find(a.wholeAt(0));
    // Avoid rows of an unknown pilot are skipped, and a list name matching no kAvoidLists entry is
    // dropped by the loop below.
    if (found == at.end()) continue;
    const std::string list = a.textAt(1);
    for (const AvoidList& l : kAvoidLists)
      if (list == l.name) (pilots.list[found->second].*l.list).push_back(a.textAt(2));
  }
  whole = whole && a.rc() == SQLITE_DONE;
  // With no current fact, or one naming a missing id, the first position (0) is current, even for
  // an empty list.
  pilots.current = 0;
  Statement c(db, "SELECT value FROM facts WHERE key = 'current'");
  if (c.step()) {
    const auto found = at.find(c.wholeAt(0));
    if (found != at.end()) pilots.current = static_cast<int>(found->second);
  }
  return whole;
}

// The runs of a book as far as they can be read, by the pilot's id.
bool readLogsFrom(sqlite3* db, std::map<long long, std::vector<LogEntry>>& logs) {
  Statement s(db, "SELECT pilot, done, started, origin, plan, planned, actual FROM log ORDER BY id");
  while (s.step())
    logs[s.wholeAt(0)].push_back({s.textAt(1), s.textAt(3), s.textAt(4), s.wholeAt(5), s.maybeAt(6), s.textAt(2)});
  return s.rc() == SQLITE_DONE;
}

// Inserts a new pilot whole (the row is new: no copy's old state can undo
// another's change in it); its id.
std::optional<long long> insertPilot(sqlite3* db, const Pilot& p) {
  // sql and marks grow together; for three columns this yields "INSERT INTO pilots(name, base,
  // ship) VALUES(?, ?, ?)". p.id is not written, and the database picks the id.
  std::string sql = "INSERT INTO pilots(", marks;
  for (const Column& c : columns()) {
    sql += std::string(marks.empty() ? "" : ", ") + c.name;
    marks += marks.empty() ? "?" : ", ?";
  }
  Statement s(db, sql + ") VALUES(" + marks + ")");
  for (std::size_t c = 0; c < columns().size(); ++c) s.bind(static_cast<int>(c) + 1, columns()[c].get(p));
  if (!s.run()) return std::nullopt;
  // Read before the avoid inserts below, which would change the last rowid.
  const long long id = sqlite3_last_insert_rowid(db);
  // OR IGNORE lets a name repeated in one list become a single row under the avoid primary key.
  Statement a(db, "INSERT OR IGNORE INTO avoid(pilot, list, name) VALUES(?, ?, ?)");
  for (const AvoidList& l : kAvoidLists)
    for (const std::string& name : p.*l.list) {
      a.reset();
      if (!a.bind(1, id).bind(2, l.name).bind(3, name).run()) return std::nullopt;
    }
  return id;
}

// Fills done_minute and started_minute with the same minutesOf that step 2 uses in SQL, so new
// runs and migrated runs count hours alike.
bool insertLog(sqlite3* db, long long pilot, const LogEntry& e) {
  Statement s(db,
              "INSERT INTO log(pilot, done, started, origin, plan, planned, actual, done_minute, started_minute)"
              " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.bind(1, pilot).bind(2, e.when).bind(3, e.started).bind(4, e.origin).bind(5, e.plan).bind(6, e.planned);
  s.bind(7, maybe(e.actual)).bind(8, maybe(minutesOf(e.when))).bind(9, maybe(minutesOf(e.started)));
  return s.run();
}

bool setCurrent(sqlite3* db, long long id) {
  // facts.key is the primary key, so REPLACE keeps a single 'current' row.
  return Statement(db, "INSERT OR REPLACE INTO facts(key, value) VALUES('current', ?)").bind(1, id).run();
}

// Inserts pilots and their logs (as the list) into an open transaction.
bool insertAll(sqlite3* db, const Pilots& pilots, const std::vector<std::vector<LogEntry>>& logs) {
  // Pilot i pairs with logs[i]. When logs is shorter, as with the empty list from readPilots, the
  // remaining pilots get no runs.
  for (std::size_t i = 0; i < pilots.list.size(); ++i) {
    const auto id = insertPilot(db, pilots.list[i]);
    if (!id) return false;
    // pilots.current is a position, while the fact stores the id the insert just assigned.
    if (static_cast<int>(i) == pilots.current && !setCurrent(db, *id)) return false;
    if (i < logs.size())
      for (const LogEntry& e : logs[i])
        if (!insertLog(db, *id, e)) return false;
  }
  return true;
}

// Callers have already ruled out regular files and links, so "not a file" covers any other type.
std::string kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a folder";
  return "not a file";
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// ---- Changes -----------------------------------------------------------------

std::vector<Change> changes(const Pilots& before, const Pilots& after) {
  // Pilots are matched by id, and id 0 means a pilot not yet in the book. Removals come first, so
  // a new pilot that reuses a removed pilot's UNIQUE name does not clash. The Current change comes
  // last, once any pilot it names has been added.
  std::vector<Change> out;
  std::map<long long, const Pilot*> old;
  for (const Pilot& p : before.list)
    if (p.id != 0) old[p.id] = &p;
  std::set<long long> kept;
  for (const Pilot& p : after.list)
    if (p.id != 0) kept.insert(p.id);
  for (const auto& [id, p] : old)
    if (!kept.count(id)) out.push_back({Change::Kind::RemovePilot, id, {}, {}, -1});
  for (int i = 0; i < static_cast<int>(after.list.size()); ++i) {
    const Pilot& p = after.list[static_cast<std::size_t>(i)];
    const auto found = old.find(p.id);
    // A pilot with id 0 or with an id unknown to before is inserted whole under a new id; its
    // Change carries its position i.
    if (p.id == 0 || found == old.end()) {
      out.push_back({Change::Kind::AddPilot, 0, {}, {}, i});
      continue;
    }
    const Pilot& was = *found->second;
    for (const Column& c : columns())
      if (Value now = c.get(p); now != c.get(was)) out.push_back({Change::Kind::Field, p.id, c.name, std::move(now), -1});
    for (const AvoidList& l : kAvoidLists) {
      const auto& then = was.*l.list;
      const auto& now = p.*l.list;
      // Lists that differ only in order, like [a, b] against [b, a], pass this test but produce no
      // change below.
      if (then == now) continue;
      // As sets: a list of many names is compared without a scan per name.
      const std::unordered_set<std::string> thenSet(then.begin(), then.end()), nowSet(now.begin(), now.end());
      for (const std::string& name : then)
        if (!nowSet.count(name)) out.push_back({Change::Kind::Unavoid, p.id, l.name, name, -1});
      for (const std::string& name : now)
        if (!thenSet.count(name)) out.push_back({Change::Kind::Avoid, p.id, l.name, name, -1});
    }
  }
  // A Current change follows unless the same nonzero id was current before. A new pilot (id 0) is
  // named by its index, which apply turns into its new id.
  if (!after.list.empty()) {
    const Pilot& now = after.now();
    const bool wasCurrent = !before.list.empty() && before.now().id == now.id && now.id != 0;
    if (!wasCurrent) out.push_back({Change::Kind::Current, now.id, {}, {}, now.id == 0 ? after.current : -1});
  }
  return out;
}

// ---- Files -------------------------------------------------------------------

std::string notARegularFile(const std::string& path, std::string* followed) {
  // followed starts as the path itself, so callers have a name to open even when nothing is
  // resolved.
  if (followed) *followed = path;
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) {
    // An absent path is not trouble: the empty answer leaves callers to decide by exists() whether
    // to make or report it.
    if (errno == ENOENT) return {};
    return path + " cannot be looked at (" + std::strerror(errno) + ").";
  }
  if (S_ISREG(link.st_mode)) return {};
  // For example "/home/x/pilots.db is a folder, not a file."
  if (!S_ISLNK(link.st_mode)) return path + " is " + kindOf(link.st_mode) + ", not a file.";
  struct stat target {};
  // stat follows the link, so failing here means the link points at nothing that exists.
  if (::stat(path.c_str(), &target) != 0) return path + " is a link to nothing.";
  if (!S_ISREG(target.st_mode)) return path + " is a link to " + kindOf(target.st_mode) + ", not to a file.";
  // Only a link to a regular file is resolved. Callers open with SQLITE_OPEN_NOFOLLOW, which
  // refuses a symbolic link, so they need the real path.
  if (followed) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real) {
      *followed = real;
      std::free(real);
    }
  }
  return {};
}

// Why a journal beside the book (its write-ahead log, its shared memory
// index, its rollback journal) is not a regular file; empty when each is
// one or absent.
static std::string companionTrouble(const std::string& real) {
  // The first journal name that is not a regular file decides the answer; absent journals pass.
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    if (std::string why = notARegularFile(real + suffix); !why.empty()) return why;
  return {};
}

// Takes the first free name among path.bad, path.bad.2, path.bad.3 and so on. symlink_status makes
// a dangling link count as taken. It returns only the file name, without the folder, and an empty
// string when the rename or copy failed.
std::string keepAside(const std::string& path, bool move) {
  std::string kept = path + ".bad";
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(kept)); ++n)
    kept = path + ".bad." + std::to_string(n);
  std::error_code error;
  if (move) std::filesystem::rename(path, kept, error);
  else std::filesystem::copy_file(path, kept, error);
  return error ? std::string() : fileName(kept);
}

// Reads pilots without changing or creating anything. The empty string means they were read, and
// any other answer is the message to show.
std::string readBook(const std::string& path, Pilots& pilots) {
  std::string real;
  if (std::string why = notARegularFile(path, &real); !why.empty()) return "The book of pilots cannot be read: " + why;
  if (!std::filesystem::exists(real)) return "No book of pilots at " + path + ": the program keeps one once it has started.";
  if (std::string why = companionTrouble(real); !why.empty()) return "The book of pilots cannot be read: " + why;
  sqlite3* db = nullptr;
  // Closes any handle from an earlier attempt first. Reading schema_version makes SQLite read the
  // file's header, so a file that is not a database fails here.
  const auto readAt = [&](const std::string& name, int flags) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db, 5000);
    bool ok = false;
    pragma(db, "schema_version", ok);
    return ok;
  };
  // A book in a folder this user cannot write is read as it stands.
  bool read = readAt(real, SQLITE_OPEN_READONLY) ||
              readAt("file:" + real + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  std::string words;
  if (read) {
    bool ok = false;
    const long long version = pragma(db, "user_version", ok);
    // user_version 0 means no layout step has run on the file.
    if (!ok || version < 1) words = "The book of pilots " + path + " is damaged or not a book of pilots.";
    else if (version > kBookVersion)
      words = "The book of pilots " + path + " was written by a newer version of the program.";
    else if (!readFrom(db, pilots) || pilots.list.empty())
      words = pilots.list.empty() ? "The book of pilots " + path + " holds no pilot yet."
                                  : "The book of pilots " + path + " is damaged: it could not be read whole.";
  } else {
    // A failed open usually still leaves a handle, and its message is used; otherwise a generic
    // phrase.
    words = "The book of pilots " + path + " cannot be read: " + (db ? sqlite3_errmsg(db) : "it cannot be opened") + ".";
  }
  if (db) sqlite3_close_v2(db);
  return words;
}

// ---- The book ----------------------------------------------------------------

Book::Book() = default;
Book::~Book() { close(); }

// Also clears the writable flag, so nothing writes through a later handle until open decides
// again.
void Book::close() {
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
  m_writable = false;
}

// Extended result codes keep the primary code in the low byte, so masking folds, say, a
// read-only-directory code into SQLITE_READONLY. Without a handle the cause is taken as CANTOPEN.
// The result reads like "Not kept: the disk is full (path)."
std::string Book::failure(const char* doing) {
  const int code = m_db ? sqlite3_extended_errcode(m_db) & 0xff : SQLITE_CANTOPEN;
  std::string why;
  switch (code) {
    case SQLITE_READONLY: why = "the book or its folder is read-only"; break;
    case SQLITE_FULL: why = "the disk is full"; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: why = "another copy of the program kept the book busy too long"; break;
    case SQLITE_CANTOPEN: why = "the book cannot be opened or made there"; break;
    case SQLITE_PERM: why = "the book may not be written"; break;
    default: why = m_db ? sqlite3_errmsg(m_db) : "the book is not open"; break;
  }
  return std::string(doing) + ": " + why + " (" + m_path + ").";
}

// Empty when quick_check's first row is "ok". Otherwise gives that row or the error, or "cannot be
// opened". sqlite3_close_v2 accepts a null handle.
std::string damageOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string words;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    words = "cannot be opened";
  } else {
    sqlite3_busy_timeout(db, 5000);
    Statement check(db, "PRAGMA quick_check");
    if (!check.step()) words = sqlite3_errmsg(db);
    else if (check.textAt(0) != "ok") words = check.textAt(0);
  }
  sqlite3_close_v2(db);
  return words;
}

// The returned Opened carries a message (empty when all is well), whether changes can be kept,
// and, from the end, whether the integrity check was left for later.
Opened Book::open(const std::string& path, std::uintmax_t checkUpTo) {
  close();
  // Set first so every message and failure() names the path the caller asked for.
  m_path = path;
  std::string real;
  if (std::string why = notARegularFile(path, &real); !why.empty())
    return {"Your pilots cannot be kept: " + why + " The program works on, but changes are not kept.", false};
  // SQLite opens the book's journals beside it as they are: a pipe there
  // would hold the program in its first read.
  if (std::string why = companionTrouble(real); !why.empty())
    return {"Your pilots cannot be kept: " + why + " The program works on, but changes are not kept.", false};
  // Taken before opening, since SQLITE_OPEN_CREATE would make the file and hide whether it was
  // there.
  const bool existed = std::filesystem::exists(real);

  // Reopens from scratch each time. It enables extended codes for failure() and registers
  // tarnwick_minutes on the new connection, which step 2 of prepareLayout needs.
  const auto openAt = [&](int flags, const std::string& name) {
    close();
    const int rc = sqlite3_open_v2(name.c_str(), &m_db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
      close();
      return false;
    }
    sqlite3_busy_timeout(m_db, 5000);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_create_function(m_db, "tarnwick_minutes", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            minutesFunction, nullptr, nullptr);
    return true;
  };
  std::string word;
  // When an existing book will not open read-write, control falls through to the read-only attempt
  // below.
  if (!openAt(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, real)) {
    if (!existed)
      return {"Your pilots cannot be kept: the book cannot be made in " +
                  std::filesystem::path(real).parent_path().string() + ". The program works on, but changes are not kept.",
              false};
  }
  bool ok = false;
  // Forces a read of the header; ok stays false for a file that is not a database or cannot be
  // read.
  if (m_db) pragma(m_db, "schema_version", ok);
  if (!ok && existed) {
    // A book in a folder that cannot be written: read as it stands.
    const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_CANTOPEN;
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT &&
        openAt(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "file:" + real + "?immutable=1"))
      pragma(m_db, "schema_version", ok);
  }
  // Writable only when SQLite opened main read-write; the immutable fallback never is.
  m_writable = m_db && !sqlite3_db_readonly(m_db, "main");

  // Is it ours, and whole?
  bool damaged = !m_db || !ok;
  bool newer = false;
  std::error_code error;
  // Books larger than checkUpTo skip quick_check here, and the caller learns this through the
  // returned flag. If file_size fails, error is set and the test is false, so such a book is
  // checked now.
  const bool checkLater = existed && std::filesystem::file_size(real, error) > checkUpTo && !error;
  if (!damaged && !checkLater) {
    Statement check(m_db, "PRAGMA quick_check");
    damaged = !check.step() || check.textAt(0) != "ok";
  }
  if (!damaged) {
    bool read = false;
    const long long version = pragma(m_db, "user_version", read);
    // Any table or index besides the four tables and two indexes the steps make marks the file as
    // someone else's database. sqlite_ names cover SQLite's own, such as the index behind the
    // UNIQUE name.
    Statement tables(m_db, "SELECT count(*) FROM sqlite_master WHERE name NOT IN ('facts','pilots','avoid','log')"
                           " AND name NOT LIKE 'sqlite_%' AND name NOT IN ('log_of_pilot', 'log_totals')");
    const bool strangers = tables.step() && tables.wholeAt(0) > 0;
    newer = read && version > kBookVersion;
    // Version 0 with schema objects is a foreign database. Version 0 with none is a new empty
    // file, which prepareLayout fills.
    damaged = !read || strangers || (version == 0 && [&] {
                Statement any(m_db, "SELECT count(*) FROM sqlite_master");
                return any.step() && any.wholeAt(0) > 0;
              }());
  }
  // A newer book is never written: m_writable is cleared and the message names the kept file when
  // keepAside managed one.
  if (newer) {
    const std::string kept = keepAside(real);
    m_writable = false;
    return {"Your book of pilots " + path + " was written by a newer version of the program: it is read as far as "
                "it can be and left as it is" + (kept.empty() ? std::string() : " (a copy is kept as " + kept + ")") +
                "; changes are not kept.",
            false};
  }
  if (damaged && existed) {
    // The damaged file is closed before salvage moves or removes it and opens a new book in its
    // place.
    close();
    std::string words = salvage(real);
    return {std::move(words), m_writable};
  }
  if (!m_writable) {
    return {"Your book of pilots " + path + " cannot be written (the file or its folder is read-only): the program "
                "works on, but changes are not kept.",
            false};
  }
  // foreign_keys is off by default on each connection; turning it on makes ON DELETE CASCADE
  // remove a pilot's avoid and log rows with it. WAL lets other copies read while this one writes.
  exec(m_db, "PRAGMA journal_mode=WAL");
  exec(m_db, "PRAGMA foreign_keys=ON");
  if (std::string why = prepareLayout(); !why.empty()) {
    m_writable = false;
    return {why + " The program works on, but changes are not kept.", false};
  }
  return {word, m_writable, checkLater};
}

// Brings the layout up to kBookVersion, one step per version, each in the
// transaction that sets the version, so a second copy starting at the same
// time waits and then finds it done.
std::string Book::prepareLayout() {
  // Each step runs in its own BEGIN IMMEDIATE with the version it sets. The version is read again
  // under the lock, so a copy that waited sees what the other did. From 0 with two steps: all[0]
  // and version 1, then all[1] and version 2, then a third pass finds 2 and commits nothing.
  const auto all = steps();
  bool current = false;
  // The fast path reads without a lock; a book already current costs no transaction.
  if (pragma(m_db, "user_version", current) >= kBookVersion && current) return {};
  for (;;) {
    if (!exec(m_db, "BEGIN IMMEDIATE")) return failure("Your book of pilots could not be prepared");
    bool ok = false;
    const long long version = pragma(m_db, "user_version", ok);
    if (!ok || version >= kBookVersion) {
      exec(m_db, "COMMIT");
      return ok ? std::string() : failure("Your book of pilots could not be read");
    }
    // user_version set inside the transaction is undone by ROLLBACK together with the step.
    const bool done = exec(m_db, all[static_cast<std::size_t>(version)]) &&
                      exec(m_db, "PRAGMA user_version = " + std::to_string(version + 1));
    if (!done || !exec(m_db, "COMMIT")) {
      // The message is taken before ROLLBACK, so it describes the step's error and not the
      // rollback's.
      const std::string why = failure("Your book of pilots could not be brought up to date");
      exec(m_db, "ROLLBACK");
      return why;
    }
  }
}

// A damaged book: kept beside as it is, and what can be read of it moved
// into a new book in its place.
std::string Book::salvage(const std::string& damaged) {
  // The damaged file is set aside before anything else; without that nothing is read or replaced.
  const std::string kept = keepAside(damaged);
  if (kept.empty()) {
    m_writable = false;
    return "Your book of pilots " + m_path + " is damaged and cannot be copied aside: it is left as it is, and "
           "changes are not kept.";
  }
  Pilots pilots;
  std::map<long long, std::vector<LogEntry>> logs;
  bool whole = false;
  sqlite3* old = nullptr;
  // keepAside returns only a file name, so the folder of the damaged book is put back in front.
  // The kept file is opened immutable, taking no locks on it.
  const std::string uri = "file:" + std::filesystem::path(damaged).parent_path().string() + "/" + kept + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &old, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    whole = readFrom(old, pilots);
    // The logs are read even when the pilots were not read whole, and whole ends true only when
    // both reads reached their end.
    whole = readLogsFrom(old, logs) && whole;
  }
  sqlite3_close_v2(old);
  std::error_code error;
  // The journals go too, so the new book does not meet the old file's write-ahead log or rollback
  // journal. Errors are ignored, and a missing file is not one.
  for (const char* extra : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(damaged + extra, error);
  const std::string asked = m_path;
  // open() sets m_path to the real file it was given, so the path the caller asked for is restored
  // after.
  Opened fresh = open(damaged);
  m_path = asked;
  if (!fresh.writable) return "Your book of pilots " + m_path + " was damaged; the old file is kept as " + kept + ". " + fresh.words;
  long long runs = 0;
  std::vector<std::vector<LogEntry>> byList;
  // Runs move from the old ids to positions matching the list, and ids become 0 so insertAll makes
  // new rows. logs[p.id] yields an empty list for a pilot without runs.
  for (Pilot& p : pilots.list) {
    byList.push_back(logs[p.id]);
    runs += static_cast<long long>(byList.back().size());
    p.id = 0;
  }
  if (!pilots.list.empty()) {
    exec(m_db, "BEGIN IMMEDIATE");
    // Clears any pilot already in the new book before the salvaged ones go in.
    exec(m_db, "DELETE FROM pilots");
    if (!insertAll(m_db, pilots, byList) || !exec(m_db, "COMMIT")) {
      const std::string why = failure("What could be read could not be kept");
      exec(m_db, "ROLLBACK");
      return "Your book of pilots " + m_path + " was damaged; the old file is kept as " + kept + ". " + why;
    }
  }
  // For example "2 pilots and 1 run".
  const std::string read = std::to_string(pilots.list.size()) + (pilots.list.size() == 1 ? " pilot" : " pilots") +
                           " and " + std::to_string(runs) + (runs == 1 ? " run" : " runs");
  return "Your book of pilots " + m_path + " was damaged: the old file is kept as " + kept + "; " +
         (pilots.list.empty() ? std::string("nothing could be read from it.")
                              : read + " could be read from it" + (whole ? "." : ", the rest is lost."));
}

// Returns the book's pilots. An empty book gets the default Pilots written at once, under an
// immediate transaction, so two copies starting together end with the same pilots.
Pilots Book::readPilots() {
  Pilots pilots;
  if (!m_db) return pilots;
  readFrom(m_db, pilots);
  if (!pilots.list.empty()) return pilots;
  // The first start's one pilot, kept at once so that two copies share it.
  pilots = Pilots{};
  if (m_writable && exec(m_db, "BEGIN IMMEDIATE")) {
    Statement any(m_db, "SELECT count(*) FROM pilots");
    // Counted again under the write lock, because another copy may have added its first pilot
    // since the read above.
    const bool none = any.step() && any.wholeAt(0) == 0;
    if (none && insertAll(m_db, pilots, {}) && exec(m_db, "COMMIT")) {
      readFrom(m_db, pilots);
      return pilots;
    }
    exec(m_db, "ROLLBACK");
    Pilots again;
    // When another copy won, its pilots are read back. A book that cannot be written gets the
    // default pilots unsaved.
    if (readFrom(m_db, again) && !again.list.empty()) return again;
  }
  return pilots;
}

// Replays the edits from changes() in one transaction, so either all are kept or none. added maps
// an after.list position to the id its insert made, for the Current change.
std::string Book::apply(const Pilots& before, const Pilots& after) {
  const std::vector<Change> edits = changes(before, after);
  if (edits.empty()) return {};
  if (!m_db || !m_writable) return "Not kept: the book of pilots cannot be written (" + m_path + ").";
  if (!exec(m_db, "BEGIN IMMEDIATE")) return failure("Not kept");
  std::map<int, long long> added;  // after.list index → its new id
  bool ok = true;
  // Not for a pilot another copy removed meanwhile.
  Statement avoid(m_db, "INSERT OR IGNORE INTO avoid(pilot, list, name) SELECT ?1, ?2, ?3"
                        " WHERE EXISTS(SELECT 1 FROM pilots WHERE id = ?1)");
  Statement unavoid(m_db, "DELETE FROM avoid WHERE pilot = ? AND list = ? AND name = ?");
  for (const Change& c : edits) {
    switch (c.kind) {
      case Change::Kind::Field:
        // c.field is always a column name from columns(). An UPDATE of a pilot another copy
        // removed matches no row and still succeeds.
        ok = Statement(m_db, std::string("UPDATE pilots SET ") + c.field + " = ? WHERE id = ?")
                 .bind(1, c.value)
                 .bind(2, c.pilot)
                 .run();
        break;
      case Change::Kind::AddPilot: {
        const auto id = insertPilot(m_db, after.list[static_cast<std::size_t>(c.added)]);
        ok = id.has_value();
        if (ok) added[c.added] = *id;
        break;
      }
      case Change::Kind::RemovePilot:
        ok = Statement(m_db, "DELETE FROM pilots WHERE id = ?").bind(1, c.pilot).run();
        break;
      case Change::Kind::Avoid:
        avoid.reset();
        ok = avoid.bind(1, c.pilot).bind(2, c.field).bind(3, c.value).run();
        break;
      case Change::Kind::Unavoid:
        unavoid.reset();
        ok = unavoid.bind(1, c.pilot).bind(2, c.field).bind(3, c.value).run();
        break;
      case Change::Kind::Current:
        // A Current change with id 0 names a new pilot by position; its AddPilot came earlier, so
        // added holds the id.
        ok = setCurrent(m_db, c.pilot != 0 ? c.pilot : added[c.added]);
        break;
    }
    if (!ok) break;
  }
  if (ok && exec(m_db, "COMMIT")) return {};
  std::string why = failure("Not kept");
  // A constraint failure here is taken as the UNIQUE name clashing with a pilot another copy
  // added.
  if ((sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_CONSTRAINT)
    why = "Not kept: another copy of the program has a pilot of that name.";
  exec(m_db, "ROLLBACK");
  return why;
}

// Runs at most once per book: the 'imported' fact is written even when the pilots are not moved.
// moved reports whether the old pilots replaced the book's.
std::string Book::importOnce(const Read& old, bool& moved) {
  moved = false;
  if (!m_db || !m_writable) return "The pilots of the old settings file cannot be moved into the book (" + m_path + ").";
  if (!exec(m_db, "BEGIN IMMEDIATE")) return failure("The pilots of the old settings file were not moved");
  Statement done(m_db, "SELECT 1 FROM facts WHERE key = 'imported'");
  if (done.step()) {
    exec(m_db, "COMMIT");
    return {};
  }
  Statement count(m_db, "SELECT count(*) FROM log");
  const bool untouched = count.step() && count.wholeAt(0) == 0;
  Pilots pilots;
  readFrom(m_db, pilots);
  // A book that holds only the first start's pilot, unchanged, takes them.
  Pilots first;
  // first is the default Pilots with its pilot given the book's id, so the comparison below judges
  // the remaining fields.
  if (pilots.list.size() == 1) first.list.front().id = pilots.list.front().id;
  // Only a book with no runs, holding no pilot or only that unchanged first pilot, takes the old
  // pilots.
  const bool fresh = untouched && (pilots.list.empty() || pilots == first);
  bool ok = exec(m_db, "INSERT INTO facts(key, value) VALUES('imported', 1)");
  // Deleting the pilots also deletes their avoid rows through the cascade.
  if (ok && fresh) ok = exec(m_db, "DELETE FROM pilots") && insertAll(m_db, old.pilots, old.logs);
  if (ok && exec(m_db, "COMMIT")) {
    moved = fresh;
    return {};
  }
  const std::string why = failure("The pilots of the old settings file were not moved");
  exec(m_db, "ROLLBACK");
  return why;
}

// A single insert in autocommit, with no explicit transaction. id receives the new run's rowid
// when asked for.
std::string Book::appendLog(long long pilot, const LogEntry& entry, long long* id) {
  if (!m_db || !m_writable) return "Not kept: the book of pilots cannot be written (" + m_path + ").";
  if (!insertLog(m_db, pilot, entry)) return failure("Not kept");
  if (id) *id = sqlite3_last_insert_rowid(m_db);
  return {};
}

std::string Book::removeLog(long long id) {
  if (!m_db || !m_writable) return "Not kept: the book of pilots cannot be written (" + m_path + ").";
  // Deleting an id that does not exist still succeeds.
  if (!Statement(m_db, "DELETE FROM log WHERE id = ?").bind(1, id).run()) return failure("Not kept");
  return {};
}

long long Book::logCount(long long pilot) {
  if (!m_db) return 0;
  Statement s(m_db, "SELECT count(*) FROM log WHERE pilot = ?");
  s.bind(1, pilot);
  return s.step() ? s.wholeAt(0) : 0;
}

// Pages by id: afterId is the last id already shown. afterId 0 and count 50 give the first 50, and
// the next call passes the last row's id. In SQLite a negative LIMIT sets no bound.
std::vector<LogRow> Book::logRows(long long pilot, long long afterId, long long count) {
  std::vector<LogRow> rows;
  if (!m_db) return rows;
  Statement s(m_db,
              "SELECT id, done, started, origin, plan, planned, actual FROM log WHERE pilot = ? AND id > ?"
              " ORDER BY id LIMIT ?");
  s.bind(1, pilot).bind(2, afterId).bind(3, count);
  while (s.step())
    rows.push_back({s.wholeAt(0), {s.textAt(1), s.textAt(3), s.textAt(4), s.wholeAt(5), s.maybeAt(6), s.textAt(2)}});
  return rows;
}

// SUM over no rows is NULL, hence coalesce. A NULL minute makes the comparison NULL, so such a run
// adds neither hours nor earnings. A run started at minute 600 and done at 690 adds 90 minutes
// (1.5 hours); earning 300 there gives 200 per hour.
LogTotals Book::logTotals(long long pilot) {
  LogTotals t;
  if (!m_db) return t;
  // As totals() in pilot/Log.cpp: a run's hours only where its last step is
  // after its first, what it earned the profit reported, else the planned.
  Statement s(m_db,
              "SELECT count(*), coalesce(sum(planned), 0), coalesce(sum(actual), 0), count(actual),"
              " coalesce(sum(CASE WHEN done_minute > started_minute THEN done_minute - started_minute END), 0),"
              " coalesce(sum(CASE WHEN done_minute > started_minute THEN coalesce(actual, planned) END), 0)"
              " FROM log WHERE pilot = ?");
  s.bind(1, pilot);
  if (!s.step()) return t;
  t.runs = static_cast<int>(s.wholeAt(0));
  t.planned = s.wholeAt(1);
  t.actual = s.wholeAt(2);
  t.reported = static_cast<int>(s.wholeAt(3));
  t.hours = static_cast<double>(s.wholeAt(4)) / 60.0;
  // perHour keeps its default when no run has hours, so there is no division by zero.
  if (t.hours > 0) t.perHour = static_cast<double>(s.wholeAt(5)) / t.hours;
  return t;
}

void Book::setBusyTimeout(int milliseconds) {
  if (m_db) sqlite3_busy_timeout(m_db, milliseconds);
}

// Changes only when another connection commits, so comparing it across calls tells whether other
// copies have written.
long long Book::dataVersion() {
  if (!m_db) return 0;
  bool ok = false;
  return pragma(m_db, "data_version", ok);
}

}  // namespace tarnwick::pilot
