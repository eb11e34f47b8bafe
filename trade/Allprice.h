// The price table: one commodity's price at every base, filled by the system map.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Allprice : public kit::Form {
  Q_OBJECT
 public:
  Allprice();
};

}  // namespace tarnwick
