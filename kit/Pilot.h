// The one current pilot every window shares: a window reads it when it opens
// and changes it through modify, and every window hears `changed` at once
// (choose a ship in Outfitting, and Trade Runs shows its hold). Each change
// is stored in the settings file as it is made; the pilots are read from it
// the first time they are asked for.
//
// A window that changes the pilot passes itself as `from` and need not take
// its own change back; a change that changes nothing is not told at all, so
// a window that fills its boxes from the pilot writes nothing back.
#pragma once

#include <QObject>
#include <functional>

#include "pilot/Pilot.h"

namespace tarnwick::kit {

class SharedPilot : public QObject {
  Q_OBJECT
 public:
  // The current pilot, and every pilot kept.
  const pilot::Pilot& pilot();
  const pilot::Pilots& pilots();

  // Changes the current pilot.
  void modify(const std::function<void(pilot::Pilot&)>& change, const QObject* from = nullptr);
  // Changes the pilots kept: adds, renames, removes, chooses the current one.
  // The words of a change refused (a name taken), empty when it was made.
  QString modifyAll(const std::function<std::string(pilot::Pilots&)>& change, const QObject* from = nullptr);

  // Reads the pilots from the settings file afresh, as at start, and tells
  // every window.
  void reload();

 signals:
  // The current pilot, or which pilot is current, has changed; `from` is the
  // window that changed it (none: another).
  void changed(const QObject* from);

 private:
  void load();
  bool m_loaded = false;
  pilot::Pilots m_pilots;
};

// The one shared pilot.
SharedPilot& sharedPilot();

}  // namespace tarnwick::kit
