#include "kit/look/Look.h"

#include <QApplication>
#include <QHash>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>
#include <initializer_list>

#include "data/Colours.h"

namespace tarnwick::kit {
namespace {

// One brush for each colour, shared by every control painted in it: a
// screen of hundreds of coloured cells would otherwise hold nine brushes a cell.
const QBrush& solidBrush(const QColor& colour) {
  static QHash<QRgb, QBrush> brushes;
  const QRgb key = colour.rgba();
  auto found = brushes.find(key);
  if (found == brushes.end()) found = brushes.insert(key, QBrush(colour));
  return *found;
}

void setColourRoles(QWidget* control, std::initializer_list<QPalette::ColorRole> roles, int ole,
                    bool foreground) {
  QPalette palette = control->palette();
  const QPalette standard = QApplication::palette(control);
  for (auto role : roles) {
    const QBrush& colour = solidBrush(ole == kDefault ? standard.color(role) : oleColor(ole));
    palette.setBrush(QPalette::Active, role, colour);
    palette.setBrush(QPalette::Inactive, role, colour);
    if (foreground && ole == kDefault) palette.setBrush(QPalette::Disabled, role, solidBrush(standard.color(QPalette::Disabled, role)));
    else palette.setBrush(QPalette::Disabled, role, colour);
  }
  control->setPalette(palette);
}

}  // namespace

Look::Look() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int Look::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                    QStyleHintReturn* returned) const {
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returned);
}

void Look::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  const State focus = State_HasFocus | State_KeyboardFocusChange;
  if (element != CE_PushButton || (option->state & focus) != focus) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(oleColor(data::kSteelBlue), 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
  painter->restore();
}

int toPixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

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
  result.setFamilies(face == Face::Serif ? serif : face == Face::Arial ? sans : narrow);
  result.setPointSizeF(points);
  result.setBold(bold);
  result.setStyleHint(face == Face::Serif ? QFont::Serif : QFont::SansSerif);
  return result;
}

void setBackColor(QWidget* control, int ole) {
  control->setProperty("backColor", ole);
  // A window's colour is its background only: its buttons keep the standard
  // face and its boxes their own colour unless the layout gives them one.
  if (control->isWindow()) setColourRoles(control, {QPalette::Window}, ole, false);
  else setColourRoles(control, {QPalette::Window, QPalette::Base, QPalette::Button}, ole, false);
  if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) || control->isWindow())
    control->setAutoFillBackground(ole != kDefault || control->isWindow());
}

void setForeColor(QWidget* control, int ole) {
  control->setProperty("foreColor", ole);
  setColourRoles(control, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, ole, true);
}

int backColor(const QWidget* control) {
  const QVariant value = control->property("backColor");
  return value.isValid() ? value.toInt() : kDefault;
}

int foreColor(const QWidget* control) {
  const QVariant value = control->property("foreColor");
  return value.isValid() ? value.toInt() : kDefault;
}

void showAsEnabled(QWidget* control) {
  QPalette palette = control->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setBrush(QPalette::Disabled, r, palette.brush(QPalette::Active, r));
  }
  control->setPalette(palette);
}

}  // namespace tarnwick::kit
