// Ending the program: every Quit button, and a close box, go through one
// replaceable handler. Includes nothing of the kit: a window's close box
// (kit/form/Form.h) comes here, and the form gives what must be done first.
#pragma once

#include <functional>

namespace tarnwick {

// By default the handler ends the process at once, saving nothing; tests
// replace it.
void setQuitHandler(std::function<void()> handler);
void quit();

// A step taken as the program ends, before the handler, in the order given
// (the form kit keeps the places of our own windows so).
void beforeQuit(std::function<void()> step);

}  // namespace tarnwick
