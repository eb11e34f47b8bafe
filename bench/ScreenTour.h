// The program's windows as make bench opens them: every screen by its
// window's name, and a system map opened the player's way, by a click on its
// square of the universe map. Shared by the in-process figures and by the
// program that reports its peak memory after the whole tour.
#pragma once

#include <vector>

#include "kit/form/Form.h"

namespace tarnwick::bench {

struct Screen {
  const char* name;
  kit::Form& (*open)();  // the window, created on first use
};

// Every window of the program but the splash.
const std::vector<Screen>& screens();

// Shows a window and lets it paint.
void showPainted(QWidget& window);

// Clicks system i (0 to 46) on the universe map and lets its map paint.
void clickSystem(int i);

// Opens every screen once, each hidden again as the next one comes up, then
// every system map once.
void tourEverything();

}  // namespace tarnwick::bench
