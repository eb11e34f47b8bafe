#include "kit/keys/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tarnwick::kit {
namespace {

bool isEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Presses a button for Enter in a drop-down list (see onEnter).
class EnterPresses : public QObject {
 public:
  EnterPresses(QComboBox* list, QAbstractButton* button) : QObject(list), m_list(list), m_button(button) {
    list->installEventFilter(this);
    list->view()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!isEnter(event) || !m_button) return false;
    if (watched == m_list) {
      m_button->click();
      return true;
    }
    // The open list chooses the highlighted item on this Enter; the button
    // is pressed once the choice is made.
    QMetaObject::invokeMethod(m_button, &QAbstractButton::click, Qt::QueuedConnection);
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
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) show();
        break;
      case QEvent::FocusOut:
      case QEvent::Hide:
        if (QLabel* tip = label(false)) tip->hide();
        break;
      default: break;
    }
    return false;
  }

 private:
  // The window's one tip label, made on first need. The window keeps it by
  // a property: every control hidden with its window asks for it, and a
  // search of the window's children each time made hiding a window of
  // hundreds of controls slow.
  QLabel* label(bool make) const {
    QWidget* window = m_control->window();
    auto* tip = qobject_cast<QLabel*>(window->property("focusTipLabel").value<QObject*>());
    if (tip || !make) return tip;
    tip = new QLabel(window);
    window->setProperty("focusTipLabel", QVariant::fromValue<QObject*>(tip));
    tip->setObjectName(QStringLiteral("focusTip"));
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip->setProperty("decoration", true);  // a reader hears the tip as the control's own
    tip->setForegroundRole(QPalette::ToolTipText);
    tip->setBackgroundRole(QPalette::ToolTipBase);
    tip->setPalette(QApplication::palette("QToolTip"));
    tip->setFont(QApplication::font("QTipLabel"));
    tip->setAutoFillBackground(true);
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip->setMargin(2);
    return tip;
  }

  void show() {
    if (m_control->toolTip().isEmpty()) return;
    QLabel* tip = label(true);
    tip->setText(m_control->toolTip());
    tip->adjustSize();
    // Below and to the right of the control, as a pointer's tip sits; inside the window.
    const QRect window = m_control->window()->rect();
    const QRect place(m_control->mapTo(m_control->window(), QPoint(0, 0)), m_control->size());
    QPoint at = place.bottomRight() + QPoint(2, 2);
    at.setX(std::clamp(at.x(), 0, std::max(0, window.width() - tip->width())));
    if (at.y() + tip->height() > window.height()) at.setY(place.top() - tip->height() - 2);
    tip->move(at);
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
    if (!isEnter(event) || static_cast<QKeyEvent*>(event)->isAutoRepeat()) return false;
    if (m_button->isEnabled()) m_button->click();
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
    view->setTabKeyNavigation(false);
    view->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier) || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
      return false;
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    QKeyEvent plain(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &plain);
    return true;
  }
};

}  // namespace

bool closeWhatIsOpenOver(QWidget& window) {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    // A drop-down's list closes through its box, which then keeps the focus.
    for (QWidget* owner = popup->parentWidget(); owner; owner = owner->parentWidget())
      if (auto* list = qobject_cast<QComboBox*>(owner)) {
        list->hidePopup();
        return true;
      }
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
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    const int k = key->key();
    if (k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Up && k != Qt::Key_Down) return false;
    if (QWidget* next = nearestInDirection(m_controls, static_cast<QWidget*>(watched), static_cast<Qt::Key>(k)))
      next->setFocus(Qt::TabFocusReason);
    return true;
  }

 private:
  std::vector<QWidget*> m_controls;
};

}  // namespace

void arrowsMoveAmong(const std::vector<QWidget*>& controls) {
  if (!controls.empty()) new ArrowsMove(controls.front()->parent(), controls);
}

namespace {

// The member that took the focus last is the group's one Tab stop; it takes
// the place in the Tab order of the one before it.
class OneTabStop : public QObject {
 public:
  OneTabStop(QObject* parent, std::vector<QWidget*> controls) : QObject(parent), m_controls(std::move(controls)) {
    for (QWidget* control : m_controls) {
      control->setFocusPolicy(control == m_controls.front() ? Qt::StrongFocus : Qt::ClickFocus);
      control->installEventFilter(this);
    }
    m_stop = m_controls.front();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || watched == m_stop) return false;
    auto* control = static_cast<QWidget*>(watched);
    control->setFocusPolicy(Qt::StrongFocus);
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
  arrowsMoveAmong(controls);
}

void onEnter(QComboBox* list, QAbstractButton* button) { new EnterPresses(list, button); }

void enterClicks(QAbstractButton* button) { new EnterClicks(button); }

void tabLeaves(QAbstractItemView* view) { new TabLeaves(view); }

void showTipOnKeyboardFocus(QWidget* control, std::function<void()> press) { new KeyboardTip(control, std::move(press)); }

void reachByKeyboard(QAbstractButton* button) {
  button->setFocusPolicy(Qt::TabFocus);
  new KeyboardTip(button, [button] { button->click(); });
}

}  // namespace tarnwick::kit
