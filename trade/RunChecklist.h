// The checklist of a trade run: one step at a time, small enough to keep on
// top of the game ("Keep on top"). Space or N shows the next step,
// Backspace or P the one before; Esc hides it. The step is the window's
// first Tab stop and is said to a screen reader each time it changes.
//
// Of a planned run, the last step offers Done: the run goes into the
// pilot's log (when it was done and its first step shown, the origin, the
// plan, the planned profit) with, if the player types them, the credits
// they hold now, which say what the run really earned.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

#include "kit/form/Form.h"
#include "pilot/Pilot.h"

namespace tarnwick {

class RunChecklist : public kit::Form {
  Q_OBJECT
 public:
  RunChecklist();

  // Shows the steps from the first; of a run, the entry its Done puts in
  // the log (its times are filled in then) and the credits it started with.
  void showSteps(const QStringList& steps, std::optional<pilot::LogEntry> run = std::nullopt, long long creditsBefore = 0);
  // Done: records the run in the pilot's log; false (with the message shown)
  // when the credits typed cannot be read or there is no run to record.
  bool done();
  int current() const { return m_current; }
  const QStringList& steps() const { return m_steps; }
  void next();
  void previous();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showCurrent();

  QStringList m_steps;
  int m_current = 0;
  std::optional<pilot::LogEntry> m_run;  // until it is recorded
  long long m_creditsBefore = 0;
  QDateTime m_started;
};

}  // namespace tarnwick
