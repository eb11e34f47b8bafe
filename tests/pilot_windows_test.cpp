// The one pilot every window shares, on the installed data set and a test
// config folder: a change in one window shows in the others at once without
// starting their work again needlessly; what the player set is there after a
// new start; our windows reopen where they were left; the Pilot window
// chooses, adds, renames and removes pilots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QStringListModel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

#include "app/Alpha.h"
#include "app/Pilot.h"
#include "equipment/Compare.h"
#include "equipment/Outfitting.h"
#include "equipment/ShipsForTraders.h"
#include "kit/actions/Actions.h"
#include "data/Amounts.h"
#include "data/Colours.h"
#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"
#include "kit/form/Windows.h"
#include "market/TradeLists.h"
#include "pilot/Limits.h"
#include "catalog/Catalog.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"
#include "trade/Coms.h"
#include "trade/TradeRuns.h"

using namespace tarnwick;

namespace {

constexpr int kPlanetNewLondon = 126;

class PilotWindows : public tarnwick::testing::DataSetWindows {
 protected:
  // As the program starts again: every window made afresh from the file.
  static void restart() {
    destroyWindows();
    kit::resetSettingsWord();
    kit::sharedPilot().reload();
  }
};

bool settle(const TradeRuns& runs) { return QTest::qWaitFor([&] { return !runs.planning(); }, 120000); }

void type(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

// Puts text in a box as a paste does: one edit, no amounts on the way.
void paste(QLineEdit* box, const QString& text) {
  box->selectAll();
  box->insert(text);
}

std::string str(const QString& text) { return text.toStdString(); }

TEST_F(PilotWindows, AChangeInOneWindowShowsInTheOthersAtOnce) {
  auto& runs = form<TradeRuns>();
  auto& outfitting = form<Outfitting>();
  auto& traders = form<ShipsForTraders>();
  // Choose a Humpback in Outfitting: Trade Runs shows its hold.
  outfitting.ship()->setCurrentIndex(outfitting.ship()->findText("Humpback"));
  EXPECT_EQ(str(runs.control<QComboBox>("ship")->currentText()), "Humpback");
  EXPECT_EQ(str(runs.control<QLineEdit>("capacity")->text()), "140");
  // Credits typed in Trade Runs are the credits of Ships for Traders.
  type(runs.control<QLineEdit>("credits"), "25,000");
  EXPECT_EQ(str(traders.control<QLineEdit>("credits")->text()), "25,000");
  // The base of Ships for Traders is the origin of Trade Runs.
  traders.control<QComboBox>("base")->setCurrentIndex(kPlanetNewLondon);
  EXPECT_EQ(runs.control<QComboBox>("origin")->currentIndex(), kPlanetNewLondon);
  // The level typed in Outfitting is the level of Ships for Traders, and back.
  type(outfitting.control<QLineEdit>("level"), "12");
  EXPECT_EQ(str(traders.control<QLineEdit>("level")->text()), "12");
  type(traders.control<QLineEdit>("level"), "14");
  EXPECT_EQ(str(outfitting.control<QLineEdit>("level")->text()), "14");
  // A hold typed is the pilot's own: the ship stays chosen everywhere.
  type(runs.control<QLineEdit>("capacity"), "333");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Humpback");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 333);
  EXPECT_EQ(str(runs.control<QComboBox>("ship")->currentText()), "Humpback");
  EXPECT_EQ(str(outfitting.ship()->currentText()), "Humpback");
  // Compare starts its ships with the pilot's.
  runs.control<QComboBox>("ship")->setCurrentIndex(runs.control<QComboBox>("ship")->findText("Humpback"));
  EXPECT_EQ(str(form<Compare>().item(0)->currentText()), "Humpback");
  // What a box cannot read leaves the pilot as it was.
  type(runs.control<QLineEdit>("credits"), "lots");
  EXPECT_EQ(kit::sharedPilot().pilot().credits, 25000);
  EXPECT_EQ(str(traders.control<QLineEdit>("credits")->text()), "25,000");
}

TEST_F(PilotWindows, AWindowFollowingThePilotStartsNoWorkItNeedNot) {
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon);
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.run());
  const auto plan = runs.shown();
  // A change Trade Runs does not show (Outfitting's budget) keeps its plan.
  auto& outfitting = form<Outfitting>();
  type(outfitting.control<QLineEdit>("budget"), "20,000");
  EXPECT_EQ(kit::sharedPilot().pilot().outfitting.budget, 20000);
  EXPECT_FALSE(runs.planning());
  ASSERT_TRUE(runs.shown());
  EXPECT_EQ(runs.shown()->request, plan->request);
  // Credits of the same amount, written another way, are no change either.
  paste(form<ShipsForTraders>().control<QLineEdit>("credits"), "1 000");
  EXPECT_FALSE(runs.planning());
  EXPECT_EQ(str(runs.control<QLineEdit>("credits")->text()), "1,000");
  // A change it shows plans again, once.
  paste(form<ShipsForTraders>().control<QLineEdit>("credits"), "5000");
  EXPECT_EQ(str(runs.control<QLineEdit>("credits")->text()), "5,000");
  ASSERT_TRUE(settle(runs));
  ASSERT_TRUE(runs.shown());
  EXPECT_EQ(runs.shown()->request.credits, 5000);
}

TEST_F(PilotWindows, WhatThePlayerSetIsThereAfterANewStart) {
  {
    auto& runs = form<TradeRuns>();
    runs.control<QComboBox>("origin")->setCurrentIndex(kPlanetNewLondon);
    type(runs.control<QLineEdit>("capacity"), "333");
    type(runs.control<QLineEdit>("credits"), "12,345");
    runs.control<QComboBox>("hops")->setCurrentIndex(1);
    runs.control<QComboBox>("jumps")->setCurrentIndex(5);
    runs.control<QCheckBox>("loop")->setChecked(true);
    runs.control<QCheckBox>("unique")->setChecked(true);
    runs.control<QComboBox>("objective")->setCurrentIndex(1);
    auto& outfitting = form<Outfitting>();
    type(outfitting.control<QLineEdit>("level"), "7");
    type(outfitting.control<QLineEdit>("budget"), "20000");
    type(outfitting.control<QLineEdit>("energy"), "12.5");
    outfitting.control<QComboBox>("objective")->setCurrentIndex(0);
  }
  restart();
  auto& runs = form<TradeRuns>();
  EXPECT_EQ(runs.control<QComboBox>("origin")->currentIndex(), kPlanetNewLondon);
  EXPECT_EQ(str(runs.control<QComboBox>("ship")->currentText()), "Anubis") << "the ship shown when the hold was typed";
  EXPECT_EQ(str(runs.control<QLineEdit>("capacity")->text()), "333");
  EXPECT_EQ(str(runs.control<QLineEdit>("credits")->text()), "12,345");
  EXPECT_EQ(runs.control<QComboBox>("hops")->currentIndex(), 1);
  EXPECT_EQ(runs.control<QComboBox>("jumps")->currentIndex(), 5);
  EXPECT_TRUE(runs.control<QCheckBox>("loop")->isChecked());
  EXPECT_TRUE(runs.control<QCheckBox>("unique")->isChecked());
  EXPECT_EQ(runs.control<QComboBox>("objective")->currentIndex(), 1);
  auto& outfitting = form<Outfitting>();
  EXPECT_EQ(str(outfitting.control<QLineEdit>("level")->text()), "7");
  EXPECT_EQ(str(outfitting.control<QLineEdit>("budget")->text()), "20,000");
  EXPECT_EQ(str(outfitting.control<QLineEdit>("energy")->text()), "12.5");
  EXPECT_EQ(outfitting.control<QComboBox>("objective")->currentIndex(), 0);
  EXPECT_EQ(str(outfitting.ship()->currentText()), "Anubis") << "a typed hold keeps the ship";
  auto& traders = form<ShipsForTraders>();
  EXPECT_EQ(traders.control<QComboBox>("base")->currentIndex(), kPlanetNewLondon);
  EXPECT_EQ(str(traders.control<QLineEdit>("level")->text()), "7");
  EXPECT_EQ(str(traders.control<QLineEdit>("credits")->text()), "12,345");
}

TEST_F(PilotWindows, OpeningTradeRunsFromBasePricesMakesItsBaseThePilots) {
  form<Alpha>().show();
  form<Alpha>().control<QPushButton>("Bases")->click();
  auto& coms = form<Coms>();
  coms.baseList()->setCurrentIndex(kPlanetNewLondon);
  EXPECT_TRUE(kit::runAction(coms, "Trade Runs"));
  EXPECT_EQ(kit::sharedPilot().pilot().base, std::string(trade::kBaseList[kPlanetNewLondon]));
  EXPECT_EQ(form<ShipsForTraders>().control<QComboBox>("base")->currentIndex(), kPlanetNewLondon);
}

TEST_F(PilotWindows, OurWindowsReopenWhereTheyWereLeftTheDesignedScreensWhereTheyAreDesigned) {
  auto& runs = form<TradeRuns>();
  runs.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&runs));
  // Within the test screen, smaller than designed.
  const QRect place(40, 30, runs.width() - 300, runs.height() - 100);
  runs.setGeometry(place);
  runs.hide();
  auto& coms = form<Coms>();
  coms.show();
  const QRect designed = coms.geometry();
  coms.move(designed.topLeft() + QPoint(50, 50));
  // Ctrl+Q keeps the places of the windows shown.
  auto& outfitting = form<Outfitting>();
  outfitting.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&outfitting));
  outfitting.setGeometry(QRect(20, 40, outfitting.width() - 100, outfitting.height() - 60));
  const QRect outfittingPlace = outfitting.geometry();
  EXPECT_TRUE(kit::runAction(outfitting, "Quit"));
  restart();
  form<TradeRuns>().show();
  EXPECT_EQ(form<TradeRuns>().geometry(), place);
  form<Outfitting>().show();
  EXPECT_EQ(form<Outfitting>().geometry(), outfittingPlace);
  form<Coms>().show();
  EXPECT_EQ(form<Coms>().geometry(), designed);
  EXPECT_TRUE(kit::rememberedGeometry("Coms").isEmpty());
}

TEST_F(PilotWindows, ThePilotWindowChoosesAddsRenamesAndRemovesPilots) {
  form<Alpha>().show();
  // A key, a right-click entry and a line in the main menu's More….
  {
    std::unique_ptr<QMenu> menu(form<Alpha>().actionMenu());
    QStringList entries;
    for (QAction* entry : menu->actions()) entries << entry->text() + "=" + entry->shortcut().toString();
    EXPECT_TRUE(entries.contains("Pilot=Ctrl+I")) << entries.join(", ").toStdString();
  }
  EXPECT_TRUE(kit::runAction(form<Alpha>(), "Pilot"));
  auto& window = form<Pilot>();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(tour::captionsCutOff(&window).join("; ").toStdString(), "");
  EXPECT_EQ(tour::buttonsHardToRead(&window).join("; ").toStdString(), "");
  EXPECT_EQ(window.pilots()->count(), 1);
  EXPECT_EQ(str(window.pilots()->item(0)->text()), "Pilot (flying now)");
  EXPECT_EQ(str(window.name()->text()), "Pilot");
  auto& runs = form<TradeRuns>();
  type(runs.control<QLineEdit>("credits"), "9000");
  EXPECT_EQ(str(kit::text(window.control("summary"))),
            "Pilot flies the Anubis from Aberdeen Border Station with 9,000 credits.");

  const auto press = [&](const char* button) { window.control<QPushButton>(button)->click(); };
  const auto said = [&] { return str(kit::text(window.control("Message"))); };
  press("add");
  EXPECT_EQ(said(), "There is a pilot called Pilot already.");
  type(window.name(), "Second");
  press("add");
  EXPECT_EQ(said(), "Added Second, flying now.");
  EXPECT_EQ(str(window.pilots()->item(1)->text()), "Second (flying now)");
  EXPECT_EQ(str(runs.control<QLineEdit>("credits")->text()), "1,000") << "a new pilot from the defaults";
  type(runs.control<QLineEdit>("credits"), "2000");
  // Back to the first, by the list and Enter.
  window.pilots()->setCurrentRow(0);
  press("choose");
  EXPECT_EQ(str(runs.control<QLineEdit>("credits")->text()), "9,000");
  EXPECT_EQ(str(window.pilots()->item(0)->text()), "Pilot (flying now)");
  type(window.name(), "Second");
  press("rename");
  EXPECT_EQ(said(), "There is a pilot called Second already.");
  type(window.name(), "First");
  press("rename");
  EXPECT_EQ(str(window.pilots()->item(0)->text()), "First (flying now)");
  window.pilots()->setCurrentRow(1);
  press("remove");
  EXPECT_EQ(said(), "Press Remove again to remove Second and their log.");
  EXPECT_EQ(window.pilots()->count(), 2);
  press("remove");
  EXPECT_EQ(said(), "Removed Second.");
  EXPECT_EQ(window.pilots()->count(), 1);
  press("remove");
  EXPECT_EQ(said(), "The last pilot is kept: add another first.");
  restart();
  EXPECT_EQ(kit::sharedPilot().pilots().list.size(), 1u);
  EXPECT_EQ(kit::sharedPilot().pilot().name, "First");
  EXPECT_EQ(kit::sharedPilot().pilot().credits, 9000);
}

TEST_F(PilotWindows, ThePilotWindowSetsTheReserveAndSaysWhereThePilotWillNotGo) {
  auto& window = form<Pilot>();
  window.open();
  EXPECT_EQ(str(window.reserve()->text()), "0");
  const auto said = [&] { return str(kit::text(window.control("Message"))); };
  const auto enter = [&](const QString& text) {
    type(window.reserve(), text);
    QTest::keyClick(window.reserve(), Qt::Key_Return);
  };
  enter("5 000");
  EXPECT_EQ(kit::sharedPilot().pilot().reserve, 5000);
  EXPECT_EQ(said(), "Each load leaves 5,000 credits unspent.");
  EXPECT_EQ(kit::foreColor(window.control("Message")), data::kBlack) << "what was kept is said in black";
  EXPECT_EQ(str(window.reserve()->text()), "5,000");
  enter("-20");
  EXPECT_EQ(said(), data::amountMessage(data::Amount::Reserve));
  EXPECT_EQ(kit::foreColor(window.control("Message")), 0x0000C0) << "what was refused in red";
  EXPECT_EQ(kit::sharedPilot().pilot().reserve, 5000) << "a refused amount changes nothing";
  kit::sharedPilot().modify([](pilot::Pilot& p) {
    p.avoidFactions = {"Outcasts"};
    p.avoidSystems = {"Omega-3", "Omega-7"};
  });
  EXPECT_EQ(str(kit::text(window.control("summary"))),
            "Pilot has chosen no ship yet and sets out with 1,000 credits. 5,000 credits are kept in reserve. Avoids the faction Outcasts; the systems Omega-3, Omega-7.");
  window.reserve()->clear();
  QTest::keyClick(window.reserve(), Qt::Key_Return);
  EXPECT_EQ(kit::sharedPilot().pilot().reserve, 0) << "an empty box keeps nothing back";
  restart();
  EXPECT_EQ(kit::sharedPilot().pilot().avoidSystems.size(), 2u);
}

TEST_F(PilotWindows, ADamagedFileIsToldOnceInTheWindowThatOpensFirst) {
  // The settings file of an older version, one field damaged: its pilot
  // moves into the book with that field at its default, and its line told.
  const QByteArray text = "[pilot1]\nname=Pilot\ncredits=5000 credits\nlevel=12\n";
  QDir().mkpath(QFileInfo(kit::settingsPath()).absolutePath());
  QFile file(kit::settingsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  file.close();
  for (const char* extra : {"", "-wal", "-shm"}) QFile::remove(kit::bookPath() + extra);
  restart();
  auto& runs = form<TradeRuns>();
  runs.show();
  const QString hint = kit::text(runs.control("hint"));
  EXPECT_TRUE(hint.startsWith("Your pilots and their logs now live in ")) << str(hint);
  EXPECT_TRUE(hint.endsWith("; the old settings file is kept as tarnwick.ini.imported. What could not be read took "
                            "its default (line 3).")) << str(hint);
  EXPECT_EQ(kit::sharedPilot().pilot().level, 12);
  EXPECT_EQ(str(runs.control<QLineEdit>("credits")->text()), "1,000");
  form<Pilot>().open();
  EXPECT_EQ(str(kit::text(form<Pilot>().control("Message"))), "") << "told once";
  // The next input puts the hint back.
  type(runs.control<QLineEdit>("credits"), "2000");
  EXPECT_TRUE(kit::text(runs.control("hint")).contains("Enter or a double-click"));
}

// The ship chosen in any window stays through a hold typed in any other: a
// hold that differs from the ship's cargo is the pilot's own, shown beside
// the ship, and another ship chosen takes its own cargo again.
TEST_F(PilotWindows, AHoldTypedKeepsTheShipChosenInEveryWindow) {
  auto& runs = form<TradeRuns>();
  auto& outfitting = form<Outfitting>();
  auto& window = form<Pilot>();
  auto* ship = runs.control<QComboBox>("ship");
  auto* hold = runs.control<QLineEdit>("capacity");
  ship->setCurrentIndex(ship->findText("Humpback"));
  EXPECT_EQ(str(hold->text()), "140");
  type(hold, "140");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Humpback");
  EXPECT_FALSE(kit::sharedPilot().pilot().hold) << "the ship's own cargo is no hold of the pilot's";
  type(hold, "120");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Humpback");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 120);
  EXPECT_EQ(str(ship->currentText()), "Humpback");
  // Outfitting keeps the Ship box and its mounts.
  EXPECT_EQ(str(outfitting.ship()->currentText()), "Humpback");
  EXPECT_TRUE(outfitting.mount(catalog::Kind::Gun, 0)->isVisibleTo(&outfitting));
  EXPECT_GT(outfitting.mount(catalog::Kind::Gun, 0)->count(), 1);
  // The Pilot window shows the hold beside the ship.
  EXPECT_EQ(str(window.ship()->currentText()), "Humpback");
  EXPECT_EQ(str(window.hold()->text()), "120");
  EXPECT_TRUE(kit::text(window.control("summary")).contains("flies the Humpback, hold 120"))
      << str(kit::text(window.control("summary")));
  // An input of Outfitting's writes no ship over it, nor the hold.
  type(outfitting.control<QLineEdit>("level"), "9");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 120);
  // Through a new start.
  restart();
  EXPECT_EQ(str(form<TradeRuns>().control<QComboBox>("ship")->currentText()), "Humpback");
  EXPECT_EQ(str(form<TradeRuns>().control<QLineEdit>("capacity")->text()), "120");
  EXPECT_EQ(str(form<Outfitting>().ship()->currentText()), "Humpback");
  // Another ship chosen flies with its own cargo.
  auto* again = form<TradeRuns>().control<QComboBox>("ship");
  again->setCurrentIndex(again->findText("Anubis"));
  EXPECT_FALSE(kit::sharedPilot().pilot().hold);
  EXPECT_EQ(str(form<Outfitting>().ship()->currentText()), "Anubis");
  EXPECT_NE(str(form<TradeRuns>().control<QLineEdit>("capacity")->text()), "120");
  // A pilot kept with a hold typed for no listed ship reads as it did.
  kit::sharedPilot().modify([](pilot::Pilot& p) {
    p.ship = std::string(pilot::kOtherShip);
    p.hold = 77;
  });
  EXPECT_EQ(str(again->currentText()), "Other");
  EXPECT_EQ(str(form<TradeRuns>().control<QLineEdit>("capacity")->text()), "77");
  EXPECT_EQ(form<Outfitting>().ship()->currentIndex(), -1) << "no ship of its list taken for another";
  type(form<Outfitting>().control<QLineEdit>("level"), "10");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Other");
}

// A ship the data set lacks is the pilot's still: said in every window that
// uses it, never taken for another ship, never written over by an input.
TEST_F(PilotWindows, AShipTheDataSetLacksIsKeptAndSaid) {
  kit::sharedPilot().modify([](pilot::Pilot& p) {
    p.ship = "Ghost Clipper";
    p.base = std::string(trade::kBaseList[kPlanetNewLondon]);
    p.credits = 5000;
  });
  restart();
  auto& runs = form<TradeRuns>();
  runs.show();
  EXPECT_EQ(runs.control<QComboBox>("ship")->currentIndex(), -1);
  EXPECT_EQ(str(runs.control<QLineEdit>("capacity")->text()), "");
  EXPECT_EQ(str(kit::text(runs.control("status"))),
            "Your ship, the Ghost Clipper, is not in this data set: choose a ship or type its hold.");
  EXPECT_FALSE(runs.request()) << "no plan with another ship's hold";
  type(runs.control<QLineEdit>("credits"), "6000");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Ghost Clipper");
  // A hold typed plans with it; the ship is still said and kept.
  type(runs.control<QLineEdit>("capacity"), "90");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Ghost Clipper");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 90);
  ASSERT_TRUE(runs.request());
  EXPECT_EQ(runs.request()->capacity, 90);
  EXPECT_EQ(str(kit::text(runs.control("capacityError"))),
            "The Ghost Clipper is not in this data set: planned with the hold typed.");
  auto& outfitting = form<Outfitting>();
  EXPECT_EQ(outfitting.ship()->currentIndex(), -1);
  EXPECT_EQ(str(kit::text(outfitting.control("Message"))),
            "Your ship, the Ghost Clipper, is not in this data set: choose a ship to fit.");
  type(outfitting.control<QLineEdit>("level"), "8");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Ghost Clipper");
  auto& window = form<Pilot>();
  window.open();
  EXPECT_EQ(window.ship()->currentIndex(), -1);
  EXPECT_EQ(str(kit::text(window.control("notKnown"))),
            "Your ship, the Ghost Clipper, is not in this data set: it is kept until you choose another.");
  restart();
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Ghost Clipper");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 90);
  // Chosen in the Pilot window, a ship of the list takes its place.
  form<Pilot>().ship()->setCurrentIndex(form<Pilot>().ship()->findText("Humpback"));
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Humpback");
  EXPECT_FALSE(kit::sharedPilot().pilot().hold);
  EXPECT_EQ(str(form<TradeRuns>().control<QLineEdit>("capacity")->text()), "140");
}

// Every field of the pilot flown, typed or chosen by keys in the Pilot
// window, is the pilot's at once and shows in the other windows.
TEST_F(PilotWindows, ThePilotWindowEditsEveryFieldByKeys) {
  auto& window = form<Pilot>();
  window.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(tour::captionsCutOff(&window).join("; ").toStdString(), "");
  EXPECT_EQ(tour::buttonsHardToRead(&window).join("; ").toStdString(), "");
  // Every input is a Tab stop with a name a reader says.
  QStringList stops;
  for (QWidget* stop : window.tabStops()) {
    stops << stop->objectName();
    EXPECT_FALSE(stop->accessibleName().isEmpty() && !qobject_cast<QPushButton*>(stop)) << str(stop->objectName());
  }
  for (const char* name : {"pilots", "name", "ship", "hold", "base", "credits", "level", "reserve", "avoid", "avoidChoice",
                           "avoidAdd", "avoidRemove"})
    EXPECT_TRUE(stops.contains(name)) << name << ": " << str(stops.join(", "));
  const auto said = [&] { return str(kit::text(window.control("Message"))); };
  const auto enter = [&](QLineEdit* box, const QString& text) {
    box->setFocus();
    type(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  };
  const auto typeOn = [&](QWidget* list, const char* words) {
    list->setFocus();
    QTest::keyClicks(list, words);
  };
  typeOn(window.ship(), "hump");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Humpback");
  EXPECT_EQ(str(window.hold()->text()), "140");
  enter(window.hold(), "150");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 150);
  EXPECT_EQ(said(), "Your own hold: 150 (the Humpback carries 140).");
  enter(window.hold(), "lots");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 150) << "a refused hold changes nothing";
  enter(window.credits(), "12 500");
  EXPECT_EQ(kit::sharedPilot().pilot().credits, 12500);
  EXPECT_EQ(str(window.credits()->text()), "12,500");
  enter(window.level(), "17");
  EXPECT_EQ(kit::sharedPilot().pilot().level, 17);
  window.level()->clear();
  QTest::keyClick(window.level(), Qt::Key_Return);
  EXPECT_FALSE(kit::sharedPilot().pilot().level);
  enter(window.level(), "17");
  enter(window.reserve(), "2,000");
  EXPECT_EQ(kit::sharedPilot().pilot().reserve, 2000);
  typeOn(window.base(), "new london");
  EXPECT_EQ(kit::sharedPilot().pilot().base, std::string(trade::kBaseList[kPlanetNewLondon]));
  enter(window.name(), "Ada");
  EXPECT_EQ(kit::sharedPilot().pilot().name, "Ada");
  // The other windows show it all.
  auto& runs = form<TradeRuns>();
  EXPECT_EQ(str(runs.control<QComboBox>("ship")->currentText()), "Humpback");
  EXPECT_EQ(str(runs.control<QLineEdit>("capacity")->text()), "150");
  EXPECT_EQ(str(runs.control<QLineEdit>("credits")->text()), "12,500");
  EXPECT_EQ(runs.control<QComboBox>("origin")->currentIndex(), kPlanetNewLondon);
  EXPECT_EQ(str(form<Outfitting>().control<QLineEdit>("level")->text()), "17");
  // A change made elsewhere shows here.
  type(runs.control<QLineEdit>("credits"), "8000");
  EXPECT_EQ(str(window.credits()->text()), "8,000");

  // The avoid lists: Add by typed words, Remove (or Delete) the chosen row.
  typeOn(window.avoidChoice(), "navy");
  QTest::keyClick(window.control("avoidAdd"), Qt::Key_Space);
  EXPECT_EQ(kit::sharedPilot().pilot().avoidFactions, std::vector<std::string>{"Navy"});
  EXPECT_EQ(said(), "Avoiding the faction Navy.");
  QTest::keyClick(window.control("avoidAdd"), Qt::Key_Space);
  EXPECT_EQ(said(), "Navy is on the avoid list already.");
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  typeOn(window.avoidChoice(), "leeds system");
  QTest::keyClick(window.control("avoidAdd"), Qt::Key_Space);
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  typeOn(window.avoidChoice(), "new london base");
  QTest::keyClick(window.control("avoidAdd"), Qt::Key_Space);
  EXPECT_EQ(window.avoidRows().stringList(),
            QStringList({"Navy (faction)", "Planet New London (base)", "Leeds (system)"}));
  EXPECT_EQ(runs.avoid(), pilot::avoidOf(kit::sharedPilot().pilot())) << "Trade Runs plans round them";
  window.avoidList()->setCurrentIndex(window.avoidRows().index(1));
  QTest::keyClick(window.control("avoidRemove"), Qt::Key_Space);
  EXPECT_EQ(said(), "No longer avoiding the base Planet New London.");
  EXPECT_TRUE(kit::sharedPilot().pilot().avoidBases.empty());
  window.avoidList()->setFocus();
  window.avoidList()->setCurrentIndex(window.avoidRows().index(0));
  QTest::keyClick(window.avoidList(), Qt::Key_Delete);
  EXPECT_EQ(kit::sharedPilot().pilot().avoidFactions, std::vector<std::string>{});
  EXPECT_EQ(kit::sharedPilot().pilot().avoidSystems, std::vector<std::string>{"Leeds"});

  restart();
  const pilot::Pilot& p = kit::sharedPilot().pilot();
  EXPECT_EQ(p.name, "Ada");
  EXPECT_EQ(p.ship, "Humpback");
  EXPECT_EQ(p.hold, 150);
  EXPECT_EQ(p.credits, 8000);
  EXPECT_EQ(p.level, 17);
  EXPECT_EQ(p.reserve, 2000);
  EXPECT_EQ(p.avoidSystems, std::vector<std::string>{"Leeds"});
}

// Names on the avoid lists that no list knows are kept and said, like a
// ship the data set lacks; a list of thousands of them shows and takes
// changes (the cost of a hundred thousand is in make bench).
TEST_F(PilotWindows, UnknownAvoidNamesAreKeptAndSaidEvenThousands) {
  kit::sharedPilot().modify([](pilot::Pilot& p) {
    p.avoidFactions = {"Navy", "Ghost Fleet"};
    p.avoidBases = {"Nowhere Station"};
    p.avoidSystems = {"Leeds"};
  });
  restart();
  auto& window = form<Pilot>();
  window.open();
  EXPECT_EQ(window.avoidRows().stringList(),
            QStringList({"Navy (faction)", "Ghost Fleet (faction, not known)", "Nowhere Station (base, not known)",
                         "Leeds (system)"}));
  EXPECT_EQ(str(kit::text(window.control("notKnown"))),
            "Not known, kept on the avoid lists: the faction Ghost Fleet; the base Nowhere Station.");
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, kPlanetNewLondon);
  ASSERT_TRUE(settle(runs));
  EXPECT_TRUE(kit::text(runs.control("avoiding"))
                  .endsWith("Not known, kept on the avoid lists: the faction Ghost Fleet; the base Nowhere Station."))
      << str(kit::text(runs.control("avoiding")));
  EXPECT_EQ(runs.avoid().factions.size(), 1u);
  runs.hide();

  std::vector<std::string> many;
  constexpr int kMany = 2000;
  for (int i = 0; i < kMany; ++i) many.push_back("Faction " + std::to_string(i));
  kit::sharedPilot().modify([&](pilot::Pilot& p) { p.avoidFactions = many; });
  EXPECT_EQ(window.avoidRows().rowCount(), kMany + 2);
  EXPECT_EQ(str(kit::text(window.control("notKnown"))),
            "Not known, kept on the avoid lists: the factions Faction 0, Faction 1, Faction 2 and 1,997 more; the "
            "base Nowhere Station.");
  EXPECT_LT(kit::text(window.control("summary")).size(), 2000) << "a few named, the rest counted";
  type(runs.control<QLineEdit>("credits"), "7000");
  EXPECT_EQ(kit::sharedPilot().pilot().credits, 7000);
  EXPECT_EQ(kit::sharedPilot().pilot().avoidFactions.size(), std::size_t{kMany});
  window.avoidList()->setCurrentIndex(window.avoidRows().index(5));
  QTest::keyClick(window.control("avoidRemove"), Qt::Key_Space);
  EXPECT_EQ(kit::sharedPilot().pilot().avoidFactions.size(), std::size_t{kMany - 1});
  EXPECT_EQ(str(kit::text(window.control("Message"))), "No longer avoiding the faction Faction 5.");
  restart();
  EXPECT_EQ(kit::sharedPilot().pilot().avoidFactions.size(), std::size_t{kMany - 1});
  EXPECT_EQ(kit::sharedPilot().pilot().avoidBases, std::vector<std::string>{"Nowhere Station"});
}

}  // namespace
