// Starting the program.
#pragma once

#include "kit/form/Quit.h"

namespace tarnwick {

// What the program does when it starts: load and show the splash. Needs a
// QApplication; reads no data.
void start();

}  // namespace tarnwick
