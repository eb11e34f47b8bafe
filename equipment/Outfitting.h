// The outfitting window: a ship, a weapon on each of its mounts, and what the
// loadout adds up to (damage and energy per second, cost, the level needed,
// the share of each damage type); Fit for me fills the mounts with the best
// loadout for the player's level, budget, objective and energy limit.
//
// A window of our own, opened by Ctrl+O or the right-click menu beside any
// screen, and from the ships window with the ship shown there. It reads the
// ship and weapon files when a ship is chosen and when Fit for me is pressed;
// the figures are outfit/'s, the window only shows them. Fit for me works off
// the window's thread: the window says "Planning…", fills the mounts with the
// first fit found and how far below the best possible it may be, then with
// the best; a new input or closing the window cancels it, and Search longer
// carries on a search that ran out of time. Resizable: the totals table grows
// with it.
#pragma once

#include <QString>
#include <array>

#include "catalog/Catalog.h"
#include "kit/form/Form.h"
#include "kit/tables/ResultModel.h"
#include "kit/work/Work.h"
#include "outfit/Fit.h"
#include "outfit/Loadout.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;

namespace tarnwick {

class Outfitting : public kit::Form {
  Q_OBJECT
 public:
  // One row of the totals table.
  struct Figure {
    QString name;
    QString value;
  };
  using FiguresModel = ResultModel<Figure>;

  Outfitting();

  // Shows the window beside a screen, with the named ship chosen where one
  // is given and known.
  void openFrom(kit::Form& screen, const QString& ship);

  QComboBox* ship() const { return m_ship; }
  QComboBox* mount(catalog::Kind kind, int index) const;
  const FiguresModel& figures() const { return *m_figures; }
  QTableView* totalsView() const { return m_totals; }
  // The loadout the mounts show now.
  outfit::Loadout loadout() const;
  const catalog::Catalog& catalogShown() const { return m_catalog; }

  // The loadout and its totals, tab-separated.
  QString toTsv() const;

  // The inputs and the loadout shown as a short text to share ("Tarnwick fit
  // 1"); empty while the inputs cannot be read.
  QString sharedText() const;
  // Reads a shared fit back: every input from it and Fit for me run again;
  // or, changing nothing, the words why it is refused, which the window
  // shows too.
  QString pasteShared(const QString& text);

  // A fit found for a request, as the window shows it.
  struct Answer {
    outfit::FitRequest request;
    outfit::Fit fit;
    bool final = false;
  };
  // Whether Fit for me is under way.
  bool fitting() const { return m_work.busy(); }
  // How long Fit for me looks before it settles for the best found.
  static void setSearchTime(int milliseconds);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void chooseShip();
  // Shows the current pilot's inputs; writes the inputs shown to the pilot.
  void fromPilot();
  void toPilot();
  void refresh();
  void fitForMe(int milliseconds);
  void showAnswer(const Answer& answer);
  void stopFitting();
  // Shows and announces a message: an error in red, else in plain text.
  void say(const QString& message, bool error = true);

  QComboBox* m_ship = nullptr;
  std::array<QComboBox*, catalog::kMostGuns> m_guns{};
  std::array<QComboBox*, catalog::kMostTurrets> m_turrets{};
  QComboBox* m_objective = nullptr;
  QLineEdit* m_level = nullptr;
  QLineEdit* m_budget = nullptr;
  QLineEdit* m_energy = nullptr;
  QCheckBox* m_found = nullptr;
  QTableView* m_totals = nullptr;
  FiguresModel* m_figures = nullptr;
  catalog::Catalog m_catalog;
  bool m_filling = false;
  QString m_fitWords;  // what the fit shown says of itself, while the inputs stand
  int m_searchTime = 0;
  kit::Work<Answer> m_work;
};

}  // namespace tarnwick
