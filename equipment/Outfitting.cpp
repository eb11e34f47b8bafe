/*
 * Drives the outfitting window, where the player picks a ship, chooses a weapon for each gun and
 * turret mount, and reads the totals in a table below. The level, budget, energy, objective and
 * found-weapons inputs stay in step with a shared pilot record both ways: toPilot writes them as
 * the player edits, and fromPilot reads them back when another window changes the pilot.
 * chooseShip refills every mount list from a freshly read catalog, and refresh rebuilds the totals
 * and the message line from the mounts. fitForMe checks the inputs and searches for a loadout in
 * the background through m_work; each answer comes back to showAnswer, which sets it into the
 * mounts. m_filling marks the stretches where code changes the mounts, so those changes neither
 * stop a search nor refresh half-filled mounts.
 */
#include "equipment/Outfitting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <memory>

#include "equipment/Compare.h"
#include "kit/reader/Accessible.h"
#include "kit/form/Quit.h"
#include "kit/form/Windows.h"
#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"
#include "kit/tables/TableText.h"
#include "kit/tables/Tables.h"
#include "data/Amounts.h"
#include "data/Colours.h"
#include "outfit/Figures.h"
#include "outfit/Fit.h"
#include "outfit/FitText.h"

namespace tarnwick {
namespace {

using catalog::Kind;
using kit::Align;
using kit::Control;
using outfit::kEmpty;

constexpr int kClientWidth = 11340;  // mounts wide enough for a weapon's whole line
constexpr int kClientHeight = 7800;
constexpr int kMargin = 120;
constexpr int kTotalsTop = 4560;
// Mount i sits at kMountTop + kMountStep × i, so the fourth (i = 3) is at 2040 + 1080 = 3120.
constexpr int kMountTop = 2040;
constexpr int kMountStep = 360;
constexpr int kErrorColour = 0x0000C0;  // red

std::vector<Control> layoutTable() {
  // Message runs from 120 to 9420 (width 11340 - 2040) and Search longer starts at 9540, so both
  // share the line at 1260 and the button ends 120 short of the right edge.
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
      Control("RefireNote", kit::Kind::Label, 120, 960, 6360, 255,
              "Damage and energy per second read the refire rate as shots per second."),
      Control("found", kit::Kind::CheckBox, 6600, 930, 3720, 315, "Include found weapons")
          .tip("Let Fit for me choose weapons no level table sells, which you can only find or be given"),
      Control("Message", kit::Kind::Label, 120, 1260, kClientWidth - 2040, 495).fore(kErrorColour).wrapped(),
      Control("searchLonger", kit::Kind::Button, kClientWidth - 1800, 1260, 1680, 315, "Search longer")
          .tip("Look five times as long for a better fit, or to prove this one best"),
      Control("GunsCaption", kit::Kind::Label, 120, 1800, 1815, 255, "Gun/missile mounts"),
      Control("WeaponLevels", kit::Kind::Label, 1980, 1800, 3585, 255).align(Align::Right),
      Control("TurretsCaption", kit::Kind::Label, 5775, 1800, 5445, 255, "Turret mounts"),
      Control("TotalsCaption", kit::Kind::Label, 120, kTotalsTop - 240, 4995, 255, "Totals"),
  };
  // Gun mounts run down the left half and turret mounts down the right half at 5775; they are
  // named from 0 but spoken from 1, so gun0 reads as "Gun 1".
  for (int i = 0; i < catalog::kMostGuns; ++i)
    items.push_back(Control(QStringLiteral("gun%1").arg(i), kit::Kind::ComboBox, 120, kMountTop + kMountStep * i, 5445, 315)
                        .speaks(QStringLiteral("Gun %1").arg(i + 1)));
  for (int i = 0; i < catalog::kMostTurrets; ++i)
    items.push_back(
        Control(QStringLiteral("turret%1").arg(i), kit::Kind::ComboBox, 5775, kMountTop + kMountStep * i, 5445, 315)
            .speaks(QStringLiteral("Turret %1").arg(i + 1)));
  return items;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Length in milliseconds of a Fit for me search, shared by all Outfitting windows and changed
// through setSearchTime.
int g_searchTime = 4000;

// A weapon as a mount offers it: name, level and damage per second; a found
// one says it is not sold (who makes it: its tip, and the totals).
QString offered(const catalog::Ship& ship, const catalog::Weapon& w) { return qs(outfit::offered(ship, w)); }

// What "above optimum" means for the ship: the files say no more than that
// the weapon's level is above the ship's optimum weapon level.
QString aboveOptimumWords(const catalog::Ship& ship, const catalog::Weapon& w) {
  return QStringLiteral("Above optimum: %1 is level %2, above the %3's optimum weapon level of %4 "
                        "(it still fits, up to level %5).")
      .arg(qs(w.name))
      .arg(w.level)
      .arg(qs(ship.name))
      .arg(ship.optimum)
      .arg(ship.maximum);
}

// What a found weapon is, for its tool tip.
QString foundWords(const catalog::Weapon& w) {
  QString words = QStringLiteral("Found, not sold: no level table sells %1; it can only be found or given.").arg(qs(w.name));
  // A maker of only spaces counts as none, so no sentence is added for it.
  if (!QString::fromStdString(w.maker).trimmed().isEmpty())
    words += QStringLiteral(" Made by %1.").arg(qs(w.maker).trimmed());
  return words;
}

// The words a mount's chosen weapon needs beyond its name.
QString mountWords(const catalog::Ship& ship, const catalog::Weapon& w) {
  // Either sentence, both or neither; neither gives an empty string, which clears a mount's tool
  // tip in refresh.
  QStringList words;
  if (outfit::aboveOptimum(ship, w)) words << aboveOptimumWords(ship, w);
  if (w.price.found) words << foundWords(w);
  return words.join(' ');
}

}  // namespace

// Zero or a negative length becomes 1 ms.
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
  // Objectives are added in kObjectiveNames order, so an item's index is the outfit::Objective it
  // is cast to in refresh and fitForMe.
  for (const char* o : outfit::kObjectiveNames) m_objective->addItem(o);
  m_level = control<QLineEdit>("level");
  m_budget = control<QLineEdit>("budget");
  m_energy = control<QLineEdit>("energy");
  m_found = control<QCheckBox>("found");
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
  // Rows are one line of text plus 3 pixels high.
  m_totals->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_totals->font()).height() + 3);
  // The totals fill the rest of the window: 11340 - 240 = 11100 wide and 7800 - 4560 - 120 = 3120
  // high.
  kit::place(m_totals, kMargin, kTotalsTop, kClientWidth - 2 * kMargin, kClientHeight - kTotalsTop - kMargin);
  kit::makeReadable(m_totals);

  // Any input of the player's ends the fit under way and what the fit
  // shown said of itself.
  const auto changed = [this] {
    // refresh also returns at once while m_filling is set.
    if (!m_filling) stopFitting();
    refresh();
  };
  // A new ship always stops the search, stores the ship in the pilot and refills the mounts;
  // chooseShip refreshes on its own, so this handler does not use changed.
  connect(m_ship, &QComboBox::currentIndexChanged, this, [this] {
    stopFitting();
    toPilot();
    chooseShip();
  });
  for (QComboBox* mount : m_guns) connect(mount, &QComboBox::currentIndexChanged, this, changed);
  for (QComboBox* mount : m_turrets) connect(mount, &QComboBox::currentIndexChanged, this, changed);
  for (QLineEdit* box : {m_level, m_budget, m_energy}) connect(box, &QLineEdit::textChanged, this, changed);
  connect(m_objective, &QComboBox::currentIndexChanged, this, changed);
  kit::onClick(control("fit"), this, [this] { fitForMe(g_searchTime); });
  // Search longer uses five times the length of the last search started, so repeated presses from
  // 4000 ms give 20000 and then 100000.
  kit::onClick(control("searchLonger"), this, [this] { fitForMe(m_searchTime * 5); });
  // Shown only after a final answer that did not complete.
  control("searchLonger")->hide();
  // The inputs are the pilot's as the player changes them.
  for (QLineEdit* box : {m_level, m_budget, m_energy}) connect(box, &QLineEdit::textEdited, this, [this] { toPilot(); });
  // fromPilot and pasteShared set the objective and the check box with signals blocked, so their
  // changes do not come back here either.
  connect(m_objective, &QComboBox::currentIndexChanged, this, [this] { toPilot(); });
  connect(m_found, &QCheckBox::toggled, this, [this] { toPilot(); });
  kit::onClick(control("compare"), this, [this] {
    // With no ship there is no loadout to add.
    if (m_ship->currentIndex() < 0) return say("Choose a ship first.");
    auto& compare = form<Compare>();
    compare.addLoadout(loadout());
    compare.openFrom(*this);
  });
  kit::onClick(control("Back"), this, [this] { hide(); });
  kit::onClick(control("QUIT"), this, [] { quit(); });

  m_catalog = catalog::readCatalog();
  {
    // Signals are blocked so that adding the names and clearing the choice fire neither toPilot
    // nor chooseShip.
    const QSignalBlocker quiet(m_ship);
    for (const auto& s : m_catalog.ships) m_ship->addItem(qs(s.name));
    m_ship->setCurrentIndex(-1);
  }
  // The pilot's inputs as they were left; a change made elsewhere shows here.
  fromPilot();
  // fromPilot calls chooseShip only when the ship index changes; a pilot with no ship, or one
  // missing from the list, leaves it at -1, so the empty mounts and the prompt are set up here.
  if (m_ship->currentIndex() < 0) chooseShip();
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this](const QObject* from) {
    // Changes this window made itself are skipped, since its boxes already show them.
    if (from != this) fromPilot();
  });
  if (const QString word = kit::settingsWord(); !word.isEmpty()) say(word);
}

void Outfitting::fromPilot() {
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  const QString level = p.level ? QString::number(*p.level) : QString();
  // The budget is grouped in English form, so 20000 shows as "20,000".
  const QString budget = p.outfitting.budget ? QLocale(QLocale::English).toString(*p.outfitting.budget) : QString();
  const QString energy = p.outfitting.energy ? QString::number(*p.outfitting.energy, 'g', 16) : QString();
  // A box shows what the pilot holds unless it reads as that already, as
  // typed ("20,000" stays as typed where the pilot holds 20000).
  const auto differs = [](QLineEdit* box, const QString& text, auto read) {
    return read(box->text().toStdString()).value != read(text.toStdString()).value ||
           (box->text().trimmed().isEmpty() != text.isEmpty());
  };
  const auto whole = [](const std::string& t) { return data::readAmount(t, data::Amount::Level); };
  const auto money = [](const std::string& t) { return data::readAmount(t, data::Amount::Budget); };
  const auto rate = [](const std::string& t) { return data::readDecimal(t, data::Amount::Energy); };
  {
    // Blocked so that these changes are not written back to the pilot.
    const QSignalBlocker a(m_objective), b(m_found);
    m_objective->setCurrentIndex(p.outfitting.objective);
    m_found->setChecked(p.includeFound);
  }
  if (differs(m_level, level, whole)) m_level->setText(level);
  if (differs(m_budget, budget, money)) m_budget->setText(budget);
  if (differs(m_energy, energy, rate)) m_energy->setText(energy);
  // The pilot's ship where this list has it. A ship it lacks ("Other", with
  // a hold typed, or one the data set does not hold) chooses none here, so
  // that no input here writes another ship over it.
  const int ship = p.ship.empty() ? m_ship->currentIndex() : m_ship->findText(qs(p.ship), Qt::MatchExactly);
  if (ship != m_ship->currentIndex()) {
    {
      // Blocked so that setting the ship does not call toPilot and write the ship back; the stop
      // and refill below are done directly instead.
      const QSignalBlocker quiet(m_ship);
      m_ship->setCurrentIndex(ship);
    }
    stopFitting();
    chooseShip();
  }
}

void Outfitting::toPilot() {
  const auto level = data::readAmount(m_level->text().toStdString(), data::Amount::Level);
  const auto budget = data::readAmount(m_budget->text().toStdString(), data::Amount::Budget);
  const auto energy = data::readDecimal(m_energy->text().toStdString(), data::Amount::Energy);
  const int ship = m_ship->currentIndex();
  kit::sharedPilot().modify(
      [&](pilot::Pilot& p) {
        // With no ship chosen the pilot's ship is left as it is.
        if (ship >= 0) pilot::chooseShip(p, m_ship->itemText(ship).toStdString());
        // A box that cannot be read leaves the pilot's value as it was.
        if (level.ok()) p.level = level.value;
        if (budget.ok()) p.outfitting.budget = budget.value;
        if (energy.ok()) p.outfitting.energy = energy.value;
        // The objective and the check box always take their current state.
        p.outfitting.objective = m_objective->currentIndex();
        p.includeFound = m_found->isChecked();
      },
      this);
}

QComboBox* Outfitting::mount(Kind kind, int index) const {
  // An index outside the mounts of that kind gives nullptr.
  if (kind == Kind::Gun) return index >= 0 && index < catalog::kMostGuns ? m_guns[index] : nullptr;
  return index >= 0 && index < catalog::kMostTurrets ? m_turrets[index] : nullptr;
}

void Outfitting::openFrom(kit::Form&, const QString& ship) {
  if (!ship.isEmpty()) {
    // A name not in the list leaves the ship as it was; a new index goes through the ship handler,
    // which stores it and refills the mounts.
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
  // Clearing and refilling the boxes fires currentIndexChanged for each one; m_filling keeps those
  // from stopping a search or refreshing, and one refresh follows at the end.
  m_filling = true;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const int most = kind == Kind::Gun ? catalog::kMostGuns : catalog::kMostTurrets;
    const bool known = ship >= 0 && ship < static_cast<int>(m_catalog.ships.size());
    // No ship or an index past the ship list gives no visible mounts.
    const int held = !known ? 0 : kind == Kind::Gun ? m_catalog.ships[ship].guns : m_catalog.ships[ship].turrets;
    const auto fitting = outfit::fittingWeapons(m_catalog, ship, kind);
    for (int m = 0; m < most; ++m) {
      QComboBox* box = mount(kind, m);
      box->clear();
      // Item 0 is always "(empty)", so resetting to index 0 clears a mount.
      box->addItem(QStringLiteral("(empty)"), kEmpty);
      for (int index : fitting) {
        const auto& w = m_catalog.weapons(kind)[index];
        // Each item carries the weapon's index in the catalog's list of its kind, which loadout
        // reads back as the mount's value.
        box->addItem(offered(m_catalog.ships[ship], w), index);
        box->setItemData(box->count() - 1, mountWords(m_catalog.ships[ship], w), Qt::ToolTipRole);
      }
      box->setCurrentIndex(0);
      // Only the ship's own mounts show: a ship with three guns shows gun0 to gun2.
      box->setVisible(m < held);
    }
  }
  m_filling = false;
  // The ship's weapon levels beside its mounts.
  auto* levels = control("WeaponLevels");
  // The levels appear only for a ship in the list whose record passes sound(); otherwise the label
  // and its tip are cleared.
  if (ship >= 0 && ship < static_cast<int>(m_catalog.ships.size()) && m_catalog.ships[ship].sound()) {
    const auto& s = m_catalog.ships[ship];
    kit::setText(levels, QStringLiteral("Weapon levels: optimum %1, maximum %2").arg(s.optimum).arg(s.maximum));
    levels->setToolTip(QStringLiteral("Weapons up to level %1 are within the %3's optimum weapon level; above it, up "
                                      "to level %2, they still fit and are marked \"above optimum\". No weapon above "
                                      "level %2 fits.")
                           .arg(s.optimum)
                           .arg(s.maximum)
                           .arg(qs(s.name)));
  } else {
    kit::setText(levels, QString());
    levels->setToolTip(QString());
  }
  refresh();
}

outfit::Loadout Outfitting::loadout() const {
  outfit::Loadout l = outfit::emptyLoadout(m_catalog, m_ship->currentIndex());
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    auto& mounts = l.mounts(kind);
    // Each mount takes its box's item data: kEmpty for "(empty)", otherwise a weapon index.
    for (int m = 0; m < static_cast<int>(mounts.size()); ++m) mounts[m] = mount(kind, m)->currentData().toInt();
  }
  return l;
}

void Outfitting::say(const QString& message, bool error) {
  // An error in red; what was found in the window's own text colour.
  kit::setForeColor(control("Message"), error ? kErrorColour : data::kBlack);
  kit::announce(control("Message"), message);
}

void Outfitting::refresh() {
  if (m_filling) return;
  if (m_ship->currentIndex() < 0) {
    // With no ship the totals are emptied and the message says why.
    m_figures->setRows({});
    const std::string& ship = kit::sharedPilot().pilot().ship;
    // A pilot's ship named but not in this list gets its own message; no ship or pilot::kOtherShip
    // gets the general prompt.
    if (!ship.empty() && ship != pilot::kOtherShip)
      say(QStringLiteral("Your ship, the %1, is not in this data set: choose a ship to fit.").arg(qs(ship)), false);
    else
      say("Choose a ship, then a weapon for each mount, or press Fit for me.", false);
    return;
  }
  const auto shown = loadout();
  const auto totals = outfit::totals(m_catalog, shown);
  // A mount's chosen weapon explains itself: above optimum, found.
  for (Kind kind : {Kind::Gun, Kind::Turret})
    for (int m = 0; m < static_cast<int>(shown.mounts(kind).size()); ++m) {
      const int index = shown.mounts(kind)[m];
      // An index outside the weapon list gives no words, clearing the tool tip and description.
      const bool known = index >= 0 && index < static_cast<int>(m_catalog.weapons(kind).size());
      const QString words = known ? mountWords(m_catalog.ships[shown.ship], m_catalog.weapons(kind)[index]) : QString();
      mount(kind, m)->setToolTip(words);
      mount(kind, m)->setAccessibleDescription(words);
    }
  // What the typed figures say of this loadout, or why they cannot be read.
  QStringList messages;
  const auto level = data::readAmount(m_level->text().toStdString(), data::Amount::Level);
  const auto budget = data::readAmount(m_budget->text().toStdString(), data::Amount::Budget);
  const auto energy = data::readDecimal(m_energy->text().toStdString(), data::Amount::Energy);
  if (!level.ok()) messages << qs(level.message);
  if (!budget.ok()) messages << qs(budget.message);
  if (!energy.ok()) messages << qs(energy.message);
  // A level of 12 where the ship needs 15 gives "Your level 12 is below the 15 this ship needs."
  if (level.value && *level.value < totals.requiredLevel)
    messages << QStringLiteral("Your level %1 is below the %2 this ship needs.").arg(*level.value).arg(totals.requiredLevel);
  std::vector<Figure> rows;
  for (const auto& figure : outfit::figuresOf(m_catalog, shown, budget.value, static_cast<outfit::Objective>(m_objective->currentIndex())))
    rows.push_back({qs(figure.name), qs(figure.value)});
  m_figures->setRows(std::move(rows));
  // The colour is decided before the search's words are added, so progress alone shows in the
  // normal colour while any input problem turns the whole line red.
  const bool error = !messages.isEmpty();
  if (!m_fitWords.isEmpty()) messages << m_fitWords;
  say(messages.join(' '), error);
}

// The caller refreshes afterwards when the message should drop the search's words.
void Outfitting::stopFitting() {
  m_work.cancel();
  m_fitWords.clear();
  control("searchLonger")->hide();
}

void Outfitting::hideEvent(QHideEvent* event) {
  kit::Form::hideEvent(event);
  // Hiding the window ends a running search and refreshes so the message no longer speaks of it.
  if (m_work.busy()) {
    stopFitting();
    refresh();
  }
}

void Outfitting::fitForMe(int milliseconds) {
  stopFitting();
  // The level must be given here, while an empty budget or energy box means no limit.
  const auto level = data::readRequired(m_level->text().toStdString(), data::Amount::Level);
  const auto budget = data::readAmount(m_budget->text().toStdString(), data::Amount::Budget);
  const auto energy = data::readDecimal(m_energy->text().toStdString(), data::Amount::Energy);
  // The first problem, checked in the order level, budget, energy, is shown and no search starts.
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
  request.includeFound = m_found->isChecked();
  // A non-empty reply explains why no fit is possible, and no search starts.
  const std::string words = outfit::cannotFit(m_catalog, request);
  if (!words.empty()) {
    say(qs(words));
    return;
  }
  // Kept so that Search longer can multiply it.
  m_searchTime = milliseconds;
  m_fitWords = QStringLiteral("Planning…");
  refresh();
  kit::announce(control("Message"));
  // The search works on its own copy, so a later reread of m_catalog here leaves it unchanged.
  auto shown = std::make_shared<const catalog::Catalog>(m_catalog);
  m_work.start([shown, request, milliseconds](QPromise<Answer>& promise) {
    kit::SearchTime time(promise, milliseconds);
    outfit::FitWatch watch;
    watch.stopped = [&] { return time.up(); };
    // Each better fit found along the way goes out as an answer that is not final.
    watch.improved = [&](const outfit::Fit& fit) {
      time.found();
      promise.addResult(Answer{request, fit, false});
    };
    outfit::Fit fit = outfit::fitForMe(*shown, request, watch);
    // A cancelled search sends no final answer.
    if (!promise.isCanceled()) promise.addResult(Answer{request, std::move(fit), true});
  });
}

void Outfitting::showAnswer(const Answer& answer) {
  // Answers for another ship, or fits that placed nothing, are dropped.
  if (answer.request.ship != m_ship->currentIndex() || !answer.fit.fitted) return;
  const QString closeness = qs(outfit::closeness(answer.fit));
  // The figure the fit is for, as the totals show it: "1,234.5 hull and
  // shield damage per second".
  const QString figure = QStringLiteral("%1 %2")
                             .arg(qs(outfit::oneDecimal(outfit::objectiveValue(outfit::totals(m_catalog, answer.fit.loadout),
                                                                answer.request.objective))))
                             .arg(QString::fromUtf8(outfit::kObjectiveNames[static_cast<int>(answer.request.objective)]).toLower());
  // An unfinished search that ran 4000 ms reads "stopped after 4 s"; one of 20000 ms reads "20 s".
  if (!answer.final)
    m_fitWords = QStringLiteral("Planning… this fit is %1.").arg(closeness);
  else if (!answer.fit.complete)
    m_fitWords = QStringLiteral("The search stopped after %1 s: this fit gives %2, %3. Search longer may find a better one.")
                     .arg(m_searchTime / 1000.0, 0, 'g', 3)
                     .arg(figure, closeness);
  else if (!answer.fit.words.empty())  // a limit left every mount empty
    m_fitWords = qs(answer.fit.words);
  else
    m_fitWords = QStringLiteral("This fit is the best possible: %1.").arg(figure);
  // Setting the mounts must not stop the search that is still sending answers, so m_filling is set
  // around it.
  m_filling = true;
  for (Kind kind : {Kind::Gun, Kind::Turret}) {
    const auto& mounts = answer.fit.loadout.mounts(kind);
    for (int m = 0; m < static_cast<int>(mounts.size()); ++m) {
      QComboBox* box = mount(kind, m);
      // A weapon not in the box's list gives findData -1, which falls back to "(empty)".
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
  // The inputs first, as the boxes read them, then the mounts and the totals.
  rows.push_back({"Ship", m_ship->currentText()});
  const auto level = data::readAmount(m_level->text().toStdString(), data::Amount::Level);
  const auto budget = data::readAmount(m_budget->text().toStdString(), data::Amount::Budget);
  const auto energy = data::readDecimal(m_energy->text().toStdString(), data::Amount::Energy);
  rows.push_back({"Your level", level.value ? QString::number(*level.value) : m_level->text().trimmed()});
  // A read value is written without grouping; an empty box that reads is "no limit", and an
  // unreadable one is copied as typed.
  rows.push_back({"Weapons budget", budget.value ? QString::number(*budget.value)
                                    : budget.ok() ? QStringLiteral("no limit") : m_budget->text().trimmed()});
  rows.push_back({"Fit for", m_objective->currentText()});
  rows.push_back({"Energy per second at most", energy.value ? QString::number(*energy.value)
                                               : energy.ok() ? QStringLiteral("no limit") : m_energy->text().trimmed()});
  rows.push_back({"Include found weapons", m_found->isChecked() ? QStringLiteral("yes") : QStringLiteral("no")});
  const auto l = loadout();
  for (Kind kind : {Kind::Gun, Kind::Turret})
    for (int m = 0; m < static_cast<int>(l.mounts(kind).size()); ++m) {
      const int index = l.mounts(kind)[m];
      // Mounts are named by their object name, such as gun0.
      rows.push_back({mount(kind, m)->objectName(),
                      index == kEmpty ? QStringLiteral("(empty)") : qs(m_catalog.weapons(kind)[index].name)});
    }
  for (const auto& f : m_figures->rows()) rows.push_back({f.name, f.value});
  return kit::tsv({"Figure", "Value"}, rows);
}

QString Outfitting::sharedText() const {
  const auto level = data::readRequired(m_level->text().toStdString(), data::Amount::Level);
  const auto budget = data::readAmount(m_budget->text().toStdString(), data::Amount::Budget);
  const auto energy = data::readDecimal(m_energy->text().toStdString(), data::Amount::Energy);
  // Nothing is shared unless a ship is chosen, the level is given, and the budget and energy boxes
  // read.
  if (m_ship->currentIndex() < 0 || !level.value || !budget.ok() || !energy.ok()) return {};
  outfit::FitRequest request;
  request.ship = m_ship->currentIndex();
  request.playerLevel = static_cast<int>(*level.value);
  request.budget = budget.value;
  request.objective = static_cast<outfit::Objective>(m_objective->currentIndex());
  request.energyLimit = energy.value;
  request.includeFound = m_found->isChecked();
  // The mounts as they stand are passed off as a fit, so hand-made loadouts can be shared too.
  outfit::Fit shown;
  shown.fitted = true;
  shown.loadout = loadout();
  return qs(outfit::fitText(m_catalog, request, shown));
}

QString Outfitting::pasteShared(const QString& text) {
  // The text is read against a fresh catalog; when no request comes of it the trouble is shown and
  // returned, and an empty return means success.
  const outfit::SharedFit shared = outfit::readFitText(catalog::readCatalog(), text.toStdString());
  if (!shared.request) {
    say(qs(shared.trouble));
    return qs(shared.trouble);
  }
  const outfit::FitRequest& r = *shared.request;
  {
    // Blocked so that each box does not stop a search, refresh and write the pilot on its own;
    // toPilot below writes them all at once.
    const QSignalBlocker a(m_level), b(m_budget), c(m_energy), d(m_objective), e(m_found);
    m_level->setText(QString::number(r.playerLevel));
    m_budget->setText(r.budget ? QLocale(QLocale::English).toString(static_cast<qlonglong>(*r.budget)) : QString());
    m_energy->setText(r.energyLimit ? QString::number(*r.energyLimit, 'g', 16) : QString());
    m_objective->setCurrentIndex(static_cast<int>(r.objective));
    m_found->setChecked(r.includeFound);
  }
  // A different ship goes through the ship handler, which stops the search and refills the mounts.
  if (m_ship->currentIndex() != r.ship) m_ship->setCurrentIndex(r.ship);
  toPilot();
  fitForMe(g_searchTime);
  return {};
}

}  // namespace tarnwick
