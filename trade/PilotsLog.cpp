#include "trade/PilotsLog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <cmath>

#include "kit/Accessible.h"
#include "kit/Pilot.h"
#include "kit/Tables.h"
#include "kit/Windows.h"
#include "pilot/Log.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

constexpr int kClientWidth = 11400;
constexpr int kClientHeight = 4800;
constexpr int kTableTop = 540;
constexpr int kBelow = 660;

std::vector<Control> layoutTable() {
  return {
      Control("pilotName", Kind::Label, 120, 165, 6000, 255),
      Control("remove", Kind::Button, 8760, 120, 1215, 315, "Remove")
          .tip("Take the chosen run out of the log (Delete)"),
      Control("Back", Kind::Button, 10080, 120, 1200, 315, "Back"),
      Control("totals", Kind::Label, 120, kClientHeight - kBelow + 120, kClientWidth - 240, 255),
      Control("hint", Kind::Label, 120, kClientHeight - kBelow + 390, kClientWidth - 240, 255,
              "A checklist's Done puts a run here; Ctrl+C copies the log."),
  };
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PilotsLog::PilotsLog() : kit::Form("PilotsLog", "Pilot's Log", 900, 900, kClientWidth, kClientHeight) {
  build(layoutTable());
  setCloseHides(true);
  setStandsBeside(true);
  setBackControl(control("Back"));
  m_model = new LogModel(
      {
          {"Done", 1500, [](const pilot::LogEntry& e) { return QVariant(qs(e.when)); }},
          {"Origin", 2100, [](const pilot::LogEntry& e) { return QVariant(qs(e.origin)); }},
          {"Plan", 3300, [](const pilot::LogEntry& e) { return QVariant(qs(e.plan)); }},
          {"Planned", 960, [](const pilot::LogEntry& e) { return QVariant(qlonglong(e.planned)); },
           Qt::DescendingOrder},
          {"Actual", 960,
           [](const pilot::LogEntry& e) { return e.actual ? QVariant(qlonglong(*e.actual)) : QVariant(QString()); },
           Qt::DescendingOrder, {}, QStringLiteral("The credits you said you held after the run, less those before it")},
          {"Hours", 720,
           [](const pilot::LogEntry& e) {
             const auto hours = pilot::hoursOf(e);
             return hours ? QVariant(std::round(*hours * 10) / 10) : QVariant(QString());
           },
           Qt::AscendingOrder, {}, QStringLiteral("From the run's first step to its Done")},
          {"Per hour", 960,
           [](const pilot::LogEntry& e) {
             const auto hours = pilot::hoursOf(e);
             return hours ? QVariant(qlonglong(std::llround(static_cast<double>(pilot::earned(e)) / *hours)))
                          : QVariant(QString());
           },
           Qt::DescendingOrder, {}, QStringLiteral("The actual profit (the planned where none was given) an hour")},
      },
      this);
  m_view = new QTableView(this);
  m_view->setObjectName("log");
  m_view->setAccessibleName(QStringLiteral("runs flown"));
  m_view->setModel(m_model);
  m_view->setFont(kit::font(kit::Face::SansSerif, 8.25));
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setSelectionMode(QAbstractItemView::SingleSelection);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->setWordWrap(false);
  m_view->verticalHeader()->hide();
  for (int c = 0; c < static_cast<int>(m_model->columns().size()); ++c)
    m_view->setColumnWidth(c, kit::toPixels(m_model->columns()[static_cast<std::size_t>(c)].width));
  kit::place(m_view, 120, kTableTop, kClientWidth - 240, kClientHeight - kTableTop - kBelow);
  kit::makeReadable(m_view);
  m_view->installEventFilter(this);
  setCopyTitle([] { return QStringLiteral("Log of %1").arg(qs(kit::sharedPilot().pilot().name)); });
  setCopier([this] {
    const QString totals = kit::text(control("totals"));
    return tableTsv(*m_model) + (totals.isEmpty() ? QString() : totals + '\n');
  });
  kit::onClick(control("Back"), this, [this] { hide(); });
  kit::onClick(control("remove"), this, [this] {
    if (m_view->currentIndex().isValid()) removeRow(m_view->currentIndex().row());
  });
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this] { refresh(); });
  setOwnWindow();
  refresh();
}

void PilotsLog::openFrom(kit::Form& screen) {
  (void)screen;
  refresh();
  show();
  raise();
  activateWindow();
}

void PilotsLog::refresh() {
  const pilot::Pilot& now = kit::sharedPilot().pilot();
  m_model->setRows(now.log);
  kit::setText(control("pilotName"), QStringLiteral("Runs flown by %1").arg(qs(now.name)));
  kit::announce(control("totals"), qs(pilot::totalsLine(pilot::totals(now.log))));
  control("remove")->setEnabled(!now.log.empty());
}

void PilotsLog::removeRow(int row) {
  if (row < 0 || row >= m_model->rowCount()) return;
  const pilot::LogEntry gone = m_model->rows()[static_cast<std::size_t>(row)];
  kit::sharedPilot().modify([&](pilot::Pilot& now) {
    const auto found = std::find(now.log.begin(), now.log.end(), gone);
    if (found != now.log.end()) now.log.erase(found);
  });
  refresh();
  if (m_model->rowCount() > 0) m_view->selectRow(std::min(row, m_model->rowCount() - 1));
}

bool PilotsLog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_view && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    if (m_view->currentIndex().isValid()) removeRow(m_view->currentIndex().row());
    return true;
  }
  return kit::Form::eventFilter(watched, event);
}

}  // namespace tarnwick
