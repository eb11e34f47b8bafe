// The ships screen: one ship's statistics, launchers, places of sale and picture.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Ships2 : public kit::Form {
  Q_OBJECT
 public:
  Ships2();
};

}  // namespace tarnwick
