/*
 * Tells assistive technology about a control by sending a name-changed event and then an alert; a
 * null control does nothing.
 */
#include "kit/Work.h"

#include <QAccessible>
#include <QWidget>

namespace tarnwick::kit {

void announce(QWidget* control) {
  if (!control) return;
  QAccessibleEvent name(control, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleEvent alert(control, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace tarnwick::kit
