// The universe map: the systems, their connections and the system list.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Mapper : public kit::Form {
  Q_OBJECT
 public:
  Mapper();
};

}  // namespace tarnwick
