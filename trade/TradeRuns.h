// The trade runs window: the most profitable run of several hops from an
// origin base for a ship's hold and the player's credits, one row per hop,
// with a totals line under the plan.
//
// It stands beside the screen it was opened from (Ctrl+R, or the right-click
// menu) and hides on Back. The plan is routes::planRun's one result, from
// one read of the files each time an input changes; the plan rows, the
// checklist, the run on the map and the copy all show that one result and
// never read the files again. A run whose search was cut short is shown as
// the best found, and says so.
#pragma once

#include <QPointer>
#include <optional>

#include "kit/FormKit.h"
#include "kit/ResultModel.h"
#include "routes/RunPlan.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;

namespace tarnwick {

class TradeRuns : public kit::Form {
  Q_OBJECT
 public:
  // One row of the plan: a hop and its words, as the plan shown has them.
  struct Step {
    int number = 0;
    routes::Hop hop;
    QString buyAt, load, prices, jumps, sellAt;  // prices: per unit, bought → sold
  };
  using PlanModel = ResultModel<Step>;

  TradeRuns();

  // Shows the window beside a screen, with the base (its position in the
  // base list) as origin and the ship (its position in the ship list) chosen
  // where the screen has them (-1: left as they are).
  void openFrom(kit::Form& screen, int base, int ship = -1);

  QTableView* plan() const { return m_view; }
  const PlanModel& planModel() const { return *m_plan; }
  // The plan shown, and its run; none before one is computed or when the
  // inputs are wrong.
  const std::optional<routes::RunPlan>& shown() const { return m_shown; }
  const routes::Run* run() const { return m_shown ? &m_shown->run : nullptr; }

  // The plan as tab-separated lines under its headings, the totals last.
  QString toTsv() const;

  // The run on the universe map, the window staying beside it (Enter or a
  // double-click on the plan, or Ctrl+M); taken off again when the window
  // hides or the run changes.
  void showOnMap();
  // The run's steps, one at a time, in the checklist window.
  void showChecklist();

  // The inputs as a request; empty (with the message shown) when one is wrong.
  std::optional<routes::RunRequest> request();

  // Shows a plan as it is: its rows, totals and status; the checklist, the
  // map and the copy follow it until the next.
  void showPlan(routes::RunPlan plan);

 protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void chooseShip();

  QComboBox* m_origin;
  QComboBox* m_ship;
  QLineEdit* m_capacity;
  QLineEdit* m_credits;
  QComboBox* m_hops;
  QComboBox* m_jumps;
  QCheckBox* m_loop;
  QCheckBox* m_unique;
  QComboBox* m_objective;
  QTableView* m_view;
  PlanModel* m_plan;
  std::optional<routes::RunPlan> m_shown;
  QString m_shipTrouble;  // why the chosen ship gives no hold; empty when it does
  QPointer<kit::Form> m_screen;
  bool m_onMap = false;
};

}  // namespace tarnwick
