// The checklist of a trade run: one step at a time, small enough to keep on
// top of the game ("Keep on top"). Space or N shows the next step,
// Backspace or P the one before; Esc hides it. The step is the window's
// first Tab stop and is said to a screen reader each time it changes.
#pragma once

#include <QStringList>

#include "kit/FormKit.h"

namespace tarnwick {

class RunChecklist : public kit::Form {
  Q_OBJECT
 public:
  RunChecklist();

  // Shows the steps from the first.
  void showSteps(const QStringList& steps);
  int current() const { return m_current; }
  const QStringList& steps() const { return m_steps; }
  void next();
  void previous();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showCurrent();

  QStringList m_steps;
  int m_current = 0;
};

}  // namespace tarnwick
