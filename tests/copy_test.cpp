// Copy (Ctrl+C) and the keys page (F1) on the installed data set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include "kit/controls/TextBox.h"
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/Keys.h"
#include "equipment/GunMakers.h"
#include "equipment/Guns2.h"
#include "equipment/Mines.h"
#include "equipment/Missiles.h"
#include "equipment/Shields.h"
#include "equipment/Ships2.h"
#include "equipment/Thrusters.h"
#include "equipment/Trts2.h"
#include "equipment/Turrets.h"
#include "equipment/Weapons.h"
#include "kit/actions/Actions.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "secrets/Surprise.h"
#include "tests/TestSupport.h"
#include "trade/Allprice.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "trade/SellPrice.h"

namespace tarnwick {
namespace {

// Each test gets a fresh data set written by folder before it runs, and all windows are destroyed
// after it, so no form or selection carries over from one test to the next.
class CopyTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.writeDataSet(); }
  void TearDown() override { destroyWindows(); }

  // The clipboard is cleared first so that text left by an earlier copy cannot pass for this one;
  // a failed "Copy" action is reported under the window's object name, and the clipboard text is
  // returned either way.
  static QString copy(kit::Form& window) {
    QApplication::clipboard()->clear();
    EXPECT_TRUE(kit::runAction(window, "Copy")) << window.objectName().toStdString();
    return QApplication::clipboard()->text();
  }

  tarnwick::testing::ProgramFolder folder;
};

// The index goes to control unchanged, with -1 as the default for a button that callers name
// without an index.
void press(kit::Form& window, const QString& name, int index = -1) {
  window.control<QPushButton>(name, index)->click();
}

// Ctrl+C, the helper copy and the expected texts all assume one shape: a line saying what the
// table is, a tab-separated heading line, one line per shown row, and a line feed after the last
// row.
TEST_F(CopyTest, CtrlCCopiesTheShownTableAsTabSeparatedLines) {
  // Zoners fill seven rows; Bowex, chosen next, shows one and hides the rest.
  auto& factions = form<Factions2>();
  for (const char* faction : {"Zoners", "Bowex"}) {
    factions.factions()->setCurrentIndex(factions.factions()->findText(faction));
    press(factions, "Command1");
  }
  // The window must be shown and active before the real key press, or Ctrl+C would never reach it.
  factions.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&factions));
  // Cleared here by hand, because this check sends a real key press instead of going through copy.
  QApplication::clipboard()->clear();
  // A box clicked into, with nothing selected in it, leaves the key to the window.
  factions.cell(0, 1)->setFocus();
  // The key goes to the cell box, not to the window, so the copy has to come from the window's own
  // handling.
  QTest::keyClick(factions.cell(0, 1), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Bases of Bowex\nBase\tSystem\tRegion\nBirmingham Station\tManchester\tBretonia\n");

  // Only the rows of the level shown, under the table's own headings.
  auto& guns = form<Guns2>();
  // This presses the first of the buttons named Command5.
  press(guns, "Command5", 0);
  const QStringList lines = copy(guns).split('\n');
  // Worked count: "Guns", the heading and four gun rows make six lines, and the line feed after
  // the last row adds an empty seventh element when the text is split on '\n'.
  ASSERT_EQ(lines.size(), 7);  // what it is, heading, four guns, and the end of the last line
  EXPECT_EQ(lines[0].toStdString(), "Guns");
  EXPECT_EQ(lines[1].toStdString(), "Gun Name\tMaker\tType\tHull\tShield\tRange\tSpeed\tRate\tDrain")
      << "no heading keeps a trailing blank";
  EXPECT_EQ(lines[2].toStdString(), "Starbeam\tCivilian\tLaser\t14\t7\t600\t750\t8.33\t4");
  // This empty element shows that the copy ends with a line feed.
  EXPECT_EQ(lines[6], "");

  auto& coms = form<Coms>();
  coms.baseList()->setCurrentIndex(coms.baseList()->findText("Aberdeen Border Station"));
  press(coms, "Command1");
  const QStringList prices = copy(coms).split('\n');
  // 41 elements is the title, the heading, 38 commodity rows and the empty element after the final
  // line feed.
  ASSERT_EQ(prices.size(), 41);
  EXPECT_EQ(prices[0].toStdString(), "Base prices at Aberdeen Border Station, Edinburgh");
  EXPECT_EQ(prices[1].toStdString(), "Commodity\tPrice\tSold") << "a price is \"Price\" on every copy";
  EXPECT_EQ(prices[2].toStdString(), "alien artifacts\t270\tNo");
  // Index 17 is the sixteenth commodity row, because the title and heading take indexes 0 and 1.
  EXPECT_EQ(prices[17].toStdString(), "H fuel\t384\tYes");
}

// The map has no table, so running Copy on it returns false, while a table screen offers Copy in
// its action menu.
TEST_F(CopyTest, CopyAppliesOnlyWhereAWindowShowsATable) {
  EXPECT_FALSE(kit::runAction(form<Mapper>(), "Copy"));
  // actionMenu hands back a menu that the unique_ptr then owns and deletes at the end of the test.
  std::unique_ptr<QMenu> menu(form<Coms>().actionMenu());
  QStringList entries;
  for (QAction* entry : menu->actions()) entries << entry->text();
  EXPECT_TRUE(entries.contains("Copy"));
}

TEST_F(CopyTest, F1ListsEveryRegisteredActionWithItsKey) {
  auto& coms = form<Coms>();
  coms.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&coms));
  // F1 sent to the base prices window has to open the Keys page.
  QTest::keyClick(&coms, Qt::Key_F1);
  auto& keys = form<Keys>();
  ASSERT_TRUE(keys.isVisible());
  const auto* list = keys.control<QListWidget>("List1");
  QStringList listed, registered;
  for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
  // The expected rows are built in the page's own order, window actions first and then the key
  // notes, because comparing two QStringLists also compares their order.
  for (const auto& action : kit::windowActions()) {
    // An action with a second key lists both ("Shift+F10, Menu").
    QString key = action.key.toString(QKeySequence::NativeText);
    if (!action.otherKey.isEmpty()) key += ", " + action.otherKey.toString(QKeySequence::NativeText);
    registered << key + "\t" + action.name + "\t" + action.description;
  }
  // Then the keys the kit and the screens answer themselves.
  for (const auto& note : kit::keyNotes()) registered << note.key + "\t" + note.name + "\t" + note.description;
  EXPECT_EQ(listed, registered);
  // Tabs on both sides of the name match only the name column, so a description that mentions
  // "Copy" cannot be counted; each of these names must appear exactly once.
  for (const char* name : {"Back", "Quit", "Find", "Copy", "Keys"})
    EXPECT_EQ(listed.filter(QStringLiteral("\t%1\t").arg(name)).size(), 1) << name;
  EXPECT_TRUE(listed.contains(QStringLiteral("F1\tKeys\tList every key and what it does")));
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// Every screen with a table copies it under its own headings, one line per
// row it shows.
TEST_F(CopyTest, EveryTableCopiesUnderItsHeadings) {
  // Each case opens one screen and states what its copy must hold.
  struct Case {
    const char* name;
    std::function<kit::Form&()> show;
    const char* title;  // the first line: what the table is; null: the window's caption
    const char* heading;
    const char* firstRow;
    // rows counts the table rows only, leaving out the title, the heading and the empty element
    // after the last line feed.
    int rows;
  };
  // Each show lambda returns the form whose table is then copied.
  const Case cases[] = {
      {"sell prices",
       []() -> kit::Form& {
         auto& w = form<SellPrice>();
         w.goods()->setCurrentIndex(w.goods()->findText("diamonds"));
         press(w, "Command3");
         return w;
       },
       "Sell prices of diamonds", "Base\tPrice", "Birmingham Station\t970", 92},
      {"map price panel",
       []() -> kit::Form& {
         auto& w = form<Details>();
         w.LoadSystemMap(maps::systemIndex("New London"), "New London");
         w.bert(0);
         return w;
       },
       "Prices at Battleship Suffolk, New London", "Commodity\tPrice\tSold", "alien artifacts\t270\tNo", 38},
      {"price table",
       []() -> kit::Form& {
         // Clicking the eleventh Label3 on the map panel opens the price table, and that table is
         // the window copied, not the panel.
         emit form<Details>().control<kit::Label>("Label3", 10)->clicked();
         return form<Allprice>();
       },
       nullptr, "Base\tPrice", "Aberdeen Border Station\t", 161},
      {"secret items",
       []() -> kit::Form& {
         auto& w = form<Surprise>();
         w.systems()->setCurrentIndex(w.systems()->findText("Kyushu"));
         press(w, "Info");
         return w;
       },
       "Secret items in Kyushu", "Ship Name\tTurrets\tNo\tLvl\tGuns\tNo\tLvl\tGoodies\tCommodities\tNo",
       "Shoki\tScrambler 1\t2\t5\tSunfury 1\t2\t5\tGuardian shield\tBoron\t55", 2},
      {"ship",
       []() -> kit::Form& {
         auto& w = form<Ships2>();
         auto* ships = w.control<QComboBox>("Combo1");
         ships->setCurrentIndex(ships->findText("Rhino"));
         press(w, "Get");
         return w;
       },
       nullptr, "Ship\tMaker\tReg\tClass\tGun/Missile\tPrice\tTurrets\tShield\tOptimum Lvl\tMaximum "
       "Lvl\tNano/Batts\tCargo\tRequired level to use/buy\tCounterMeasures\tMine Launcher\tCruise Disruptor(CD)\tCD or "
       "Torpedo",
       "Rhino\t\u00a0Liberty\tRH2\tFreighter\t3\t38000\t2\t2800\t3\t4\t28\t125\t9\tYes\tYes\tNo\tNo", 1},
      {"missiles",
       []() -> kit::Form& {
         press(form<Missiles>(), "Homing");
         return form<Missiles>();
       },
       nullptr, "Name\tLauncher $\tMissile $\tHull Dmg\tShield Dmg\tBlast\tTurn\tSpeed\tRefire\tRange",
       "Stalker\t900\t30\t420\t210\t16\t4.1\t95\t0.5\t1000", 5},
      {"mines",
       []() -> kit::Form& {
         form<Mines>().fill();
         return form<Mines>();
       },
       nullptr, "Name\tLauncher $\tMissile$\tHull\tShield\tBlast\tSpeed\tType", "Drone\t750\t25\t326\t163\t16\t60\tStandard",
       10},
      {"shields",
       []() -> kit::Form& {
         press(form<Shields>(), "Graviton");
         return form<Shields>();
       },
       nullptr, "Name\tLevel\tFreighter Price\tFreighter Shield\tFreighter Regen\tLight Fighter Price\tLight Fighter "
       "Shield\tLight Fighter Regen\tHeavy Fighter Price\tHeavy Fighter Shield\tHeavy Fighter Regen",
       "Sentry\t1\t1270\t765\t17\t1000\t600\t13\t1080\t654\t14", 10},
      {"thrusters", []() -> kit::Form& { return form<Thrusters>(); }, nullptr, "Name\tPrice\tDrain Rate\tMax Spd",
       "Thruster\t500\t165\t200", 5},
      {"weapon levels",
       []() -> kit::Form& {
         press(form<Weapons>(), "Command6");
         return form<Weapons>();
       },
       nullptr, "Level\tBuy\tSell", "1\t      500\t    150", 12},
      {"guns by maker",
       []() -> kit::Form& {
         press(form<GunMakers>(), "Command3", 7);
         return form<GunMakers>();
       },
       nullptr, "Gun Name\tLevel\tType\tHull\tShield\tRange\tSpeed\tRate\tDrain",
       "FlameCurse Mk I\t6\tPhoton\t82\t41\t625\t700\t5.88\t25", 4},
      {"turrets by level",
       []() -> kit::Form& {
         press(form<Turrets>(), "Command5", 1);
         return form<Turrets>();
       },
       nullptr, "Turret Name\tMaker\tType\tHull\tShield\tRange\tSpeed\tRate\tDrain",
       "Gunslinger\tKusari\tParticle\t22\t11\t650\t670\t6.67\t7", 3},
      {"turrets by maker",
       []() -> kit::Form& {
         press(form<Trts2>(), "Command3", 11);
         return form<Trts2>();
       },
       nullptr, "Gun Name\tLevel\tType\tHull\tShield\tRange\tSpeed\tRate\tDrain",
       "Disinfector\t7\tPulse\t31\t154\t650\t630\t5\t37", 2},
  };
  for (const auto& c : cases) {
    kit::Form& window = c.show();
    const QStringList lines = copy(window).split('\n');
    // At least three lines are needed to read the title, the heading and the first row below
    // without going out of range.
    ASSERT_GE(lines.size(), 3) << c.name;
    // The first line says what the table is; without a title of its own, the window's caption.
    EXPECT_EQ(lines[0], c.title ? QString(c.title) : window.windowTitle()) << c.name;
    EXPECT_EQ(lines[1].toStdString(), c.heading) << c.name;
    EXPECT_EQ(lines[2].toStdString(), c.firstRow) << c.name;
    // Worked count: sell prices of diamonds expects 92 rows, so the split gives 95 elements (92 +
    // 3).
    EXPECT_EQ(lines.size() - 3, c.rows) << c.name;  // title, heading, and nothing after the last line feed
    // Every heading cell must equal its trimmed self, so no heading has blanks at either end.
    for (const QString& heading : lines[1].split('\t'))
      EXPECT_EQ(heading, heading.trimmed()) << c.name << ": no heading with blanks around it";
  }
}

}  // namespace
}  // namespace tarnwick
