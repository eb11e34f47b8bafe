// The factions screen: the bases of one faction with their systems and regions.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Factions2 : public kit::Form {
  Q_OBJECT
 public:
  Factions2();
};

}  // namespace tarnwick
