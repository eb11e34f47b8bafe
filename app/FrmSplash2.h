// The start-up splash: the logo, the name and the version, waiting for a key
// press or a click before the main menu.
#pragma once

#include "kit/form/Form.h"

namespace tarnwick {

// The splash's layout, shared with the builder's window, which looks the same
// with its own version and warning texts.
std::vector<kit::Control> splashLayout(const QString& warning, const QString& version);
// The credit line of the splash windows.
QString creditLine();

class FrmSplash2 : public kit::Form {
  Q_OBJECT
 public:
  FrmSplash2();
  // Leaves the splash for the main menu.
  void goalpha();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarnwick
