#include "app/program.h"

#include "app/FrmSplash2.h"
#include "kit/Windows.h"

namespace tarnwick {

void start() {
  auto& splash = form<FrmSplash2>();
  splash.show();
  splash.activateWindow();
}

}  // namespace tarnwick
