#include "trade/RunChecklist.h"

#include <QCheckBox>
#include <QKeyEvent>

#include "kit/Accessible.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

std::vector<Control> layoutTable() {
  return {
      Control("step", Kind::Label, 120, 120, 5640, 735).wrapped().font(kit::Face::SansSerif, 9.75, true),
      Control("count", Kind::Label, 120, 960, 1815, 255),
      Control("previous", Kind::Button, 2040, 900, 1095, 315, "Back a step"),
      Control("next", Kind::Button, 3240, 900, 1095, 315, "Next step"),
      Control("keepOnTop", Kind::CheckBox, 4440, 900, 1320, 315, "Keep on top"),
  };
}

}  // namespace

RunChecklist::RunChecklist() : kit::Form("RunChecklist", "Run Checklist", 600, 600, 5880, 1335) {
  build(layoutTable());
  setCloseHides(true);
  setStandsBeside(true);
  kit::onClick(control("previous"), this, [this] { previous(); });
  kit::onClick(control("next"), this, [this] { next(); });
  connect(control<QCheckBox>("keepOnTop"), &QCheckBox::toggled, this, [this](bool onTop) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) show();
  });
  // The step is the first Tab stop, read as it is; the buttons and the box follow.
  kit::reachByKeyboard(control<kit::Label>("step"));
  showCurrent();
}

void RunChecklist::showSteps(const QStringList& steps) {
  m_steps = steps;
  m_current = 0;
  showCurrent();
  show();
  raise();
  activateWindow();
}

void RunChecklist::next() {
  if (m_current + 1 < m_steps.size()) ++m_current;
  showCurrent();
}

void RunChecklist::previous() {
  if (m_current > 0) --m_current;
  showCurrent();
}

void RunChecklist::showCurrent() {
  kit::setText(control("count"),
               m_steps.isEmpty() ? QString() : QStringLiteral("step %1 of %2").arg(m_current + 1).arg(m_steps.size()));
  // Said to a reader whichever control has the focus: Next, Previous or the step itself.
  const QString step = m_steps.isEmpty() ? QStringLiteral("No run to follow.") : m_steps[m_current];
  kit::announce(control("step"), step);
  control("step")->setAccessibleDescription(kit::text(control("count")));
}

void RunChecklist::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_N:
      next();
      return;
    case Qt::Key_Backspace:
    case Qt::Key_P:
      previous();
      return;
    default:
      kit::Form::keyPressEvent(event);
  }
}

}  // namespace tarnwick
