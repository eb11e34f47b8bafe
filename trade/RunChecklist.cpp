#include "trade/RunChecklist.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

#include "data/Amounts.h"
#include "kit/keys/Keyboard.h"
#include "kit/reader/Accessible.h"
#include "kit/store/Pilot.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

constexpr int kClientHeight = 1335;
constexpr int kClientHeightWithDone = 2100;
constexpr const char* kDoneRow[] = {"creditsNowCaption", "creditsNow", "done", "doneMessage"};
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

std::vector<Control> layoutTable() {
  return {
      Control("step", Kind::Label, 120, 120, 5640, 735).wrapped().font(kit::Face::SansSerif, 9.75, true),
      Control("count", Kind::Label, 120, 960, 1815, 255),
      Control("previous", Kind::Button, 2040, 900, 1095, 315, "Back a step"),
      Control("next", Kind::Button, 3240, 900, 1095, 315, "Next step"),
      Control("keepOnTop", Kind::CheckBox, 4440, 900, 1320, 315, "Keep on top"),
      // The last step of a run: Done, and the credits held now if the player likes.
      Control("creditsNowCaption", Kind::Label, 120, 1425, 1815, 255, "Credits now (optional)"),
      Control("creditsNow", Kind::TextBox, 2040, 1380, 1095, 285).editable().speaks("credits now")
          .tip("The credits you hold now: the log then shows what the run really earned"),
      Control("done", Kind::Button, 3240, 1380, 1095, 315, "Done")
          .tip("Put the run in the pilot's log"),
      Control("doneMessage", Kind::Label, 120, 1740, 5640, 255).fore(0x0000C0),
  };
}

}  // namespace

// Opened under the maps, so that neither map's Back (at their tops) is under
// it; on a short screen it is kept on the screen, still below the Backs.
RunChecklist::RunChecklist() : kit::Form("RunChecklist", "Run Checklist", 600, 10080, 5880, kClientHeight) {
  build(layoutTable());
  // Room between the focus ring and the step's first letter.
  control<QLabel>("step")->setMargin(4);
  setCloseHides(true);
  setStandsBeside(true);
  kit::onClick(control("previous"), this, [this] { previous(); });
  kit::onClick(control("next"), this, [this] { next(); });
  kit::onClick(control("done"), this, [this] { done(); });
  connect(control<QLineEdit>("creditsNow"), &QLineEdit::returnPressed, this, [this] { done(); });
  connect(control<QCheckBox>("keepOnTop"), &QCheckBox::toggled, this, [this](bool onTop) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) show();
  });
  // The step is the first Tab stop, read as it is; the buttons and the box follow.
  kit::reachByKeyboard(control<kit::Label>("step"));
  showCurrent();
}

void RunChecklist::showSteps(const QStringList& steps, std::optional<pilot::LogEntry> run, long long creditsBefore) {
  m_steps = steps;
  m_current = 0;
  m_run = steps.isEmpty() ? std::nullopt : std::move(run);
  m_creditsBefore = creditsBefore;
  m_started = QDateTime::currentDateTime();
  kit::setText(control("creditsNow"), QString());
  kit::announce(control("doneMessage"), QString());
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
  // Heard with its number: "step 2 of 5: Buy …".
  const QString count = kit::text(control("count"));
  kit::tell(control("step"), count.isEmpty() ? step : QStringLiteral("%1: %2").arg(count, step));
  kit::setText(control("step"), step);
  // Done is offered on a run's last step (and says so once it has recorded it).
  const bool last = !m_steps.isEmpty() && m_current + 1 == m_steps.size();
  const bool offered = last && (m_run || !kit::text(control("doneMessage")).isEmpty());
  for (const char* name : kDoneRow) control(name)->setVisible(offered);
  control("done")->setEnabled(m_run.has_value());
  control("creditsNow")->setEnabled(m_run.has_value());
  setOuterHeight(kit::kFrameHeight + (offered ? kClientHeightWithDone : kClientHeight));
}

bool RunChecklist::done() {
  if (!m_run) return false;
  const QString typed = kit::text(control("creditsNow"));
  const auto credits = data::readAmount(typed.toStdString(), data::Amount::Credits);
  if (!credits.ok()) {
    kit::announce(control("doneMessage"), QString::fromStdString(credits.message));
    return false;
  }
  pilot::LogEntry entry = *m_run;
  entry.started = m_started.toString(kTimeFormat).toStdString();
  entry.when = QDateTime::currentDateTime().toString(kTimeFormat).toStdString();
  if (credits.value) entry.actual = *credits.value - m_creditsBefore;
  // The book keeps every run; one that cannot be kept is said here.
  QString notKept = kit::sharedPilot().appendLog(entry, this);
  // The credits held now are the pilot's, for the next run's plan.
  if (credits.value && notKept.isEmpty())
    notKept = kit::sharedPilot().modify([&](pilot::Pilot& now) { now.credits = *credits.value; });
  m_run.reset();
  kit::announce(control("doneMessage"),
                !notKept.isEmpty() ? notKept
                : credits.value    ? QStringLiteral("Recorded in the pilot's log (Ctrl+H shows it); you hold %1 credits now.")
                                      .arg(QLocale(QLocale::English).toString(*credits.value))
                                   : QStringLiteral("Recorded in the pilot's log (Ctrl+H shows it)."));
  showCurrent();
  return true;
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
