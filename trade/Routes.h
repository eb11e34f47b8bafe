// The trade routes window: from one origin base, within a number of jumps,
// every trade that makes a profit and every round trip, in tables that sort
// by any heading, with the jump path of the chosen row.
//
// It stands beside whatever screen it was opened from (Ctrl+T, or the
// right-click menu) and hides on Back. The trades are computed by routes/
// from the files, read each time the origin or the limit is chosen; the
// window only shows them. A double-click shows a trade's destination on the
// system map, reached as a player would reach it from the main menu.
#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "kit/form/Form.h"
#include "routes/Avoid.h"
#include "routes/Trades.h"
#include "kit/tables/ResultModel.h"

class QComboBox;
class QTableView;

namespace tarnwick {

class Routes : public kit::Form {
  Q_OBJECT
 public:
  using TradesModel = ResultModel<routes::Trade>;
  using TripsModel = ResultModel<routes::RoundTrip>;

  Routes();
  ~Routes() override;

  // Shows the window beside a screen, with a base (its position in the base
  // list) as the origin where the screen has one (-1: the origin stays).
  void openFrom(kit::Form& screen, int base);

  QComboBox* origin() const { return m_origin; }
  QComboBox* jumpLimit() const { return m_jumpLimit; }
  QTableView* trades() const { return m_tradesView; }
  QTableView* roundTrips() const { return m_tripsView; }
  const TradesModel& tradesModel() const { return *m_trades; }
  const TripsModel& tripsModel() const { return *m_trips; }

  // The rows of the table last used, as shown (sorted), tab-separated.
  QString toTsv() const;

  // Leaves the screen the window was opened from as its Back would, opens
  // the universe map and the system map of the base, and shows the base
  // there as a click on it would.
  void showOnMap(int base);

 private:
  void refresh();
  void showPathOf(const QTableView* view, const QModelIndex& index);

  QComboBox* m_origin;
  QComboBox* m_jumpLimit;
  QTableView* m_tradesView;
  QTableView* m_tripsView;
  TradesModel* m_trades;
  TripsModel* m_trips;
  const QTableView* m_lastTable;
  // What the tables show was computed from this read.
  std::unique_ptr<routes::Universe> m_universe;
  routes::Avoid m_avoid;  // the pilot's lists it was computed under
  QPointer<kit::Form> m_screen;
};

}  // namespace tarnwick
