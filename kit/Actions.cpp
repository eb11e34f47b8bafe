#include "kit/Actions.h"

#include <QAction>
#include <QApplication>
#include <algorithm>

#include "kit/FormKit.h"

namespace tarnwick::kit {
namespace {

std::vector<WindowAction>& registry() {
  static std::vector<WindowAction> actions;
  return actions;
}

constexpr const char* kActionProperty = "windowAction";

// The window's QAction for an action of the registry, made on first need;
// the QAction only carries the key and looks the action up by name when
// triggered, so a replaced action takes effect at once.
void attach(Form& form, const WindowAction& action) {
  if (action.key.isEmpty()) return;
  for (QAction* existing : form.actions()) {
    if (existing->property(kActionProperty).toString() == action.name) {
      existing->setShortcut(action.key);
      return;
    }
  }
  auto* shortcut = new QAction(action.name, &form);
  shortcut->setProperty(kActionProperty, action.name);
  shortcut->setShortcut(action.key);
  shortcut->setShortcutContext(Qt::WindowShortcut);
  const QString name = action.name;
  QObject::connect(shortcut, &QAction::triggered, &form, [&form, name] { runAction(form, name); });
  form.addAction(shortcut);
}

}  // namespace

void registerAction(WindowAction action) {
  auto& actions = registry();
  auto same = std::find_if(actions.begin(), actions.end(), [&](const WindowAction& a) { return a.name == action.name; });
  const auto at = static_cast<std::size_t>(same - actions.begin());
  if (same != actions.end()) *same = std::move(action);
  else actions.push_back(std::move(action));
  const WindowAction& added = actions[at];
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<Form*>(window)) attach(*form, added);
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

void attachActions(Form& form) {
  for (const auto& action : registry()) attach(form, action);
}

}  // namespace tarnwick::kit
