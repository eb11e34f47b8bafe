#include "kit/actions/Actions.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <chrono>
#include <optional>

#include "kit/form/Form.h"
#include "kit/keys/Keyboard.h"

namespace tarnwick::kit {
namespace {

std::vector<WindowAction>& registry() {
  static std::vector<WindowAction> actions;
  return actions;
}

constexpr const char* kActionProperty = "windowAction";

// Esc while a list, menu or other pop-up is open belongs to the pop-up. On a
// real display the pop-up holds the keyboard, yet the window's Esc shortcut
// is tried too: the key is claimed for the pop-up. A screen reader that
// listens to the keyboard has the key sent on to the program again once it
// has heard it, by then after the list has closed; that second delivery is
// still the pop-up's Esc and takes no window Back. It comes within moments,
// or never (when its release is lost with the closed list), so the claim
// lasts until the key is let go, and half a second at most.
constexpr auto kEscClaim = std::chrono::milliseconds(500);
std::optional<std::chrono::steady_clock::time_point> escOfPopup;

bool escClaimedByPopup() {
  return escOfPopup && std::chrono::steady_clock::now() - *escOfPopup < kEscClaim;
}

class EscBelongsToPopup : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
      escOfPopup = std::chrono::steady_clock::now();
      event->accept();
    } else if (event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) escOfPopup.reset();
    }
    return QObject::eventFilter(watched, event);
  }
};

void letEscReachPopups() {
  static EscBelongsToPopup* filter = nullptr;
  if (filter || !qApp) return;
  filter = new EscBelongsToPopup(qApp);
  qApp->installEventFilter(filter);
}

// The window's QAction for an action of the registry, made on first need;
// the QAction only carries the key and looks the action up by name when
// triggered, so a replaced action takes effect at once.
void attach(Form& form, const WindowAction& action) {
  if (action.key.isEmpty()) return;
  letEscReachPopups();
  QList<QKeySequence> keys{action.key};
  if (!action.otherKey.isEmpty()) keys << action.otherKey;
  for (QAction* existing : form.actions()) {
    if (existing->property(kActionProperty).toString() == action.name) {
      existing->setShortcuts(keys);
      return;
    }
  }
  auto* shortcut = new QAction(action.name, &form);
  shortcut->setProperty(kActionProperty, action.name);
  shortcut->setShortcuts(keys);
  shortcut->setShortcutContext(Qt::WindowShortcut);
  const QString name = action.name;
  QObject::connect(shortcut, &QAction::triggered, &form, [&form, name, shortcut] {
    // Esc closes an open list, menu or tip first; the next Esc is the action's.
    if (shortcut->shortcut() == QKeySequence(Qt::Key_Escape) && (escClaimedByPopup() || closeWhatIsOpenOver(form))) return;
    runAction(form, name);
  });
  form.addAction(shortcut);
}

// A right-click on a window's background (or on a control that leaves it
// to the window) opens the window's menu of actions, under the pointer.
class MenuOnRightClick : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* form = event->type() == QEvent::ContextMenu ? qobject_cast<Form*>(watched) : nullptr;
    if (!form) return false;
    QMenu* menu = form->actionMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menu->isEmpty()) {
      delete menu;
      return true;
    }
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    event->accept();
    return true;
  }
};

// Once for each window, whenever it comes.
void rightClickOpensMenu(Form& form) {
  static MenuOnRightClick* filter = nullptr;
  if (form.property("menuOnRightClick").toBool()) return;
  if (!filter) filter = new MenuOnRightClick(qApp);
  form.setProperty("menuOnRightClick", true);
  form.installEventFilter(filter);
}

std::vector<KeyNote>& notes() {
  static std::vector<KeyNote> added;
  return added;
}

}  // namespace

std::vector<KeyNote> keyNotes() {
  std::vector<KeyNote> all = {
      {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Next control"), QStringLiteral("Move to the next (or previous) control of the window")},
      {QStringLiteral("Enter"), QStringLiteral("Press"), QStringLiteral("In a drop-down list: choose the item and press the button beside it")},
      {QStringLiteral("Enter, Space"), QStringLiteral("Press"), QStringLiteral("On a button reached by Tab: press it")},
      {QStringLiteral("Up, Down"), QStringLiteral("Next item"), QStringLiteral("Move through a list; Alt+Down opens a drop-down list")},
      {QStringLiteral("Letters"), QStringLiteral("Type to find"), QStringLiteral("In a list: the first item starting with them, accents aside")},
      {QStringLiteral("Esc"), QStringLiteral("Close"), QStringLiteral("On an open list, menu or tip: close only that; the next Esc goes Back")},
      {QStringLiteral("Right-click"), QStringLiteral("Menu"), QStringLiteral("On a window's background: the actions of this page, with their keys")},
  };
  for (const KeyNote& note : notes()) all.push_back(note);
  return all;
}

void addKeyNote(KeyNote note) {
  auto& added = notes();
  for (KeyNote& existing : added)
    if (existing.key == note.key && existing.name == note.name) {
      existing = std::move(note);
      return;
    }
  added.push_back(std::move(note));
}

void registerAction(WindowAction action) {
  // Every window made from now on gets the registered keys as it is made.
  static const bool everyNewForm = (onEveryNewForm([](Form& form) { attachActions(form); }), true);
  (void)everyNewForm;
  auto& actions = registry();
  auto same = std::find_if(actions.begin(), actions.end(), [&](const WindowAction& a) { return a.name == action.name; });
  const auto at = static_cast<std::size_t>(same - actions.begin());
  if (same != actions.end()) *same = std::move(action);
  else actions.push_back(std::move(action));
  const WindowAction& added = actions[at];
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<Form*>(window)) {
      attach(*form, added);
      rightClickOpensMenu(*form);
    }
}

const std::vector<WindowAction>& windowActions() { return registry(); }

void unregisterAction(const QString& name) {
  auto& actions = registry();
  actions.erase(std::remove_if(actions.begin(), actions.end(), [&](const WindowAction& a) { return a.name == name; }),
                actions.end());
  for (QWidget* window : QApplication::topLevelWidgets())
    for (QAction* shortcut : window->actions())
      if (shortcut->property(kActionProperty).toString() == name) delete shortcut;
}

std::vector<const WindowAction*> actionsFor(Form& form) {
  std::vector<const WindowAction*> result;
  for (const auto& action : registry())
    if (!action.appliesTo || action.appliesTo(form)) result.push_back(&action);
  return result;
}

bool runAction(Form& form, const QString& name) {
  for (const auto& action : registry()) {
    if (action.name != name) continue;
    if (action.appliesTo && !action.appliesTo(form)) return false;
    // The action may replace the registry (and so this entry) while it runs.
    const auto run = action.run;
    if (run) run(form);
    return true;
  }
  return false;
}

void popUpActionMenu(Form& form) {
  QMenu* menu = form.actionMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (menu->isEmpty()) {
    delete menu;
    return;
  }
  // Under the control with the focus, else at the window's top left.
  QWidget* focus = form.focusWidget();
  const QPoint at = focus && focus->isVisible() ? focus->mapToGlobal(QPoint(0, focus->height()))
                                                : form.mapToGlobal(QPoint(0, 0));
  menu->popup(at);
  for (QAction* entry : menu->actions())
    if (!entry->isSeparator()) {
      menu->setActiveAction(entry);
      break;
    }
}

void attachActions(Form& form) {
  for (const auto& action : registry()) attach(form, action);
  rightClickOpensMenu(form);
}

QMenu* Form::actionMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("actionMenu"));
  menu->setToolTipsVisible(true);
  std::vector<const WindowAction*> actions = actionsFor(*this);
  // The entries that end the menu (Quit) come last, behind a separator.
  const auto last = std::stable_partition(actions.begin(), actions.end(), [](const WindowAction* a) { return !a->endsMenu; });
  for (auto it = actions.begin(); it != actions.end(); ++it) {
    const WindowAction* action = *it;
    if (!action->inMenu) continue;
    if (it == last && it != actions.begin()) menu->addSeparator();
    QAction* entry = menu->addAction(action->name);
    entry->setShortcut(action->key);
    entry->setToolTip(action->description);
    const QString name = action->name;
    QObject::connect(entry, &QAction::triggered, this, [this, name] { runAction(*this, name); });
  }
  return menu;
}


}  // namespace tarnwick::kit
