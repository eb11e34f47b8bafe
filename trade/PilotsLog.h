// The pilot's log: the runs flown (a checklist's Done puts each here), with
// what each was planned to earn and, where the player said, what it earned,
// the hours from its first step to its last and its profit an hour; the
// totals under the rows. Ctrl+C copies it; Delete (or Remove) takes the
// chosen run out of the log. It follows the current pilot as it changes, and
// another copy's runs as they come. The book may hold millions of runs: the
// rows are read a page at a time as the table shows them, and the totals
// are summed by the book.
#pragma once

#include "kit/form/Form.h"
#include "kit/tables/ResultModel.h"
#include <optional>

#include "pilot/Book.h"

class QTableView;

namespace tarnwick {

class PilotsLog : public kit::Form {
  Q_OBJECT
 public:
  // The rows read so far; the table asks for more as it scrolls.
  class LogModel : public ResultModel<pilot::LogRow> {
   public:
    using ResultModel::ResultModel;
    void restart(long long pilot);
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Whether every run is read.
    bool whole() const { return m_whole; }

   private:
    long long m_pilot = 0;
    bool m_whole = true;
  };

  // The totals as shown under the rows (summed off the window's thread for a
  // long log); none while they are summed.
  const std::optional<pilot::LogTotals>& totals() const { return m_totals; }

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
  void showTotals(const pilot::LogTotals& totals);

  long long m_pilot = 0;  // whose log is shown
  std::string m_name;
  std::optional<pilot::LogTotals> m_totals;
  int m_summing = 0;  // which refresh the totals being summed belong to
};

}  // namespace tarnwick
