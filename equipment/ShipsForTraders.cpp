#include "equipment/ShipsForTraders.h"

#include <QComboBox>
#include <algorithm>
#include <memory>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <utility>

#include "catalog/Catalog.h"
#include "kit/store/Pilot.h"
#include "kit/reader/Accessible.h"
#include "kit/form/Quit.h"
#include "kit/tables/Tables.h"
#include "kit/store/Pilot.h"
#include "kit/keys/TypeAhead.h"
#include "market/TradeLists.h"
#include "data/Amounts.h"
#include "data/Colours.h"
#include "pilot/Limits.h"
#include "routes/RunPlan.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Control;
using kit::Kind;
using outfit::TraderShip;

constexpr int kClientWidth = 9600;
constexpr int kClientHeight = 7200;
constexpr int kMargin = 120;
constexpr int kTableTop = 1320;
constexpr int kNoteColumn = 7;
constexpr int kErrorColour = 0x0000C0;  // red

std::vector<Control> layoutTable() {
  return {
      Control("BaseCaption", Kind::Label, 120, 165, 855, 255, "From base"),
      Control("base", Kind::ComboBox, 1020, 120, 3375, 315),
      Control("LevelCaption", Kind::Label, 4440, 165, 855, 255, "Your level").align(Align::Right),
      Control("level", Kind::TextBox, 5400, 120, 615, 285).editable().speaks("your level"),
      Control("CreditsCaption", Kind::Label, 6120, 165, 735, 255, "Credits").align(Align::Right),
      Control("credits", Kind::TextBox, 6960, 120, 1335, 285).editable().speaks("credits").tip("Credits to buy the load with"),
      Control("Back", Kind::Button, 8400, 120, 975, 315, "Back"),
      Control("Explain", Kind::Label, 120, 540, 9360, 255,
              "One run: the best trade run of up to four hops, three jumps each, for the hold and the credits."),
      Control("Message", Kind::Label, 120, 840, 9360, 255).fore(kErrorColour),
  };
}

QString qs(const std::string& text) { return QString::fromStdString(text); }
// A figure as stored, whatever its size: the table sorts it as a number.
QVariant figure(long long value) { return QVariant(static_cast<qlonglong>(value)); }
// How long typing may pause before the figures are worked out.
constexpr int kTypingPauseMs = 400;

}  // namespace

ShipsForTraders::ShipsForTraders()
    : kit::Form("ShipsForTraders", "Ships for traders", 1200, 1200, kClientWidth, kClientHeight),
      m_work(this, [this](const Figures& figures) {
        const std::vector<TraderShip>& rows = figures.rows;
        // The note says why a damaged ship is left out; with none, no column for it.
        const bool noted = std::any_of(rows.begin(), rows.end(), [](const TraderShip& s) { return !s.damage.empty(); });
        m_model->setRows(rows);
        m_view->setColumnHidden(kNoteColumn, !noted);
        kit::fitColumns(m_view);
        m_view->resizeRowsToContents();
        m_settled = true;
        kit::setForeColor(control("Message"), m_saidIsError ? kErrorColour : data::kBlack);
        kit::setText(control("Message"), (m_said + ' ' + qs(figures.avoiding)).trimmed());
        kit::announce(control("Message"));
      }) {
  build(layoutTable());
  setOwnWindow();
  setCloseHides(true);
  setStandsBeside(true);
  setBackControl(control("Back"));
  m_base = control<QComboBox>("base");
  {
    const QSignalBlocker quiet(m_base);
    // Each base with its system; typed words find either.
    for (const auto& label : routes::baseLabels(routes::readUniverse().market)) m_base->addItem(qs(label));
    m_base->setCurrentIndex(-1);
  }
  kit::typeAheadByWords(m_base);
  m_level = control<QLineEdit>("level");
  m_credits = control<QLineEdit>("credits");
  m_model = new ShipsModel(
      {
          {"Ship", 1800, [](const TraderShip& s) { return QVariant(qs(s.name)); }},
          {"Price", 1200, [](const TraderShip& s) { return s.damage.empty() ? figure(s.price) : QVariant(); }},
          {"Cargo", 900, [](const TraderShip& s) { return s.damage.empty() ? QVariant(s.cargo) : QVariant(); }},
          {"Level", 700, [](const TraderShip& s) { return s.damage.empty() ? QVariant(s.requiredLevel) : QVariant(); }},
          {"Profit per run", 1500,
           [this](const TraderShip& s) { return s.damage.empty() && m_earns ? figure(s.profit) : QVariant(); }},
          {"Runs to pay back", 1500,
           [this](const TraderShip& s) { return s.payback && m_earns ? figure(*s.payback) : QVariant(); }},
          {"Sold at", 3000,
           [](const TraderShip& s) {
             QStringList bases;
             for (std::size_t k = 0; k < s.bases.size(); ++k)
               bases << (k < s.avoidedBases.size() && s.avoidedBases[k] ? qs(s.bases[k]) + QStringLiteral(" (avoided)")
                                                                        : qs(s.bases[k]));
             return QVariant(bases.isEmpty() ? QStringLiteral("no base listed") : bases.join(QStringLiteral("; ")));
           }},
          {"Note", 2000, [](const TraderShip& s) { return QVariant(s.damage.empty() ? QString() : "left out: " + qs(s.damage)); }},
      },
      this);
  auto* proxy = new QSortFilterProxyModel(this);
  proxy->setSourceModel(m_model);
  proxy->setSortRole(ShipsModel::kSortRole);
  m_view = new QTableView(this);
  m_view->setAccessibleName(QStringLiteral("ships"));
  m_view->setObjectName("Ships");
  m_view->setModel(proxy);
  m_view->setFont(kit::font(kit::Face::SansSerif, 8.25));
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setAlternatingRowColors(true);
  m_view->verticalHeader()->hide();
  m_view->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_view->font()).height() + 3);
  // Where a column must give way (the bases a ship is sold at), its text
  // goes on over more lines rather than being cut.
  m_view->setWordWrap(true);
  m_view->sortByColumn(4, Qt::DescendingOrder);
  m_view->setSortingEnabled(true);
  kit::place(m_view, kMargin, kTableTop, kClientWidth - 2 * kMargin, kClientHeight - kTableTop - kMargin);
  setCopier([this] { return tableTsv(*m_view->model()); });
  kit::makeReadable(m_view);

  // A base chosen or a box filled by the program is a whole input: worked
  // out at once. Typing is worked out once it pauses, or on Enter.
  m_typing = new QTimer(this);
  m_typing->setSingleShot(true);
  m_typing->setInterval(kTypingPauseMs);
  connect(m_typing, &QTimer::timeout, this, [this] { refresh(); });
  connect(m_base, &QComboBox::currentIndexChanged, this, [this] {
    toPilot();
    refresh();
  });
  for (QLineEdit* box : {m_level, m_credits}) {
    // A typed change comes as textEdited, then textChanged.
    connect(box, &QLineEdit::textEdited, this, [this] {
      toPilot();
      m_edited = true;
      m_typing->start();
    });
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!std::exchange(m_edited, false)) refresh();
    });
    connect(box, &QLineEdit::returnPressed, this, [this] { refresh(); });
    connect(box, &QLineEdit::editingFinished, this, [this] {
      if (m_typing->isActive()) refresh();
    });
  }
  kit::onClick(control("Back"), this, [this] { hide(); });
  // The pilot's base, level and credits; a change made elsewhere shows here,
  // and a change of the avoid lists or reserve: worked out again once.
  fromPilot();
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this](const QObject* from) {
    if (from != this) fromPilot();
    const pilot::Pilot& now = kit::sharedPilot().pilot();
    if (std::pair(pilot::avoidOf(now), now.reserve) != m_limits) refresh();
  });
  refresh();
}

void ShipsForTraders::fromPilot() {
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  const int base = pilot::baseIndex(p.base);
  const QString level = p.level ? QString::number(*p.level) : QString();
  const auto credits = data::readRequired(m_credits->text().toStdString(), data::Amount::Credits);
  bool changed = false;
  {
    const QSignalBlocker a(m_base), b(m_level), c(m_credits);
    if (base >= 0 && base != m_base->currentIndex()) {
      m_base->setCurrentIndex(base);
      changed = true;
    }
    if (data::readAmount(m_level->text().toStdString(), data::Amount::Level).value != p.level ||
        m_level->text().trimmed().isEmpty() != level.isEmpty()) {
      m_level->setText(level);
      changed = true;
    }
    if (credits.value != p.credits) {
      m_credits->setText(QLocale(QLocale::English).toString(p.credits));
      changed = true;
    }
  }
  // Worked out again only when what it shows has changed.
  if (changed) refresh();
}

void ShipsForTraders::toPilot() {
  const int base = m_base->currentIndex();
  const auto level = data::readAmount(m_level->text().toStdString(), data::Amount::Level);
  const auto credits = data::readRequired(m_credits->text().toStdString(), data::Amount::Credits);
  kit::sharedPilot().modify(
      [&](pilot::Pilot& p) {
        if (base >= 0) p.base = std::string(trade::kBaseList[static_cast<std::size_t>(base)]);
        // A box that cannot be read leaves the pilot's value as it was.
        if (level.ok()) p.level = level.value;
        if (credits.value) p.credits = *credits.value;
      },
      this);
}

void ShipsForTraders::openFrom(kit::Form&, int base) {
  if (base >= 0 && base < trade::kBaseCount) m_base->setCurrentIndex(base);
  show();
  raise();
  activateWindow();
}

void ShipsForTraders::hideEvent(QHideEvent* event) {
  kit::Form::hideEvent(event);
  // Closing cancels the work; the window works the figures out again when it shows.
  if (m_work.busy()) {
    m_work.cancel();
    m_settled = false;
  }
}

void ShipsForTraders::showEvent(QShowEvent* event) {
  kit::Form::showEvent(event);
  if (!m_settled) refresh();
}

void ShipsForTraders::refresh() {
  m_typing->stop();
  ++m_computed;
  // The figures shown belong to the old inputs: they go at once.
  m_work.cancel();
  m_model->setRows({});
  m_settled = false;
  const auto level = data::readRequired(m_level->text().toStdString(), data::Amount::Level);
  const auto credits = data::readRequired(m_credits->text().toStdString(), data::Amount::Credits);
  QString message;
  bool error = true;
  if (m_base->currentIndex() < 0) {
    message = "Choose the base the runs start from.";
    m_view->setColumnHidden(kNoteColumn, true);
  }
  // A pilot who has given no level yet is asked for one, not told off.
  else if (m_level->text().trimmed().isEmpty()) message = "Type your level to list the ships it lets you buy.", error = false;
  else if (!level.ok()) message = qs(level.message);
  else if (!credits.ok()) message = qs(credits.message);
  if (!message.isEmpty()) {
    kit::setForeColor(control("Message"), error ? kErrorColour : data::kBlack);
    kit::announce(control("Message"), message);
    m_settled = true;
    return;
  }
  // A hidden window works the figures out when it shows.
  if (!isVisible()) {
    kit::announce(control("Message"), QString());
    return;
  }
  auto universe = std::make_shared<const routes::Universe>(routes::readUniverse());
  // A base that cannot trade earns nothing in any hold: the rows say no
  // profit at all, and the message says why.
  const std::string trouble = routes::originTrouble(*universe, m_base->currentIndex());
  // The pilot's avoid lists and reserve: no run stops at an avoided base or
  // flies through an avoided system, no load spends the reserve.
  const pilot::Pilot& now = kit::sharedPilot().pilot();
  const routes::Avoid avoid = pilot::avoidOf(now);
  const long long reserve = now.reserve;
  const std::string avoided = routes::avoidedOrigin(*universe, avoid, m_base->currentIndex());
  m_earns = trouble.empty() && avoided.empty();
  if (!trouble.empty()) message = qs(trouble);
  else if (!avoided.empty()) message = qs(avoided) + QStringLiteral(": no run leads from it.");
  else if (*credits.value == 0) message = "With 0 credits nothing can be bought: no ship earns on a run.";
  else if (*credits.value <= reserve)
    message = QStringLiteral("Your reserve of %1 credits leaves nothing to spend: no ship earns on a run.")
                  .arg(qs(routes::withCommas(reserve)));
  m_saidIsError = !message.isEmpty();
  if (message.isEmpty() && reserve > 0)
    message = QStringLiteral("%1 credits kept in reserve.").arg(qs(routes::withCommas(reserve)));
  m_said = message;
  m_limits = {avoid, reserve};
  kit::setForeColor(control("Message"), data::kBlack);
  kit::setText(control("Message"), QStringLiteral("Planning…"));
  kit::announce(control("Message"));
  auto ships = std::make_shared<const catalog::Catalog>(catalog::readCatalog());
  m_work.start([universe, ships, base = m_base->currentIndex(), level = static_cast<int>(*level.value),
                money = *credits.value, avoid, reserve](QPromise<Figures>& promise) {
    const auto stopped = [&] { return promise.isCanceled(); };
    Figures figures{outfit::shipsForTraders(*ships, *universe, base, level, money, avoid, reserve, stopped), {}};
    const std::string words = routes::avoidingWords(avoid);
    if (!words.empty() && !promise.isCanceled()) {
      // What the lists cost: the run of the largest hold shown, without them.
      const TraderShip* largest = nullptr;
      for (const TraderShip& row : figures.rows)
        if (row.damage.empty() && (!largest || row.cargo > largest->cargo)) largest = &row;
      const int left = routes::basesLeftOut(*universe, avoid);
      figures.avoiding = words + ": " + std::to_string(left) + (left == 1 ? " base" : " bases") + " left out";
      if (largest) {
        const long long free =
            outfit::runProfit(*universe, base, largest->cargo, std::max(0LL, money - std::max(0LL, reserve)), stopped);
        if (free > largest->profit)
          figures.avoiding += "; the run of the " + largest->name + "'s hold without the avoid lists earns " +
                              routes::withCommas(free - largest->profit) + " more";
      }
      figures.avoiding += ".";
    }
    if (!promise.isCanceled()) promise.addResult(std::move(figures));
  });
}

}  // namespace tarnwick
