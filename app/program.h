// Starting and ending the program.
#pragma once

#include <functional>

namespace tarnwick {

// What the program does when it starts: load and show the splash. Needs a
// QApplication; reads no data.
void start();

// Every Quit ends the program through this handler. By default it ends the
// process at once, saving nothing; tests replace it.
void setQuitHandler(std::function<void()> handler);
void quit();

}  // namespace tarnwick
