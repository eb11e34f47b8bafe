// The Pilot window: the pilots kept (one per game character), which of them
// is flown now, and adding, renaming and removing them. A window of our own,
// opened by its key, the right-click menus and the main menu's More…; every
// other window shows the chosen pilot at once.
#pragma once

#include "kit/FormKit.h"

class QLineEdit;
class QListWidget;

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

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fill();
  void chooser();
  void adder();
  void renamer();
  void remover();
  void reserver();  // the reserve typed becomes the pilot's
  void say(const QString& words);

  QListWidget* m_list;
  QLineEdit* m_name;
  QLineEdit* m_reserve;
  int m_removing = -1;  // the pilot Remove was pressed for once: a second press removes it
};

}  // namespace tarnwick
