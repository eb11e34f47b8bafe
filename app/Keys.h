// The keys page: every key the program answers beyond its buttons, with what
// it does, read from the registry of window actions each time it opens, so
// it lists exactly what the keys and the right-click menus do.
#pragma once

#include "kit/FormKit.h"

namespace tarnwick {

class Keys : public kit::Form {
  Q_OBJECT
 public:
  Keys();

  // Lists the registered actions afresh and shows the window.
  void open();
};

}  // namespace tarnwick
