// The trade runs window: the most profitable run of several hops from an
// origin base for a ship's hold and the player's credits, one row per hop,
// with a totals line under the plan.
//
// It stands beside the screen it was opened from (Ctrl+R, or the right-click
// menu) and hides on Back. The plan is routes::planRun's one result, from
// one read of the files each time an input changes; the plan rows, the
// checklist, the run on the map and the copy all show that one result and
// never read the files again. It is worked out off the window's thread: the
// old plan goes at once, the window says "Planning…", shows the first run
// found with how far below the best possible it may be, and improves it for
// a few seconds; a run the search could not prove best says so, and Search
// longer carries on. A new input or closing the window cancels the search
// under way, and a plan for inputs no longer shown is never shown. A screen
// reader hears each answer once, when the inputs have been quiet a moment.
#pragma once

#include <QPointer>
#include <optional>

#include "kit/form/Form.h"
#include "kit/tables/ResultModel.h"
#include "kit/work/Work.h"
#include "routes/RunPlan.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class QTimer;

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

  // The plan shown as a short text to share ("Tarnwick run 1", its inputs
  // and its answer); empty with no run shown.
  QString sharedText() const;
  // Reads a shared run back: every input from it (its avoid lists and
  // reserve until the next input) and the run planned again; or, changing
  // nothing, the words why it is refused, which the window shows too.
  QString pasteShared(const QString& text);

  // The run on the universe map, the window staying beside it (Enter or a
  // double-click on the plan, or Ctrl+M); taken off again when the window
  // hides or the run changes.
  void showOnMap();
  // The run's steps, one at a time, in the checklist window.
  void showChecklist();

  // The pilot's avoid lists and credit reserve, which every plan keeps to
  // (and says what avoiding cost); a change plans afresh.
  void setLimits(const routes::Avoid& avoid, std::int64_t reserve);
  const routes::Avoid& avoid() const { return m_avoid; }

  // The inputs as a request; empty (with the message shown) when one is wrong.
  std::optional<routes::RunRequest> request();

  // Shows a plan as it is: its rows, totals and status; the checklist, the
  // map and the copy follow it until the next.
  void showPlan(routes::RunPlan plan);

  // What the search found for one request, as the window shows it.
  struct Answer {
    routes::RunPlan plan;
    bool final = false;  // the search is over
  };

  // Whether a search is under way.
  bool planning() const { return m_work.busy(); }
  // How long a search looks before it settles for the best found; Search
  // longer looks five times as long again.
  static void setSearchTime(int milliseconds);

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void plan(int milliseconds);
  void showAnswer(const Answer& answer);
  // Tells a screen reader the answer shown, once per change of the inputs.
  void tellAnswer();
  void chooseShip();
  // The ship as the plan's copy names it: the pilot's where the list lacks it.
  QString shipShown() const;
  // Shows the current pilot's inputs (whether any changed, and the window
  // planned again); writes the inputs shown to the pilot.
  bool fromPilot();
  void toPilot();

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
  std::optional<long long> m_cargo;  // the cargo of the ship shown, where the ship file gives it
  QString m_missingShip;  // the pilot's ship, where the ship list lacks it
  QPointer<kit::Form> m_screen;
  bool m_onMap = false;
  bool m_settled = false;  // the run shown is the search's last word on the inputs
  int m_searchTime = 0;    // of the search under way or last made
  routes::Avoid m_avoid;
  QString m_unknown;  // the names on the pilot's avoid lists that no list knows, in words
  std::int64_t m_reserve = 0;
  QTimer* m_quiet = nullptr;  // runs while the inputs have just changed
  QTimer* m_slow = nullptr;   // runs while a search is young
  bool m_told = true;         // the reader has been told the answer for the inputs shown
  kit::Work<Answer> m_work;
};

}  // namespace tarnwick
