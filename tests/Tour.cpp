/*
 * Runs the tour's stops and the checks made on each window they return. Each static Stop adds
 * itself to a shared list when it is constructed, and showStop finds a stop by name, destroys
 * every window, then builds and shows the stop's window. captionsCutOff measures each caption with
 * its control's font against the control's size. buttonsHardToRead applies a luminance contrast
 * ratio to each button's palette. choose and press drive controls by object name, and withListOpen
 * and withPopup paint a window and its pop-up into one picture.
 */
#include "tests/Tour.h"

#include "kit/form/Form.h"
#include "kit/controls/TextBox.h"
#include "kit/form/Windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace tarnwick::tour {
namespace {

// The list is built on first use, so Stop objects built during static initialization in any file
// can register whatever the order of initialization.
std::vector<const Stop*>& registry() {
  static std::vector<const Stop*> list;
  return list;
}

// Room a control's frame and padding take from its caption, in pixels.
int padding(const QWidget* control) {
  if (qobject_cast<const QPushButton*>(control)) return 4;
  if (qobject_cast<const QCheckBox*>(control)) return 18;
  if (qobject_cast<const QComboBox*>(control)) return 22;
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const kit::TextBox*>(control)) return 4;
  // Controls of other kinds, labels among them, get no allowance.
  return 0;
}

QStringList texts(const QWidget* control) {
  // A label that shows a picture has no caption to check, so it yields nothing.
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->pixmap().isNull() ? QStringList{label->text()} : QStringList{};
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return {button->text()};
  if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const kit::TextBox*>(control)) return {kit::text(control)};
  // Combo and list boxes yield every item, so each item must fit, not only the current one.
  if (auto* combo = qobject_cast<const QComboBox*>(control)) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  if (auto* list = qobject_cast<const QListWidget*>(control)) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  return {};
}

// Whether an item fits its list: with tab stops, each column must end before
// the next stop (the last before the list's edge).
bool fitsColumns(const QListWidget* list, const QFontMetrics& metrics, const QString& text) {
  const int edge = list->viewport()->width();
  const QVariantList stops = list->property("tabStops").toList();
  // Without tab stops, the whole item must fit the viewport's width.
  if (stops.isEmpty()) return metrics.horizontalAdvance(text) <= edge;
  const QStringList columns = text.split(QChar('\t'));
  for (int c = 0; c < columns.size(); ++c) {
    // With stops [s0, s1] and the text "a\tb\tc", column 0 runs from s0 to s1 and column 1 from s1
    // to the edge. Column 2 starts at the edge, so it fits only if it is empty.
    const int left = c < stops.size() ? kit::toPixels(stops[c].toInt()) : edge;
    const int right = c + 1 < stops.size() ? kit::toPixels(stops[c + 1].toInt()) : edge;
    if (left + metrics.horizontalAdvance(columns[c]) > right) return false;
  }
  return true;
}

}  // namespace

Stop::Stop(QString name, std::function<QWidget*()> show) : name(std::move(name)), show(std::move(show)) {
  // The list keeps only this address, so a Stop must live as long as the tour reads stops();
  // static Stops do.
  registry().push_back(this);
}

const std::vector<const Stop*>& stops() { return registry(); }

QWidget* showStop(const QString& name) {
  for (const auto* stop : stops())
    if (stop->name == name) {
      // Every window is destroyed before the stop builds its own, so each stop starts with no
      // window created.
      destroyWindows();
      QWidget* window = stop->show();
      window->show();
      return window;
    }
  return nullptr;
}

QStringList captionsCutOff(QWidget* window) {
  QStringList cut;
  const QRect area = window->rect();
  for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Only direct children that are visible and lie wholly inside the window are checked; a
    // control reaching past the window's edge is skipped.
    if (!control->isVisibleTo(window) || !area.contains(control->geometry())) continue;
    const QFontMetrics metrics(control->font());
    const auto* label = qobject_cast<const QLabel*>(control);
    for (const QString& text : texts(control)) {
      if (text.isEmpty()) continue;
      bool fits;
      if (label && label->wordWrap()) {
        // A wrapping label is judged by height: the height it needs at its own width must not
        // exceed the height it has.
        fits = label->heightForWidth(label->width()) <= label->height();
      } else if (auto* list = qobject_cast<const QListWidget*>(control)) {
        fits = fitsColumns(list, metrics, text);
      } else {
        // The width must hold the text plus the kind's padding. The font's line height may exceed
        // the control's height by at most 2 pixels, and combo boxes skip the height check.
        fits = metrics.horizontalAdvance(text) + padding(control) <= control->width() &&
               (qobject_cast<const QComboBox*>(control) || metrics.height() <= control->height() + 2);
      }
      if (!fits) cut << QStringLiteral("%1 '%2'").arg(control->objectName(), text);
    }
  }
  return cut;
}

double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    // Each channel is linearised, and the three results are weighted into a relative luminance
    // from 0 to 1.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // White against black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1; the
  // order of the arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList buttonsHardToRead(QWidget* window) {
  QStringList hard;
  for (auto* button : window->findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
    const QPalette& palette = button->palette();
    const double ratio = contrast(palette.color(QPalette::Button), palette.color(QPalette::ButtonText));
    // The ratio is written with one decimal, as in "Command1 2.4:1".
    if (ratio < 4.5) hard << QStringLiteral("%1 %2:1").arg(button->objectName()).arg(ratio, 0, 'f', 1);
  }
  return hard;
}

void choose(QWidget* window, const QString& comboName, const QString& item) {
  auto* combo = window->findChild<QComboBox*>(comboName);
  // If no item matches, findText returns -1, and setting index -1 clears the selection; a missing
  // combo box is passed over.
  if (combo) combo->setCurrentIndex(combo->findText(item, Qt::MatchExactly));
}

void press(QWidget* window, const QString& buttonName) {
  // A missing button is passed over without error.
  if (auto* button = window->findChild<QAbstractButton*>(buttonName)) button->click();
}

QWidget* withListOpen(QWidget* window, const QString& comboName) {
  auto* combo = window->findChild<QComboBox*>(comboName);
  if (!combo) return nullptr;
  // The window is shown first so that the list opens over the combo box where it stands on screen.
  window->show();
  combo->showPopup();
  // The list view's top-level window is grabbed, so its frame is in the picture. The result is
  // named like "Coms-Combo1-open".
  QWidget* shot = withPopup(window, combo->view()->window(), window->objectName() + "-" + comboName + "-open");
  // The list is closed once grabbed; the picture keeps the open state.
  combo->hidePopup();
  return shot;
}

QWidget* withPopup(QWidget* window, QWidget* popup, const QString& name) {
  const QPixmap under = window->grab();
  const QPixmap list = popup->grab();
  // Both in the window's coordinates; the picture grows where the list reaches past the window.
  const QRect listRect(window->mapFromGlobal(popup->geometry().topLeft()), popup->size());
  // With a window of 300x200 and a list at (250,150) sized 100x100, the picture covers (0,0) to
  // (350,250), and dark grey fills what neither covers.
  const QRect all = window->rect().united(listRect);
  QPixmap picture(all.size());
  picture.fill(Qt::darkGray);
  QPainter painter(&picture);
  // Shifting by -all.topLeft moves a list that opens above or left of the window, at negative
  // coordinates, into the picture along with the window.
  painter.drawPixmap(-all.topLeft(), under);
  painter.drawPixmap(listRect.topLeft() - all.topLeft(), list);
  painter.end();
  // The label is a top-level window in its own right, yet as the window's child it is deleted with
  // the window.
  auto* shot = new QLabel(window, Qt::Window);
  shot->setObjectName(name);
  shot->setPixmap(picture);
  shot->resize(picture.size());
  return shot;
}

}  // namespace tarnwick::tour
