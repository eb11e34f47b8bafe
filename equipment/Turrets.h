// The turrets of one level at a time, from "Turrets.dll".
#pragma once

#include "equipment/TableScreen.h"

namespace tarnwick {

class Turrets : public TableScreen {
  Q_OBJECT
 public:
  Turrets();
};

}  // namespace tarnwick
