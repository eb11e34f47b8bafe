#include "trade/TradeRuns.h"

#include <QCheckBox>
#include <QComboBox>
#include <limits>
#include <memory>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTimer>

#include "data/Amounts.h"
#include "data/Fields.h"
#include "data/RecordFile.h"
#include "kit/reader/Accessible.h"
#include "kit/form/Navigation.h"
#include "kit/store/Pilot.h"
#include "kit/form/Quit.h"
#include "kit/store/Settings.h"
#include "kit/tables/Tables.h"
#include "kit/keys/TypeAhead.h"
#include "kit/form/Windows.h"
#include "pilot/Limits.h"
#include "routes/RunText.h"
#include "trade/RunChecklist.h"
#include "universe/SystemMap.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Control;
using kit::Kind;

constexpr int kClientWidth = 12700;  // room for each base with its system
constexpr int kClientHeight = 7200;
constexpr int kShipCount = 31;
constexpr int kPlanLeft = 120, kPlanTop = 1860;
// Below the plan: the totals line, what the avoid lists cost, the hint.
constexpr int kBelowPlan = 1200;
constexpr int kError = 0x0000C0;  // red
const char* const kHint = "Enter or a double-click shows the run on the map; Ctrl+C copies the plan.";

std::vector<Control> layoutTable() {
  return {
      Control("originCaption", Kind::Label, 120, 165, 615, 255, "Origin"),
      Control("origin", Kind::ComboBox, 780, 120, 4075, 315),
      Control("shipCaption", Kind::Label, 4960, 165, 435, 255, "Ship"),
      Control("ship", Kind::ComboBox, 5440, 120, 1815, 315),
      Control("capacityCaption", Kind::Label, 7360, 165, 615, 255, "Hold"),
      Control("capacity", Kind::TextBox, 8020, 120, 855, 315).editable().speaks("hold"),
      Control("creditsCaption", Kind::Label, 8980, 165, 615, 255, "Credits"),
      Control("credits", Kind::TextBox, 9640, 120, 1575, 315, "1,000").editable().speaks("credits"),
      Control("Back", Kind::Button, 11605, 120, 975, 315, "Back"),
      Control("checklist", Kind::Button, 11365, 1080, 1215, 315, "Checklist"),
      // Room for a message of two or three lines under its box.
      Control("capacityError", Kind::Label, 5440, 480, 3435, 555).fore(kError).wrapped(),
      Control("creditsError", Kind::Label, 8980, 480, 3600, 555).fore(kError).wrapped(),
      Control("hopsCaption", Kind::Label, 120, 1125, 615, 255, "Hops"),
      Control("hops", Kind::ComboBox, 780, 1080, 615, 315),
      Control("jumpsCaption", Kind::Label, 1500, 1125, 1215, 255, "Jumps per hop"),
      Control("jumps", Kind::ComboBox, 2760, 1080, 615, 315),
      Control("loop", Kind::CheckBox, 3540, 1080, 1575, 315, "Back to origin"),
      Control("unique", Kind::CheckBox, 5160, 1080, 1935, 315, "No base twice"),
      Control("objectiveCaption", Kind::Label, 7140, 1125, 855, 255, "Best by"),
      Control("objective", Kind::ComboBox, 8040, 1080, 1875, 315),
      Control("status", Kind::Label, 120, 1500, kClientWidth - 1800, 255).fore(kError),
      Control("searchLonger", Kind::Button, kClientWidth - 1560, 1455, 1440, 315, "Search longer")
          .tip("Look five times as long for a better run, or to prove this one best"),
      Control("totals", Kind::Label, 120, kClientHeight - kBelowPlan + 120, kClientWidth - 240, 255),
      Control("avoiding", Kind::Label, 120, kClientHeight - kBelowPlan + 420, kClientWidth - 240, 255),
      Control("hint", Kind::Label, 120, kClientHeight - kBelowPlan + 720, kClientWidth - 240, 255, kHint),
  };
}

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }
QString baseName(int base) { return qs(trade::kBaseList[static_cast<std::size_t>(base)]); }

// What the totals line's jumps mean, for its tool tip.
const QString kJumpsTip = QStringLiteral(
    "Jumps flown from system to system. A hop between two bases of one system takes no jump; "
    "for the profit per jump it counts as one.");

int g_searchTime = 4000;
// How long the inputs stay as they are before the reader is told the answer
// for them: a number typed digit by digit is told once, when typed.
constexpr int kQuietTime = 700;
// How long a search may go on, once the inputs are quiet, before the reader
// is told that it is planning.
constexpr int kSlowTime = 2000;

// The hint under the plan, naming the pilot whose inputs are shown.
QString hintLine() {
  const QString name = QString::fromStdString(kit::sharedPilot().pilot().name);
  return name.isEmpty() ? QString::fromUtf8(kHint) : QStringLiteral("The inputs of %1. %2").arg(name, QString::fromUtf8(kHint));
}

// The ships and their holds, read from the ship file: name field 0, cargo 5.
std::vector<std::pair<QString, int>> readShips() {
  std::vector<std::pair<QString, int>> ships;
  data::RecordFile file;
  file.open("shipfile.dll", 170);
  for (int k = 0; k < kShipCount; ++k) {
    const data::FieldList fields = data::SplitFields(file.read(k + 1));
    const QString name = QString::fromStdString(fields.at(0)).trimmed();
    bool ok = false;
    const int hold = QString::fromStdString(fields.at(5)).trimmed().toInt(&ok);
    ships.emplace_back(name.isEmpty() ? QStringLiteral("Ship %1").arg(k + 1) : name,
                       ok && hold >= 1 && hold <= routes::kMostCapacity ? hold : -1);
  }
  file.close();
  return ships;
}

}  // namespace

void TradeRuns::setSearchTime(int milliseconds) { g_searchTime = std::max(1, milliseconds); }

TradeRuns::TradeRuns()
    : kit::Form("TradeRuns", "Trade Runs", 1200, 1200, kClientWidth, kClientHeight),
      m_work(this, [this](const Answer& answer) { showAnswer(answer); }) {
  build(layoutTable());
  setCloseHides(true);
  setStandsBeside(true);
  setBackControl(control("Back"));
  setCopier([this] { return toTsv(); });
  setCopyTitle([this] {
    if (m_shown) return QStringLiteral("Trade run from %1").arg(qs(m_shown->origin));
    return m_origin->currentIndex() < 0 ? QStringLiteral("Trade run")
                                        : QStringLiteral("Trade run from %1").arg(baseName(m_origin->currentIndex()));
  });
  m_origin = control<QComboBox>("origin");
  // Each base with its system; typed words find either.
  for (const auto& label : routes::baseLabels(routes::readUniverse().market)) m_origin->addItem(qs(label));
  kit::typeAheadByWords(m_origin);
  m_ship = control<QComboBox>("ship");
  for (const auto& ship : readShips()) m_ship->addItem(ship.first);
  m_ship->addItem("Other");
  m_capacity = control<QLineEdit>("capacity");
  m_credits = control<QLineEdit>("credits");
  m_hops = control<QComboBox>("hops");
  for (int n = 1; n <= routes::kMostHops; ++n) m_hops->addItem(QString::number(n));
  m_hops->setCurrentIndex(pilot::kDefaultHops - 1);
  m_jumps = control<QComboBox>("jumps");
  for (int n = 0; n <= routes::kMostJumps; ++n) m_jumps->addItem(QString::number(n));
  m_jumps->setCurrentIndex(routes::kDefaultJumps);
  m_loop = control<QCheckBox>("loop");
  m_unique = control<QCheckBox>("unique");
  m_objective = control<QComboBox>("objective");
  m_objective->addItems({"Total profit", "Profit per jump"});

  m_plan = new PlanModel(
      {
          {"Hop", 420, [](const Step& s) { return QVariant(s.number); }},
          {"Buy at", 2100, [](const Step& s) { return QVariant(s.buyAt); }},
          {"Load", 2100, [](const Step& s) { return QVariant(s.load); }},
          {"Price per unit", 2100, [](const Step& s) { return QVariant(s.prices); }, Qt::AscendingOrder, {},
           QStringLiteral("Each commodity's price per unit where it is bought \u2192 where it is sold")},
          {"Cost", 840, [](const Step& s) { return QVariant(qlonglong(s.hop.load.cost)); }},
          {"Jumps", 2400, [](const Step& s) { return QVariant(s.jumps); }, Qt::AscendingOrder, {},
           QStringLiteral("The jumps of the hop and the way, each jump by gate, by hole, or by gate or by hole, "
                          "either way, where both lead there; 0: both bases are in one system")},
          {"Sell at", 2100, [](const Step& s) { return QVariant(s.sellAt); }},
          {"Profit", 840, [](const Step& s) { return QVariant(qlonglong(s.hop.load.profit)); }},
          {"Credits after", 1020, [](const Step& s) { return QVariant(qlonglong(s.hop.creditsAfter)); }},
      },
      this);
  m_view = new QTableView(this);
  m_view->setAccessibleName(QStringLiteral("plan"));
  m_view->setObjectName("plan");
  m_view->setModel(m_plan);
  m_view->setFont(kit::font(kit::Face::SansSerif, 8.25));
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setSelectionMode(QAbstractItemView::SingleSelection);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->setWordWrap(false);
  m_view->verticalHeader()->hide();
  kit::place(m_view, kPlanLeft, kPlanTop, kClientWidth - 2 * kPlanLeft, kClientHeight - kPlanTop - kBelowPlan);
  kit::makeReadable(m_view);
  control("totals")->setToolTip(kJumpsTip);
  kit::setText(control("hint"), hintLine());
  kit::tell(control("status"), QString());  // a status line, heard only when it tells
  setOwnWindow();
  m_quiet = new QTimer(this);
  m_quiet->setSingleShot(true);
  m_quiet->setInterval(kQuietTime);
  connect(m_quiet, &QTimer::timeout, this, [this] {
    tellAnswer();
    if (!m_told && m_work.busy()) m_slow->start();
  });
  m_slow = new QTimer(this);
  m_slow->setSingleShot(true);
  m_slow->setInterval(kSlowTime);
  connect(m_slow, &QTimer::timeout, this, [this] {
    if (!m_told && !m_settled && m_work.busy() && isVisible()) kit::tell(control("status"), QStringLiteral("Planning…"));
  });

  // The pilot's inputs, as they were left; each change of the player's is
  // the pilot's at once, and a change made elsewhere shows here.
  m_avoid = pilot::avoidOf(kit::sharedPilot().pilot());
  m_unknown = qs(pilot::unknownWords(pilot::unknownOf(kit::sharedPilot().pilot())));
  m_reserve = kit::sharedPilot().pilot().reserve;
  fromPilot();
  chooseShip();
  // A change of the pilot's inputs shows here, and so does one of the avoid
  // lists or reserve: planned again once, whichever changed.
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this](const QObject* from) {
    const pilot::Pilot& now = kit::sharedPilot().pilot();
    routes::Avoid avoid = pilot::avoidOf(now);
    const QString unknown = qs(pilot::unknownWords(pilot::unknownOf(now)));
    const bool limits = !(avoid == m_avoid && now.reserve == m_reserve && unknown == m_unknown);
    m_avoid = std::move(avoid);
    m_unknown = unknown;
    m_reserve = now.reserve;
    const bool shown = from != this && fromPilot();
    if (limits && !shown) refresh();
    // The hint names the pilot, unless it shows a word about the settings.
    const QString hint = kit::text(control("hint"));
    if (hint == QString::fromUtf8(kHint) || hint.startsWith(QStringLiteral("The inputs of ")))
      kit::setText(control("hint"), hintLine());
  });
  // A ship chosen here is the pilot's, with its hold: the box shows the
  // ship's cargo before the pilot takes it.
  connect(m_ship, &QComboBox::currentIndexChanged, this, [this] {
    chooseShip();
    toPilot();
  });
  for (QComboBox* box : {m_origin, m_hops, m_jumps, m_objective})
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      toPilot();
      refresh();
    });
  for (QCheckBox* box : {m_loop, m_unique})
    connect(box, &QCheckBox::toggled, this, [this] {
      toPilot();
      refresh();
    });
  // A hold typed is the pilot's own where it differs from the ship's cargo;
  // the ship stays chosen.
  connect(m_capacity, &QLineEdit::textEdited, this, [this] {
    toPilot();
    refresh();
  });
  connect(m_credits, &QLineEdit::textChanged, this, [this] {
    toPilot();
    refresh();
  });
  kit::onClick(control("Back"), this, [this] { hide(); });
  kit::onClick(control("checklist"), this, [this] { showChecklist(); });
  kit::onClick(control("searchLonger"), this, [this] {
    if (!m_settled || !m_shown || m_shown->run.complete) return;
    m_told = false;
    plan(m_searchTime * 5);
  });
  control("searchLonger")->hide();
  connect(m_view, &QAbstractItemView::doubleClicked, this, [this] { showOnMap(); });
  m_view->installEventFilter(this);
  refresh();
}

bool TradeRuns::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_view && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      showOnMap();
      return true;
    }
  }
  return kit::Form::eventFilter(watched, event);
}

void TradeRuns::showOnMap() {
  if (!m_shown || m_shown->run.hops.empty()) return;
  kit::RunOnMap drawn;
  drawn.way = m_shown->way;
  drawn.stops = m_shown->stops;
  drawn.bases = m_shown->bases;
  drawn.avoided = m_shown->request.avoid.systems;
  kit::showRunOnMap(*this, drawn);
  m_onMap = true;
  show();  // beside the map, which has come to the front
}

void TradeRuns::showChecklist() {
  QStringList steps;
  if (m_shown)
    for (const std::string& step : m_shown->steps) steps << QString::fromStdString(step);
  // The run its Done puts in the pilot's log: each hop's load and where it is sold.
  std::optional<pilot::LogEntry> run;
  if (m_shown && !m_shown->run.hops.empty()) {
    run.emplace();
    run->origin = m_shown->origin;
    for (const routes::PlannedHop& hop : m_shown->hops)
      run->plan += (run->plan.empty() ? "" : "; ") + hop.load + " to " + hop.sellAt;
    run->planned = m_shown->run.profit;
  }
  form<RunChecklist>().showSteps(steps, run, m_shown ? m_shown->request.credits : 0);
}

void TradeRuns::hideEvent(QHideEvent* event) {
  kit::Form::hideEvent(event);
  if (m_onMap) kit::clearRunOnMap();
  m_onMap = false;
  // Closing cancels the search; the window plans afresh when it shows again.
  if (m_work.busy()) {
    m_work.cancel();
    m_settled = false;
  }
}

void TradeRuns::showEvent(QShowEvent* event) {
  kit::Form::showEvent(event);
  // A saved pilot that could not be read, or changes that cannot be kept,
  // are told where the hint stands, until the next input.
  if (const QString word = kit::settingsWord(); !word.isEmpty()) kit::announce(control("hint"), word);
  if (!m_settled) refresh();
}

bool TradeRuns::fromPilot() {
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  const int base = p.base.empty() ? 0 : pilot::baseIndex(p.base);
  // A ship the ship list lacks leaves the box empty: it is never taken for
  // another (nor written over) until the player chooses one.
  const int ship = p.ship.empty() ? 0 : m_ship->findText(qs(p.ship), Qt::MatchExactly);
  const QString credits = QLocale(QLocale::English).toString(p.credits);
  const auto& t = p.tradeRuns;
  // Nothing to do where the window shows the pilot already: a search under
  // way goes on.
  const auto hold = pilot::holdOf(p, m_cargo);
  const auto readCredits = data::readRequired(m_credits->text().toStdString(), data::Amount::Credits);
  if ((base < 0 || base == m_origin->currentIndex()) && ship == m_ship->currentIndex() &&
      (!hold || QString::number(*hold) == m_capacity->text().trimmed()) && readCredits.value == p.credits &&
      m_hops->currentIndex() == t.hops - 1 && m_jumps->currentIndex() == t.jumps && m_loop->isChecked() == t.loop &&
      m_unique->isChecked() == t.unique && m_objective->currentIndex() == t.objective)
    return false;
  {
    const QSignalBlocker a(m_origin), b(m_ship), c(m_capacity), d(m_credits), e(m_hops), f(m_jumps), g(m_loop),
        h(m_unique), i(m_objective);
    if (base >= 0) m_origin->setCurrentIndex(base);
    m_ship->setCurrentIndex(ship);
    if (readCredits.value != p.credits) m_credits->setText(credits);
    m_hops->setCurrentIndex(t.hops - 1);
    m_jumps->setCurrentIndex(t.jumps);
    m_loop->setChecked(t.loop);
    m_unique->setChecked(t.unique);
    m_objective->setCurrentIndex(t.objective);
  }
  chooseShip();
  return true;
}

void TradeRuns::toPilot() {
  kit::setText(control("hint"), hintLine());
  const int base = m_origin->currentIndex();
  const int ship = m_ship->currentIndex();
  const bool other = ship == m_ship->count() - 1;
  const auto credits = data::readRequired(m_credits->text().toStdString(), data::Amount::Credits);
  const auto hold = data::readRequired(m_capacity->text().toStdString(), data::Amount::Hold);
  const auto cargo = m_cargo;
  pilot::TradeRunsInputs t{m_hops->currentIndex() + 1, m_jumps->currentIndex(), m_loop->isChecked(),
                           m_unique->isChecked(), m_objective->currentIndex()};
  kit::sharedPilot().modify(
      [&](pilot::Pilot& p) {
        if (base >= 0) p.base = std::string(trade::kBaseList[static_cast<std::size_t>(base)]);
        if (ship >= 0) pilot::chooseShip(p, other ? std::string(pilot::kOtherShip) : m_ship->itemText(ship).toStdString());
        // A box that cannot be read leaves the pilot's value as it was.
        if (hold.value) pilot::typeHold(p, *hold.value, cargo);
        if (credits.value) p.credits = *credits.value;
        p.tradeRuns = t;
      },
      this);
}

void TradeRuns::chooseShip() {
  // The hold as the ship file gives it now, or the pilot's own for the
  // pilot's ship. A ship whose cargo field cannot be read gives no hold: the
  // box is emptied and nothing is planned until the player types one, rather
  // than planning another ship's hold under this ship's name.
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  const int ship = m_ship->currentIndex();
  // The pilot's ship is shown, or is one the ship list lacks.
  const bool pilots = ship < 0 || m_ship->itemText(ship).toStdString() == p.ship;
  m_shipTrouble.clear();
  m_cargo.reset();
  m_missingShip = ship < 0 && !p.ship.empty() ? qs(p.ship) : QString();
  QString name;
  if (ship >= 0 && ship < kShipCount) {
    const auto ships = readShips();
    const auto& [shipName, cargo] = ships[static_cast<std::size_t>(ship)];
    name = shipName;
    if (cargo > 0) m_cargo = cargo;
  }
  const auto hold = pilot::holdOf(p, m_cargo);
  {
    const QSignalBlocker quiet(m_capacity);
    if (pilots && p.hold) m_capacity->setText(QString::number(*p.hold));
    else if (m_cargo) m_capacity->setText(QString::number(*m_cargo));
    else if (ship < 0 || !name.isEmpty()) m_capacity->clear();  // the hold is the player's to type
  }
  if (!m_missingShip.isEmpty() && !hold)
    m_shipTrouble = QStringLiteral("Your ship, the %1, is not in this data set: choose a ship or type its hold.").arg(m_missingShip);
  else if (!name.isEmpty() && !m_cargo && m_capacity->text().trimmed().isEmpty())
    m_shipTrouble = QStringLiteral("The cargo field of %1 in shipfile.dll is damaged: type the hold.").arg(name);
  refresh();
}

void TradeRuns::setLimits(const routes::Avoid& avoid, std::int64_t reserve) {
  if (avoid == m_avoid && reserve == m_reserve) return;
  m_avoid = avoid;
  m_reserve = reserve;
  refresh();
}

void TradeRuns::openFrom(kit::Form& screen, int base, int ship) {
  if (&screen != this) m_screen = kit::screenOf(screen);
  if (ship >= 0 && ship < kShipCount) m_ship->setCurrentIndex(ship);
  if (base >= 0 && base < trade::kBaseCount) m_origin->setCurrentIndex(base);
  show();
  raise();
  activateWindow();
}

std::optional<routes::RunRequest> TradeRuns::request() {
  routes::RunRequest request;
  const auto credits = data::readRequired(m_credits->text().toStdString(), data::Amount::Credits);
  const auto capacity = data::readRequired(m_capacity->text().toStdString(), data::Amount::Hold);
  // The message as a tool tip too: the line under a narrow box may cut it.
  // Said with the answer, once the inputs are quiet (tellAnswer). Under the ship and hold: what is wrong with the hold, or else that the
  // pilot's ship is not in this data set.
  const std::string shipWords =
      capacity.message.empty() && !m_missingShip.isEmpty()
          ? QStringLiteral("The %1 is not in this data set: planned with the hold typed.").arg(m_missingShip).toStdString()
          : capacity.message;
  for (const auto& [name, message] : {std::pair{"creditsError", credits.message}, std::pair{"capacityError", shipWords}}) {
    kit::setText(control(name), qs(message));
    control(name)->setToolTip(qs(message));
  }
  if (!credits.value || !capacity.value || m_origin->currentIndex() < 0) return std::nullopt;
  request.origin = m_origin->currentIndex();
  request.capacity = *capacity.value;
  request.credits = *credits.value;
  request.hops = m_hops->currentIndex() + 1;
  request.jumps = m_jumps->currentIndex();
  request.loop = m_loop->isChecked();
  request.unique = m_unique->isChecked();
  request.objective = m_objective->currentIndex() == 1 ? routes::Objective::ProfitPerJump : routes::Objective::TotalProfit;
  request.avoid = m_avoid;
  request.reserve = m_reserve;
  return request;
}

void TradeRuns::refresh() {
  // What was shown belongs to the old inputs: it goes at once. The answer
  // for the new ones is told when they have been quiet a moment.
  m_told = false;
  m_slow->stop();
  m_quiet->start();
  kit::tell(control("status"), QString());  // an answer like the last is told again
  m_work.cancel();
  if (m_onMap) kit::clearRunOnMap();
  m_onMap = false;
  m_shown.reset();
  m_plan->setRows({});
  m_settled = false;
  control("searchLonger")->hide();
  kit::setText(control("totals"), QString());
  kit::setText(control("avoiding"), QString());
  const auto asked = request();
  if (!asked) {
    QString status;
    if (m_origin->currentIndex() < 0) status = QStringLiteral("Choose an origin base.");
    else if (m_capacity->text().trimmed().isEmpty()) status = m_shipTrouble;
    kit::setText(control("status"), status);
    m_settled = true;
    return;
  }
  // A hidden window plans when it shows.
  if (!isVisible()) {
    kit::setText(control("status"), QString());
    return;
  }
  plan(g_searchTime);
}

void TradeRuns::plan(int milliseconds) {
  const auto asked = request();
  if (!asked) return;
  m_searchTime = milliseconds;
  m_settled = false;
  control("searchLonger")->hide();
  auto universe = std::make_shared<const routes::Universe>(routes::readUniverse());
  // What keeps any run from leaving is said at once.
  if (!routes::cannotPlan(*universe, *asked).empty()) {
    showAnswer({routes::planOf(*universe, *asked, {}), true});
    return;
  }
  kit::setText(control("status"), QStringLiteral("Planning…"));
  m_work.start([universe, request = *asked, milliseconds](QPromise<Answer>& promise) {
    kit::SearchTime time(promise, milliseconds);
    routes::SearchWatch watch;
    watch.stopped = [&] { return time.up(); };
    watch.improved = [&](const routes::Run& run) {
      time.found();
      promise.addResult(Answer{routes::planOf(*universe, request, run), false});
    };
    watch.steps = std::numeric_limits<std::int64_t>::max() / 2;
    routes::RunPlan plan = routes::planRun(*universe, request, watch);
    if (!request.avoid.empty() && !promise.isCanceled()) {
      // What avoiding cost: the best run without the lists, searched for as
      // long again, the plan under them shown meanwhile.
      promise.addResult(Answer{plan, false});
      kit::SearchTime freeTime(promise, milliseconds);
      routes::SearchWatch free;
      free.stopped = [&] { return freeTime.up(); };
      free.improved = [&](const routes::Run&) { freeTime.found(); };
      free.steps = watch.steps;
      routes::RunRequest without = request;
      without.avoid = {};
      const routes::Run best = routes::bestRun(*universe, without, free);
      plan.avoiding = routes::avoidingCost(*universe, request, plan.run, best);
    }
    if (!promise.isCanceled()) promise.addResult(Answer{std::move(plan), true});
  });
}

void TradeRuns::showAnswer(const Answer& answer) {
  const auto asked = request();
  if (!asked || !(*asked == answer.plan.request)) return;  // for inputs no longer shown
  const routes::Objective objective = answer.plan.request.objective;
  const routes::Run& run = answer.plan.run;
  // Searching longer starts afresh: a run worse than the one shown waits.
  if (!answer.final && m_shown && !m_shown->run.hops.empty() &&
      routes::objectiveValue(run, objective) < routes::objectiveValue(m_shown->run, objective))
    return;
  m_settled = answer.final;
  QString status = qs(answer.plan.status);
  if (run.hops.empty() && !answer.final)
    status = QStringLiteral("Planning…");
  else if (!run.hops.empty() && !answer.final)
    status = status.isEmpty() ? QStringLiteral("Planning…") : QStringLiteral("Planning… %1.").arg(status);
  else if (!run.hops.empty() && !run.complete)
    status = QStringLiteral("The search stopped after %1 s: %2. Search longer may find a better one.")
                 .arg(m_searchTime / 1000.0, 0, 'g', 3)
                 .arg(status);
  showPlan(answer.plan);
  kit::setText(control("status"), status);
  control("searchLonger")->setVisible(answer.final && !run.complete && !run.hops.empty());
  if (answer.final) tellAnswer();
}

void TradeRuns::tellAnswer() {
  // Once for each change of the inputs, the search over and the inputs quiet:
  // what is wrong with them, or the answer with what the lists cost.
  if (m_told || m_quiet->isActive() || !m_settled) return;
  m_told = true;
  m_slow->stop();
  QStringList said;
  for (const char* line : {"capacityError", "creditsError", "status", "totals", "avoiding"}) {
    QString text = kit::text(control(line)).trimmed();
    if (text.isEmpty()) continue;
    if (!text.endsWith('.')) text += '.';
    said << text;
  }
  kit::tell(control("status"), said.join(' '));
}

void TradeRuns::showPlan(routes::RunPlan plan) {
  if (m_onMap) kit::clearRunOnMap();
  m_onMap = false;
  std::vector<Step> steps;
  for (const routes::PlannedHop& hop : plan.hops)
    steps.push_back({static_cast<int>(steps.size()) + 1, hop.hop, qs(hop.buyAt), qs(hop.load), qs(hop.prices), qs(hop.jumps),
                     qs(hop.sellAt)});
  m_plan->setRows(std::move(steps));
  kit::setText(control("status"), qs(plan.status));  // said as the answer's status
  kit::setText(control("totals"), qs(plan.totals));
  QString limits = qs(plan.avoiding);
  if (plan.request.reserve > 0 && !plan.run.hops.empty())
    limits = QStringLiteral("%1 credits kept in reserve. %2")
                 .arg(qs(routes::withCommas(plan.request.reserve)), limits)
                 .trimmed();
  // Names on the avoid lists that no list knows are kept, and said here.
  if (!m_unknown.isEmpty()) limits = QStringLiteral("%1 %2").arg(limits, m_unknown).trimmed();
  kit::setText(control("avoiding"), limits);
  m_shown = std::move(plan);
}

QString TradeRuns::shipShown() const {
  return m_ship->currentIndex() < 0 ? m_missingShip : m_ship->currentText();
}

QString TradeRuns::toTsv() const {
  // The inputs of the plan shown first, numbers as a spreadsheet reads them
  // (the boxes as typed where no plan is shown); then the plan and its totals.
  const auto yes = [](bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); };
  std::vector<QStringList> inputs;
  if (m_shown) {
    const routes::RunRequest& r = m_shown->request;
    inputs = {
        // The origin as the plan's own read of the files words it.
        {"Origin", m_shown->hops.empty() ? qs(m_shown->origin) : qs(m_shown->hops.front().buyAt)},
        {"Ship", shipShown()},
        {"Hold", QString::number(r.capacity)},
        {"Credits", QString::number(r.credits)},
        {"Hops", QString::number(r.hops)},
        {"Jumps per hop", QString::number(r.jumps)},
        {"Back to origin", yes(r.loop)},
        {"No base twice", yes(r.unique)},
        {"Best by", m_objective->itemText(r.objective == routes::Objective::ProfitPerJump ? 1 : 0)},
    };
    if (r.reserve > 0) inputs.push_back({"Reserve", QString::number(r.reserve)});
  } else {
    inputs = {
        {"Origin", m_origin->currentIndex() < 0 ? QString() : m_origin->currentText()},
        {"Ship", shipShown()},
        {"Hold", m_capacity->text().trimmed()},
        {"Credits", m_credits->text().trimmed()},
        {"Hops", m_hops->currentText()},
        {"Jumps per hop", m_jumps->currentText()},
        {"Back to origin", yes(m_loop->isChecked())},
        {"No base twice", yes(m_unique->isChecked())},
        {"Best by", m_objective->currentText()},
    };
  }
  QString text;
  for (const auto& line : inputs) text += line.join('\t') + '\n';
  const QString totals = kit::text(control("totals")), limits = kit::text(control("avoiding"));
  return text + tableTsv(*m_plan) + (totals.isEmpty() ? QString() : totals + '\n') +
         (limits.isEmpty() ? QString() : limits + '\n');
}

QString TradeRuns::sharedText() const {
  return m_shown && !m_shown->run.hops.empty() ? qs(routes::runText(*m_shown)) : QString();
}

QString TradeRuns::pasteShared(const QString& text) {
  const routes::SharedRun shared = routes::readRunText(text.toStdString());
  if (!shared.request) {
    kit::announce(control("hint"), qs(shared.trouble));
    return qs(shared.trouble);
  }
  const routes::RunRequest& r = *shared.request;
  {
    const QSignalBlocker a(m_origin), b(m_ship), c(m_capacity), d(m_credits), e(m_hops), f(m_jumps), g(m_loop),
        h(m_unique), i(m_objective);
    m_origin->setCurrentIndex(r.origin);
    m_ship->setCurrentIndex(m_ship->count() - 1);  // the hold as shared, no ship's
    m_capacity->setText(QString::number(r.capacity));
    m_credits->setText(QLocale(QLocale::English).toString(static_cast<qlonglong>(r.credits)));
    m_hops->setCurrentIndex(r.hops - 1);
    m_jumps->setCurrentIndex(r.jumps);
    m_loop->setChecked(r.loop);
    m_unique->setChecked(r.unique);
    m_objective->setCurrentIndex(r.objective == routes::Objective::ProfitPerJump ? 1 : 0);
  }
  m_shipTrouble.clear();
  toPilot();
  m_avoid = r.avoid;
  m_reserve = r.reserve;
  refresh();
  return {};
}

}  // namespace tarnwick
