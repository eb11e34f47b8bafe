// The main menu: the hub that opens every screen, and the updates text.
#pragma once

#include <functional>

class QMenu;

#include "kit/form/Form.h"
#include "kit/form/Navigation.h"

namespace tarnwick {

class Alpha : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kNarrowWidth = kit::kMenuWidth;  // only the column of buttons in view
  static constexpr int kWideWidth = 8000;    // the updates text in view too

  Alpha();

  // The updates text: ten lines joined by carriage returns.
  static QString updatesText();

  // The Back of a screen opened from this menu: hide the screen, set this
  // menu's width (narrow unless told otherwise) and show the menu.
  void returnFrom(QWidget* screen, int width = kNarrowWidth);

  // The menu of the "More" link under the credit line: every window action
  // that applies here, with its key, Quit last. Shown below the link; it
  // deletes itself once closed.
  QMenu* openMoreMenu();

 protected:
  // A character that no button takes opens Find with it typed.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Makes the menu narrow and hides it, prepares the screen (where the
  // button does) and shows it.
  void openScreen(QWidget& screen, const std::function<void()>& setUp = {});
};

// Leaves every window that is shown, each as its Back would (the splash as a
// key would, a pop-up without a Back by hiding), until the main menu stands
// at its narrow width; the windows for which stays() holds stay as they are,
// and so do our own windows (Trade Runs, Outfitting, Find, the checklist...),
// which another window's opening never hides.
// Find and the trade routes start from here to go where a player would.
void leaveToMainMenu(const std::function<bool(const kit::Form&)>& stays);

// Fills the navigation point (kit/form/Navigation.h): the menu, the system map,
// the price table and the secret-item pop-up, as the screens reach them.
void registerPlaces();

}  // namespace tarnwick
