#include "kit/reader/Accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QVariant>
#include <utility>

#include "kit/controls/Controls.h"
#include "kit/controls/TextBox.h"

namespace tarnwick::kit {
namespace {

bool clickable(const Label* label) { return label->isClickable(); }

// A label that shows nothing: no caption, no picture, no tool tip (an empty
// slot of a list of names, a square of colour).
bool blank(const Label* label) {
  // A status line with nothing said is blank whatever its tool tip.
  if (label->property("announces").toBool()) return label->property("said").toString().isEmpty();
  // A line of text showing none is blank: its tool tip says what it would
  // show, not what it is (an empty totals line). A clickable one is named by it.
  return label->text().isEmpty() && label->pixmap().isNull() &&
         (label->toolTip().isEmpty() || !clickable(label)) && label->accessibleName().isEmpty();
}

// A description of its own, or else the tool tip where the tool tip is not
// already the name.
QString description(const QWidget* widget) {
  if (!widget->accessibleDescription().isEmpty()) return widget->accessibleDescription();
  return widget->toolTip() == spokenName(widget) ? QString() : widget->toolTip();
}

// A decoration (a line, a window's edge, a picture marked so) or a label
// showing nothing: present, but passed by, as a web page's presentational
// parts are.
bool passedBy(const QWidget* widget) {
  if (isDecoration(widget)) return true;
  auto* label = qobject_cast<const Label*>(widget);
  return label && blank(label);
}

// A text a reader reads whole or in part, that nobody types in: the shown
// text of a label or a drop-down list.
class ShownText : public QAccessibleTextInterface {
 public:
  virtual QString shown() const = 0;
  virtual QWidget* shownIn() const = 0;

  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(shown().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  void addSelection(int, int) override {}
  void setSelection(int, int, int) override {}
  void removeSelection(int) override {}
  QRect characterRect(int offset) const override {
    const QWidget* widget = shownIn();
    const QFontMetrics metrics = widget->fontMetrics();
    const QString text = shown();
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QRect(origin + QPoint(metrics.horizontalAdvance(text.left(offset)), 0),
                 QSize(metrics.horizontalAdvance(text.mid(offset, 1)), widget->height()));
  }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
  QString text(QAccessible::Text) const override { return {}; }
};

// A read-only text box: a text field the reader cannot type in, whose text
// it reads as a whole or in part, and whose selection (all or nothing) it
// sees and may set.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text interface.
  TextBox* box() const { return static_cast<TextBox*>(widget()); }
  QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(box()->text().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = 0;
    *end = index == 0 && box()->hasSelectedText() ? characterCount() : 0;
  }
  void addSelection(int, int) override { box()->selectAll(); }
  void setSelection(int, int, int) override { box()->selectAll(); }
  void removeSelection(int) override { box()->deselect(); }
  QRect characterRect(int offset) const override {
    const QFontMetrics metrics = box()->fontMetrics();
    const QString shown = box()->text();
    const QPoint origin = box()->mapToGlobal(QPoint(2, 0));
    return QRect(origin + QPoint(metrics.horizontalAdvance(shown.left(offset)), 0),
                 QSize(metrics.horizontalAdvance(shown.mid(offset, 1)), box()->height()));
  }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QString text(QAccessible::Text kind) const override {
    const auto* box = static_cast<const TextBox*>(widget());
    switch (kind) {
      case QAccessible::Name: return spokenName(box);
      case QAccessible::Value: return box->text();
      default: return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    return state;
  }
};

// A label or picture: static text, a picture, a picture that acts as a
// button (named by its tool tip), or a decoration the reader passes by.
class LabelAccessible : public QAccessibleWidget, public ShownText {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && !passedBy(widget()) && !kit::text(widget()).isEmpty())
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString shown() const override { return kit::text(widget()).simplified(); }
  QWidget* shownIn() const override { return widget(); }

  QAccessible::Role role() const override {
    const auto* label = static_cast<const Label*>(widget());
    if (clickable(label)) return QAccessible::Button;
    // A line of messages that tells the reader of each new one, unless it
    // is read where the focus stands (the step of a checklist).
    if (label->property("announces").toBool() && label->focusPolicy() == Qt::NoFocus) return QAccessible::StatusBar;
    if (passedBy(label) || !label->pixmap().isNull()) return QAccessible::Graphic;
    return QAccessible::StaticText;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (passedBy(widget())) state.invisible = true;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return passedBy(widget()) ? QString() : spokenName(widget());
    if (kind == QAccessible::Description) return passedBy(widget()) ? QString() : description(widget());
    if (kind == QAccessible::Value) return passedBy(widget()) || shown() == spokenName(widget()) ? QString() : shown();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (clickable(static_cast<const Label*>(widget()))) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) emit static_cast<Label*>(widget())->clicked();
    else QAccessibleWidget::doAction(action);
  }
};

// A button showing no caption (a square of the universe map): named by its
// tool tip, pressed as any button.
class PictureButtonAccessible : public QAccessibleWidget {
 public:
  explicit PictureButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return spokenName(widget());
    if (kind == QAccessible::Description) return description(widget());
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }

  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<QAbstractButton*>(widget())->click();
    else QAccessibleWidget::doAction(action);
  }
};

// A drop-down list, named by its layout or the caption beside it: its chosen
// item is its value and its text ("none chosen" while it shows none, so the
// reader never hears an empty list as nothing at all), and its open list its
// one child, as a reader expects of a drop-down with a label.
class DropDownAccessible : public QAccessibleWidget, public ShownText {
 public:
  explicit DropDownAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}
  QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString shown() const override {
    return list()->currentIndex() < 0 && list()->currentText().isEmpty() ? QStringLiteral("none chosen")
                                                                          : list()->currentText();
  }
  QWidget* shownIn() const override { return widget(); }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return spokenName(widget());
    if (kind == QAccessible::Value) return shown();
    if (kind == QAccessible::Description) return description(widget());
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == list()->view() ? 0 : -1;
  }

  QStringList actionNames() const override { return QStringList{showMenuAction()} << QAccessibleWidget::actionNames(); }

  void doAction(const QString& action) override {
    if (action == showMenuAction()) list()->showPopup();
    else QAccessibleWidget::doAction(action);
  }
};

// The rules that name the cells of a window's tables, kept as a child of the
// window (so they go with it) and found through its "cellNames" property.
class CellNames : public QObject {
 public:
  struct Rule {
    QString rowNames;
    std::vector<std::pair<QString, QString>> columns;
  };

  explicit CellNames(QWidget& window) : QObject(&window) {
    window.setProperty(kProperty, QVariant::fromValue(static_cast<QObject*>(this)));
  }

  static CellNames* of(const QWidget& window) {
    return static_cast<CellNames*>(window.property(kProperty).value<QObject*>());
  }

  std::vector<Rule> rules;

 private:
  static constexpr const char* kProperty = "cellNames";
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (className == QLatin1String("tarnwick::kit::Line") || (object->isWidgetType() && object->property("decoration").toBool() &&
                                                           className != QLatin1String("tarnwick::kit::Label")))
    return new DecorationAccessible(static_cast<QWidget*>(object));
  if (className == QLatin1String("tarnwick::kit::TextBox")) return new TextBoxAccessible(static_cast<TextBox*>(object));
  if (className == QLatin1String("tarnwick::kit::Label")) return new LabelAccessible(static_cast<Label*>(object));
  if (className == QLatin1String("tarnwick::kit::Form"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  if (className == QLatin1String("QComboBox") && static_cast<QWidget*>(object)->window()->inherits("tarnwick::kit::Form"))
    return new DropDownAccessible(static_cast<QComboBox*>(object));
  if (className == QLatin1String("QPushButton")) {
    auto* button = static_cast<QAbstractButton*>(object);
    if (button->text().isEmpty() && button->parentWidget() && button->window()->inherits("tarnwick::kit::Form"))
      return new PictureButtonAccessible(button);
  }
  return nullptr;
}

}  // namespace

void installAccessibility() {
  static const bool done = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  (void)done;
}

QString spokenName(const QWidget* control) {
  if (!control) return {};
  // A line that announces is heard by what it said last, not by each text it
  // shows on the way (a search's progress), nor by its tool tip.
  if (control->property("announces").toBool() && qobject_cast<const QLabel*>(control))
    return control->property("said").toString();
  if (!control->accessibleName().isEmpty()) return control->accessibleName();
  const QString cell = cellName(*control);
  if (!cell.isEmpty()) return cell;
  if (control->isWindow()) return control->windowTitle();
  const QString caption = captionOf(control);
  if (!caption.isEmpty()) return caption;
  const QString shown = text(control);
  return shown.isEmpty() ? control->toolTip() : shown;
}

QString captionOf(const QWidget* control) {
  if (!control || !control->parentWidget()) return {};
  for (const QLabel* label : control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label->buddy() == control) return text(label).remove(QChar('&')).simplified().remove(QRegularExpression(":$"));
  return {};
}

void announce(QWidget* control) {
  if (control) tell(control, text(control));
}

void tell(QWidget* control, const QString& message) {
  if (!control) return;
  const bool first = !control->property("announces").toBool();
  control->setProperty("announces", true);
  if (!first && control->property("said").toString() == message) return;
  control->setProperty("said", message);
  if (qobject_cast<QLabel*>(control)) {
    // A name of its own keeps the label's new texts from being sent as
    // changes of its name: only what is said here is. Its name is what it
    // said (spokenName); a blank keeps the name its own while nothing is.
    control->setAccessibleName(message.isEmpty() ? QStringLiteral(" ") : message);
  } else if (!message.isEmpty()) {
    QAccessibleEvent changed(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  if (message.isEmpty()) return;
  // The alert is for the platforms that take it.
  QAccessibleEvent alert(control, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void announce(QWidget* control, const QString& message) {
  if (!control) return;
  // Told first: the line's name is its own before its text changes.
  tell(control, message);
  setText(control, message);
}

void describe(QWidget* control, const QString& description) {
  if (control->accessibleDescription() != description) control->setAccessibleDescription(description);
}

bool isDecoration(const QWidget* control) { return control->property("decoration").toBool(); }

void nameCells(QWidget& window, const QString& rowNames, std::vector<std::pair<QString, QString>> columns) {
  CellNames* names = CellNames::of(window);
  if (!names) names = new CellNames(window);
  names->rules.push_back({rowNames, std::move(columns)});
}

QString cellName(const QWidget& cell) {
  const QWidget* window = cell.window();
  const CellNames* names = window ? CellNames::of(*window) : nullptr;
  if (!names) return {};
  const QString name = cell.objectName();
  const qsizetype open = name.indexOf(QChar('('));
  const QString array = open < 0 ? name : name.left(open);
  const auto named = [window](const QString& rowNames, int index = -1) {
    return window->findChild<QWidget*>(controlName(rowNames, index), Qt::FindDirectChildrenOnly);
  };
  for (const auto& rule : names->rules)
    for (const auto& [cells, column] : rule.columns) {
      const QWidget* row = nullptr;
      if (cells == name) row = named(rule.rowNames);
      else if (cells == array && open >= 0) row = named(rule.rowNames, name.mid(open + 1).chopped(1).toInt());
      else continue;
      const QString rowText = row ? text(row).trimmed() : QString();
      return rowText.isEmpty() ? column : rowText + QStringLiteral(", ") + column;
    }
  return {};
}

}  // namespace tarnwick::kit
