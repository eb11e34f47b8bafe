// Window actions: every key and right-click menu entry that the program adds
// to its windows. An action is registered once; the shortcut on every window,
// the right-click menu of every window's background and the keys page all
// read this one list, so none of them can drift from the others. Not for the
// buttons of a layout, which stay the windows' own.
//
// Here too Esc, which belongs to an open list or menu before any action, and
// the window's menu of actions (Form::actionMenu, made in Actions.cpp beside
// the registry it reads). The actions stand above the form: they give every
// window its keys as it is made (onEveryNewForm). Not here: the keys of
// controls (kit/keys), and no action of its own: the actions are registered
// on the roof (app/WindowActions.cpp).
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

namespace tarnwick::kit {

class Form;

struct WindowAction {
  QString name;          // what the menu and the keys page call it: "Back", "Quit"
  QKeySequence key;      // empty for an action that has no key
  QString description;   // one line for the keys page
  // Whether the action does something on this window; empty: on every window.
  std::function<bool(Form&)> appliesTo;
  std::function<void(Form&)> run;
  // Shown last in the right-click menu, behind a separator (Quit).
  bool endsMenu = false;
  // A second key that does the same (the Menu key beside Shift+F10).
  QKeySequence otherKey = {};
  // Whether the right-click menu lists it (not the key that opens the menu).
  bool inMenu = true;
};

// The window's menu of actions, opened by keys (Shift+F10, the Menu key) as
// a right-click on its background opens it: under the control with the
// focus, its first entry chosen, so the arrows and Enter work at once.
void popUpActionMenu(Form& form);

// A key the program answers outside the registry (the kit's own keys, a
// screen's own): listed on the keys page beside the window actions.
struct KeyNote {
  QString key;          // "Enter", "Arrows", "Right-click"
  QString name;         // what it is called on the keys page
  QString description;
};
// The kit's own keys first, then the notes added with addKeyNote.
std::vector<KeyNote> keyNotes();
void addKeyNote(KeyNote note);

// Adds an action (or replaces the one of the same name) on every window,
// those that exist already and those created later.
void registerAction(WindowAction action);
const std::vector<WindowAction>& windowActions();
// Takes an action off every window again.
void unregisterAction(const QString& name);

// The actions that do something on a window, in the order they were registered.
std::vector<const WindowAction*> actionsFor(Form& form);

// Runs the named action on a window; false when there is none or it does not
// apply there.
bool runAction(Form& form, const QString& name);

// Gives a window its QActions for the registered keys, and a right-click on
// its background its menu of actions (Form::actionMenu); every window gets
// them as it is made, once an action is registered.
void attachActions(Form& form);

}  // namespace tarnwick::kit
