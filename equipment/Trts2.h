// The turrets of one maker at a time, from "factrts.dll".
#pragma once

#include "equipment/TableScreen.h"

namespace tarnwick {

class Trts2 : public TableScreen {
  Q_OBJECT
 public:
  Trts2();
};

}  // namespace tarnwick
