/*
 * Builds a list of every name the player might look for, read from the data files and the screens'
 * own lists, and pairs each name with a closure that replays the main-menu presses leading to the
 * screen that shows it. The Find window matches the typed text against those names. open()
 * rebuilds the list and the matcher, so it must run before refresh() can give any rows. refresh()
 * fills the list box and m_rows, which ties each list row to a findable. openMatch() hides Find,
 * leaves to the main menu, runs the closure and then marks the control that shows the name.
 */
#include "app/Find.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "app/Alpha.h"
#include "app/Keys.h"
#include "data/RecordFile.h"
#include "equipment/Guns2.h"
#include "equipment/Mines.h"
#include "equipment/Missiles.h"
#include "equipment/Shields.h"
#include "equipment/Outfitting.h"
#include "equipment/Ships2.h"
#include "equipment/Thrusters.h"
#include "equipment/Turrets.h"
#include "equipment/Weapons.h"
#include "kit/reader/Accessible.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "universe/SecretItems.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "data/RecordRun.h"
#include "trade/SellPrice.h"
#include "market/TradeLists.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

// refresh() picks one of these three hints: the empty hint when the box holds only blanks, the
// nothing hint when there is text but no match, and the open hint when there is at least one row.
const QString kEmptyHint = QStringLiteral(
    "Type part of a name: a base, commodity, system, faction, ship, gun, turret, missile, torpedo, mine, shield, "
    "thruster or secret location.");
const QString kNothingHint = QStringLiteral("Nothing is called that. Case, blanks, hyphens and accents do not matter.");
const QString kOpenHint = QStringLiteral("Enter or a double-click opens the screen that shows it.");

std::vector<Control> layoutTable() {
  return {
      Control("Label1", Kind::Label, 120, 150, 495, 255, "Find:"),
      Control("Text1", Kind::TextBox, 660, 120, 3015, 285).editable().speaks("find"),
      Control("Command1", Kind::Button, 3780, 120, 975, 285, "Open"),
      Control("Command2", Kind::Button, 4860, 120, 1020, 285, "Close"),
      Control("List1", Kind::ListBox, 120, 525, 5760, 3555).speaks("matches"),
      Control("Label2", Kind::Label, 120, 4170, 5760, 495, kEmptyHint).wrapped(),
  };
}

// Uses the view's own size, so the text need not end in a null character; it is read as UTF-8.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Presses a control as a click would: a button, or a clickable label.
void press(const kit::Form& window, const QString& name, int index = -1) {
  // The index picks one member of a control array, such as one map square. A control that is
  // neither a button nor a clickable label, or none at all, is not pressed.
  QWidget* control = window.control(name, index);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
  else if (auto* label = qobject_cast<kit::Label*>(control)) emit label->clicked();
}

// A window without that combo is left as it is.
void choose(const kit::Form& window, const QString& comboName, int index) {
  if (auto* combo = window.control<QComboBox>(comboName)) combo->setCurrentIndex(index);
}

// The window of the weaponry menu's button, reached from the main menu.
void openWeaponry(const QString& button) {
  // Pressing Guns opens the weaponry menu short with its panel reset; only then is the button
  // pressed that opens the chosen screen from it.
  press(form<Alpha>(), "Guns");
  press(form<Weapons>(), button);
}

// Each record of a run that names something (field 0 not empty).
template <class Each>
void forEachRecord(const std::string& file, int length, int first, int last, Each each) {
  // A record with an empty first field is a blank slot, so it gives no nameless entry.
  for (const auto& record : data::readRecordRun(file, length, first, last))
    if (!record[0].empty()) each(record);
}

}  // namespace

// With an empty detail there is no trailing comma, as in "mine — X".
QString Findable::label() const {
  return kind + QStringLiteral(" \u2014 ") + name + (detail.isEmpty() ? QString() : QStringLiteral(", ") + detail);
}

std::vector<Findable> findables() {
  // Entries keep the order in which they are read below. Each closure captures only indices and
  // strings, so the forms are looked up when the entry is opened, not now.
  std::vector<Findable> all;
  const auto add = [&all](const char* kind, const QString& name, const QString& detail, std::function<void()> open) {
    // An empty name gives no entry, so a blank data slot never shows as a row.
    if (!name.isEmpty()) all.push_back({QString::fromLatin1(kind), name, detail, std::move(open)});
  };

  {
    // A base's system is the third field of its record of the base price file.
    data::RecordFile prices;
    // The price file has records of 360 bytes, and base i is record i + 1. Field 2 of that record
    // is the base's system, which becomes the entry's detail.
    prices.open("alpha.dll", 360);
    for (int i = 0; i < trade::kBaseCount; ++i) {
      const data::FieldList fields = data::SplitFields(prices.read(i + 1));
      add("base", qs(trade::kBaseList[i]), QString::fromStdString(fields[2]), [i] {
        press(form<Alpha>(), "Bases");
        choose(form<Coms>(), "Combo1", i);
        press(form<Coms>(), "Command1");
      });
    }
  }
  // Index k is both the position in kCommodities and the index chosen in the "goods" combo, so the
  // two must list commodities in the same order.
  for (int k = 0; k < trade::kCommodityCount; ++k)
    add("commodity", qs(trade::kCommodities[k]), {}, [k] {
      press(form<Alpha>(), "Commodities");
      choose(form<SellPrice>(), "goods", k);
      press(form<SellPrice>(), "Command3");
    });
  // System i is also map square "Command2" number i, which the main menu names after item i of the
  // map's system list.
  for (int i = 0; i < maps::kSystemCount; ++i)
    add("system", qs(maps::kSystemList[i]), {}, [i] {
      press(form<Alpha>(), "Map");
      press(form<Mapper>(), "Command2", i);
    });
  const QStringList factions = Factions2::factionNames();
  // Faction g is chosen by the same index in the "Factiongo" combo.
  for (int g = 0; g < factions.size(); ++g)
    add("faction", factions[g], {}, [g] {
      press(form<Alpha>(), "Factions");
      choose(form<Factions2>(), "Factiongo", g);
      press(form<Factions2>(), "Command1");
    });
  const QStringList ships = Ships2::shipNames();
  // Each ship gives two entries with the same name: the ship itself, then its outfitting.
  for (int k = 0; k < ships.size(); ++k) {
    const auto showShip = [k] {
      press(form<Alpha>(), "ships");
      choose(form<Ships2>(), "Combo1", k);
      press(form<Ships2>(), "Get");
    };
    add("ship", ships[k], {}, showShip);
    // The ship's entry also offers outfitting, beside the ship shown.
    add("outfitting", ships[k], QStringLiteral("fit it with weapons"), [showShip, name = ships[k]] {
      // The ship screen is opened first, with the ship chosen, so that outfitting opens beside it.
      showShip();
      form<Outfitting>().openFrom(form<Ships2>(), name);
    });
  }

  // Guns and turrets by the level runs of their screens; the maker is field 1.
  const auto byLevel = [&](const char* kind, const TableScreenConstants& table, const char* menuButton,
                           std::function<kit::Form&()> screen) {
    // Run i is also the index of the screen's "Command5" button i. run.shown gives the level in
    // the detail, followed by the maker from field 1, as in "level 6, Liberty".
    for (int i = 0; i < static_cast<int>(table.runs.size()); ++i) {
      const Run& run = table.runs[i];
      forEachRecord(table.file, TableScreen::kRecordLength, run.first, run.last, [&](const data::FieldList& f) {
        add(kind, QString::fromStdString(f[0]), "level " + run.shown + ", " + QString::fromStdString(f[1]),
            [i, menuButton, screen] {
              openWeaponry(menuButton);
              press(screen(), "Command5", i);
            });
      });
    }
  };
  // On the weaponry menu, "Command1" leads to the guns and "Command3" to the turrets.
  byLevel("gun", Guns2::levelTable(), "Command1", [] () -> kit::Form& { return form<Guns2>(); });
  byLevel("turret", Turrets::levelTable(), "Command3", [] () -> kit::Form& { return form<Turrets>(); });

  for (const auto& kind : Missiles::kinds()) {
    // The torpedo kind is known only by its caption. Torpedoes get no detail, while missiles show
    // their kind's caption.
    const bool torpedo = QString(kind.caption) == "Torpedo";
    const QString button = kind.button;
    // Missiles, mines and shields share one file of 120-byte records, each kind in its own run of
    // records.
    forEachRecord("various.dll", 120, kind.first, kind.last, [&](const data::FieldList& f) {
      add(torpedo ? "torpedo" : "missile", QString::fromStdString(f[0]), torpedo ? QString() : kind.caption, [button] {
        openWeaponry("Command5");
        press(form<Missiles>(), button);
      });
    });
  }
  forEachRecord("various.dll", 120, Mines::kFirstRecord, Mines::kLastRecord, [&](const data::FieldList& f) {
    // Every mine opens the same screen; no row is pressed, so markMatch alone points to it.
    add("mine", QString::fromStdString(f[0]), {}, [] { openWeaponry("Command8"); });
  });
  for (const auto& type : Shields::types()) {
    const QString button = type.button;
    // Each shield type covers ten records, from type.first to type.first + 9, and its button name
    // doubles as the detail.
    forEachRecord("various.dll", 120, type.first, type.first + 9, [&](const data::FieldList& f) {
      add("shield", QString::fromStdString(f[0]), button, [button] {
        openWeaponry("Command9");
        press(form<Shields>(), button);
      });
    });
  }
  // Thruster names come from the screen's own list, not from a file.
  for (const QString& name : Thrusters::names()) add("thruster", name, {}, [] { openWeaponry("Command10"); });

  // A secret location opens on its system's map, and its line of the map's
  // secret list opens its pop-up.
  for (const auto& record : secrets::secretRecords()) {
    const int system = maps::systemIndex(record[0]);
    // A record whose system name is not a known system gives no entry, since its map could not be
    // reached.
    if (system < 0) continue;
    const QString name = QString::fromStdString(record[1]);
    add("secret location", name, QString::fromStdString(record[0]), [system, name] {
      press(form<Alpha>(), "Map");
      press(form<Mapper>(), "Command2", system);
      // Scans the map's secret lines and presses the first one whose text equals the name exactly.
      // If no line matches, the map stays open without a pop-up.
      for (int k = 0; k < maps::kMostSecrets; ++k)
        if (kit::text(form<Details>().control("Label21", k)) == name) {
          press(form<Details>(), "Label21", k);
          break;
        }
    });
  }
  return all;
}

// Closing hides the window, so the last text and list are kept for the next open. The text box's
// event filter handles the arrow keys. setOwnWindow keeps leaveToMainMenu from hiding Find.
Find::Find() : kit::Form("Find", "Find", 7680, 1785, 6000, 4740) {
  build(layoutTable());
  setCloseHides(true);
  m_text1 = control<QLineEdit>("Text1");
  m_text1->setFocusPolicy(Qt::StrongFocus);
  m_text1->installEventFilter(this);
  m_list1 = control<QListWidget>("List1");
  setBackControl(control("Command2"));

  // Every change of the text runs the matching again.
  QObject::connect(m_text1, &QLineEdit::textChanged, this, [this] { refresh(); });
  // With no current row, the row is -1, which openMatch ignores.
  QObject::connect(m_text1, &QLineEdit::returnPressed, this, [this] { openMatch(m_list1->currentRow()); });
  QObject::connect(m_list1, &QListWidget::itemActivated, this,
                   [this](QListWidgetItem* item) { openMatch(m_list1->row(item)); });
  kit::onClick(control("Command1"), this, [this] { openMatch(m_list1->currentRow()); });
  kit::onClick(control("Command2"), this, [this] { hide(); });
  setOwnWindow();
}

void Find::open(const QString& typed) {
  // The names are read again on each open, so changed data files show. The matcher gets the names
  // in the order of m_findables, so a match's position refers back into that vector.
  m_findables = findables();
  std::vector<std::string> names;
  names.reserve(m_findables.size());
  for (const auto& findable : m_findables) names.push_back(findable.name.toStdString());
  m_matcher.emplace(names);
  // Opened by a key alone, Find offers the last text again, chosen, so that
  // typing replaces it.
  if (typed.isEmpty() || m_text1->text() == typed) refresh();
  else m_text1->setText(typed);  // refreshes
  // An empty typed selects the old text so that the next key replaces it. Otherwise the caret goes
  // to the end, so further keys add to the character that opened Find.
  if (typed.isEmpty()) m_text1->selectAll();
  else m_text1->end(false);
  show();
  raise();
  activateWindow();
  m_text1->setFocus();
}

void Find::refresh() {
  // m_rows is rebuilt in step with the list: list row r finds m_findables[m_rows[r]].
  m_list1->clear();
  m_rows.clear();
  const QString typed = m_text1->text();
  QStringList labels;
  if (m_matcher)
    for (const auto& match : m_matcher->match(typed.toStdString())) {
      m_rows.push_back(match.name);
      labels << m_findables[static_cast<std::size_t>(match.name)].label();
    }
  m_list1->addItems(labels);  // at once: one change of the list, however many rows
  // The first match is made current, so Enter alone opens it.
  if (!m_rows.empty()) m_list1->setCurrentRow(0);
  // Example: "   " trims to empty and gives the empty hint; "zzz" with no rows gives the nothing
  // hint.
  kit::announce(control("Label2"), m_rows.empty() ? (typed.trimmed().isEmpty() ? kEmptyHint : kNothingHint) : kOpenHint);
}

const Findable* Find::chosen() const {
  const int row = m_list1->currentRow();
  // Row -1 means no row is chosen; it and any row beyond m_rows give null.
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return nullptr;
  return &m_findables[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])];
}

void Find::openMatch(int row) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
  // The findables are read again when Find next opens; keep this one's way.
  const auto open = m_findables[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])].open;
  const QString name = m_findables[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])].name;
  hide();
  // Find and Keys stay open; every other screen is left as its Back would leave it.
  leaveToMainMenu([](const kit::Form& window) {
    return qobject_cast<const Find*>(&window) || qobject_cast<const Keys*>(&window);
  });
  // The closure presses from the main menu, and markMatch runs afterwards, once the target screen
  // is visible.
  open();
  markMatch(name);
}

QWidget* markMatch(const QString& name) {
  // The row or control of the screen in front that shows the name, the
  // newest shown screen first (a pop-up over its map).
  const QString wanted = name.simplified();
  QWidget* found = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* screen = qobject_cast<kit::Form*>(window);
    if (!screen || !screen->isVisible()) continue;
    // Only direct children of each form are checked, and combo boxes are skipped. Within one
    // window the last matching control wins. The first window in top-level order that has a match
    // ends the search.
    for (QWidget* control : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (control->isVisible() && !qobject_cast<QComboBox*>(control) && kit::text(control).simplified() == wanted)
        found = control;
    if (found) break;
  }
  if (found) kit::markFound(found);
  return found;
}

bool Find::eventFilter(QObject* watched, QEvent* event) {
  // Up and down in the box move through the list, so the hands stay on the keys.
  if (watched == m_text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && m_list1->count() > 0) {
      // Clamped to the list's ends: with 3 rows and row 2 current, Down gives clamp(3, 0, 2) = 2,
      // so the row stays put.
      const int row = std::clamp(m_list1->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0, m_list1->count() - 1);
      m_list1->setCurrentRow(row);
      // Consuming the key keeps the line edit from moving its caret.
      return true;
    }
  }
  return kit::Form::eventFilter(watched, event);
}

void openFind(const QString& typed) { form<Find>().open(typed); }

}  // namespace tarnwick
