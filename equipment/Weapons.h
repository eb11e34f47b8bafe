// The weaponry menu: the equipment screens and the general-information panel.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Weapons : public kit::Form {
  Q_OBJECT
 public:
  Weapons();
};

}  // namespace tarnwick
