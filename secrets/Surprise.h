// The secret items screen: every secret location of a chosen system and what lies there.
#pragma once

#include "app/FormKit.h"

namespace tarnwick {

class Surprise : public kit::Form {
  Q_OBJECT
 public:
  Surprise();
};

}  // namespace tarnwick
