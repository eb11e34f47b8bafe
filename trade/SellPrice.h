// The sell prices screen: one commodity's standard price and the bases that list it.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class SellPrice : public kit::Form {
  Q_OBJECT
 public:
  SellPrice();
};

}  // namespace tarnwick
