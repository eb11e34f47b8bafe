/*
 * Builds the pilot's log window: a table over a LogModel and a totals line beneath it. The model
 * reads the current pilot's runs from the shared pilot's book in pages of kPage rows, each page
 * starting after the id of the last row already read. refresh is the single place the window is
 * rebuilt. Opening the window, a change of pilot or log, Remove and Delete all end in it. It
 * restarts the model, reloads the earlier selection and sums the totals, either at once or on a
 * worker thread that opens a book of its own.
 */
#include "trade/PilotsLog.h"

#include <QFutureWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "kit/reader/Accessible.h"
#include "kit/store/Pilot.h"
#include "kit/tables/Tables.h"
#include "kit/form/Windows.h"
#include "pilot/Log.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

// Sizes in the layout's own units, as the controls use. kTableTop leaves room for the name line
// above the table, and kBelow leaves a band under it for the totals and hint labels.
constexpr int kClientWidth = 11400;
constexpr int kClientHeight = 4800;
constexpr int kTableTop = 540;
constexpr int kBelow = 660;
// Rows read from the book at a time.
constexpr long long kPage = 200;

// The totals label sits in the kBelow band. With 4800 - 660 + 120 its top is at 4260, just under
// the table's bottom at 540 + 3600 = 4140.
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
  // Each column gives a heading, a width in layout units and how a cell is read from a row. The Qt
  // order given is the column's sort direction.
  m_model = new LogModel(
      {
          {"Done", 1500, [](const pilot::LogRow& r) { return QVariant(qs(r.entry.when)); }},
          {"Origin", 2100, [](const pilot::LogRow& r) { return QVariant(qs(r.entry.origin)); }},
          {"Plan", 3300, [](const pilot::LogRow& r) { return QVariant(qs(r.entry.plan)); }},
          {"Planned", 960, [](const pilot::LogRow& r) { return QVariant(qlonglong(r.entry.planned)); },
           Qt::DescendingOrder},
          {"Actual", 960,
           [](const pilot::LogRow& r) {
             // A run with no credits given shows an empty cell rather than zero.
             return r.entry.actual ? QVariant(qlonglong(*r.entry.actual)) : QVariant(QString());
           },
           Qt::DescendingOrder, {}, QStringLiteral("The credits you said you held after the run, less those before it")},
          {"Hours", 720,
           [](const pilot::LogRow& r) {
             // Rounded to one decimal: 2.46 hours gives round(24.6) = 25, shown as 2.5. Without
             // hours the cell holds the word noHoursWord gives.
             const auto hours = pilot::hoursOf(r.entry);
             return hours ? QVariant(std::round(*hours * 10) / 10) : QVariant(qs(pilot::noHoursWord(r.entry)));
           },
           Qt::AscendingOrder, {}, QStringLiteral("From the run's first step to its Done")},
          {"Per hour", 960,
           [](const pilot::LogRow& r) {
             const auto hours = pilot::hoursOf(r.entry);
             // Earned credits over hours, rounded to a whole number: 12000 over 2.5 hours gives
             // 4800.
             return hours ? QVariant(qlonglong(std::llround(static_cast<double>(pilot::earned(r.entry)) / *hours)))
                          : QVariant(qs(pilot::noHoursWord(r.entry)));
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
  // The table fills the space between the name line and the bottom band: 4800 - 540 - 660 = 3600
  // high.
  kit::place(m_view, 120, kTableTop, kClientWidth - 240, kClientHeight - kTableTop - kBelow);
  kit::makeReadable(m_view);
  // Lets eventFilter see the table's key presses, so Delete removes a run.
  m_view->installEventFilter(this);
  setCopyTitle([] { return QStringLiteral("Log of %1").arg(qs(kit::sharedPilot().pilot().name)); });
  setCopier([this] {
    // The whole log, not only the rows read so far.
    while (m_model->canFetchMore({})) m_model->fetchMore({});
    const QString totals = kit::text(control("totals"));
    // The totals label's current text follows the rows on a line of its own; nothing is added when
    // the label is empty.
    return tableTsv(*m_model) + (totals.isEmpty() ? QString() : totals + '\n');
  });
  kit::onClick(control("Back"), this, [this] { hide(); });
  kit::onClick(control("remove"), this, [this] {
    if (m_view->currentIndex().isValid()) removeRow(m_view->currentIndex().row());
  });
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this] {
    // changed fires for any edit of the pilot. Only a different id or name reloads the log, so
    // edits such as credits do not.
    if (kit::sharedPilot().pilot().id != m_pilot || kit::sharedPilot().pilot().name != m_name) refresh();
  });
  connect(&kit::sharedPilot(), &kit::SharedPilot::logChanged, this, [this] { refresh(); });
  setOwnWindow();
  refresh();
}

void PilotsLog::openFrom(kit::Form& screen) {
  (void)screen;
  // screen is not used; the log is reread before the window shows.
  refresh();
  show();
  raise();
  activateWindow();
}

// Clears the rows and marks the log unread, so the fetchMore call reads the first page, starting
// after id 0.
void PilotsLog::LogModel::restart(long long pilot) {
  m_pilot = pilot;
  m_whole = false;
  setRows({});
  fetchMore({});
}

// Only the top level has rows. This turns false once a short page has shown the end of the log.
bool PilotsLog::LogModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !m_whole; }

void PilotsLog::LogModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  // Pages are keyed on the id of the last row read, not on a row count.
  const long long after = rows().empty() ? 0 : rows().back().id;
  auto page = kit::sharedPilot().book().logRows(m_pilot, after, kPage);
  // A page shorter than kPage ends the log: 200 rows and then 37 marks it whole after the second
  // read. A log of exactly 400 runs needs a third read that returns nothing.
  m_whole = static_cast<long long>(page.size()) < kPage;
  appendRows(std::move(page));
}

void PilotsLog::refresh() {
  const pilot::Pilot& now = kit::sharedPilot().pilot();
  m_pilot = now.id;
  m_name = now.name;
  pilot::Book& book = kit::sharedPilot().book();
  const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
  m_model->restart(now.id);
  while (row >= m_model->rowCount() && m_model->canFetchMore({})) m_model->fetchMore({});
  if (row >= 0 && m_model->rowCount() > 0) m_view->selectRow(std::min(row, m_model->rowCount() - 1));
  kit::setText(control("pilotName"), QStringLiteral("Runs flown by %1").arg(qs(now.name)));
  control("remove")->setEnabled(m_model->rowCount() > 0);
  // Each refresh gets a new number. A worker's totals are shown only if no later refresh has
  // begun, so a stale sum never overwrites a newer one.
  const int summing = ++m_summing;
  if (m_model->whole()) {
    // With every row already read the log is short, so it is summed at once through the shared
    // book.
    showTotals(book.logTotals(now.id));
    return;
  }
  // A long log is summed on a connection of its own, off the window's thread.
  m_totals.reset();
  kit::setText(control("totals"), QStringLiteral("Adding up the runs…"));
  // The watcher belongs to the window and deletes itself once it has finished.
  auto* watcher = new QFutureWatcher<pilot::LogTotals>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, summing] {
    watcher->deleteLater();
    if (summing == m_summing) showTotals(watcher->result());
  });
  // The path is copied so that the worker opens its own Book instead of sharing the window's
  // across threads.
  const std::string path = book.path();
  watcher->setFuture(QtConcurrent::run([path, pilot = now.id] {
    pilot::Book reader;
    reader.open(path, 0);
    return reader.logTotals(pilot);
  }));
}

void PilotsLog::showTotals(const pilot::LogTotals& totals) {
  // m_totals stays empty from the start of a worker's sum until it is shown, so totals() reports
  // none meanwhile.
  m_totals = totals;
  kit::announce(control("totals"), qs(pilot::totalsLine(totals)));
}

void PilotsLog::removeRow(int row) {
  if (row < 0 || row >= m_model->rowCount()) return;
  // The id is taken before removal, because refresh replaces the rows.
  const long long id = m_model->rows()[static_cast<std::size_t>(row)].id;
  m_view->selectRow(row);
  kit::sharedPilot().removeLog(id, this);
  refresh();
  // Selects the same position, clamped. Removing row 4 of 5 leaves four rows and selects row 3.
  if (m_model->rowCount() > 0) m_view->selectRow(std::min(row, m_model->rowCount() - 1));
}

bool PilotsLog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_view && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    if (m_view->currentIndex().isValid()) removeRow(m_view->currentIndex().row());
    // Delete is consumed even with no run chosen, so the table never handles it itself.
    return true;
  }
  return kit::Form::eventFilter(watched, event);
}

}  // namespace tarnwick
