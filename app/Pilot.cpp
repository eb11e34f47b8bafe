/*
 * Builds the Pilot window from a table of controls and keeps it in step with the shared pilot
 * store. The constructor wires each list, box and button to a handler, and fill redraws the pilot
 * list, the fields and the avoid rows from the store. Each handler reads what was typed or chosen,
 * refuses bad input through warn, writes through the store's modify or modifyAll, then reports
 * with say. fill also runs on the store's changed signal, so edits from other windows show here;
 * it rebuilds the pilot list and avoid rows only when their text differs, and leaves a focused box
 * alone. The avoid view shows factions, then bases, then systems, and avoidAdder and avoidRemover
 * map rows back to lists by that order.
 */
#include "app/Pilot.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QStringListModel>

#include "catalog/Catalog.h"
#include "data/Amounts.h"
#include "data/Colours.h"
#include "kit/reader/Accessible.h"
#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"
#include "kit/keys/TypeAhead.h"
#include "market/Factions.h"
#include "market/TradeLists.h"
#include "pilot/Limits.h"
#include "routes/TradeRuns.h"
#include "universe/SystemMap.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

// The client area's size, in the same units as every Control position below; the lowest label,
// Message, ends at 6585, inside the 6660 height.
constexpr int kClientWidth = 10740;
constexpr int kClientHeight = 6660;
// The four pilot buttons and Back share this column, stacked 420 apart: tops at 480, 900, 1320,
// 1740, then Back at 2205.
constexpr int kButtonLeft = 4200, kButtonWidth = 1680;
// The avoid lists on the right; the pilot's fields under both.
constexpr int kRight = 6120, kRightWidth = 4500;
// Left-column boxes start after 1680-wide captions; right-column boxes start at kRightBox, after
// their captions at kRight.
constexpr int kBoxLeft = 1680, kBoxWidth = 2415;
constexpr int kRightBox = 7680, kRightBoxWidth = 2940;
// Field row n sits at kFields + n * kRow; for example, Hold is at 2760 + 840 = 3600, and its
// caption is 45 lower so the text lines up.
constexpr int kFields = 2760, kRow = 420;
constexpr int kError = 0x0000C0;  // red

// The kinds of names on the avoid lists, as words.
constexpr const char* kFaction = "faction";
// These words are stored as each avoid choice's kind, compared by listOf, and shown in rows and
// messages, so one word serves all three.
constexpr const char* kBase = "base";
constexpr const char* kSystem = "system";

// The names given here are the keys the constructor and fill pass to control(), so renaming one
// means changing those lookups too. The three wrapped labels stack under the fields: notKnown at
// 4500, summary at 5070 and Message at 6030.
std::vector<Control> layoutTable() {
  return {
      Control("pilotsCaption", Kind::Label, 120, 165, 3975, 255, "Pilots"),
      Control("pilots", Kind::ListBox, 120, 480, 3975, 2040).speaks("pilots"),
      Control("choose", Kind::Button, kButtonLeft, 480, kButtonWidth, 315, "Fly as this pilot")
          .tip("Every window shows this pilot's ship, credits, level and inputs"),
      Control("add", Kind::Button, kButtonLeft, 900, kButtonWidth, 315, "Add").tip("A new pilot of the name typed below"),
      Control("rename", Kind::Button, kButtonLeft, 1320, kButtonWidth, 315, "Rename")
          .tip("Give the pilot chosen in the list the name typed below"),
      Control("remove", Kind::Button, kButtonLeft, 1740, kButtonWidth, 315, "Remove")
          .tip("Remove the pilot chosen in the list, with their log; press twice"),
      Control("Back", Kind::Button, kButtonLeft, 2205, kButtonWidth, 315, "Back"),
      Control("avoidCaption", Kind::Label, kRight, 165, kRightWidth, 255, "Avoids"),
      Control("avoidChoice", Kind::ComboBox, kRight, 1800, kRightWidth, 315)
          .speaks("faction, base or system to avoid")
          .tip("Type words of a faction, base or system, then Add"),
      Control("avoidAdd", Kind::Button, kRight, 2205, 1320, 315, "Add")
          .speaks("add to the avoid list")
          .tip("Never dock there: the chosen faction's bases, the base, or the system"),
      Control("avoidRemove", Kind::Button, kRight + kRightWidth - 1320, 2205, 1320, 315, "Remove")
          .speaks("remove from the avoid list")
          .tip("Take the entry chosen in the avoid list off it (Delete does too)"),
      Control("nameCaption", Kind::Label, 120, kFields + 45, 1500, 255, "Name"),
      Control("name", Kind::TextBox, kBoxLeft, kFields, kBoxWidth, 315).editable().speaks("name"),
      Control("shipCaption", Kind::Label, 120, kFields + kRow + 45, 1500, 255, "Ship"),
      Control("ship", Kind::ComboBox, kBoxLeft, kFields + kRow, kBoxWidth, 315).speaks("ship"),
      Control("holdCaption", Kind::Label, 120, kFields + 2 * kRow + 45, 1500, 255, "Hold"),
      Control("hold", Kind::TextBox, kBoxLeft, kFields + 2 * kRow, 1095, 315)
          .editable()
          .speaks("hold")
          .tip("The ship's cargo, or your own hold where it differs (cargo pods fitted)"),
      Control("creditsCaption", Kind::Label, kRight, kFields + 45, 1500, 255, "Credits"),
      Control("credits", Kind::TextBox, kRightBox, kFields, kRightBoxWidth, 315).editable().speaks("credits"),
      Control("levelCaption", Kind::Label, kRight, kFields + kRow + 45, 1500, 255, "Level"),
      Control("level", Kind::TextBox, kRightBox, kFields + kRow, 1095, 315)
          .editable()
          .speaks("level")
          .tip("Your level in the game; empty: not told"),
      Control("reserveCaption", Kind::Label, kRight, kFields + 2 * kRow + 45, 1500, 255, "Credit reserve"),
      Control("reserve", Kind::TextBox, kRightBox, kFields + 2 * kRow, kRightBoxWidth, 315)
          .editable()
          .speaks("credit reserve")
          .tip("Credits never spent on a load: a trade run buys with what is held above them"),
      Control("baseCaption", Kind::Label, 120, kFields + 3 * kRow + 45, 1500, 255, "Home base"),
      Control("base", Kind::ComboBox, kBoxLeft, kFields + 3 * kRow, kClientWidth - 120 - kBoxLeft, 315)
          .speaks("home base")
          .tip("Where your runs start: type words of a base or its system"),
      Control("notKnown", Kind::Label, 120, kFields + 4 * kRow + 60, kClientWidth - 240, 510).fore(kError).wrapped(),
      Control("summary", Kind::Label, 120, kFields + 4 * kRow + 630, kClientWidth - 240, 900).wrapped(),
      Control("Message", Kind::Label, 120, kFields + 4 * kRow + 1590, kClientWidth - 240, 555).fore(kError).wrapped(),
  };
}

// Converts a std::string to a QString, reading its bytes as UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }
// Always uses English digit grouping, whatever the system locale; for example, 1234567 becomes
// "1,234,567".
QString english(long long value) { return QLocale(QLocale::English).toString(value); }

// The names of one avoid list shown in words: a few, the rest counted, so
// that a list of thousands reads (and lays out) at once.
QStringList fewOf(const std::vector<std::string>& names) {
  // For example, 15 names give the first 12 and "and 3 more". No names give an empty list, which
  // summaryOf reads as nothing avoided.
  constexpr std::size_t kShown = 12;
  QStringList list;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) list << qs(names[i]);
  if (names.size() > kShown) list << QStringLiteral("and %1 more").arg(english(static_cast<long long>(names.size() - kShown)));
  return list;
}

// One row of the avoid list: "Navy (faction)", with a word for a name no
// list knows.
QString avoidRow(const std::string& name, const char* kind, bool known) {
  // known comes from pilot::knownFaction, knownBase or knownSystem, so names kept from another
  // data set are still listed, marked instead of dropped.
  return known ? QStringLiteral("%1 (%2)").arg(qs(name), QLatin1String(kind))
               : QStringLiteral("%1 (%2, not known)").arg(qs(name), QLatin1String(kind));
}

// Returns a reference into p so callers can edit the list in place. Any kind other than faction or
// base lands on avoidSystems.
std::vector<std::string>& listOf(pilot::Pilot& p, const QString& kind) {
  if (kind == QLatin1String(kFaction)) return p.avoidFactions;
  if (kind == QLatin1String(kBase)) return p.avoidBases;
  return p.avoidSystems;
}

// What the current pilot flies, in one sentence.
QString summaryOf(const pilot::Pilot& p) {
  const QLocale english(QLocale::English);
  // Four cases: no ship gives an empty phrase; kOtherShip gives "a ship of hold 500" or "another
  // ship"; a listed ship gives "the X, hold 500" when the pilot keeps a hold, else "the X".
  QString ship = p.ship.empty() ? QString()
                 : p.ship == pilot::kOtherShip
                     ? (p.hold ? QStringLiteral("a ship of hold %1").arg(english.toString(*p.hold)) : QStringLiteral("another ship"))
                 : p.hold ? QStringLiteral("the %1, hold %2").arg(qs(p.ship), english.toString(*p.hold))
                          : QStringLiteral("the %1").arg(qs(p.ship));
  // For example, pilot Ann with no ship, no base and 20000 credits reads "Ann has chosen no ship
  // yet and sets out with 20,000 credits."
  QString words = ship.isEmpty() ? QStringLiteral("%1 has chosen no ship yet and sets out").arg(qs(p.name))
                                 : QStringLiteral("%1 flies %2").arg(qs(p.name), ship);
  if (!p.base.empty()) words += QStringLiteral(" from %1").arg(qs(p.base));
  words += QStringLiteral(" with %1 credits").arg(english.toString(p.credits));
  // p.level is an optional: a kept level of 0 is still said, and only an absent one is left out.
  if (p.level) words += QStringLiteral(", level %1").arg(*p.level);
  words += '.';
  if (p.reserve > 0) words += QStringLiteral(" %1 credits are kept in reserve.").arg(english.toString(p.reserve));
  // Where the pilot will not go; Allow this… on the factions screen or in
  // Find takes one off.
  const auto avoided = [](const char* one, const char* many, const std::vector<std::string>& names) {
    // Singular or plural goes by the whole list's size, not by the up to 12 names shown.
    const QStringList list = fewOf(names);
    return list.isEmpty() ? QString()
                          : QStringLiteral("%1 %2").arg(QLatin1String(names.size() == 1 ? one : many),
                                                        list.join(QStringLiteral(", ")));
  };
  // Only the non-empty lists are joined, e.g. " Avoids the faction Navy; the systems A, B."
  QStringList lists;
  for (const QString& list : {avoided("the faction", "the factions", p.avoidFactions),
                              avoided("the base", "the bases", p.avoidBases),
                              avoided("the system", "the systems", p.avoidSystems)})
    if (!list.isEmpty()) lists << list;
  if (!lists.isEmpty()) words += QStringLiteral(" Avoids %1.").arg(lists.join(QStringLiteral("; ")));
  return words;
}

}  // namespace

// build must come before any control() lookup. Closing only hides the window, so its choices
// survive until the next open.
Pilot::Pilot() : kit::Form("Pilot", "Pilot", 1500, 1500, kClientWidth, kClientHeight) {
  build(layoutTable());
  setOwnWindow();
  setCloseHides(true);
  setBackControl(control("Back"));
  m_list = control<QListWidget>("pilots");
  m_name = control<QLineEdit>("name");
  m_name->setMaxLength(pilot::kMostNameLength);
  // Moving to another pilot cancels a pending Remove, so a second press on a different row asks
  // again. It also copies that pilot's name into the box for Rename.
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    m_removing = -1;
    const auto& list = kit::sharedPilot().pilots().list;
    // The row can be -1 when nothing is chosen, so it is bounds-checked before indexing.
    if (row >= 0 && row < static_cast<int>(list.size())) m_name->setText(qs(list[static_cast<std::size_t>(row)].name));
  });
  // Enter or a double-click on a pilot flies as that pilot.
  connect(m_list, &QListWidget::itemActivated, this, [this] { chooser(); });
  // Enter in the name box renames the chosen pilot; it never adds one.
  connect(m_name, &QLineEdit::returnPressed, this, [this] { renamer(); });
  m_reserve = control<QLineEdit>("reserve");
  // editingFinished fires on Enter or on leaving the box, so the reserve is taken either way.
  connect(m_reserve, &QLineEdit::editingFinished, this, [this] { reserver(); });
  kit::onClick(control("choose"), this, [this] { chooser(); });
  kit::onClick(control("add"), this, [this] { adder(); });
  kit::onClick(control("rename"), this, [this] { renamer(); });
  kit::onClick(control("remove"), this, [this] { remover(); });
  kit::onClick(control("Back"), this, [this] { hide(); });

  // The pilot flown, field by field: each takes what is typed when the box
  // is left or Enter pressed, a choice at once.
  m_ship = control<QComboBox>("ship");
  // m_ships keeps the combo's order of listed ships. kOtherShip, added after, has no entry in
  // m_ships, so cargoOf finds no cargo for it.
  for (const catalog::Ship& ship : catalog::readShips()) {
    m_ships.emplace_back(ship.name, ship.cargo);
    m_ship->addItem(qs(ship.name));
  }
  m_ship->addItem(qs(std::string(pilot::kOtherShip)));
  kit::typeAheadByWords(m_ship);
  // fill sets this combo with its signals blocked, so only the player's own choice reaches
  // shipChooser.
  connect(m_ship, &QComboBox::currentIndexChanged, this, [this] { shipChooser(); });
  m_hold = control<QLineEdit>("hold");
  connect(m_hold, &QLineEdit::editingFinished, this, [this] { holder(); });
  m_base = control<QComboBox>("base");
  // baseChooser reads the chosen index as a place in trade::kBaseList, so the labels are taken to
  // be in that list's order.
  for (const auto& label : routes::baseLabels(routes::readUniverse().market)) m_base->addItem(qs(label));
  kit::typeAheadByWords(m_base);
  connect(m_base, &QComboBox::currentIndexChanged, this, [this] { baseChooser(); });
  m_credits = control<QLineEdit>("credits");
  connect(m_credits, &QLineEdit::editingFinished, this, [this] { creditor(); });
  m_level = control<QLineEdit>("level");
  connect(m_level, &QLineEdit::editingFinished, this, [this] { leveller(); });

  // The avoid lists: one row an entry, taken off by Remove or Delete; Add
  // puts on the faction, base or system chosen (typed words find it).
  m_avoidRows = new QStringListModel(this);
  // The avoid rows use a plain string model with uniform item sizes rather than a widget of items.
  m_avoid = new QListView(this);
  m_avoid->setObjectName("avoid");
  m_avoid->setAccessibleName(QStringLiteral("avoid list"));
  m_avoid->setModel(m_avoidRows);
  m_avoid->setUniformItemSizes(true);  // a list of thousands lays out at once
  m_avoid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_avoid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_avoid->setFont(kit::font(kit::Face::SansSerif, 8.25));
  kit::place(m_avoid, kRight, 480, kRightWidth, 1230);
  // The filter lets Delete on this view remove the chosen entry (see eventFilter).
  m_avoid->installEventFilter(this);
  m_choice = control<QComboBox>("avoidChoice");
  // Each item shows "name (kind)" and also stores the kind under UserRole and the bare name under
  // UserRole + 1. avoidAdder reads those, so it never parses the shown text.
  const auto offer = [this](const auto& names, const char* kind) {
    for (std::string_view name : names) {
      m_choice->addItem(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                                                       QLatin1String(kind)));
      m_choice->setItemData(m_choice->count() - 1, QLatin1String(kind), Qt::UserRole);
      m_choice->setItemData(m_choice->count() - 1, QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                            Qt::UserRole + 1);
    }
  };
  offer(kFactionList, kFaction);
  offer(trade::kBaseList, kBase);
  offer(maps::kSystemList, kSystem);
  // Starts with nothing chosen, so Add warns until the player picks an entry.
  m_choice->setCurrentIndex(-1);
  kit::typeAheadByWords(m_choice);
  kit::onClick(control("avoidAdd"), this, [this] { avoidAdder(); });
  kit::onClick(control("avoidRemove"), this, [this] { avoidRemover(); });

  // Edits from any window refresh this one. Handlers also call fill themselves right after
  // writing.
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this] { fill(); });
  fill();
}

void Pilot::open() {
  fill();
  show();
  raise();
  activateWindow();
}

void Pilot::showEvent(QShowEvent* event) {
  kit::Form::showEvent(event);
  // Runs on every show. A non-empty settings word is shown as a warning in the message line.
  if (const QString word = kit::settingsWord(); !word.isEmpty()) warn(word);
}

void Pilot::fill() {
  const pilot::Pilots& pilots = kit::sharedPilot().pilots();
  // The stored name is used, not the shown text, because the current pilot's text carries "(flying
  // now)".
  const QString chosen = m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toString() : QString();
  QStringList shown;
  for (int i = 0; i < static_cast<int>(pilots.list.size()); ++i) {
    const QString name = qs(pilots.list[static_cast<std::size_t>(i)].name);
    // Because the flying pilot is marked in its text, choosing another pilot changes the text and
    // forces a rebuild.
    shown << (i == pilots.current ? QStringLiteral("%1 (flying now)").arg(name) : name);
  }
  QStringList before;
  for (int i = 0; i < m_list->count(); ++i) before << m_list->item(i)->text();
  // Filled again only when the pilots changed: a change of one pilot's
  // inputs made in another window moves nothing here, and tells a reader
  // nothing of this list.
  if (shown != before) {
    // Blocking signals while clearing and refilling keeps currentRowChanged from resetting
    // m_removing and overwriting the name box.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
      auto* item = new QListWidgetItem(shown[i], m_list);
      item->setData(Qt::UserRole, qs(pilots.list[static_cast<std::size_t>(i)].name));
    }
  }
  // The pilot chosen before stays chosen where it is still kept; the current one otherwise.
  int row = pilots.current;
  for (int i = 0; i < m_list->count(); ++i)
    if (!chosen.isEmpty() && m_list->item(i)->data(Qt::UserRole).toString() == chosen) row = i;
  // This call is not blocked, so a real row change does run the currentRowChanged handler.
  if (m_list->currentRow() != row) m_list->setCurrentRow(row);
  const pilot::Pilot& p = pilots.now();
  kit::setText(control("summary"), summaryOf(p));
  // Each box shows the pilot's value, save while the player is typing in it.
  const auto show = [](QLineEdit* box, const QString& text) {
    // A box with focus keeps what the player is typing. Others are set only when their text
    // differs.
    if (!box->hasFocus() && box->text() != text) box->setText(text);
  };
  show(m_reserve, english(p.reserve));
  show(m_credits, english(p.credits));
  show(m_level, p.level ? QString::number(*p.level) : QString());
  // The hold shown is holdOf the pilot given the listed ship's cargo, so an empty own hold can
  // still show the ship's cargo.
  const auto hold = pilot::holdOf(p, cargoOf(p.ship));
  show(m_hold, hold ? QString::number(*hold) : QString());
  {
    // A ship the list lacks chooses none: it is the pilot's until another is chosen.
    const QSignalBlocker quiet(m_ship), calm(m_base);
    // findText gives -1 for a ship not in the list, leaving the combo empty while the pilot keeps
    // the name.
    m_ship->setCurrentIndex(p.ship.empty() ? -1 : m_ship->findText(qs(p.ship), Qt::MatchExactly));
    m_base->setCurrentIndex(pilot::baseIndex(p.base));
  }
  fillAvoid();
  // What the pilot holds that this data set or the lists do not know: kept, and said.
  QStringList unknown;
  // This test relies on the combo having just been set above: an empty combo with a kept ship
  // means the ship is unknown.
  if (!p.ship.empty() && m_ship->currentIndex() < 0)
    unknown << QStringLiteral("Your ship, the %1, is not in this data set: it is kept until you choose another.")
                   .arg(qs(p.ship));
  if (const std::string words = pilot::unknownWords(pilot::unknownOf(p)); !words.empty()) unknown << qs(words);
  kit::setText(control("notKnown"), unknown.join(' '));
}

// Compares the pilot's three lists with the copies last shown and returns at once when all match,
// so a large list is not rebuilt on every change.
void Pilot::fillAvoid() {
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  if (p.avoidFactions == m_shownFactions && p.avoidBases == m_shownBases && p.avoidSystems == m_shownSystems) return;
  m_shownFactions = p.avoidFactions;
  m_shownBases = p.avoidBases;
  m_shownSystems = p.avoidSystems;
  // The row is read before setStringList replaces the rows and drops the selection.
  const int row = m_avoid->currentIndex().row();
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(p.avoidFactions.size() + p.avoidBases.size() + p.avoidSystems.size()));
  for (const auto& name : p.avoidFactions) rows << avoidRow(name, kFaction, pilot::knownFaction(name));
  for (const auto& name : p.avoidBases) rows << avoidRow(name, kBase, pilot::knownBase(name));
  for (const auto& name : p.avoidSystems) rows << avoidRow(name, kSystem, pilot::knownSystem(name));
  // The old row is then clamped into range. For example, removing row 4 of 5 leaves 4 rows, and
  // row 3 is chosen.
  m_avoidRows->setStringList(rows);
  // The row chosen stays where it was (the next one after a removal).
  if (!rows.isEmpty()) m_avoid->setCurrentIndex(m_avoidRows->index(std::clamp(row, 0, static_cast<int>(rows.size()) - 1)));
}

// A listed ship with cargo 0 counts as unknown, the same as a name not in the list.
std::optional<long long> Pilot::cargoOf(const std::string& ship) const {
  for (const auto& [name, cargo] : m_ships)
    if (name == ship && cargo > 0) return cargo;
  return std::nullopt;
}

bool Pilot::eventFilter(QObject* watched, QEvent* event) {
  // Returning true stops the view from also handling Delete; every other event goes to the base
  // form.
  if (watched == m_avoid && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    avoidRemover();
    return true;
  }
  return kit::Form::eventFilter(watched, event);
}

void Pilot::shipChooser() {
  const int index = m_ship->currentIndex();
  // -1 comes from a cleared or typed-over combo and changes nothing.
  if (index < 0) return;
  // The item text is the stored ship name, kOtherShip included.
  const std::string ship = m_ship->itemText(index).toStdString();
  kit::sharedPilot().modify([&](pilot::Pilot& p) { pilot::chooseShip(p, ship); }, this);
  fill();
  say(QStringLiteral("Flying the %1.").arg(qs(ship)));
}

void Pilot::holder() {
  const std::string text = m_hold->text().toStdString();
  const pilot::Pilot& now = kit::sharedPilot().pilot();
  const auto cargo = cargoOf(now.ship);
  // An empty box reads as no value, and only text that fails to parse is refused.
  const auto typed = data::readAmount(text, data::Amount::Hold);
  if (!typed.ok()) return warn(qs(typed.message));
  // An empty box: the ship's own cargo again.
  if (!typed.value && !now.hold) return;
  kit::sharedPilot().modify(
      [&](pilot::Pilot& p) {
        // A typed hold goes through pilot::typeHold with the listed cargo; an emptied box drops
        // the kept hold so the ship's cargo counts again.
        if (typed.value) pilot::typeHold(p, *typed.value, cargo);
        else p.hold.reset();
      },
      this);
  fill();
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  // The message depends on what was kept: own hold with cargo, own hold alone, the ship's cargo,
  // or nothing at all.
  if (p.hold && cargo)
    say(QStringLiteral("Your own hold: %1 (the %2 carries %3).").arg(english(*p.hold), qs(p.ship), english(*cargo)));
  else if (p.hold)
    say(QStringLiteral("Your hold: %1.").arg(english(*p.hold)));
  else if (cargo)
    say(QStringLiteral("The %1's own hold: %2.").arg(qs(p.ship), english(*cargo)));
  else
    warn(QStringLiteral("No hold kept: type one."));
}

void Pilot::baseChooser() {
  const int index = m_base->currentIndex();
  // The index is checked against kBaseCount before it indexes kBaseList.
  if (index < 0 || index >= trade::kBaseCount) return;
  const std::string base(trade::kBaseList[static_cast<std::size_t>(index)]);
  kit::sharedPilot().modify([&](pilot::Pilot& p) { p.base = base; }, this);
  fill();
  say(QStringLiteral("Home base: %1.").arg(qs(base)));
}

void Pilot::creditor() {
  // readRequired refuses an empty box too, so credits always hold a number.
  const auto typed = data::readRequired(m_credits->text().toStdString(), data::Amount::Credits);
  if (!typed.value) return warn(qs(typed.message));
  const long long credits = *typed.value;
  // The box is rewritten with grouping even when nothing changed; for example, "20000" becomes
  // "20,000".
  m_credits->setText(english(credits));
  // An unchanged amount writes nothing and says nothing.
  if (credits == kit::sharedPilot().pilot().credits) return;
  kit::sharedPilot().modify([credits](pilot::Pilot& p) { p.credits = credits; }, this);
  fill();
  say(QStringLiteral("You hold %1 credits.").arg(english(credits)));
}

void Pilot::leveller() {
  const auto typed = data::readAmount(m_level->text().toStdString(), data::Amount::Level);
  if (!typed.ok()) return warn(qs(typed.message));
  // The optionals are compared whole, so clearing an already absent level does nothing.
  if (typed.value == kit::sharedPilot().pilot().level) return;
  kit::sharedPilot().modify([&](pilot::Pilot& p) { p.level = typed.value; }, this);
  fill();
  say(typed.value ? QStringLiteral("Level %1.").arg(*typed.value) : QStringLiteral("No level kept."));
}

void Pilot::avoidAdder() {
  const int index = m_choice->currentIndex();
  if (index < 0) return warn(QStringLiteral("Choose a faction, base or system to avoid: type words of its name."));
  const QString kind = m_choice->itemData(index, Qt::UserRole).toString();
  const std::string name = m_choice->itemData(index, Qt::UserRole + 1).toString().toStdString();
  // A copy is taken because listOf needs a non-const pilot; only the check reads it, and the store
  // is untouched.
  pilot::Pilot now = kit::sharedPilot().pilot();
  if (pilot::avoids(listOf(now, kind), name)) return warn(QStringLiteral("%1 is on the avoid list already.").arg(qs(name)));
  kit::sharedPilot().modify([&](pilot::Pilot& p) { listOf(p, kind).push_back(name); }, this);
  fill();
  // The new entry is chosen: last of its list.
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  // The new entry's row is the end of its own list's block. For example, with 2 factions and 3
  // bases, adding a base makes 4 bases, so the row is 2 + 4 - 1 = 5. This relies on fill having
  // just rebuilt the rows.
  const std::size_t row = kind == QLatin1String(kFaction) ? p.avoidFactions.size()
                          : kind == QLatin1String(kBase)  ? p.avoidFactions.size() + p.avoidBases.size()
                                                          : static_cast<std::size_t>(m_avoidRows->rowCount());
  m_avoid->setCurrentIndex(m_avoidRows->index(static_cast<int>(row) - 1));
  say(QStringLiteral("Avoiding the %1 %2.").arg(kind, qs(name)));
}

void Pilot::avoidRemover() {
  const int row = m_avoid->currentIndex().row();
  const pilot::Pilot& now = kit::sharedPilot().pilot();
  const auto factions = static_cast<int>(now.avoidFactions.size()), bases = static_cast<int>(now.avoidBases.size());
  if (row < 0 || row >= m_avoidRows->rowCount()) return warn(QStringLiteral("Choose an entry of the avoid list first."));
  // The row's list and place in it; the entry goes by its place, so a name
  // no list knows is taken off as surely as any.
  const QString kind = row < factions ? QLatin1String(kFaction) : row < factions + bases ? QLatin1String(kBase) : QLatin1String(kSystem);
  // For example, with 2 factions and 3 bases, row 4 is base 2 and row 6 is system 1.
  const int at = row < factions ? row : row < factions + bases ? row - factions : row - factions - bases;
  std::string name;
  kit::sharedPilot().modify(
      [&](pilot::Pilot& p) {
        auto& list = listOf(p, kind);
        // The list may have changed since the rows were drawn, so an out-of-range place removes
        // nothing.
        if (at >= static_cast<int>(list.size())) return;
        name = list[static_cast<std::size_t>(at)];
        list.erase(list.begin() + at);
      },
      this);
  fill();
  // name stays empty when nothing was removed, and then nothing is said.
  if (!name.empty()) say(QStringLiteral("No longer avoiding the %1 %2.").arg(kind, qs(name)));
}

// What was kept is said in black, what was refused or is missing in red.
void Pilot::say(const QString& words) {
  // Both say and warn write to the same Message label and differ only in colour.
  kit::setForeColor(control("Message"), data::kBlack);
  kit::announce(control("Message"), words);
}

void Pilot::warn(const QString& words) {
  kit::setForeColor(control("Message"), kError);
  kit::announce(control("Message"), words);
}

void Pilot::chooser() {
  const int row = m_list->currentRow();
  if (row < 0) return;
  // Only the current index changes; modifyAll's empty string stands for no refusal.
  kit::sharedPilot().modifyAll([row](pilot::Pilots& p) {
    p.current = row;
    return std::string();
  });
  say(QStringLiteral("Flying as %1.").arg(qs(kit::sharedPilot().pilot().name)));
}

void Pilot::reserver() {
  const auto typed = data::readAmount(m_reserve->text().toStdString(), data::Amount::Reserve);
  if (!typed.ok()) return warn(qs(typed.message));
  // An empty box means no reserve.
  const long long reserve = typed.value.value_or(0);
  if (reserve == kit::sharedPilot().pilot().reserve) return;
  kit::sharedPilot().modify([reserve](pilot::Pilot& p) { p.reserve = reserve; });
  m_reserve->setText(QLocale(QLocale::English).toString(reserve));
  say(reserve > 0 ? QStringLiteral("Each load leaves %1 credits unspent.").arg(QLocale(QLocale::English).toString(reserve))
                  : QStringLiteral("No credits kept in reserve."));
}

void Pilot::adder() {
  const std::string name = m_name->text().trimmed().toStdString();
  // A non-empty string from addPilot is the refusal, shown as a warning, and nothing is chosen.
  const QString refused = kit::sharedPilot().modifyAll([&](pilot::Pilots& p) { return pilot::addPilot(p, name); });
  if (!refused.isEmpty()) return warn(refused);
  // The list is moved to the store's current pilot, which the message names as flying now.
  m_list->setCurrentRow(kit::sharedPilot().pilots().current);
  say(QStringLiteral("Added %1, flying now.").arg(qs(name)));
}

void Pilot::renamer() {
  const int row = m_list->currentRow();
  if (row < 0) return;
  const std::string name = m_name->text().trimmed().toStdString();
  // renamePilot may refuse, e.g. an empty name after trimming; the refusal is then shown and the
  // row keeps its old name.
  const QString refused = kit::sharedPilot().modifyAll([&](pilot::Pilots& p) { return pilot::renamePilot(p, row, name); });
  if (!refused.isEmpty()) return warn(refused);
  m_list->setCurrentRow(row);
  say(QStringLiteral("Renamed %1.").arg(qs(name)));
}

void Pilot::remover() {
  const int row = m_list->currentRow();
  const auto& list = kit::sharedPilot().pilots().list;
  if (row < 0 || row >= static_cast<int>(list.size())) return;
  const QString name = qs(list[static_cast<std::size_t>(row)].name);
  // With more than one pilot, the first press only arms m_removing and warns; a second press on
  // the same row removes. A lone pilot goes straight to removePilot, whose refusal, if any, is
  // shown.
  if (list.size() > 1 && m_removing != row) {
    m_removing = row;
    return warn(QStringLiteral("Press Remove again to remove %1 and their log.").arg(name));
  }
  m_removing = -1;
  const QString refused = kit::sharedPilot().modifyAll([row](pilot::Pilots& p) { return pilot::removePilot(p, row); });
  if (!refused.isEmpty()) return warn(refused);
  // After a removal, the list chooses the store's current pilot.
  m_list->setCurrentRow(kit::sharedPilot().pilots().current);
  say(QStringLiteral("Removed %1.").arg(name));
}

}  // namespace tarnwick
