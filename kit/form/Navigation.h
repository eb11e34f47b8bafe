// The navigation point: how a screen reaches the main menu or a screen of
// another folder without including it. A screen asks for a place here; the
// start-up (app/) says once what each place is. Tests may replace a place.
// Not for moves within one folder (the weaponry menu opens its own tables
// directly), and not for the window actions (kit/actions/Actions.h). It
// knows no screen: the places are filled from the roof.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace tarnwick::kit {

class Form;

// The main menu's outer widths: the column of buttons alone, and the width
// the weaponry menu's Back leaves it at.
inline constexpr int kMenuWidth = 1830;
inline constexpr int kMenuWidthFromWeaponry = 1950;

// A trade run as the universe map draws it: every system along its way, jump
// by jump (indices of the system list); the systems of its stops in order,
// the origin first; and the bases it buys and sells at (base list indices).
struct RunOnMap {
  std::vector<int> way;
  std::vector<int> stops;
  std::vector<int> bases;
  std::vector<int> avoided;  // systems the pilot avoids, greyed under the run
};

struct Places {
  // Back to the main menu: hides the screen, sets the menu's outer width and
  // shows the menu.
  std::function<void(QWidget& screen, int menuWidth)> menu;
  // The main menu shown at the width it has (Sell Prices' Back).
  std::function<void()> menuAsItIs;
  // Leaves every shown window, each as its Back would, until the main menu
  // stands at its narrow width; the windows for which stays() holds stay.
  std::function<void(const std::function<bool(const Form&)>& stays)> leaveToMenu;
  // The system map of a system (its position in the system list), reached
  // from the main menu as a player would, with a base's prices shown when
  // base (its position in the base list) is one of the map's bases; the
  // window beside stays open. Returns the system map.
  std::function<Form*(Form& beside, int system, int base)> systemMap;
  // The price table of commodity k (panel order) at every base, titled.
  std::function<void(int commodity, const QString& title)> priceTable;
  // The pop-up of a secret location's items, and hiding it again.
  std::function<void(const QString& location)> secretItems;
  std::function<void()> hideSecretItems;
  // A trade run drawn on the star map, which comes in front, and on the
  // universe map whenever it is opened, the window beside staying open; and
  // the run taken off both again.
  std::function<void(Form& beside, const RunOnMap& run)> showRun;
  std::function<void()> clearRun;
};

// The places the program knows; empty until the start-up fills them.
Places& places();

// Each asks its place and does nothing while the place is not set.
void goToMenu(QWidget& screen, int menuWidth = kMenuWidth);
void showMenuAsItIs();
void leaveToMenu(const std::function<bool(const Form&)>& stays);
Form* showSystemMap(Form& beside, int system, int base);
void showPriceTable(int commodity, const QString& title);
void showSecretItems(const QString& location);
void hideSecretItems();
void showRunOnMap(Form& beside, const RunOnMap& run);
void clearRunOnMap();

}  // namespace tarnwick::kit
