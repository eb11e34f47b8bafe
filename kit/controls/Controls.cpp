/*
 * Implements the kit's controls: drop-down and list boxes whose typing goes through a TypeAhead
 * that picks a row from typed text, labels that can be clicked and reached by keyboard, lines
 * placed by their end points, and helpers that set, read and mark a control's text. State passes
 * between these functions through dynamic properties: "caption", "marked", "background" and
 * "foreColor" are set in one place and read back in painting, text or click handling, and
 * "tabStops" keeps a list's stops. A private delegate draws a list's tab-separated columns, and
 * one ring overlay per window shows what was found.
 */
#include "kit/controls/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <algorithm>

#include "data/Colours.h"
#include "kit/controls/TextBox.h"
#include "kit/keys/Keyboard.h"
#include "kit/look/Look.h"

namespace tarnwick::kit {
namespace {

// Draws an item's tab-separated columns from fixed stops.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(QObject* parent, std::vector<int> stops) : QStyledItemDelegate(parent), m_stops(std::move(stops)) {}

  // Draws the background and selection through the style with the text removed, then each
  // tab-separated column in its own cell. The pen is the highlighted-text colour on a selected
  // row, else the item's foreground brush if it has one, else the palette's text colour.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

    const QStringList columns = index.data(Qt::DisplayRole).toString().split(QChar('\t'));
    painter->save();
    painter->setFont(option.font);
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant fore = index.data(Qt::ForegroundRole);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                    : fore.isValid() ? fore.value<QBrush>().color() : option.palette.color(QPalette::Text));
    // Column c starts at stop c and reaches to stop c+1; the last column runs to the row's right
    // edge. With stops {0, 1440} (after toPixels) and two columns, the second starts at
    // toPixels(1440) and ends at the row's width.
    for (int c = 0; c < columns.size(); ++c) {
      const int stop = c < static_cast<int>(m_stops.size()) ? toPixels(m_stops[c]) : option.rect.width();
      const int next = c + 1 < static_cast<int>(m_stops.size()) ? toPixels(m_stops[c + 1]) : option.rect.width();
      const QRect cell(option.rect.left() + stop, option.rect.top(), std::max(0, next - stop), option.rect.height());
      painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, columns[c]);
    }
    painter->restore();
  }

  // One line of text high; no wider than the list, which never scrolls sideways.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {0, option.fontMetrics.height()};
  }

 private:
  // Kept as given; each paint converts them with toPixels.
  std::vector<int> m_stops;
};

}  // namespace

// The filter on the open list's view sends typing there through the same TypeAhead as the closed
// box.
DropDown::DropDown(QWidget* parent) : QComboBox(parent) { view()->installEventFilter(this); }

// Only keys that typedText turns into text are searched; others, such as arrows and Enter, go to
// QComboBox. A typed key is consumed even when row returns -1, so the combo box's own type-ahead
// never runs.
void DropDown::keyPressEvent(QKeyEvent* event) {
  const QString typed = TypeAhead::typedText(event);
  if (typed.isEmpty()) return QComboBox::keyPressEvent(event);
  const int r = m_typeAhead.row(typed, currentIndex(), count(), [this](int k) { return itemText(k); });
  if (r >= 0) setCurrentIndex(r);
  event->accept();
}

// In the open list, typing moves the view's current row rather than the combo's index. Returning
// true stops the view's own keyboard search.
bool DropDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    const QString typed = TypeAhead::typedText(static_cast<QKeyEvent*>(event));
    if (!typed.isEmpty()) {
      const int r = m_typeAhead.row(typed, view()->currentIndex().row(), count(), [this](int k) { return itemText(k); });
      if (r >= 0) view()->setCurrentIndex(model()->index(r, modelColumn()));
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void DropDown::showPopup() {
  // The row height is the largest of the first row's hint and the font height, and at least 1, so
  // the division below never divides by zero.
  const int row = std::max({1, view()->sizeHintForRow(0), fontMetrics().height()});
  // With no screen, a height of 768 pixels is assumed.
  const int third = (screen() ? screen()->availableGeometry().height() : 768) / 3;
  // On a 1080-pixel screen with 18-pixel rows, the third is 360 and 360/18 - 1 gives 19 rows. A
  // result below 3 gives 3, and one above kRows gives 20.
  setMaxVisibleItems(std::clamp(third / row - 1, 3, kRows));
  QComboBox::showPopup();
}

// Replaces the view's own search so a list box finds rows as a DropDown does; with no match the
// current row stays.
void ListBox::keyboardSearch(const QString& search) {
  const int r = m_typeAhead.row(search, currentRow(), count(), [this](int k) { return item(k)->text(); });
  if (r >= 0) setCurrentRow(r);
}

// True only while some slot is connected to clicked. An unconnected label lets Enter and Space go
// on to QLabel.
bool Label::isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)); }

void Label::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Auto-repeat is skipped, so a held key clicks only once.
  if (isClickable() && !event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void Label::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The mark is painted after the label's own paint, so it lies on top. Its side is a third of the
  // shorter edge and at least 4: a 60 by 24 label gets an 8-pixel corner.
  if (property("marked").toBool()) {
    // A dark corner, seen without telling one colour from another.
    const int side = std::max(4, std::min(width(), height()) / 3);
    QPainter corner(this);
    corner.setRenderHint(QPainter::Antialiasing);
    corner.setPen(Qt::NoPen);
    corner.setBrush(oleColor(data::kDeepGreen));
    corner.drawPolygon(QPolygon({QPoint(width() - side, 0), QPoint(width(), 0), QPoint(width(), side)}));
  }
  if (!hasFocus()) return;
  // The ring of keyboard focus, over the label's own colours, which stay.
  QPainter painter(this);
  // A 2-pixel solid ring inset by one pixel, then a dotted white one inside it, both drawn after
  // the mark.
  painter.setPen(QPen(oleColor(data::kSteelBlue), 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

// Both focus handlers repaint so the ring appears or goes with the focus.
void Label::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void Label::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

// A background label ignores the release so it reaches the parent, and never emits clicked.
// Otherwise only a left-button release inside the label clicks, so letting go outside it does
// nothing.
void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (property("background").toBool()) {
    event->ignore();  // on to the window underneath
    return;
  }
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
  }
}

// Mouse events pass through to what lies beneath, and lower() puts the line under its siblings.
// The line has no placed geometry until setEnds is called.
Line::Line(QWidget* parent, const QString& name, int ole, int width) : QWidget(parent), m_width(width) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setColour(ole);
  lower();
}

// The widget is the ends' bounding box grown by the line width on every side. With ends at 10,10
// and 50,30 after toPixels and width 2, this gives position 8,8 and size 45 by 25.
void Line::setEnds(int x1, int y1, int x2, int y2) {
  m_x1 = x1, m_y1 = y1, m_x2 = x2, m_y2 = y2;
  const int margin = m_width;
  const int left = std::min(toPixels(x1), toPixels(x2)) - margin;
  const int top = std::min(toPixels(y1), toPixels(y2)) - margin;
  const int right = std::max(toPixels(x1), toPixels(x2)) + margin;
  const int bottom = std::max(toPixels(y1), toPixels(y2)) + margin;
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  update();
}

// paintEvent reads this property; kDefault means the palette's window-text colour.
void Line::setColour(int ole) {
  setProperty("foreColor", ole);
  update();
}

// Calls setEnds again so the box grows or shrinks with the new width.
void Line::setLineWidth(int width) {
  m_width = width;
  setEnds(m_x1, m_y1, m_x2, m_y2);
}

// The ends are in the parent's coordinates, so the widget's own position is subtracted.
void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int ole = property("foreColor").toInt();
  painter.setPen(QPen(ole == kDefault ? palette().color(QPalette::WindowText) : oleColor(ole), m_width));
  const QPoint origin = pos();
  painter.drawLine(QPoint(toPixels(m_x1), toPixels(m_y1)) - origin, QPoint(toPixels(m_x2), toPixels(m_y2)) - origin);
}

// A negative index gives the bare name: ("price", 2) gives "price(2)" and ("price") gives "price".
QString controlName(const QString& name, int index) {
  return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// A widget that is not a QListWidget is left alone. The new delegate is owned by the list.
void setTabStops(QWidget* listBox, std::vector<int> stops) {
  auto* list = qobject_cast<QListWidget*>(listBox);
  if (!list) return;
  QVariantList remembered;
  for (int stop : stops) remembered << stop;
  list->setProperty("tabStops", remembered);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setItemDelegate(new TabStopDelegate(list, std::move(stops)));
}

// The kinds are tried in this order, and any other widget is left unchanged.
void setText(QWidget* control, const QString& value) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // The same text again changes nothing (the caption differs from the
    // text only by its line breaks).
    if (label->text() == value && !value.contains(u'\r') && !value.contains(u'\n')) return;
    // A carriage return breaks the line on screen; the caption keeps it.
    label->setProperty("caption", value);
    // "One\rTwo" shows on two lines, while the caption, and so text(), keeps the \r.
    label->setText(QString(value).replace(QChar('\r'), QChar('\n')));
  }
  else if (auto* box = qobject_cast<TextBox*>(control)) box->setText(value);
  else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(value);
    // The cursor goes back to the start so a long value shows its beginning.
    edit->setCursorPosition(0);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(value);
}

// A label returns its caption when setText stored one, so its carriage returns come back. A label
// set any other way returns its shown text, and an unknown kind gives an empty string.
QString text(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    const QVariant caption = label->property("caption");
    return caption.isValid() ? caption.toString() : label->text();
  }
  if (auto* box = qobject_cast<const TextBox*>(control)) return box->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  return {};
}

// Nothing is repainted when the mark is unchanged; Label::paintEvent draws from this property.
void setMark(QWidget* label, bool marked) {
  if (label->property("marked").toBool() == marked) return;
  label->setProperty("marked", marked);
  label->update();
}

namespace {

// The ring of markFound: drawn over the window, transparent to the mouse.
class FoundMark : public QWidget {
 public:
  // The window is both its parent and the object it filters, so the ring hides when the window
  // hides.
  explicit FoundMark(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("foundMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    window->installEventFilter(this);
  }

  // Returning false lets every event go on to the window.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) hide();
    return false;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(oleColor(data::kSteelBlue), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

}  // namespace

// A QLineEdit is also focused and its text selected, and every control gets the ring. The one
// FoundMark per window is looked up among the window's direct children and reused, so a second
// find moves the ring instead of adding another. The ring is 3 pixels larger than the control on
// each side and is raised above its siblings.
void markFound(QWidget* control) {
  QWidget* window = control->window();
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  }
  auto* mark = window->findChild<FoundMark*>(QStringLiteral("foundMark"), Qt::FindDirectChildrenOnly);
  if (!mark) mark = new FoundMark(window);
  mark->setGeometry(QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-3, -3, 3, 3));
  mark->raise();
  mark->show();
}

// Tab alone gives focus, not a click. The callback emits clicked only if the label is clickable
// when it is called.
void reachByKeyboard(Label* label) {
  label->setFocusPolicy(Qt::TabFocus);
  showTipOnKeyboardFocus(label, [label] {
    if (label->isClickable()) emit label->clicked();
  });
}

// Label::mouseReleaseEvent reads this property.
void partOfBackground(Label* label) { label->setProperty("background", true); }

}  // namespace tarnwick::kit
