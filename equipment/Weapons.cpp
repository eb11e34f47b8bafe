/*
 * The weaponry menu. Each button hides this window and shows another: the four table screens
 * through openTable, Missiles and Shields at their entry heights, Mines after fill, and Thrusters
 * directly. The screens come back through returnFrom with a height of their choosing. The
 * general-information panel (the advice labels, the Label4 heading and the List1 price list)
 * starts hidden and is shown by General Info. resetPanel hides it again and leaves Label11
 * showing.
 */
#include "equipment/Weapons.h"

#include <QListWidget>

#include "kit/form/Navigation.h"
#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "equipment/GunMakers.h"
#include "equipment/Guns2.h"
#include "equipment/Mines.h"
#include "equipment/Missiles.h"
#include "equipment/Shields.h"
#include "equipment/Thrusters.h"
#include "equipment/Trts2.h"
#include "equipment/Turrets.h"
#include "data/Colours.h"
#include "catalog/LevelPrices.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

using data::kBlue, data::kBrownOrange, data::kDarkPurple, data::kDarkRed, data::kDeepGreen, data::kPaleYellow,
    data::kPurple;

// The general-information panel: these labels and List1.
const char* const kPanelLabels[] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                    "Label6", "Label7", "Label8", "Label9", "Label10"};

std::vector<Control> layoutTable() {
  // Every button is 255 high; only the name, place, width and caption differ.
  const auto button = [](const char* name, int left, int top, int width, const char* caption) {
    return Control(name, Kind::Button, left, top, width, 255, caption);
  };
  // Each advice line is a hidden label in its colour, shown only by generalInfo.
  const auto advice = [](const char* name, int left, int top, int width, int ole, const char* text) {
    return Control(name, Kind::Label, left, top, width, 255, text).fore(ole).hidden();
  };
  return {
      button("Command6", 120, 120, 1335, "General Info"),
      button("Command1", 1560, 120, 1455, "Guns by Level"),
      button("Command2", 3120, 120, 1455, "Guns by Maker"),
      button("Command3", 4680, 120, 1455, "Turrets by Level"),
      button("Command4", 6240, 120, 1455, "Turrets by Maker"),
      button("Command5", 120, 480, 1335, "Missiles/Torps"),
      button("Command8", 1560, 480, 1335, "Mines"),
      button("Command9", 3000, 480, 1335, "Shields"),
      button("Command10", 4440, 480, 1335, "Thrusters"),
      button("Command7", 120, 960, 735, "Back"),
      button("QUIT", 960, 960, 735, "QUIT"),
      Control("Label11", Kind::Label, 2280, 960, 3855, 255, "Most guns found, and as accurate as I could get it :))"),
      advice("Label1", 2280, 1320, 4335, kDeepGreen, "Different weapons work better against different shield types :  "),
      advice("Label2", 2640, 1680, 4335, kDeepGreen, "Pulse, Photon and Laser work best against Positron shields."),
      advice("Label5", 2640, 1920, 4335, kDeepGreen, "Tachyon and Neutron work best against Molecular shields."),
      advice("Label6", 2640, 2160, 4335, kDeepGreen, "Particle and Plasma work best against Graviton shields."),
      advice("Label7", 2640, 2400, 4335, kDeepGreen, "Pulse weapons only really damage shields."),
      advice("Label8", 2280, 2760, 5295, kBlue,
             "The further from the centre you go, the more danger you will find, and the"),
      advice("Label3", 2280, 3000, 5415, kBlue, "more powerful enemies and weaponry."),
      Control("Label9", Kind::Label, 2280, 3360, 5535, 495,
           "Don't overpower your main energy source, else you will run out of fire power in a fight very quickly. "
           "Use suitable weapons for the craft that you currently own.")
          .fore(kDarkRed)
          .wrapped()
          .hidden(),
      advice("Label10", 2280, 3960, 5535, kBrownOrange,
             "If you take a mission, no enemies will attack you except the targets!"),
      Control("Label4", Kind::Label, 120, 1440, 2055, 255, " Level           Buy          Sell")
          .back(kPaleYellow)
          .fore(kDarkPurple)
          .bordered()
          .hidden(),
      Control("List1", Kind::ListBox, 120, 1800, 2055, 2370).back(kPaleYellow).fore(kPurple).hidden().speaks("level prices"),
  };
}

}  // namespace

Weapons::Weapons() : kit::Form("Weapons", "Weaponry, firepower and costs", -1, -1, 7800, 1335) {
  build(layoutTable());
  auto* list = control<QListWidget>("List1");
  // Each level-price row becomes one list item whose columns are separated by tabs.
  for (const auto& row : catalog::kLevelPrices) list->addItem(QString::fromStdString(catalog::levelPriceItem(row)));
  // Stops that keep the level, buy and sell columns apart under the heading.
  kit::setTabStops(list, {60, 660, 1380});
  // The window opens at kTallHeight, which keeps the hidden panel out of view.
  setOuterHeight(kTallHeight);

  kit::onClick(control("Command6"), this, [this] { generalInfo(); });
  kit::onClick(control("Command1"), this, [this] { openTable(form<Guns2>(), 1320); });
  kit::onClick(control("Command2"), this, [this] {
    auto& makers = form<GunMakers>();
    // The maker screen's note is hidden before the screen opens.
    if (QWidget* note = makers.control("Label7")) note->hide();
    openTable(makers, 1695);
  });
  kit::onClick(control("Command3"), this, [this] { openTable(form<Turrets>(), 1005); });
  kit::onClick(control("Command4"), this, [this] { openTable(form<Trts2>(), 1800); });
  kit::onClick(control("Command5"), this, [this] {
    auto& missiles = form<Missiles>();
    hide();
    // Missiles and Shields are given their entry heights before they show; Mines is filled first
    // instead.
    missiles.setOuterHeight(Missiles::kEntryHeight);
    missiles.show();
  });
  kit::onClick(control("Command8"), this, [this] {
    auto& mines = form<Mines>();
    hide();
    mines.fill();
    mines.show();
  });
  kit::onClick(control("Command9"), this, [this] {
    auto& shields = form<Shields>();
    hide();
    shields.setOuterHeight(Shields::kEntryHeight);
    shields.show();
  });
  kit::onClick(control("Command10"), this, [this] { showInstead(form<Thrusters>()); });
  kit::onClick(control("Command7"), this, [this] { kit::goToMenu(*this, kit::kMenuWidthFromWeaponry); });
  setBackControl(control("Command7"));
  kit::onClick(control("QUIT"), this, [] { quit(); });
  // The copier splits the Label4 heading on spaces, so " Level           Buy          Sell" gives
  // Level, Buy and Sell, and it splits each row on tabs.
  setCopier([this] {
    // The level table of the general information, its items already in columns.
    std::vector<QStringList> rows;
    const auto* list = control<QListWidget>("List1");
    // Rows are copied only while the list is visible to this window, so a hidden panel copies just
    // the heading.
    for (int i = 0; list->isVisibleTo(this) && i < list->count(); ++i) rows.push_back(list->item(i)->text().split(QChar('\t')));
    return kit::tsv(kit::text(control("Label4")).split(QChar(' '), Qt::SkipEmptyParts), rows);
  });
}

void Weapons::generalInfo() {
  // This grows the window to kPanelHeight and shows every panel label and the list.
  setOuterHeight(kPanelHeight);
  for (const char* name : kPanelLabels) control(name)->show();
  control("List1")->show();
}

void Weapons::resetPanel() {
  // This hides the panel and shows Label11.
  for (const char* name : kPanelLabels) control(name)->hide();
  control("List1")->hide();
  control("Label11")->show();
}

void Weapons::returnFrom(QWidget* screen, int height, bool resetsPanel) {
  // The screen hides first, then the menu takes its height and shows.
  screen->hide();
  if (resetsPanel) resetPanel();
  setOuterHeight(height);
  show();
}

void Weapons::openTable(TableScreen& screen, int height) {
  // The screen takes its height and all its rows are hidden before it shows, so it opens empty
  // until a run is chosen.
  screen.setOuterHeight(height);
  screen.hideRows();
  showInstead(screen);
}

// The menu hides before the other screen shows.
void Weapons::showInstead(QWidget& screen) {
  hide();
  screen.show();
}

}  // namespace tarnwick
