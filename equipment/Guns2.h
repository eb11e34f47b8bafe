// The guns of one weapon level at a time, from "Guns.dll".
#pragma once

#include "equipment/TableScreen.h"

namespace tarnwick {

class Guns2 : public TableScreen {
  Q_OBJECT
 public:
  Guns2();

  // The file and the run of records of each level button.
  static const TableScreenConstants& levelTable();
};

}  // namespace tarnwick
