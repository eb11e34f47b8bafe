// The keys of the kit's controls, each a rule of its own: Enter in a
// drop-down list and on a button, a graphical button reached by Tab (its tip
// shown beside it), the arrows among the objects of a map, a table as one
// Tab stop, and Esc closing only what is open over a window.
//
// The rules work on Qt's own widgets and know no window of ours. Not here:
// type-ahead (kit/keys/TypeAhead.h), the window actions and their keys
// (kit/actions), the order Tab takes through a window (kit/form), how a
// control looks (kit/look).
#pragma once

#include <functional>
#include <vector>

#include <Qt>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QWidget;

namespace tarnwick::kit {

// Enter in a drop-down list presses the button beside it: on the closed list
// at once, in the open list after Enter has chosen the highlighted item.
void onEnter(QComboBox* list, QAbstractButton* button);

// Enter presses a button that has the focus, as Space does.
void enterClicks(QAbstractButton* button);

// A graphical button the keyboard reaches by Tab alone (a click does not
// leave a focus mark on it): Enter or Space presses it, and while it has the
// focus its tool tip shows beside it, as pointing at it shows it.
void reachByKeyboard(QAbstractButton* button);

// While a control has the focus from the keyboard, its tool tip shows beside
// it, inside the window (the label "focusTip", one per window); Enter calls
// press. What reachByKeyboard gives a button, and kit/controls a label.
void showTipOnKeyboardFocus(QWidget* control, std::function<void()> press);

// A table or list takes one Tab stop: Tab and Shift+Tab leave it (the arrows
// move inside), and so do Ctrl+Tab and Ctrl+Shift+Tab, as a reader's user
// expects of a view that might keep Tab for itself.
void tabLeaves(QAbstractItemView* view);

// Closes what is open over a window and would take Esc first: a drop-down's
// open list, a menu, a tool tip, or the tip of a button reached by the
// keyboard. False when nothing was open. Esc of the window actions asks this
// first, so Esc on an open list closes only the list.
bool closeWhatIsOpenOver(QWidget& window);

// The arrow keys on one of these controls move the focus to the nearest of
// the others in that direction (within a quarter turn of it), as the eye
// reads a map, not in the order of the list. Nothing nearer: the focus stays.
void arrowsMoveAmong(const std::vector<QWidget*>& controls);
// A group of controls that is one Tab stop, as a table is: Tab reaches the
// member that had the focus last (the first at the start), the arrows move
// among them as arrowsMoveAmong, and Tab from any member leaves the group.
void oneTabStopAmong(const std::vector<QWidget*>& controls);
// The control an arrow key leads to from one of them; null when none.
QWidget* nearestInDirection(const std::vector<QWidget*>& controls, const QWidget* from, Qt::Key arrow);

}  // namespace tarnwick::kit
