// The keys page: every key the program answers beyond its buttons, with what
// it does, read from the registry of window actions each time it opens, so
// it lists exactly what the keys and the right-click menus do.
#pragma once

#include <QPointer>

#include "kit/form/Form.h"

namespace tarnwick {

class Keys : public kit::Form {
  Q_OBJECT
 public:
  Keys();

  // Lists the registered actions afresh and shows the window, tall enough
  // for the whole list where the screen allows. Enter (or a double-click) on
  // an action runs it on the window the page was opened from.
  void open(kit::Form* from = nullptr);
  // What Ctrl+C copies: the list as a table of key, action and description.
  QString toTsv() const;

 private:
  void runChosen(int row);
  QPointer<kit::Form> m_from;
  int m_actions = 0;  // the first rows are the window actions, then the key notes
};

}  // namespace tarnwick
