// The pilot's log: the runs flown (a checklist's Done puts each here), with
// what each was planned to earn and, where the player said, what it earned,
// the hours from its first step to its last and its profit an hour; the
// totals under the rows. Ctrl+C copies it; Delete (or Remove) takes the
// chosen run out of the log. It follows the current pilot as it changes.
#pragma once

#include "kit/FormKit.h"
#include "kit/ResultModel.h"
#include "pilot/Pilot.h"

class QTableView;

namespace tarnwick {

class PilotsLog : public kit::Form {
  Q_OBJECT
 public:
  using LogModel = ResultModel<pilot::LogEntry>;

  PilotsLog();

  // Shows the window beside a screen.
  void openFrom(kit::Form& screen);

  QTableView* table() const { return m_view; }
  const LogModel& logModel() const { return *m_model; }
  // Takes the run of a row (as the table shows it) out of the log.
  void removeRow(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();

  QTableView* m_view;
  LogModel* m_model;
};

}  // namespace tarnwick
