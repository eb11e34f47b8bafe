// The pilot's book: every pilot kept, their avoid lists, the inputs our
// windows keep for them and every run they flew, in one SQLite database in
// the user's data folder. Plain C++ (no Qt): the kit passes the path down,
// and the command line reads it too.
//
// Two copies of the program may have the book open at once. A change is
// written as the fields and rows it changes, in one transaction, never as a
// whole record copied from what a copy last read, so changes of different
// fields never undo each other and of one field the later one wins. Another
// copy's change shows in dataVersion(), which a copy polls to read afresh.
// A copy waits for the other's transaction (a busy timeout) rather than fail.
//
// Nothing is lost silently. Every call that can fail returns the words that
// say why, empty when it did what it was asked. Only a regular file (or a
// link to one) is opened: a pipe, a device, a socket or a folder in its
// place is refused at once, never opened. A file that is no database, or
// fails its check, or holds a layout this program does not know, is copied
// beside (pilots.sqlite.bad, numbered when one is there) before anything is
// written; what can be read from it is kept.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pilot/Log.h"
#include "pilot/Pilot.h"

struct sqlite3;

namespace tarnwick::pilot {

// The book's layout; each older one is brought up to it one step at a time.
inline constexpr int kBookVersion = 2;

// ---- Changes as field and row edits ------------------------------------------

using Value = std::variant<std::monostate, long long, double, std::string>;

// One edit of the book: what two values of the pilots differ in.
struct Change {
  enum class Kind {
    Field,        // pilot `pilot`: column `field` takes `value`
    AddPilot,     // the pilot after.list[added], new, with its avoid lists
    RemovePilot,  // pilot `pilot` and its log are gone
    Avoid,        // pilot `pilot`'s list `field` ("factions", "bases", "systems") gains the name `value`
    Unavoid,      // … loses it
    Current,      // the current pilot becomes `pilot` (0: the one added, after.list[added])
  };
  Kind kind = Kind::Field;
  long long pilot = 0;
  std::string field;
  Value value;
  int added = -1;
  bool operator==(const Change&) const = default;
};

// The edits that turn `before` into `after`, pilots matched by their id
// (a pilot of id 0 is new). Their order is the order they are written in.
std::vector<Change> changes(const Pilots& before, const Pilots& after);

// ---- A run as the book keeps it --------------------------------------------

struct LogRow {
  long long id = 0;  // its row, to take it out
  LogEntry entry;
  bool operator==(const LogRow&) const = default;
};

// A book larger than this is checked whole (PRAGMA quick_check) after it
// opens, off the window's thread (damageOf), not before: a log of millions
// of runs opens at once.
inline constexpr std::uintmax_t kCheckedAtOpen = 32u << 20;

// Where the book stands: the words of what went wrong, and whether changes
// can be kept at all.
struct Opened {
  std::string words;      // told once: empty when all is well
  bool writable = false;  // false: read (or defaults) only, changes are refused with words
  bool checkLater = false;  // too large to check whole at once: damageOf it, and open it again if damaged
};

// What is wrong with the book at `path` as a whole (PRAGMA quick_check),
// read on a connection of its own; empty when it is whole.
std::string damageOf(const std::string& path);

// ---- The book ----------------------------------------------------------------

class Book {
 public:
  Book();
  ~Book();
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  // Opens the book at `path`, making it (and its layout) when absent. Never
  // blocks on a pipe or device. A damaged file is copied beside first and
  // what can be read of it kept in a new book at `path`.
  // A file larger than `checkUpTo` bytes is checked only in its layout,
  // and checked whole later (Opened::checkLater).
  Opened open(const std::string& path, std::uintmax_t checkUpTo = kCheckedAtOpen);
  void close();
  bool isOpen() const { return m_db != nullptr; }
  // How long a change waits for another copy's transaction before it is
  // refused with words (5 s unless set).
  void setBusyTimeout(int milliseconds);
  bool writable() const { return m_writable; }
  const std::string& path() const { return m_path; }

  // Every pilot in the order they were added, and the current one; the
  // first start's one pilot when the book holds none (kept at once when it
  // can be). Each Pilot carries its id.
  Pilots readPilots();

  // Writes the edits that turn `before` into `after` in one transaction:
  // either all are kept or none. Empty when kept; otherwise why not.
  std::string apply(const Pilots& before, const Pilots& after);

  // Moves the pilots and their logs read from the old settings file into
  // the book, once: a book that has taken them (or was started by another
  // copy in the meantime) takes nothing more. `logs` follows the list.
  // Sets `moved` when this call moved them.
  std::string importOnce(const Read& old, bool& moved);

  // The log of one pilot.
  std::string appendLog(long long pilot, const LogEntry& entry, long long* id = nullptr);
  std::string removeLog(long long id);
  long long logCount(long long pilot);
  // Rows [offset, offset + count) in the order they were flown.
  std::vector<LogRow> logRows(long long pilot, long long offset, long long count);
  // The totals of pilot/Log.h, summed by the database.
  LogTotals logTotals(long long pilot);

  // Changes with every change another connection commits: a copy that sees
  // it move reads the book afresh.
  long long dataVersion();

  // The database itself, for a reader's own queries (the command line).
  sqlite3* handle() const { return m_db; }

 private:
  std::string failure(const char* doing);
  std::string prepareLayout();
  std::string salvage(const std::string& damaged);

  sqlite3* m_db = nullptr;
  std::string m_path;
  bool m_writable = false;
};

// Reads the pilots of the book at `path` and writes nothing, not even a
// first pilot or a layout: the command line's look at the player's book,
// safe while a copy of the program has it open. Empty when read; otherwise
// why not (no book there, not a file, damaged, of a newer layout).
std::string readBook(const std::string& path, Pilots& pilots);

// ---- Files -----------------------------------------------------------------

// Why the file at `path` cannot be opened as ours: empty when it is a
// regular file, a link to one, or absent. Never opens it.
std::string notARegularFile(const std::string& path, std::string* followed = nullptr);

// Copies the file beside as PATH.bad, or PATH.bad.2, .3 … when one is
// there (moves it there, unread, when `move`); the name it took (without
// folder), empty when it could not.
std::string keepAside(const std::string& path, bool move = false);

}  // namespace tarnwick::pilot
