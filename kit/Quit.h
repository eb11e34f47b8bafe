// Ending the program: every Quit button, and a close box, go through one
// replaceable handler.
#pragma once

#include <functional>

namespace tarnwick {

// By default the handler ends the process at once, saving nothing; tests
// replace it.
void setQuitHandler(std::function<void()> handler);
void quit();

}  // namespace tarnwick
