#include "equipment/Outfitting.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <memory>

#include "equipment/Compare.h"
#include "kit/Quit.h"
#include "kit/Windows.h"
#include "kit/TableText.h"
#include "data/Amounts.h"
#include "outfit/Fit.h"

namespace tarnwick {
namespace {

using catalog::Kind;
using kit::Align;
using kit::Control;
using outfit::kEmpty;

constexpr int kClientWidth = 10440;
constexpr int kClientHeight = 7800;
constexpr int kMargin = 120;
constexpr int kTotalsTop = 4560;
constexpr int kMountTop = 2040;
constexpr int kMountStep = 360;

const char* const kObjectives[] = {"Hull damage per second", "Shield damage per second",
                                   "Hull and shield damage per second"};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("ShipCaption", kit::Kind::Label, 120, 165, 495, 255, "Ship"),
      Control("ship", kit::Kind::ComboBox, 660, 120, 2775, 315),
      Control("LevelCaption", kit::Kind::Label, 3480, 165, 975, 255, "Your level").align(Align::Right),
      Control("level", kit::Kind::TextBox, 4560, 120, 615, 285).editable().speaks("your level"),
      Control("BudgetCaption", kit::Kind::Label, 5280, 165, 1215, 255, "Weapons budget").align(Align::Right),
      Control("budget", kit::Kind::TextBox, 6600, 120, 1335, 285)
          .editable()
          .speaks("weapons budget")
          .tip("Credits for the weapons; the ship counts as owned. Empty: no limit."),
      Control("Back", kit::Kind::Button, 8280, 120, 975, 315, "Back"),
      Control("QUIT", kit::Kind::Button, 9345, 120, 975, 315, "Quit"),
      Control("ObjectiveCaption", kit::Kind::Label, 120, 585, 495, 255, "Fit for"),
      Control("objective", kit::Kind::ComboBox, 660, 540, 2775, 315),
      Control("EnergyCaption", kit::Kind::Label, 3480, 585, 1335, 255, "Energy/s at most").align(Align::Right),
      Control("energy", kit::Kind::TextBox, 4920, 540, 855, 285).editable().speaks("energy per second at most").tip("Empty: no limit."),
      Control("fit", kit::Kind::Button, 6600, 540, 1335, 315, "Fit for me"),
      Control("compare", kit::Kind::Button, 8280, 540, 2040, 315, "Add to Compare")
          .tip("Put this loadout beside the others in the Compare window"),
      Control("RefireNote", kit::Kind::Label, 120, 960, 10200, 255,
              "Damage and energy per second read the refire rate as shots per second."),
      Control("Message", kit::Kind::Label, 120, 1260, 8400, 495).fore(0x0000C0).wrapped(),
      Control("searchLonger", kit::Kind::Button, 8640, 1260, 1680, 315, "Search longer")
          .tip("Look five times as long for a better fit, or to prove this one best"),
      Control("GunsCaption", kit::Kind::Label, 120, 1800, 4995, 255, "Gun/missile mounts"),
      Control("TurretsCaption", kit::Kind::Label, 5280, 1800, 4995, 255, "Turret mounts"),
      Control("TotalsCaption", kit::Kind::Label, 120, kTotalsTop - 240, 4995, 255, "Totals"),
  };
  for (int i = 0; i < catalog::kMostGuns; ++i)
    items.push_back(Control(QStringLiteral("gun%1").arg(i), kit::Kind::ComboBox, 120, kMountTop + kMountStep * i, 4995, 315));
  for (int i = 0; i < catalog::kMostTurrets; ++i)
    items.push_back(
        Control(QStringLiteral("turret%1").arg(i), kit::Kind::ComboBox, 5280, kMountTop + kMountStep * i, 4995, 315));
  return items;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString number(double value) { return QString::number(value, 'f', 1); }
QString credits(long long value) { return QLocale(QLocale::English).toString(value); }

int g_searchTime = 4000;

// A weapon as a mount offers it: name, level and damage per second.
QString offered(const catalog::Ship& ship, const catalog::Weapon& w) {
  QString text = QStringLiteral("%1 (level %2): %3 hull, %4 shield dps")
                     .arg(qs(w.name))
                     .arg(w.level)
                     .arg(number(w.hullPerSecond()), number(w.shieldPerSecond()));
  if (outfit::aboveOptimum(ship, w)) text += QStringLiteral(", above optimum");
  if (w.price.found) text += QStringLiteral(", found");
  return text;
}

std::vector<Outfitting::Figure> figuresOf(const outfit::Totals& t) {
  std::vector<Outfitting::Figure> rows = {
      {"Hull damage per second", number(t.hullPerSecond)},
      {"Shield damage per second", number(t.shieldPerSecond)},
      {"Energy per second", number(t.energyPerSecond)},
      {"Ship price", credits(t.shipPrice)},
      {"Weapons bought", credits(t.weaponsCost)},
      {"Total cost", credits(t.cost())},
      {"Level needed", QString::number(t.requiredLevel)},
      {"Weapons mounted", QString::number(t.weapons)},
      {"Weapons found, not bought", QString::number(t.found)},
      {"Weapons above optimum level", QString::number(t.aboveOptimum)},
  };
  for (const auto& type : t.types) {
    QString value = QStringLiteral("%1 %").arg(std::lround(type.share * 100));
    if (!type.advice.empty()) value += QStringLiteral(", works best against ") + qs(type.advice);
    rows.push_back({QStringLiteral("%1 share").arg(qs(type.type)), value});
  }
  for (const auto& note : t.notes) rows.push_back({"Left out", qs(note)});
  return rows;
}

}  // namespace

void Outfitting::setSearchTime(int milliseconds) { g_searchTime = std::max(1, milliseconds); }

Outfitting::Outfitting()
    : kit::Form("Outfitting", "Outfitting", 900, 900, kClientWidth, kClientHeight),
      m_work(this, [this](const Answer& answer) { showAnswer(answer); }) {
  build(layoutTable());
  setOwnWindow();
  setCloseHides(true);
  setStandsBeside(true);
  setBackControl(control("Back"));
  setCopier([this] { return toTsv(); });
  m_ship = control<QComboBox>("ship");
  m_objective = control<QComboBox>("objective");
  for (const char* o : kObjectives) m_objective->addItem(o);
  m_objective->setCurrentIndex(2);
  m_level = control<QLineEdit>("level");
  m_budget = control<QLineEdit>("budget");
  m_energy = control<QLineEdit>("energy");
  for (int i = 0; i < catalog::kMostGuns; ++i) m_guns[i] = control<QComboBox>(QStringLiteral("gun%1").arg(i));
  for (int i = 0; i < catalog::kMostTurrets; ++i)
    m_turrets[i] = control<QComboBox>(QStringLiteral("turret%1").arg(i));

  m_figures = new FiguresModel({{"Figure", 3000, [](const Figure& f) { return QVariant(f.name); }},
                                {"Value", 6000, [](const Figure& f) { return QVariant(f.value); }}},
                               this);
  m_totals = new QTableView(this);
  m_totals->setAccessibleName(QStringLiteral("totals"));
  m_totals->setObjectName("Totals");
  m_totals->setModel(m_figures);
  m_totals->setFont(kit::font(kit::Face::SansSerif, 8.25));
  m_totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_totals->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_totals->setWordWrap(false);
  m_totals->setAlternatingRowColors(true);
  m_totals->verticalHeader()->hide();
  m_totals->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_totals->font()).height() + 3);
  m_totals->horizontalHeader()->setStretchLastSection(true);
  m_totals->setColumnWidth(0, kit::toPixels(3000));
  kit::place(m_totals, kMargin, kTotalsTop, kClientWidth - 2 * kMargin, kClientHeight - kTotalsTop - kMargin);

  // Any input of the player's ends the fit under way and what the fit
  // shown said of itself.
  const auto changed = [this] {
    if (!m_filling) stopFitting();
    refresh();
  };
  connect(m_ship, &QComboBox::currentIndexChanged, this, [this] {
    stopFitting();
    chooseShip();
  });
  for (QComboBox* mount : m_guns) connect(mount, &QComboBox::currentIndexChanged, this, changed);
  for (QComboBox* mount : m_turrets) connect(mount, &QComboBox::currentIndexChanged, this, changed);
  for (QLineEdit* box : {m_level, m_budget, m_energy}) connect(box, &QLineEdit::textChanged, this, changed);
  connect(m_objective, &QComboBox::currentIndexChanged, this, changed);
  kit::onClick(control("fit"), this, [this] { fitForMe(g_searchTime); });
  kit::onClick(control("searchLonger"), this, [this] { fitForMe(m_searchTime * 5); });
  control("searchLonger")->hide();
  kit::onClick(control("compare"), this, [this] {
    if (m_ship->currentIndex() < 0) return say("Choose a ship first.");
    auto& compare = form<Compare>();
    compare.addLoadout(loadout());
    compare.openFrom(*this);
  });
  kit::onClick(control("Back"), this, [this] { hide(); });
  kit::onClick(control("QUIT"), this, [] { quit(); });

  m_catalog = catalog::readCatalog();
  {
    const QSignalBlocker quiet(m_ship);
    for (const auto& s : m_catalog.ships) m_ship->addItem(qs(s.name));
    m_ship->setCurrentIndex(-1);
  }
  chooseShip();
}

QComboBox* Outfitting::mount(Kind kind, int index) const {
  if (kind == Kind::Gun) return index >= 0 && index < catalog::kMostGuns ? m_guns[index] : nullptr;
  return index >= 0 && index < catalog::kMostTurrets ? m_turrets[index] : nullptr;
}

void Outfitting::openFrom(kit::Form&, const QString& ship) {
  if (!ship.isEmpty()) {
    const int index = m_ship->findText(ship);
    if (index >= 0) m_ship->setCurrentIndex(index);
  }
  show();
  raise();
  activateWindow();
}

void Outfitting::chooseShip() {
  // The files are read afresh for the chosen ship; the list keeps its names.
  const int ship = m_ship->currentIndex();
  m_catalog = catalog::readCatalog();
  m_filling = true;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const int most = kind == Kind::Gun ? catalog::kMostGuns : catalog::kMostTurrets;
    const bool known = ship >= 0 && ship < static_cast<int>(m_catalog.ships.size());
    const int held = !known ? 0 : kind == Kind::Gun ? m_catalog.ships[ship].guns : m_catalog.ships[ship].turrets;
    const auto fitting = outfit::fittingWeapons(m_catalog, ship, kind);
    for (int m = 0; m < most; ++m) {
      QComboBox* box = mount(kind, m);
      box->clear();
      box->addItem(QStringLiteral("(empty)"), kEmpty);
      for (int index : fitting) box->addItem(offered(m_catalog.ships[ship], m_catalog.weapons(kind)[index]), index);
      box->setCurrentIndex(0);
      box->setVisible(m < held);
    }
  }
  m_filling = false;
  refresh();
}

outfit::Loadout Outfitting::loadout() const {
  outfit::Loadout l = outfit::emptyLoadout(m_catalog, m_ship->currentIndex());
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    auto& mounts = l.mounts(kind);
    for (int m = 0; m < static_cast<int>(mounts.size()); ++m) mounts[m] = mount(kind, m)->currentData().toInt();
  }
  return l;
}

void Outfitting::say(const QString& message) { kit::setText(control("Message"), message); }

void Outfitting::refresh() {
  if (m_filling) return;
  if (m_ship->currentIndex() < 0) {
    m_figures->setRows({});
    say("Choose a ship, then a weapon for each mount, or press Fit for me.");
    return;
  }
  const auto totals = outfit::totals(m_catalog, loadout());
  auto rows = figuresOf(totals);
  // What the typed figures say of this loadout, or why they cannot be read.
  QStringList messages;
  const auto level = data::readAmount(m_level->text().toStdString(), data::Amount::Level);
  const auto budget = data::readAmount(m_budget->text().toStdString(), data::Amount::Budget);
  const auto energy = data::readDecimal(m_energy->text().toStdString(), data::Amount::Energy);
  if (!level.ok()) messages << qs(level.message);
  if (!budget.ok()) messages << qs(budget.message);
  if (!energy.ok()) messages << qs(energy.message);
  if (level.value && *level.value < totals.requiredLevel)
    messages << QStringLiteral("Your level %1 is below the %2 this ship needs.").arg(*level.value).arg(totals.requiredLevel);
  if (budget.value)
    rows.push_back({"Budget left", credits(*budget.value - totals.weaponsCost)});
  m_figures->setRows(std::move(rows));
  if (!m_fitWords.isEmpty()) messages << m_fitWords;
  say(messages.join(' '));
}

void Outfitting::stopFitting() {
  m_work.cancel();
  m_fitWords.clear();
  control("searchLonger")->hide();
}

void Outfitting::hideEvent(QHideEvent* event) {
  kit::Form::hideEvent(event);
  if (m_work.busy()) {
    stopFitting();
    refresh();
  }
}

void Outfitting::fitForMe(int milliseconds) {
  stopFitting();
  const auto level = data::readRequired(m_level->text().toStdString(), data::Amount::Level);
  const auto budget = data::readAmount(m_budget->text().toStdString(), data::Amount::Budget);
  const auto energy = data::readDecimal(m_energy->text().toStdString(), data::Amount::Energy);
  for (const auto* message : {&level.message, &budget.message, &energy.message}) {
    if (!message->empty()) {
      say(qs(*message));
      return;
    }
  }
  m_catalog = catalog::readCatalog();
  outfit::FitRequest request;
  request.ship = m_ship->currentIndex();
  request.playerLevel = *level.value;
  request.budget = budget.value;
  request.objective = static_cast<outfit::Objective>(m_objective->currentIndex());
  request.energyLimit = energy.value;
  const std::string words = outfit::cannotFit(m_catalog, request);
  if (!words.empty()) {
    say(qs(words));
    return;
  }
  m_searchTime = milliseconds;
  m_fitWords = QStringLiteral("Planning…");
  refresh();
  kit::announce(control("Message"));
  auto shown = std::make_shared<const catalog::Catalog>(m_catalog);
  m_work.start([shown, request, milliseconds](QPromise<Answer>& promise) {
    QElapsedTimer clock;
    clock.start();
    // Out of time, the search still gives its first fit.
    bool found = false;
    outfit::FitWatch watch;
    watch.stopped = [&] { return promise.isCanceled() || (found && clock.elapsed() >= milliseconds); };
    watch.improved = [&](const outfit::Fit& fit) {
      found = true;
      promise.addResult(Answer{request, fit, false});
    };
    outfit::Fit fit = outfit::fitForMe(*shown, request, watch);
    if (!promise.isCanceled()) promise.addResult(Answer{request, std::move(fit), true});
  });
}

void Outfitting::showAnswer(const Answer& answer) {
  if (answer.request.ship != m_ship->currentIndex() || !answer.fit.fitted) return;
  const QString closeness = qs(outfit::closeness(answer.fit));
  if (!answer.final)
    m_fitWords = QStringLiteral("Planning… this fit is %1.").arg(closeness);
  else if (!answer.fit.complete)
    m_fitWords = QStringLiteral("The search stopped after %1 s: this fit is %2. Search longer may find a better one.")
                     .arg(m_searchTime / 1000.0, 0, 'g', 3)
                     .arg(closeness);
  else if (!answer.fit.words.empty())  // a limit left every mount empty
    m_fitWords = qs(answer.fit.words);
  else
    m_fitWords = QStringLiteral("This fit is the best possible.");
  m_filling = true;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const auto& mounts = answer.fit.loadout.mounts(kind);
    for (int m = 0; m < static_cast<int>(mounts.size()); ++m) {
      QComboBox* box = mount(kind, m);
      box->setCurrentIndex(std::max(0, box->findData(mounts[m])));
    }
  }
  m_filling = false;
  control("searchLonger")->setVisible(answer.final && !answer.fit.complete);
  refresh();
  kit::announce(control("Message"));
}

QString Outfitting::toTsv() const {
  std::vector<QStringList> rows;
  rows.push_back({"Ship", m_ship->currentText()});
  const auto l = loadout();
  for (Kind kind : {Kind::Gun, Kind::Turret})
    for (int m = 0; m < static_cast<int>(l.mounts(kind).size()); ++m) {
      const int index = l.mounts(kind)[m];
      rows.push_back({mount(kind, m)->objectName(),
                      index == kEmpty ? QStringLiteral("(empty)") : qs(m_catalog.weapons(kind)[index].name)});
    }
  for (const auto& f : m_figures->rows()) rows.push_back({f.name, f.value});
  return kit::tsv({"Figure", "Value"}, rows);
}


}  // namespace tarnwick
