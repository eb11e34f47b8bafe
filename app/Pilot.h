// The Pilot window: the pilots kept (one per game character), which of them
// is flown now, adding, renaming and removing them, and the whole of the
// pilot flown: name, ship and hold, home base, credits, level, reserve and
// the avoid lists. A window of our own, opened by its key, the right-click
// menus and the main menu's More…; every other window shows the chosen pilot
// at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/form/Form.h"

class QComboBox;
class QLineEdit;
class QListView;
class QListWidget;
class QStringListModel;

namespace tarnwick {

class Pilot : public kit::Form {
  Q_OBJECT
 public:
  Pilot();

  // Lists the pilots afresh, the current one chosen, and shows the window.
  void open();

  QListWidget* pilots() const { return m_list; }
  QLineEdit* name() const { return m_name; }
  QLineEdit* reserve() const { return m_reserve; }
  QComboBox* ship() const { return m_ship; }
  QLineEdit* hold() const { return m_hold; }
  QComboBox* base() const { return m_base; }
  QLineEdit* credits() const { return m_credits; }
  QLineEdit* level() const { return m_level; }
  // The avoid lists, one row an entry ("Navy (faction)"), and the entries
  // Add offers.
  QListView* avoidList() const { return m_avoid; }
  QStringListModel& avoidRows() const { return *m_avoidRows; }
  QComboBox* avoidChoice() const { return m_choice; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill();
  void fillAvoid();
  void chooser();
  void adder();
  void renamer();
  void remover();
  void reserver();  // the reserve typed becomes the pilot's
  void shipChooser();
  void holder();
  void baseChooser();
  void creditor();
  void leveller();
  void avoidAdder();
  void avoidRemover();
  void say(const QString& words);
  void warn(const QString& words);
  // The cargo of a ship of the ship list; none for another name.
  std::optional<long long> cargoOf(const std::string& ship) const;

  QListWidget* m_list;
  QLineEdit* m_name;
  QLineEdit* m_reserve;
  QComboBox* m_ship;
  QLineEdit* m_hold;
  QComboBox* m_base;
  QLineEdit* m_credits;
  QLineEdit* m_level;
  QListView* m_avoid;
  QStringListModel* m_avoidRows;
  QComboBox* m_choice;
  std::vector<std::pair<std::string, int>> m_ships;  // the ship list's names and cargo (0: not known)
  // The lists the avoid rows show, as shown: filled again only when they change.
  std::vector<std::string> m_shownFactions, m_shownBases, m_shownSystems;
  int m_removing = -1;  // the pilot Remove was pressed for once: a second press removes it
};

}  // namespace tarnwick
