#include "tests/Tour.h"

#include "kit/FormKit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tarnwick::tour {
namespace {

std::vector<const Stop*>& registry() {
  static std::vector<const Stop*> list;
  return list;
}

// Room a control's frame and padding take from its caption, in pixels.
int padding(const QWidget* control) {
  if (qobject_cast<const QPushButton*>(control)) return 4;
  if (qobject_cast<const QCheckBox*>(control)) return 18;
  if (qobject_cast<const QComboBox*>(control)) return 22;
  if (qobject_cast<const QLineEdit*>(control)) return 4;
  return 0;
}

QStringList texts(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->pixmap().isNull() ? QStringList{label->text()} : QStringList{};
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return {button->text()};
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return {edit->text()};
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
  if (stops.isEmpty()) return metrics.horizontalAdvance(text) <= edge;
  const QStringList columns = text.split(QChar('\t'));
  for (int c = 0; c < columns.size(); ++c) {
    const int left = c < stops.size() ? kit::toPixels(stops[c].toInt()) : edge;
    const int right = c + 1 < stops.size() ? kit::toPixels(stops[c + 1].toInt()) : edge;
    if (left + metrics.horizontalAdvance(columns[c]) > right) return false;
  }
  return true;
}

}  // namespace

Stop::Stop(QString name, std::function<QWidget*()> show) : name(std::move(name)), show(std::move(show)) {
  registry().push_back(this);
}

const std::vector<const Stop*>& stops() { return registry(); }

QStringList captionsCutOff(QWidget* window) {
  QStringList cut;
  const QRect area = window->rect();
  for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(window) || !area.contains(control->geometry())) continue;
    const QFontMetrics metrics(control->font());
    const auto* label = qobject_cast<const QLabel*>(control);
    for (const QString& text : texts(control)) {
      if (text.isEmpty()) continue;
      bool fits;
      if (label && label->wordWrap()) {
        fits = label->heightForWidth(label->width()) <= label->height();
      } else if (auto* list = qobject_cast<const QListWidget*>(control)) {
        fits = fitsColumns(list, metrics, text);
      } else {
        fits = metrics.horizontalAdvance(text) + padding(control) <= control->width() &&
               (qobject_cast<const QComboBox*>(control) || metrics.height() <= control->height() + 2);
      }
      if (!fits) cut << QStringLiteral("%1 '%2'").arg(control->objectName(), text);
    }
  }
  return cut;
}

void choose(QWidget* window, const QString& comboName, const QString& item) {
  auto* combo = window->findChild<QComboBox*>(comboName);
  if (combo) combo->setCurrentIndex(combo->findText(item, Qt::MatchExactly));
}

void press(QWidget* window, const QString& buttonName) {
  if (auto* button = window->findChild<QAbstractButton*>(buttonName)) button->click();
}

}  // namespace tarnwick::tour
