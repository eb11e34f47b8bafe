// The weaponry menu: the way into every equipment screen, and the
// general-information panel (combat advice and the table of weapon levels).
#pragma once

#include "kit/form/Form.h"

namespace tarnwick {

class TableScreen;

class Weapons : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kTallHeight = 1830;   // on load; back from guns by maker and thrusters
  static constexpr int kShortHeight = 1710;  // from the main menu; back from the other screens
  static constexpr int kPanelHeight = 4800;  // the general information in view

  Weapons();

  // General Info: the panel in view.
  void generalInfo();
  // Hides the panel's labels and list; Label11 shows.
  void resetPanel();
  // The Back of an equipment screen: hide it, set this menu's height (and
  // reset the panel where the screen does so), show the menu.
  void returnFrom(QWidget* screen, int height, bool resetsPanel = false);

 private:
  // Prepares a table screen (its height, every row hidden) and shows it.
  void openTable(TableScreen& screen, int height);
  void showInstead(QWidget& screen);
};

}  // namespace tarnwick
