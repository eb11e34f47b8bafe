// The guns of one maker at a time, from "facguns.dll".
#pragma once

#include "equipment/TableScreen.h"

namespace tarnwick {

class GunMakers : public TableScreen {
  Q_OBJECT
 public:
  GunMakers();
};

}  // namespace tarnwick
