// The system map: one system's objects on the grid, and what a click on them shows.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Details : public kit::Form {
  Q_OBJECT
 public:
  Details();
};

}  // namespace tarnwick
