/*
 * Builds the program's windows from layouts measured in twips and gives them one look and full
 * keyboard use. A Form makes a Qt widget for each described control and places it by converting
 * twips to pixels. It stores the twip values as properties, so later moves, resizes, reading order
 * and own-window layout all work from the layout's numbers rather than rounded pixels. Keyboard
 * behaviour comes from small event-filter objects parented to the widget they watch, so each one
 * lives exactly as long as that widget. On every non-spontaneous show, the Form rebuilds its Tab
 * order and focuses its first input. Colours are OLE integers, and kDefault stands for the
 * standard palette.
 */
#include "kit/FormKit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <map>

#include "data/Colours.h"
#include "find/Matching.h"
#include "kit/Accessible.h"
#include "kit/Actions.h"
#include "kit/TextBox.h"
#include "kit/Pics.h"
#include "kit/Windows.h"
#include "kit/Quit.h"
#include "kit/Settings.h"

namespace tarnwick::kit {
namespace {

// The Fusion style with two changes: a drop-down list opens as a list below
// (or above) its box that scrolls past its visible rows, not as a column of
// every item laid over the box; and a button with keyboard focus wears a
// plain dark ring instead of a faint tint.
class Look : public QProxyStyle {
 public:
  // QProxyStyle takes ownership of the Fusion style made here, so each Look wraps its own base
  // style.
  Look() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    // Zero tells QComboBox not to use the menu-like popup laid over the box, so its popup becomes
    // a scrolling list limited by maxVisibleItems.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Both flags must be set: a button that got focus from a mouse click lacks the keyboard-change
    // flag and gets no ring.
    const State focus = State_HasFocus | State_KeyboardFocusChange;
    if (element != CE_PushButton || (option->state & focus) != focus) return;
    painter->save();
    // The ring is drawn without antialiasing and inset by one pixel, so the 2-pixel pen lands on
    // whole pixels inside the button's rectangle.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(oleColor(data::kSteelBlue), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
};

// Type-ahead in a list that ignores case and accents, as Find does: the
// letters typed within the keyboard interval are folded together and the
// first item whose folded text starts with them, from the current item on,
// becomes current. One letter typed again steps to the next item with it.
class TypeAhead {
 public:
  // The row to go to for a typed text, from the current row; -1: none.
  int row(const QString& typed, int current, int count, const std::function<QString(int)>& itemText) {
    // A pause longer than the platform's keyboard interval, or the first call when the timer is
    // still invalid, starts a fresh search.
    if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval()) m_typed.clear();
    m_typing.restart();
    // Example: with "b" typed and "b" typed again within the interval, the buffer stays "b" and
    // the search starts after the current row, stepping through the b-items; "b" then "a" builds
    // "ba" instead.
    const bool again = m_typed.size() == 1 && m_typed == typed;
    if (!again) m_typed += typed;
    const std::string wanted = find::fold(m_typed.toStdString());
    // Text made only of blanks or hyphens folds to nothing and finds no row.
    if (wanted.empty() || count <= 0) return -1;
    // A new search starts at the current item; a letter typed again moves on.
    const int from = again || current < 0 ? current + 1 : current;
    for (int k = 0; k < count; ++k) {
      // The search wraps around. Example: count 5, from 4, k 2 gives row 1. A from of count, after
      // the last row, wraps to 0.
      const int r = (from + k) % count;
      // Each keystroke folds every item text it passes, so the cost grows with the list length.
      if (find::fold(itemText(r).toStdString()).starts_with(wanted)) return r;
    }
    return -1;
  }

  // The printable text of a key press without Ctrl, Alt or Meta; empty otherwise.
  static QString typedText(const QKeyEvent* event) {
    // Shift is allowed so that capitals and shifted signs still count as typing.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const QString text = event->text();
    // Space is refused because it folds to nothing and keeps its own meaning for the box.
    return text.size() == 1 && text[0].isPrint() && !text[0].isSpace() ? text : QString();
  }

 private:
  QString m_typed;
  QElapsedTimer m_typing;
};

// A drop-down list of about twenty rows, never taller than a third of its screen.
class DropDown : public QComboBox {
 public:
  // The filter sits on the popup's view, so key presses in the open list reach eventFilter before
  // the view's own search.
  explicit DropDown(QWidget* parent) : QComboBox(parent) { view()->installEventFilter(this); }
  static constexpr int kRows = 20;

  // Typing in the closed box or in its open list finds by folded text.
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = TypeAhead::typedText(event);
    // Keys that are not typing, such as arrows, Home or F4, keep QComboBox's handling.
    if (typed.isEmpty()) return QComboBox::keyPressEvent(event);
    const int r = m_typeAhead.row(typed, currentIndex(), count(), [this](int k) { return itemText(k); });
    // When nothing matches, the selection stays as it is. The key is accepted either way, so
    // QComboBox's own prefix search never runs.
    if (r >= 0) setCurrentIndex(r);
    event->accept();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view() && event->type() == QEvent::KeyPress) {
      const QString typed = TypeAhead::typedText(static_cast<QKeyEvent*>(event));
      if (!typed.isEmpty()) {
        const int r = m_typeAhead.row(typed, view()->currentIndex().row(), count(), [this](int k) { return itemText(k); });
        // In the open list this only moves the highlight; the item is chosen when Enter or a click
        // closes the list. The key is consumed even when no row matched.
        if (r >= 0) view()->setCurrentIndex(model()->index(r, modelColumn()));
        return true;
      }
    }
    return QComboBox::eventFilter(watched, event);
  }

  void showPopup() override {
    // The row height is at least 1 to keep the division safe. Example: a third of the screen is
    // 346 and a row is 17 pixels, so 346/17 − 1 = 19 rows; the result is clamped to between 3 and
    // 20.
    const int row = std::max({1, view()->sizeHintForRow(0), fontMetrics().height()});
    // Without a screen, 768 pixels is assumed, giving a third of 256.
    const int third = (screen() ? screen()->availableGeometry().height() : 768) / 3;
    setMaxVisibleItems(std::clamp(third / row - 1, 3, kRows));
    QComboBox::showPopup();
  }

 private:
  TypeAhead m_typeAhead;
};

// A list box whose typing finds by folded text, as a drop-down's does.
class ListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // QAbstractItemView calls keyboardSearch with the typed text. This replaces its case-sensitive
  // prefix match with the folded TypeAhead.
  void keyboardSearch(const QString& search) override {
    const int r = m_typeAhead.row(search, currentRow(), count(), [this](int k) { return item(k)->text(); });
    if (r >= 0) setCurrentRow(r);
  }

 private:
  TypeAhead m_typeAhead;
};

// The thin border of a window without a title bar: drawn over the controls
// at the window's edge, transparent to the mouse.
class Edge : public QWidget {
 public:
  // The edge is a child drawn over the controls. It carries the same "decoration" property as the
  // focus tip, and mouse events pass through it.
  explicit Edge(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("windowEdge"));
    setProperty("decoration", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // A one-pixel pen on rect() would spill one pixel past the right and bottom sides, hence the −1
  // adjustment.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(oleColor(data::kDarkGrey));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// A hidden window lets go of the picture of itself that it was drawn into (a
// window-sized image per window shown once); it is drawn afresh, at its size,
// when shown. The picture shrinks to one pixel, not to no size: an X server's
// backing store reads "no size" as 65535 pixels each way and asks for 16 GiB.
class ForgetsPictureWhenHidden : public QObject {
 public:
  // The filter is a child of the window, so it goes with the window. It only watches and never
  // stops an event.
  explicit ForgetsPictureWhenHidden(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only hides the program asks for count. A spontaneous hide from the window system, such as
    // minimising, keeps the picture.
    if (event->type() == QEvent::Hide && !event->spontaneous())
      if (QBackingStore* store = static_cast<QWidget*>(watched)->backingStore()) store->resize(QSize(1, 1));
    return false;
  }
};

// Both the main Return key and the keypad Enter count.
bool isEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Presses a button for Enter in a drop-down list (see onEnter).
class EnterPresses : public QObject {
 public:
  // The box and its popup view are both filtered. The button is held as a QPointer, so a deleted
  // button turns the filter off instead of being clicked.
  EnterPresses(QComboBox* list, QAbstractButton* button) : QObject(list), m_list(list), m_button(button) {
    list->installEventFilter(this);
    list->view()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!isEnter(event) || !m_button) return false;
    if (watched == m_list) {
      // Enter on the closed box presses at once and is consumed, so the box does nothing more with
      // it.
      m_button->click();
      return true;
    }
    // The open list chooses the highlighted item on this Enter; the button
    // is pressed once the choice is made.
    QMetaObject::invokeMethod(m_button, &QAbstractButton::click, Qt::QueuedConnection);
    // Returning false lets the view take this Enter first; the queued click runs after it.
    return false;
  }

 private:
  QComboBox* m_list;
  QPointer<QAbstractButton> m_button;
};

// The tool tip of a control with keyboard focus, and Enter as a press (see
// reachByKeyboard).
class KeyboardTip : public QObject {
 public:
  // The control owns the tip object. m_press runs for Enter, and when it is empty Enter is left
  // alone.
  KeyboardTip(QWidget* control, std::function<void()> press)
      : QObject(control), m_control(control), m_press(std::move(press)) {
    control->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (isEnter(event) && m_press) {
      m_press();
      return true;
    }
    switch (event->type()) {
      case QEvent::FocusIn:
        // A focus that came by keyboard or by program shows the tip. A mouse click shows none.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) show();
        break;
      case QEvent::FocusOut:
      case QEvent::Hide:
        // Looking up with make false never creates a label just to hide it.
        if (QLabel* tip = label(false)) tip->hide();
        break;
      default: break;
    }
    return false;
  }

 private:
  // The window's one tip label, made on first need.
  QLabel* label(bool make) const {
    // The label is found by its object name among the window's direct children, so every control
    // in a window shares one tip.
    QWidget* window = m_control->window();
    auto* tip = window->findChild<QLabel*>(QStringLiteral("focusTip"), Qt::FindDirectChildrenOnly);
    if (tip || !make) return tip;
    tip = new QLabel(window);
    tip->setObjectName(QStringLiteral("focusTip"));
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip->setProperty("decoration", true);  // a reader hears the tip as the control's own
    tip->setForegroundRole(QPalette::ToolTipText);
    tip->setBackgroundRole(QPalette::ToolTipBase);
    // It takes the palette and font Qt gives its own tool tips, so it looks like one.
    tip->setPalette(QApplication::palette("QToolTip"));
    tip->setFont(QApplication::font("QTipLabel"));
    tip->setAutoFillBackground(true);
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip->setMargin(2);
    return tip;
  }

  void show() {
    // A control without a tool tip shows nothing, and a tip already shown for another control
    // stays until focus leaves.
    if (m_control->toolTip().isEmpty()) return;
    QLabel* tip = label(true);
    tip->setText(m_control->toolTip());
    tip->adjustSize();
    // Below and to the right of the control, as a pointer's tip sits; inside the window.
    const QRect window = m_control->window()->rect();
    const QRect place(m_control->mapTo(m_control->window(), QPoint(0, 0)), m_control->size());
    // Example: a control at (100,200) sized 80×24 has bottomRight (179,223), so the tip goes at
    // (181,225). x is clamped so the tip's right edge stays in the window. If the tip would pass
    // the bottom, it flips above the control.
    QPoint at = place.bottomRight() + QPoint(2, 2);
    at.setX(std::clamp(at.x(), 0, std::max(0, window.width() - tip->width())));
    if (at.y() + tip->height() > window.height()) at.setY(place.top() - tip->height() - 2);
    tip->move(at);
    // Raised above controls made after the label, so none of them covers it.
    tip->raise();
    tip->show();
  }

  QWidget* m_control;
  std::function<void()> m_press;
};

// Enter presses a button that has the focus, as Space does.
class EnterClicks : public QObject {
 public:
  explicit EnterClicks(QAbstractButton* button) : QObject(button), m_button(button) { button->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the first press of a held Enter is handled here; repeats go on to the button.
    if (!isEnter(event) || static_cast<QKeyEvent*>(event)->isAutoRepeat()) return false;
    if (m_button->isEnabled()) m_button->click();
    // Enter on a disabled button is still consumed, so it does nothing.
    return true;
  }

 private:
  QAbstractButton* m_button;
};

// A table or list takes one Tab stop: Tab and Shift+Tab leave it (the arrows
// move inside), and so do Ctrl+Tab and Ctrl+Shift+Tab, as a reader's user
// expects of a view that might keep Tab for itself.
class TabLeaves : public QObject {
 public:
  explicit TabLeaves(QAbstractItemView* view) : QObject(view) {
    // With Tab navigation off, a plain Tab already moves focus out of the view. The filter only
    // has to handle the Ctrl forms.
    view->setTabKeyNavigation(false);
    view->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier) || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
      return false;
    // Ctrl+Shift+Tab may arrive as Backtab or as Tab with Shift; either way it becomes
    // Shift+Backtab.
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    QKeyEvent plain(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    // The plain key is sent back to the same view. Since its Tab navigation is off, the view
    // passes focus on to the next or previous widget.
    QCoreApplication::sendEvent(watched, &plain);
    return true;
  }
};

// One look on every machine: the Fusion style and the default form font.
void ensureLook() {
  // The static lambda runs once, on the first Form made, and fixes the style, font and
  // accessibility for the whole application. Face::SansSerif gets font()'s narrow family list.
  static const bool done = [] {
    QApplication::setStyle(new Look);
    QApplication::setFont(font(Face::SansSerif, 8.25));
    installAccessibility();
    return true;
  }();
  (void)done;
}

// Left, and any value not listed, gives Qt::AlignLeft.
Qt::Alignment qtAlignment(Align align) {
  switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

// For each role, the Active and Inactive colours are the same, so a window losing focus keeps its
// colours. kDefault restores the application palette's colour for this widget's class.
void setColourRoles(QWidget* control, std::initializer_list<QPalette::ColorRole> roles, int ole,
                    bool foreground) {
  QPalette palette = control->palette();
  const QPalette standard = QApplication::palette(control);
  for (auto role : roles) {
    const QColor colour = ole == kDefault ? standard.color(role) : oleColor(ole);
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    // A default foreground keeps the standard greyed text when disabled. Any layout colour, and
    // any background, stays the same when disabled.
    if (foreground && ole == kDefault) palette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    else palette.setColor(QPalette::Disabled, role, colour);
  }
  control->setPalette(palette);
}

// Draws an item's tab-separated columns from fixed stops.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(QObject* parent, std::vector<int> stops) : QStyledItemDelegate(parent), m_stops(std::move(stops)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The style draws the background, selection and focus from a copy with its text removed. The
    // columns are then drawn by hand.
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
    // Selected rows use the highlighted text colour. Otherwise the item's own foreground role is
    // used if it has one, and the palette text if not.
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                    : fore.isValid() ? fore.value<QBrush>().color() : option.palette.color(QPalette::Text));
    for (int c = 0; c < columns.size(); ++c) {
      // Each column runs from its stop to the next one. Example: stops of 0, 100 and 200 pixels in
      // a 300-pixel row place "A\tB\tC" at 0, 100 and 200, each 100 wide. A column with no stop
      // starts at the row's right edge.
      const int stop = c < static_cast<int>(m_stops.size()) ? toPixels(m_stops[c]) : option.rect.width();
      const int next = c + 1 < static_cast<int>(m_stops.size()) ? toPixels(m_stops[c + 1]) : option.rect.width();
      const QRect cell(option.rect.left() + stop, option.rect.top(), std::max(0, next - stop), option.rect.height());
      // TextDontClip lets long text run past its cell instead of being cut.
      painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, columns[c]);
    }
    painter->restore();
  }

  // One line of text high; no wider than the list, which never scrolls sideways.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // A width of 0 keeps the hint from widening the list.
    return {0, option.fontMetrics.height()};
  }

 private:
  std::vector<int> m_stops;
};

}  // namespace

// Twips divided by kTwipsPerPixel, rounded to the nearest pixel, with halves rounded away from
// zero.
int toPixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

// OLE packs red in the low byte. Example: 0x0000FF gives red 255, green 0, blue 0, and 0xFF0000
// gives blue 255.
QColor oleColor(int ole) { return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF); }

QFont font(Face face, double points, bool bold) {
  // Free fonts with the metrics of the layouts' fonts; the later names are
  // fallbacks for a machine without them.
  // "MS Sans Serif" and "Small Fonts" are narrow bitmap faces: a narrow
  // sans serif keeps the layouts' captions inside their controls.
  static const QStringList narrow = {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Liberation Sans",
                                     "DejaVu Sans Condensed", "Sans Serif"};
  static const QStringList sans = {"Liberation Sans", "Arimo", "DejaVu Sans", "Sans Serif"};
  static const QStringList serif = {"Liberation Serif", "Tinos", "DejaVu Serif", "Serif"};
  QFont result;
  // Serif gets the serif list and Arial the sans list. Every other face gets the narrow list,
  // taken in order until a family exists.
  result.setFamilies(face == Face::Serif ? serif : face == Face::Arial ? sans : narrow);
  result.setPointSizeF(points);
  result.setBold(bold);
  // The style hint lets Qt pick a suitable face when none of the listed families exist.
  result.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
  return result;
}

// A label counts as clickable only while something is connected to clicked. An unconnected label
// ignores Space and Enter, and prepareKeyboard can make it a caption.
bool Label::isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)); }

void Label::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Space, Return and Enter click a clickable label once per press; other keys go to QLabel.
  if (isClickable() && !event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void Label::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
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
  painter.setPen(QPen(oleColor(data::kSteelBlue), 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Label::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  // Repainting on focus changes draws or removes the ring.
  update();
}

void Label::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Ignoring the release lets Qt pass it to the parent; for a direct child of a Form, that is
  // Form::mouseReleaseEvent, which emits the window's clicked.
  if (property("background").toBool()) {
    event->ignore();  // on to the window underneath
    return;
  }
  // Only a release inside the label clicks, so dragging off it first cancels the press.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
  }
}

// A Line is a widget sized to the bounding box of its ends. It is placed below the siblings made
// before it and lets the mouse pass through.
Line::Line(QWidget* parent, const QString& name, int ole, int width) : QWidget(parent), m_width(width) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setColour(ole);
  setProperty("lineWidth", width);
  lower();
}

// The ends are stored in twips, both as members and as properties.
void Line::setEnds(int x1, int y1, int x2, int y2) {
  m_x1 = x1, m_y1 = y1, m_x2 = x2, m_y2 = y2;
  setProperty("twipsX1", x1);
  setProperty("twipsY1", y1);
  setProperty("twipsX2", x2);
  setProperty("twipsY2", y2);
  // The pen width, in pixels, is added on every side so a thick pen is not cut. Example: ends
  // (10,20) and (50,20) in pixels with width 2 give a geometry of (8,18), 45×5.
  const int margin = m_width;
  const int left = std::min(toPixels(x1), toPixels(x2)) - margin;
  const int top = std::min(toPixels(y1), toPixels(y2)) - margin;
  const int right = std::max(toPixels(x1), toPixels(x2)) + margin;
  const int bottom = std::max(toPixels(y1), toPixels(y2)) + margin;
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  update();
}

void Line::setColour(int ole) {
  setProperty("foreColor", ole);
  update();
}

void Line::setLineWidth(int width) {
  m_width = width;
  setProperty("lineWidth", width);
  // The ends are set again so the margin grows or shrinks with the new width.
  setEnds(m_x1, m_y1, m_x2, m_y2);
}

void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int ole = property("foreColor").toInt();
  // kDefault draws in the window-text colour, so the line follows the palette.
  painter.setPen(QPen(ole == kDefault ? palette().color(QPalette::WindowText) : oleColor(ole), m_width));
  const QPoint origin = pos();
  // The ends are in the parent's pixels; subtracting pos() turns them into this widget's
  // coordinates.
  painter.drawLine(QPoint(toPixels(m_x1), toPixels(m_y1)) - origin, QPoint(toPixels(m_x2), toPixels(m_y2)) - origin);
}

QString controlName(const QString& name, int index) {
  // An index of 0 or more gives "Name(3)", the form that arrayOf and indexOf take apart; a
  // negative index keeps the bare name.
  return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

void place(QWidget* control, int left, int top, int width, int height) {
  // The twips are stored before converting, so later layout uses the designed numbers rather than
  // the rounded pixels.
  control->setProperty("twipsLeft", left);
  control->setProperty("twipsTop", top);
  control->setProperty("twipsWidth", width);
  control->setProperty("twipsHeight", height);
  control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void move(QWidget* control, int left, int top) {
  // Moving keeps the stored size; a control never placed gets a size of 0×0.
  place(control, left, top, twips(control, "twipsWidth"), twips(control, "twipsHeight"));
}

// A missing property reads as 0.
int twips(const QWidget* control, const char* property) { return control->property(property).toInt(); }

void setBackColor(QWidget* control, int ole) {
  control->setProperty("backColor", ole);
  // A window's colour is its background only: its buttons keep the standard
  // face and its boxes their own colour unless the layout gives them one.
  if (control->isWindow()) setColourRoles(control, {QPalette::Window}, ole, false);
  else setColourRoles(control, {QPalette::Window, QPalette::Base, QPalette::Button}, ole, false);
  // Labels and check boxes fill their background only when given a colour, so uncoloured ones show
  // the window's picture behind them. A window always fills.
  if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) || control->isWindow())
    control->setAutoFillBackground(ole != kDefault || control->isWindow());
}

void setForeColor(QWidget* control, int ole) {
  control->setProperty("foreColor", ole);
  setColourRoles(control, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, ole, true);
}

int backColor(const QWidget* control) {
  const QVariant value = control->property("backColor");
  // kDefault for a control that has never been coloured.
  return value.isValid() ? value.toInt() : kDefault;
}

int foreColor(const QWidget* control) {
  const QVariant value = control->property("foreColor");
  return value.isValid() ? value.toInt() : kDefault;
}

void setPicture(QLabel* control, const QString& name) {
  control->setProperty("picture", name);
  // An empty name clears the pixmap; any other name is fetched from the Pics form.
  control->setPixmap(name.isEmpty() ? QPixmap() : form<Pics>().picture(name));
}

QString pictureName(const QWidget* control) { return control->property("picture").toString(); }

void setTabStops(QWidget* listBox, std::vector<int> stops) {
  auto* list = qobject_cast<QListWidget*>(listBox);
  // Controls that are not list widgets are ignored.
  if (!list) return;
  QVariantList remembered;
  for (int stop : stops) remembered << stop;
  list->setProperty("tabStops", remembered);
  // The delegate's width hint is 0, so a horizontal scroll bar would be useless; it is turned off.
  // The delegate is parented to the list and replaces its delegate.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setItemDelegate(new TabStopDelegate(list, std::move(stops)));
}

void setText(QWidget* control, const QString& value) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // A carriage return breaks the line on screen; the caption keeps it.
    label->setProperty("caption", value);
    label->setText(QString(value).replace(QChar('\r'), QChar('\n')));
  }
  else if (auto* box = qobject_cast<TextBox*>(control)) box->setText(value);
  else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(value);
    // The cursor goes back to the start, so a long value shows its beginning.
    edit->setCursorPosition(0);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(value);
}

QString text(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    const QVariant caption = label->property("caption");
    // The stored caption comes back with its carriage returns, not the newlines shown on screen.
    return caption.isValid() ? caption.toString() : label->text();
  }
  if (auto* box = qobject_cast<const TextBox*>(control)) return box->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  // For a drop-down list, the text is its current item; controls of other types give an empty
  // string.
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  return {};
}

Form::Form(const QString& name, const QString& caption, int left, int top, int clientWidth, int clientHeight,
           Frame frame)
    : QWidget(nullptr),
      m_frameWidth(frame == Frame::Titled ? kFrameWidth : 0),
      m_frameHeight(frame == Frame::Titled ? kFrameHeight : 0) {
  ensureLook();
  setObjectName(name);
  setWindowTitle(caption);
  if (frame == Frame::Titled)
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  else {
    // A window without a title is a frameless tool window; Edge draws its border.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    m_edge = new Edge(this);
  }
  setAutoFillBackground(true);
  new ForgetsPictureWhenHidden(this);
  // A negative left leaves the placing to the window system.
  if (left >= 0) moveTo(left, top);
  applyOuterSize(clientWidth + m_frameWidth, clientHeight + m_frameHeight);
  // Shortcuts already registered are attached to the new window; registerAction attaches later
  // ones.
  attachActions(*this);
}

void Form::build(const std::vector<Control>& items) {
  // All controls are added before prepareKeyboard, so the Tab order and captions cover every one.
  for (const auto& item : items) add(item);
  prepareKeyboard();
}

namespace {

// A control's place as its layout gives it, in twips; its place on screen
// for one the layout does not know.
QRect designedPlace(const QWidget* control) {
  if (!control->property("twipsWidth").isValid()) {
    const QRect g = control->geometry();
    // A control without layout twips has its pixel geometry turned into twips, so every control is
    // compared in one unit.
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel};
  }
  return {twips(control, "twipsLeft"), twips(control, "twipsTop"), twips(control, "twipsWidth"), twips(control, "twipsHeight")};
}

QString arrayOf(const QWidget* control) {
  const QString name = control->objectName();
  const qsizetype open = name.indexOf(QChar('('));
  // "Name(3)" gives "Name". A name without "(" after its first character, or not ending in ")",
  // gives an empty string, meaning no array.
  return open > 0 && name.endsWith(QChar(')')) ? name.left(open) : QString();
}

int indexOf(const QWidget* control) {
  const QString name = control->objectName();
  const qsizetype open = name.indexOf(QChar('('));
  // This assumes the "Name(3)" form: "3)" is chopped to "3".
  return name.mid(open + 1).chopped(1).toInt();
}

bool takesInput(const QWidget* control) {
  // Drop-down lists, editable boxes and any item view count as inputs. Read-only boxes and buttons
  // do not.
  return qobject_cast<const QComboBox*>(control) || (qobject_cast<const QLineEdit*>(control) &&
                                                     !static_cast<const QLineEdit*>(control)->isReadOnly()) ||
         qobject_cast<const QAbstractItemView*>(control);
}

}  // namespace

std::vector<QWidget*> readingOrder(std::vector<QWidget*> controls) {
  // Units: a control alone, or a whole array in index order.
  std::vector<std::vector<QWidget*>> units;
  // Maps each array name to its unit, so all members of an array stay together wherever they sit
  // in the list.
  std::map<QString, std::size_t> arrays;
  for (QWidget* control : controls) {
    const QString array = arrayOf(control);
    if (array.isEmpty()) {
      units.push_back({control});
      continue;
    }
    const auto [at, added] = arrays.emplace(array, units.size());
    if (added) units.push_back({});
    units[at->second].push_back(control);
  }
  for (auto& unit : units)
    std::stable_sort(unit.begin(), unit.end(), [](const QWidget* a, const QWidget* b) {
      // Single units have one member; only array members are compared, by index.
      return arrayOf(a).isEmpty() ? false : indexOf(a) < indexOf(b);
    });
  std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
    // Units are sorted by the top of their first member. The sort is stable, so equal tops keep
    // their child order.
    return designedPlace(a.front()).top() < designedPlace(b.front()).top();
  });
  // Rows: a unit whose middle lies within the height of the row's first unit joins it.
  std::vector<QWidget*> order;
  for (std::size_t first = 0; first < units.size();) {
    const QRect anchor = designedPlace(units[first].front());
    std::size_t end = first + 1;
    // Example: the first unit is at top 0, height 300. A unit at top 120, height 300, has its
    // middle at 270, below 300, so it joins the row; a unit at top 400 starts the next row. A
    // height of 0 still counts as 1.
    while (end < units.size() && designedPlace(units[end].front()).center().y() < anchor.top() + std::max(anchor.height(), 1))
      ++end;
    std::stable_sort(units.begin() + static_cast<std::ptrdiff_t>(first), units.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const auto& a, const auto& b) { return designedPlace(a.front()).left() < designedPlace(b.front()).left(); });
    for (std::size_t k = first; k < end; ++k) order.insert(order.end(), units[k].begin(), units[k].end());
    first = end;
  }
  return order;
}

std::vector<QWidget*> Form::tabStops() const {
  std::vector<QWidget*> stops;
  // Direct children that take Tab focus and are not separate windows; the shared focus tip is left
  // out.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && (child->focusPolicy() & Qt::TabFocus) && child->objectName() != QLatin1String("focusTip"))
      stops.push_back(child);
  return readingOrder(std::move(stops));
}

// Example: the stops are ButtonA, Combo and ButtonB. first is ButtonA, a button, so the search
// goes on, and Combo is returned. A window whose first stop is an input or a list gets that stop.
// A list after the buttons is never chosen over them.
QWidget* Form::firstInput() const {
  // A drop-down list or a box to type in comes before the buttons above
  // it, so that typing at once goes somewhere (the system list under Get
  // Info); a window of buttons only opens on its first.
  QWidget* first = nullptr;
  for (QWidget* stop : tabStops()) {
    if (!stop->isVisibleTo(this) || !stop->isEnabled()) continue;
    if (!first) first = stop;
    if (!qobject_cast<QAbstractButton*>(first)) return first;
    if (takesInput(stop) && !qobject_cast<QAbstractItemView*>(stop)) return stop;
  }
  return first;
}

void Form::prepareKeyboard() {
  const std::vector<QWidget*> stops = tabStops();
  // Tab order follows reading order. This runs on every show, so controls shown or added since are
  // included.
  for (std::size_t k = 1; k < stops.size(); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
  const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    auto* view = qobject_cast<QAbstractItemView*>(child);
    // The property marks a view already set up, so repeated calls add no second TabLeaves.
    if (!view || view->property("tabLeaves").toBool()) continue;
    view->setProperty("tabLeaves", true);
    new TabLeaves(view);
    // The chosen row at 4.5:1 or more against its white text, focused or not.
    QPalette palette = view->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Highlight, oleColor(data::kSteelBlue));
      palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    view->setPalette(palette);
  }
  // Every caption is the buddy of the input beside it: a label ending just
  // left of the control, on the same line.
  for (QWidget* child : children) {
    auto* label = qobject_cast<Label*>(child);
    // Clickable labels, labels without text and labels that already have a buddy are skipped.
    if (!label || label->buddy() || label->isClickable() || kit::text(label).trimmed().isEmpty()) continue;
    const QRect caption = designedPlace(label);
    QWidget* best = nullptr;
    int bestGap = 0;
    for (QWidget* control : children) {
      // Inputs that captionOf already names are skipped.
      if (!takesInput(control) || captionOf(control).size()) continue;
      const QRect place = designedPlace(control);
      const int gap = place.left() - (caption.left() + caption.width());
      const bool sameLine = caption.top() < place.top() + place.height() && place.top() < caption.top() + caption.height();
      // Example: a label ends at 1200 twips. A box on the same line at 1260 (gap 60) beats one at
      // 1400 (gap 200). A box more than 240 twips away, or one starting left of the label's end,
      // is never chosen.
      if (sameLine && gap >= 0 && gap <= 240 && (!best || gap < bestGap)) best = control, bestGap = gap;
    }
    if (best) label->setBuddy(best);
  }
}

QWidget* Form::add(const Control& item) {
  QWidget* control = nullptr;
  const Qt::Alignment align = qtAlignment(item.alignment);
  switch (item.kind) {
    case Kind::Label:
    case Kind::Image:
    case Kind::PictureBox: {
      auto* label = new Label(this);
      setText(label, item.text);
      label->setWordWrap(item.wrap);
      label->setAlignment(align | Qt::AlignTop);
      label->setScaledContents(item.stretch);
      if (item.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
      if (item.kind == Kind::Label) label->setTextFormat(Qt::PlainText);
      control = label;
      break;
    }
    case Kind::TextBox: {
      // Read-only text becomes a TextBox; editable text becomes a QLineEdit.
      if (item.readOnly) {
        auto* box = new TextBox(this);
        box->setText(item.text);
        box->setAlignment(align | Qt::AlignVCenter);
        control = box;
        break;
      }
      auto* edit = new QLineEdit(this);
      edit->setReadOnly(item.readOnly);
      edit->setText(item.text);
      edit->setAlignment(align | Qt::AlignVCenter);
      edit->setTextMargins(0, 0, 0, 0);
      control = edit;
      break;
    }
    case Kind::Button: {
      auto* button = new QPushButton(item.text, this);
      // The button does not take Enter as a default; EnterClicks presses it for Enter only while
      // it has the focus.
      button->setAutoDefault(false);
      new EnterClicks(button);
      control = button;
      break;
    }
    case Kind::ComboBox: {
      auto* combo = new DropDown(this);
      // Not editable, so typed letters go to DropDown's type-ahead rather than into the box.
      combo->setEditable(false);
      combo->setMaxVisibleItems(DropDown::kRows);
      control = combo;
      break;
    }
    case Kind::ListBox:
      control = new ListBox(this);
      break;
    case Kind::CheckBox:
      control = new QCheckBox(item.text, this);
      break;
  }
  // The name carries the array index, which is what readingOrder, cellName and control lookups go
  // by.
  control->setObjectName(controlName(item.name, item.arrayIndex));
  control->setFont(kit::font(item.face, item.pointSize, item.bold));
  place(control, item.left, item.top, item.width, item.height);
  // A colour is applied only when the layout gives one, so uncoloured controls keep the style's
  // palette.
  if (item.backColour != kDefault) setBackColor(control, item.backColour);
  if (item.foreColour != kDefault) setForeColor(control, item.foreColour);
  if (!item.toolTip.isEmpty()) control->setToolTip(item.toolTip);
  if (item.cursor != Qt::ArrowCursor) control->setCursor(item.cursor);
  control->setHidden(!item.visible);
  if (!item.spoken.isEmpty()) control->setAccessibleName(item.spoken);
  if (item.decorative) control->setProperty("decoration", true);
  return control;
}

Line* Form::addLine(const QString& name, int x1, int y1, int x2, int y2, int ole, int width) {
  auto* line = new Line(this, name, ole, width);
  line->setEnds(x1, y1, x2, y2);
  return line;
}

void Form::setPicture(const QString& name) {
  setProperty("picture", name);
  QPalette background = palette();
  const QPixmap picture = name.isEmpty() ? QPixmap() : form<Pics>().picture(name);
  // A missing or empty picture puts back the application's window brush. A found picture becomes
  // the background brush, tiled as a QBrush is.
  if (picture.isNull()) background.setBrush(QPalette::Window, QApplication::palette(this).window());
  else background.setBrush(QPalette::Window, QBrush(picture));
  setPalette(background);
}

void Form::setSizeable() {
  m_sizeable = true;
  // Dropping the fixed-size hint and the min/max limits lets the window be resized. The outer size
  // is applied again with resize instead of setFixedSize.
  setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  applyOuterSize(outerWidth(), outerHeight());
}

void Form::setOwnWindow() {
  m_ownWindow = true;
  // A single-shot timer of 500 ms runs again on every move or resize, so a drag is remembered once
  // after it settles.
  m_placeKeeper = new QTimer(this);
  m_placeKeeper->setSingleShot(true);
  m_placeKeeper->setInterval(500);
  connect(m_placeKeeper, &QTimer::timeout, this, [this] { rememberPlace(); });
  // The design size is taken while the window still has the layout's fixed client size, before
  // setSizeable frees it.
  m_designClient = size();
  setSizeable();
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
  // The window cannot shrink below half its designed size.
  setMinimumSize(m_designClient / 2);
}

void Form::layOutOwnWindow() {
  // The extra width and height are never negative, so a window smaller than its design keeps the
  // designed places.
  const int dx = std::max(0, width() - m_designClient.width());
  const int dy = std::max(0, height() - m_designClient.height());
  const auto designed = [](const QWidget* control) {
    return QRect(toPixels(twips(control, "twipsLeft")), toPixels(twips(control, "twipsTop")),
                 toPixels(twips(control, "twipsWidth")), toPixels(twips(control, "twipsHeight")));
  };
  std::vector<QWidget*> controls, views;
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Only controls placed from the layout are moved; the edge, the tip and marks are not.
    if (!child->property("twipsWidth").isValid() || child->isWindow()) continue;
    controls.push_back(child);
    if (qobject_cast<QAbstractItemView*>(child)) views.push_back(child);
  }
  std::sort(views.begin(), views.end(), [&](QWidget* a, QWidget* b) { return designed(a).top() < designed(b).top(); });
  // Each view's share of the extra height; the last takes what division leaves.
  const int count = static_cast<int>(views.size());
  // Example: 100 pixels of extra height over 3 views gives 33, 33 and 34.
  const auto share = [&](int k) { return count == 0 ? 0 : dy / count + (k == count - 1 ? dy % count : 0); };
  for (QWidget* control : controls) {
    QRect place = designed(control);
    const auto at = std::find(views.begin(), views.end(), control);
    int down = 0;
    for (int k = 0; k < count; ++k) {
      const QRect view = designed(views[k]);
      if (views[k] == control) {
        place.setHeight(place.height() + share(k));
        break;
      }
      // A control moves down by the share of each view above it (its top at or below that view's
      // bottom, less 1). A view moves down by the shares of the views sorted before it.
      if (place.top() >= view.bottom() - 1 || at != views.end()) down += share(k);
    }
    place.translate(0, down);
    // Views, and controls wider than half the design, grow by the extra width. Buttons on the
    // right half move right by it instead.
    if (at != views.end() || place.width() > m_designClient.width() / 2) place.setWidth(place.width() + dx);
    else if (place.left() >= m_designClient.width() / 2 && qobject_cast<QAbstractButton*>(control))
      place.translate(dx, 0);
    // setGeometry in pixels, not place(), so the stored twips stay as designed and the next layout
    // starts from them again.
    control->setGeometry(place);
  }
}

void Form::setOuterWidth(int twips) { applyOuterSize(twips, outerHeight()); }

void Form::setOuterHeight(int twips) { applyOuterSize(outerWidth(), twips); }

void Form::moveTo(int left, int top) {
  setProperty("twipsLeft", left);
  setProperty("twipsTop", top);
  QWidget::move(toPixels(left), toPixels(top));
}

int Form::outerWidth() const { return twips(this, "twipsWidth"); }

int Form::outerHeight() const { return twips(this, "twipsHeight"); }

// Example: a titled window gets a client size of toPixels(outer − kFrameHeight) pixels high,
// clamped at 0. A fixed window cannot then be resized by the user.
void Form::applyOuterSize(int outerWidth, int outerHeight) {
  setProperty("twipsWidth", outerWidth);
  setProperty("twipsHeight", outerHeight);
  const QSize client(std::max(0, toPixels(outerWidth - m_frameWidth)), std::max(0, toPixels(outerHeight - m_frameHeight)));
  if (m_sizeable) resize(client);
  else setFixedSize(client);
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The ringed planet is every window's icon, drawn for each size; the image
  // store is asked only once a window shows, as the store itself never does.
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(appIcon());
  if (m_edge) {
    // The edge is resized and raised again on every show, so it stays over controls added since.
    m_edge->setGeometry(rect());
    m_edge->raise();
  }
  keepOnScreen(this);
  // A spontaneous show, such as restoring from minimised, keeps the focus where it was.
  if (event->spontaneous()) return;
  // A window opening puts the focus on its first input, and shows it there.
  prepareKeyboard();
  if (QWidget* first = firstInput()) {
    first->setFocus(Qt::TabFocusReason);
    // The attribute makes focus styles, such as Look's ring, draw now even though no key has been
    // pressed yet.
    setAttribute(Qt::WA_KeyboardFocusChange);  // the window may not be active yet
  }
}

void Form::setVisible(bool visible) {
  // The place the player left the window in, taken before it first shows.
  if (visible && m_ownWindow && !m_placeRestored && !isVisible()) {
    m_placeRestored = true;
    const QByteArray place = rememberedGeometry(objectName());
    if (!place.isEmpty()) restoreGeometry(place);
  }
  QWidget::setVisible(visible);
}

void Form::rememberPlace() {
  // Nothing is saved before the restore, so the designed place cannot overwrite a remembered one
  // that has not been read yet. A save stops any pending timer and writes only when the geometry
  // changed.
  if (!m_ownWindow || !m_placeRestored) return;
  m_placeKeeper->stop();
  const QByteArray place = saveGeometry();
  if (place != rememberedGeometry(objectName())) rememberGeometry(objectName(), place);
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Hiding by program saves the place; minimising does not.
  if (!event->spontaneous()) rememberPlace();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Moves count only once the window is visible and restored. Each move restarts the 500 ms wait.
  if (m_placeKeeper && isVisible() && m_placeRestored) m_placeKeeper->start();
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_placeKeeper && isVisible() && m_placeRestored) m_placeKeeper->start();
  if (m_edge) m_edge->setGeometry(rect());
  if (m_ownWindow) layOutOwnWindow();
  if (!m_sizeable) return;
  // The client size the stored twips give. If the event matches it, the program did the resize
  // itself.
  const QSize set(toPixels(outerWidth() - m_frameWidth), toPixels(outerHeight() - m_frameHeight));
  if (event->size() == set) return;
  // The user dragged the border: the window's size is now theirs, and the
  // program's next width or height changes only the one it sets.
  setProperty("twipsWidth", event->size().width() * kTwipsPerPixel + m_frameWidth);
  setProperty("twipsHeight", event->size().height() * kTwipsPerPixel + m_frameHeight);
}

void Form::closeEvent(QCloseEvent* event) {
  // A hide-on-close window just hides. Any other window ignores the close and quits the program
  // through quit().
  if (m_closeHides) {
    event->accept();
    return;
  }
  event->ignore();
  tarnwick::quit();
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // Background labels pass their release up to here, so a click on them counts as a click on the
  // window.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

bool Form::pressBack() {
  // A back button is pressed only when enabled. A back label always emits clicked. A hide-on-close
  // window without a back control hides. Otherwise nothing happens and false is returned.
  if (auto* button = qobject_cast<QAbstractButton*>(m_back)) {
    if (!button->isEnabled()) return false;
    button->click();
    return true;
  }
  if (auto* label = qobject_cast<Label*>(m_back)) {
    emit label->clicked();
    return true;
  }
  if (!m_back && m_closeHides) {
    hide();
    return true;
  }
  return false;
}

void Form::nameCells(const QString& rowNames, std::vector<std::pair<QString, QString>> columns) {
  // Rules are kept in order; cellName uses the first one that names the cell.
  m_cellNames.push_back({rowNames, std::move(columns)});
}

void Form::nameTable(const QStringList& headingLabels, const QStringList& arrays) {
  if (arrays.isEmpty()) return;
  std::vector<std::pair<QString, QString>> columns;
  for (qsizetype c = 0; c < arrays.size(); ++c) {
    const QWidget* heading = c < headingLabels.size() ? control(headingLabels[c]) : nullptr;
    // Example: arrays {"Name","Cost"} with heading labels reading "Weapon" and "Price" make
    // "Cost(2)" read as the text of Name(2), then ", price". A missing heading gives an empty
    // column name.
    columns.emplace_back(arrays[c], heading ? text(heading).simplified().toLower() : QString());
  }
  // The first array names the rows.
  nameCells(arrays.front(), std::move(columns));
}

QString Form::cellName(const QWidget& cell) const {
  const QString name = cell.objectName();
  const qsizetype open = name.indexOf(QChar('('));
  const QString array = open < 0 ? name : name.left(open);
  for (const auto& rule : m_cellNames)
    for (const auto& [cells, column] : rule.columns) {
      const QWidget* row = nullptr;
      // A cell named exactly takes the row control itself. An array member takes the row control
      // with the same index.
      if (cells == name) row = control(rule.rowNames);
      else if (cells == array && open >= 0) row = control(rule.rowNames, name.mid(open + 1).chopped(1).toInt());
      else continue;
      const QString rowText = row ? text(row).trimmed() : QString();
      // An empty row text leaves only the column name. A cell no rule covers gets an empty name.
      return rowText.isEmpty() ? column : rowText + QStringLiteral(", ") + column;
    }
  return {};
}

QMenu* Form::actionMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("actionMenu"));
  menu->setToolTipsVisible(true);
  // Only actions that apply to this window are listed.
  std::vector<const WindowAction*> actions = actionsFor(*this);
  // The entries that end the menu (Quit) come last, behind a separator.
  const auto last = std::stable_partition(actions.begin(), actions.end(), [](const WindowAction* a) { return !a->endsMenu; });
  for (auto it = actions.begin(); it != actions.end(); ++it) {
    const WindowAction* action = *it;
    if (!action->inMenu) continue;
    // The separator is added only if menu-ending actions follow others.
    if (it == last && it != actions.begin()) menu->addSeparator();
    QAction* entry = menu->addAction(action->name);
    entry->setShortcut(action->key);
    entry->setToolTip(action->description);
    const QString name = action->name;
    // The entry looks its action up by name when triggered, so an action replaced since is the one
    // that runs.
    QObject::connect(entry, &QAction::triggered, this, [this, name] { runAction(*this, name); });
  }
  return menu;
}

void Form::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = actionMenu();
  // The menu is built afresh each time and deleted once closed. An empty one is deleted at once
  // and the event is left unaccepted.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (menu->isEmpty()) {
    delete menu;
    return;
  }
  menu->popup(event->globalPos());
  event->accept();
}

void setMark(QWidget* label, bool marked) {
  // Setting the same mark again does not repaint.
  if (label->property("marked").toBool() == marked) return;
  label->setProperty("marked", marked);
  label->update();
}

void showAsEnabled(QWidget* control) {
  QPalette palette = control->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    // The Disabled group copies the Active brushes, so a disabled control looks enabled but still
    // takes no input.
    palette.setBrush(QPalette::Disabled, r, palette.brush(QPalette::Active, r));
  }
  control->setPalette(palette);
}

QIcon appIcon() {
  QIcon icon;
  // One pixmap per size, from pictures named "AppIcon(size)".
  for (int size : kAppIconSizes) icon.addPixmap(form<Pics>().picture(controlName(QStringLiteral("AppIcon"), size)));
  return icon;
}

bool closeWhatIsOpenOver(Form& window) {
  // Closes one thing per call, in this order: a popup, a tool tip, then this window's focus tip.
  // Returns false when nothing was open.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    // A drop-down's list closes through its box, which then keeps the focus.
    for (QWidget* owner = popup->parentWidget(); owner; owner = owner->parentWidget())
      if (auto* list = qobject_cast<QComboBox*>(owner)) {
        list->hidePopup();
        return true;
      }
    // Any other popup, such as a context menu, is closed directly.
    popup->close();
    return true;
  }
  if (QToolTip::isVisible()) {
    QToolTip::hideText();
    return true;
  }
  auto* tip = window.findChild<QLabel*>(QStringLiteral("focusTip"), Qt::FindDirectChildrenOnly);
  if (tip && tip->isVisible()) {
    tip->hide();
    return true;
  }
  return false;
}

QRect keptWithin(const QRect& frame, const QRect& available) {
  QRect kept = frame;
  // Right and bottom are checked first, then left and top, so a frame larger than the area ends up
  // with its top left inside. Example: area 0–999 wide, frame at 900, 300 wide: it moves right to
  // 999, so its left becomes 700.
  if (kept.right() > available.right()) kept.moveRight(available.right());
  if (kept.bottom() > available.bottom()) kept.moveBottom(available.bottom());
  if (kept.left() < available.left()) kept.moveLeft(available.left());
  if (kept.top() < available.top()) kept.moveTop(available.top());
  return kept;
}

void rememberWindowPlaces() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<Form*>(window); form && form->isOwnWindow() && form->isVisible()) form->rememberPlace();
}

void keepOnScreen(QWidget* window) {
  const QRect frame = window->frameGeometry();
  // The screen under the frame's centre, or else the window's own screen.
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = window->screen();
  if (!screen) return;
  const QRect kept = keptWithin(frame, screen->availableGeometry());
  // The window moves by how far the frame had to shift, and only when it had to.
  if (kept.topLeft() != frame.topLeft()) window->move(window->pos() + (kept.topLeft() - frame.topLeft()));
}

namespace {

// The ring of markFound: drawn over the window, transparent to the mouse.
class FoundMark : public QWidget {
 public:
  // One mark per window, found by name. It hides with the window because it filters the window's
  // events.
  explicit FoundMark(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("foundMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    window->installEventFilter(this);
  }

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

void markFound(QWidget* control) {
  QWidget* window = control->window();
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    // A box is focused and its text selected, so typing replaces what was found.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  }
  auto* mark = window->findChild<FoundMark*>(QStringLiteral("foundMark"), Qt::FindDirectChildrenOnly);
  if (!mark) mark = new FoundMark(window);
  // The ring sits 3 pixels outside the control on every side and is raised above every other
  // child.
  mark->setGeometry(QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-3, -3, 3, 3));
  mark->raise();
  mark->show();
}

// Centres are compared in each control's parent coordinates, so the controls should share a
// parent.
QWidget* nearestInDirection(const std::vector<QWidget*>& controls, const QWidget* from, Qt::Key arrow) {
  const QPoint start = from->geometry().center();
  QWidget* best = nullptr;
  long bestScore = 0;
  for (QWidget* control : controls) {
    if (control == from || !control->isVisible() || !control->isEnabled()) continue;
    const QPoint d = control->geometry().center() - start;
    // Along the arrow, and across it.
    const int along = arrow == Qt::Key_Right ? d.x() : arrow == Qt::Key_Left ? -d.x() : arrow == Qt::Key_Down ? d.y() : -d.y();
    const int across = std::abs(arrow == Qt::Key_Left || arrow == Qt::Key_Right ? d.y() : d.x());
    // Only controls within 45° of the arrow count. Example: from the centre (100,100), pressing
    // Right, (160,120) has along 60 and across 20, a score of 5200; (150,100) scores 2500 and
    // wins.
    if (along <= 0 || across > along) continue;
    // Straight ahead counts for more than the same distance to the side.
    const long score = static_cast<long>(along) * along + 4L * across * across;
    if (!best || score < bestScore) best = control, bestScore = score;
  }
  return best;
}

namespace {

class ArrowsMove : public QObject {
 public:
  ArrowsMove(QObject* parent, std::vector<QWidget*> controls) : QObject(parent), m_controls(std::move(controls)) {
    for (QWidget* control : m_controls) control->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier except the keypad one leaves the arrow to the control.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    const int k = key->key();
    if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
    if (QWidget* next = nearestInDirection(m_controls, static_cast<QWidget*>(watched), static_cast<Qt::Key>(k)))
      next->setFocus(Qt::TabFocusReason);
    // The arrow is consumed even when nothing lies that way, so inside the group it never does its
    // own thing.
    return true;
  }

 private:
  std::vector<QWidget*> m_controls;
};

}  // namespace

void arrowsMoveAmong(const std::vector<QWidget*>& controls) {
  // The filter object is owned by the first control's parent.
  if (!controls.empty()) new ArrowsMove(controls.front()->parent(), controls);
}

namespace {

// The member that took the focus last is the group's one Tab stop; it takes
// the place in the Tab order of the one before it.
class OneTabStop : public QObject {
 public:
  OneTabStop(QObject* parent, std::vector<QWidget*> controls) : QObject(parent), m_controls(std::move(controls)) {
    for (QWidget* control : m_controls) {
      // Only the first member starts as a Tab stop; the others take focus only by click or by
      // program.
      control->setFocusPolicy(control == m_controls.front() ? Qt::StrongFocus : Qt::ClickFocus);
      control->installEventFilter(this);
    }
    m_stop = m_controls.front();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || watched == m_stop) return false;
    auto* control = static_cast<QWidget*>(watched);
    control->setFocusPolicy(Qt::StrongFocus);
    // The member that just got focus takes the old stop's place in the Tab order, and the old stop
    // drops out.
    QWidget::setTabOrder(m_stop, control);
    m_stop->setFocusPolicy(Qt::ClickFocus);
    m_stop = control;
    return false;
  }

 private:
  std::vector<QWidget*> m_controls;
  QWidget* m_stop;
};

}  // namespace

void oneTabStopAmong(const std::vector<QWidget*>& controls) {
  if (controls.empty()) return;
  new OneTabStop(controls.front()->parent(), controls);
  // The arrows move among the group, since Tab reaches only one member.
  arrowsMoveAmong(controls);
}

void onEnter(QComboBox* list, QAbstractButton* button) { new EnterPresses(list, button); }

void reachByKeyboard(QAbstractButton* button) {
  // Tab focus only, so a mouse click does not give the button focus.
  button->setFocusPolicy(Qt::TabFocus);
  new KeyboardTip(button, [button] { button->click(); });
}

void reachByKeyboard(Label* label) {
  label->setFocusPolicy(Qt::TabFocus);
  new KeyboardTip(label, [label] {
    // Enter does nothing on a label with no clicked handler.
    if (label->isClickable()) emit label->clicked();
  });
}

void partOfBackground(Label* label) { label->setProperty("background", true); }

void onClick(QWidget* control, QObject* context, std::function<void()> handler) {
  // Buttons, Labels and Forms connect their own clicked signal. Other controls get no handler.
  // context ends the connection when it is destroyed.
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    QObject::connect(button, &QAbstractButton::clicked, context, [handler] { handler(); });
  else if (auto* label = qobject_cast<Label*>(control))
    QObject::connect(label, &Label::clicked, context, [handler] { handler(); });
  else if (auto* form = qobject_cast<Form*>(control))
    QObject::connect(form, &Form::clicked, context, [handler] { handler(); });
}

Form* screenOf(Form& window) {
  // A window that does not stand beside is its own screen. Otherwise the first visible top-level
  // Form that does not stand beside is returned, or null when there is none.
  if (!window.standsBeside()) return &window;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* screen = qobject_cast<Form*>(top);
    if (screen && screen->isVisible() && !screen->standsBeside()) return screen;
  }
  return nullptr;
}

}  // namespace tarnwick::kit
