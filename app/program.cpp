/*
 * Registers the window actions first, then shows the splash and brings it forward.
 */
#include "app/program.h"

#include "app/FrmSplash2.h"
#include "app/WindowActions.h"
#include "kit/form/Windows.h"

namespace tarnwick {

void start() {
  registerWindowActions();
  auto& splash = form<FrmSplash2>();
  splash.show();
  splash.activateWindow();
}

}  // namespace tarnwick
