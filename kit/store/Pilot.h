// The one current pilot every window shares: a window reads it when it opens
// and changes it through modify, and every window hears `changed` at once
// (choose a ship in Outfitting, and Trade Runs shows its hold). The pilots
// live in the pilot's book (pilot/Book.h) in the user's data folder; each
// change is written there as it is made, as the fields it changes, so that
// two copies of the program never undo each other's changes. A change made
// by another copy is heard within a second (the book is looked at twice a
// second) and told as `changed` with no window.
//
// A window that changes the pilot passes itself as `from` and need not take
// its own change back; a change that changes nothing is not told at all, so
// a window that fills its boxes from the pilot writes nothing back. A change
// that cannot be kept (a read-only folder, a full disk, the book held too
// long by another copy) holds while the program runs, and is said at once in
// the window it was made in (`from`, else the active window), with why:
// modify returns those words, and `notKept` carries them.
// Not here: the pilot itself and its book (pilot/); any window (kit/form).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "pilot/Pilot.h"

class QTimer;

namespace tarnwick::pilot {
class Book;
}

namespace tarnwick::kit {

class SharedPilot : public QObject {
  Q_OBJECT
 public:
  SharedPilot();
  ~SharedPilot() override;

  // The current pilot, and every pilot kept.
  const pilot::Pilot& pilot();
  const pilot::Pilots& pilots();

  // Changes the current pilot. Empty when kept (or nothing changed); the
  // words of why not otherwise, already said in the window.
  QString modify(const std::function<void(pilot::Pilot&)>& change, const QObject* from = nullptr);
  // Changes the pilots kept: adds, renames, removes, chooses the current one.
  // The words of a change refused (a name taken) or not kept; empty when it
  // was made and kept.
  QString modifyAll(const std::function<std::string(pilot::Pilots&)>& change, const QObject* from = nullptr);

  // The current pilot's log: a run flown put in, a run taken out (by its row).
  QString appendLog(const pilot::LogEntry& entry, const QObject* from = nullptr);
  QString removeLog(long long id, const QObject* from = nullptr);

  // The book, for the log's pages and totals.
  pilot::Book& book();

  // Opens the book afresh and reads the pilots from it, as at start (moving
  // the pilots of an old settings file into it the first time), and tells
  // every window.
  void reload();
  // Reads the book again when another copy has changed it; true when it had.
  bool follow();

 signals:
  // The current pilot, or which pilot is current, has changed; `from` is the
  // window that changed it (none: another, or another copy).
  void changed(const QObject* from);
  // The log of runs has changed (here or in another copy).
  void logChanged(const QObject* from);
  // A change that could not be kept, and why.
  void notKept(const QObject* from, const QString& words);

 private:
  void load();
  // Checks a large book whole off the window's thread.
  void checkWhole(const std::string& file);
  QString kept(const std::string& failure, const QObject* from);
  bool m_loaded = false;
  pilot::Pilots m_pilots;
  std::unique_ptr<pilot::Book> m_book;
  long long m_version = 0;
  QTimer* m_follow = nullptr;
  QString m_lastSaid;  // a failure said, not said again until a change is kept
  int m_generation = 0;  // which opening of the book a check off the window's thread belongs to
};

// The one shared pilot.
SharedPilot& sharedPilot();

}  // namespace tarnwick::kit
