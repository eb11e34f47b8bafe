// The turrets of one level at a time, from "Turrets.dll".
#pragma once

#include "equipment/TableScreen.h"

namespace tarnwick {

class Turrets : public TableScreen {
  Q_OBJECT
 public:
  Turrets();

  // The file and the run of records of each level button.
  static const TableScreenConstants& levelTable();
};

}  // namespace tarnwick
