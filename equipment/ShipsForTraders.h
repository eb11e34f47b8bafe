// Ships for traders: every ship the player's level allows, with its price,
// its hold, what one trade run from a chosen base earns in that hold with the
// player's credits, and how many runs pay the ship back; sortable by any
// heading. A window of our own beside any screen; the figures are outfit/'s,
// the files read afresh whenever a whole input changes (a base chosen, or
// typing paused or ended with Enter), the runs worked out off the window's
// thread: the old table goes at once, the window says "Planning…", and a new
// input or closing the window cancels the work.
#pragma once

#include "kit/form/Form.h"
#include "kit/tables/ResultModel.h"
#include "kit/work/Work.h"
#include "outfit/Traders.h"

class QComboBox;
class QLineEdit;
class QTableView;
class QTimer;

namespace tarnwick {

class ShipsForTraders : public kit::Form {
  Q_OBJECT
 public:
  using ShipsModel = ResultModel<outfit::TraderShip>;

  ShipsForTraders();

  // Shows the window beside a screen, with a base (its position in the base
  // list) chosen where the screen shows one (-1: the base stays).
  void openFrom(kit::Form& screen, int base);

  QTableView* table() const { return m_view; }
  const ShipsModel& model() const { return *m_model; }
  // How many times the figures were worked out since the window was made.
  int computed() const { return m_computed; }
  // Whether the runs are being worked out.
  bool planning() const { return m_work.busy(); }

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the current pilot's base, level and credits; writes them back.
  void fromPilot();
  void toPilot();
  void refresh();

  QComboBox* m_base = nullptr;
  QLineEdit* m_level = nullptr;
  QLineEdit* m_credits = nullptr;
  QTableView* m_view = nullptr;
  ShipsModel* m_model = nullptr;
  QTimer* m_typing = nullptr;  // runs while the player types
  bool m_edited = false;       // the text changing now was typed
  bool m_earns = true;         // the base can trade: the profits mean something
  int m_computed = 0;
  std::pair<routes::Avoid, long long> m_limits;  // the pilot's avoid lists and reserve of the figures
  QString m_said;           // what the message says once the figures are in
  bool m_saidIsError = false;  // and whether that is why no ship earns
  bool m_settled = false;  // the table shows the inputs' figures
  // What the work gives: the rows and, under the pilot's avoid lists, what
  // they cost.
  struct Figures {
    std::vector<outfit::TraderShip> rows;
    std::string avoiding;
  };
  kit::Work<Figures> m_work;
};

}  // namespace tarnwick
