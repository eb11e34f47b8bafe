// The one pilot every window shares, on the installed data set and a test
// config folder: a change in one window shows in the others at once without
// starting their work again needlessly; what the player set is there after a
// new start; our windows reopen where they were left; the Pilot window
// chooses, adds, renames and removes pilots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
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
#include "kit/Actions.h"
#include "data/Amounts.h"
#include "kit/Pilot.h"
#include "kit/Settings.h"
#include "kit/Windows.h"
#include "market/TradeLists.h"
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
  // A hold typed is another ship's: Outfitting keeps its choice.
  type(runs.control<QLineEdit>("capacity"), "333");
  EXPECT_EQ(kit::sharedPilot().pilot().ship, "Other");
  EXPECT_EQ(kit::sharedPilot().pilot().hold, 333);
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
  EXPECT_EQ(str(runs.control<QComboBox>("ship")->currentText()), "Other");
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
  EXPECT_EQ(outfitting.ship()->currentIndex(), -1) << "a typed hold is no ship of Outfitting's";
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
  EXPECT_EQ(str(window.reserve()->text()), "5,000");
  enter("-20");
  EXPECT_EQ(said(), data::amountMessage(data::Amount::Reserve));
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

}  // namespace
