// The secret-item pop-up of the system map.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Surprise2 : public kit::Form {
  Q_OBJECT
 public:
  Surprise2();
};

}  // namespace tarnwick

namespace tarnwick {
// Fills the pop-up with the items of the named secret location and shows it.
void ShowSecretItems(const QString& name);
}  // namespace tarnwick
