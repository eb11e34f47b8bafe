// The five thrusters: a fixed table that reads no file.
#pragma once

#include "kit/FormKit.h"

namespace tarnwick {

class Thrusters : public kit::Form {
  Q_OBJECT
 public:
  Thrusters();
};

}  // namespace tarnwick
