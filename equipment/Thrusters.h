// The five thrusters: a fixed table that reads no file.
#pragma once

#include <QStringList>

#include "kit/form/Form.h"

namespace tarnwick {

class Thrusters : public kit::Form {
  Q_OBJECT
 public:
  Thrusters();

  // The thrusters' names, in table order.
  static QStringList names();
};

}  // namespace tarnwick
