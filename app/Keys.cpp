/*
 * Lists every registered window action with its keys, followed by the key notes, in a tab-stopped
 * list. open() remembers the window Keys was opened from, rebuilds the list and sizes the window
 * to fit it. Activating an action row runs that action on the remembered window when the action
 * applies there; otherwise it beeps and shows a message. Copying gives the rows as tab-separated
 * text.
 */
#include "app/Keys.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "kit/reader/Accessible.h"
#include "kit/actions/Actions.h"
#include "kit/tables/TableText.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

// Key, action and description, each from its column's stop.
constexpr int kActionStop = 1200;
// These stops are in twips from the list's left edge; the header labels are placed at the same
// stops plus the list's left of 120.
constexpr int kDescriptionStop = 2280;

std::vector<Control> layoutTable() {
  return {
      Control("Label1", Kind::Label, 180, 120, 975, 255, "Key").font(kit::Face::SansSerif, 8.25, true),
      Control("Label2", Kind::Label, 120 + kActionStop, 120, 975, 255, "Action").font(kit::Face::SansSerif, 8.25, true),
      Control("Label3", Kind::Label, 120 + kDescriptionStop, 120, 2535, 255, "What it does")
          .font(kit::Face::SansSerif, 8.25, true),
      Control("List1", Kind::ListBox, 120, 420, 7200, 2160).speaks("keys"),
      Control("Message", Kind::Label, 120, 2730, 6000, 255),
      Control("Command1", Kind::Button, 6240, 2700, 1080, 315, "Close"),
  };
}

}  // namespace

Keys::Keys() : kit::Form("Keys", "Keys", 7680, 1785, 7440, 3135) {
  build(layoutTable());
  setCloseHides(true);
  // The list's tab stops match the header labels, so the tab-separated columns of each row line up
  // under their headings.
  kit::setTabStops(control("List1"), {60, kActionStop, kDescriptionStop});
  setBackControl(control("Command1"));
  kit::onClick(control("Command1"), this, [this] { hide(); });
  setOwnWindow();
  // Copying reads the list back through toTsv().
  setCopier([this] { return toTsv(); });
  auto* list = control<QListWidget>("List1");
  connect(list, &QListWidget::itemActivated, this, [this, list](QListWidgetItem* item) { runChosen(list->row(item)); });
}

void Keys::open(kit::Form* from) {
  // When Keys is opened from itself, or with no window, the previously remembered window is kept.
  if (from && from != this) m_from = from;
  auto* list = control<QListWidget>("List1");
  list->clear();
  // Each entry is drawn in columns from its tabs; a reader hears it as words.
  const auto add = [list](const QString& key, const QString& name, const QString& description) {
    auto* item = new QListWidgetItem(key + "\t" + name + "\t" + description, list);
    // A screen reader hears "Key: Name. Description"; when the key is empty, it hears only the
    // name and the description.
    item->setData(Qt::AccessibleTextRole, (key.isEmpty() ? name : key + ": " + name) + ". " + description);
  };
  const auto& actions = kit::windowActions();
  // The action rows come first; every row from m_actions on is a key note, which runChosen()
  // ignores.
  m_actions = static_cast<int>(actions.size());
  for (const auto& action : actions) {
    QString key = action.key.toString(QKeySequence::NativeText);
    // A second key is added after a comma, as in "Ctrl+F, F3".
    if (!action.otherKey.isEmpty()) key += QStringLiteral(", ") + action.otherKey.toString(QKeySequence::NativeText);
    add(key, action.name, action.description);
  }
  for (const auto& note : kit::keyNotes()) add(note.key, note.name, note.description);
  list->setCurrentRow(0);
  // Tall enough for every entry, within the screen.
  const int rows = list->count() * std::max(1, list->sizeHintForRow(0)) + 2 * list->frameWidth() + 4;
  const int wanted = rows - kit::toPixels(kit::twips(list, "twipsHeight"));
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // With no screen known, the cap of 100000 twips leaves the height effectively unbounded.
  const int room = screen ? screen->availableGeometry().height() * kit::kTwipsPerPixel : 100000;
  setOuterHeight(std::min(3135 + kit::kFrameHeight + std::max(0, wanted) * kit::kTwipsPerPixel, room));
  show();
  raise();
  activateWindow();
}

QString Keys::toTsv() const {
  const auto* list = control<QListWidget>("List1");
  std::vector<QStringList> rows;
  // Each row is split back into its three tab-separated columns.
  for (int k = 0; k < list->count(); ++k) rows.push_back(list->item(k)->text().split(QChar('\t')));
  return kit::tsv({"Key", "Action", "What it does"}, rows);
}

void Keys::runChosen(int row) {
  // The key notes are keys of particular controls: nothing to run from here.
  if (row < 0 || row >= m_actions) return;
  // The row selects the action by index, so this relies on windowActions() keeping the order the
  // list was filled in.
  const QString name = kit::windowActions()[static_cast<std::size_t>(row)].name;
  // The QPointer is null once the remembered window is gone, and then nothing runs.
  kit::Form* on = m_from ? m_from.data() : nullptr;
  if (!on) return;
  const auto here = kit::actionsFor(*on);
  // The action applies only when the remembered window's own actions include one with this name.
  if (std::none_of(here.begin(), here.end(), [&](const kit::WindowAction* a) { return a->name == name; })) {
    // Not an action of that window: said, not only rung.
    QApplication::beep();
    kit::announce(control("Message"), QStringLiteral("%1 does nothing on %2.").arg(name, on->windowTitle()));
    return;
  }
  // The old message is cleared, and Keys hides before the action runs, so the target window can
  // take the front.
  kit::announce(control("Message"), QString());
  hide();
  kit::runAction(*on, name);
}

}  // namespace tarnwick
