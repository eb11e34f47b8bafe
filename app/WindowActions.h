// The one place where the window actions are registered: every key the
// program answers beyond its buttons, and the right-click menu of every
// window, come from here.
#pragma once

namespace tarnwick {

// Registers every window action, and the places of the navigation point
// (registerPlaces); start() calls it, and so do the tests.
void registerWindowActions();

}  // namespace tarnwick
