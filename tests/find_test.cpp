// Find on the installed data set, driven as a player would: typing, Enter,
// the screen it opens, and every Back from there leading home.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "app/Alpha.h"
#include "app/Find.h"
#include "kit/actions/Actions.h"
#include "kit/form/Windows.h"
#include "tests/TestSupport.h"

namespace tarnwick {
namespace {

// TearDown destroys every window after each test, so each test starts with none open. The
// fixture's folder is where data sets and rows are written for the program to read.
class FindTest : public ::testing::Test {
 protected:
  void TearDown() override { destroyWindows(); }

  // Types text into Find as a player would, one key at a time.
  static Find& typeIntoFind(const QString& text) {
    // Find is opened and cleared first, so text left over from an earlier call does not prefix the
    // new text.
    openFind();
    auto& find = form<Find>();
    find.textBox()->clear();
    // Sending real key presses makes Find react as it does to typing, not as it would to a text
    // set in one step.
    QTest::keyClicks(find.textBox(), text);
    return find;
  }

  // Returns the labels of at most first rows, in list order; the default reaches past any list
  // these tests build.
  static QStringList rows(const Find& find, int first = 1000) {
    QStringList labels;
    for (int i = 0; i < find.matches()->count() && i < first; ++i) labels << find.matches()->item(i)->text();
    return labels;
  }

  tarnwick::testing::ProgramFolder folder;
};

// Finds a top-level window by object name, or returns null; the helpers below rely on that null.
QWidget* window(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == name) return top;
  return nullptr;
}

QStringList visibleWindows() {
  QStringList names;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<kit::Form*>(top) && top->isVisible()) names << top->objectName();
  names.sort();
  return names;
}

QString text(const QString& windowName, const QString& control) {
  QWidget* top = window(windowName);
  QWidget* found = top ? top->findChild<QWidget*>(control) : nullptr;
  return found ? kit::text(found) : QStringLiteral("<none>");
}

bool shown(const QString& windowName, const QString& control) {
  QWidget* top = window(windowName);
  QWidget* found = top ? top->findChild<QWidget*>(control) : nullptr;
  // isVisibleTo asks whether the control shows within its window, whatever the window's own
  // visibility.
  return found && found->isVisibleTo(top);
}

TEST_F(FindTest, TypedTextListsTheBestMatchesFirst) {
  folder.writeDataSet();
  struct Case {
    const char* typed;
    QStringList first;
  };
  const Case cases[] = {
      {"kyushu", {"system \u2014 Kyushu", "base \u2014 Planet Kyushu, Kyushu"}},
      {"lubeck", {"base \u2014 L\u00fcbeck Border Station, Hamburg"}},
      {"baden baden", {"base \u2014 Planet Baden-Baden, Stuttgart"}},
      {"Omicron gamma", {"system \u2014 Omicron Gamma"}},
      {"rhino", {"ship \u2014 Rhino"}},
      {"flashpoint", {"gun \u2014 Flashpoint, level 6, Bounty Hunters"}},
  };
  // Only the first rows, as many as each case lists, are compared. Each label reads kind, dash,
  // name, then details after commas.
  for (const auto& c : cases) EXPECT_EQ(rows(typeIntoFind(c.typed), c.first.size()), c.first) << c.typed;
}

TEST_F(FindTest, EmptyOrUnmatchedTextShowsAnEmptyListAndAHint) {
  folder.writeDataSet();
  for (const char* typed : {"", "   ", "xqzxqz"}) {
    auto& find = typeIntoFind(typed);
    EXPECT_EQ(find.matches()->count(), 0) << typed;
    // Label2 carries the hint, which must not be blank for empty, blank-only or unmatched text.
    EXPECT_FALSE(kit::text(find.control("Label2")).isEmpty()) << typed;
    QTest::keyClick(find.textBox(), Qt::Key_Return);  // nothing to open: nothing happens
    EXPECT_TRUE(find.isVisible()) << typed;
  }
  auto& find = form<Find>();
  // Runs the Back action as Esc would, and expects it to have run and hidden Find.
  EXPECT_TRUE(kit::runAction(find, "Back"));  // Esc
  EXPECT_FALSE(find.isVisible());
}

TEST_F(FindTest, MissingOrDamagedFilesGiveFewerMatchesNeverACrash) {
  // No data set at all: the screens' own lists remain.
  auto& bare = typeIntoFind("a");
  const QStringList bareRows = rows(bare);
  EXPECT_TRUE(bareRows.contains("base \u2014 Aberdeen Border Station"));
  EXPECT_TRUE(bareRows.contains("ship \u2014 Anubis"));
  // With no data set, rows come only from lists the screens hold themselves, so no weapon or
  // secret kinds appear.
  EXPECT_TRUE(bareRows.filter(QRegularExpression("^(gun|turret|missile|mine|shield|secret)")).isEmpty());

  // A damaged gun file: records without names are left out, short ones kept.
  folder.writeRows("Guns.dll", 80, {"", ",,,", "Lonely Gun", "\xff\xfe,\x01"});
  auto& damaged = typeIntoFind("gun");
  // Other kinds can match "gun" too, so only the gun rows are compared.
  EXPECT_EQ(rows(damaged).filter(QRegularExpression("^gun")), QStringList{"gun \u2014 Lonely Gun, level 1, "});
}

TEST_F(FindTest, TypingOnTheMenuOrCtrlFOpensFindAndEscClosesIt) {
  folder.writeDataSet();
  auto& menu = form<Alpha>();
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  // A letter typed on the menu opens Find with that letter already in the box and matches listed.
  QTest::keyClick(&menu, Qt::Key_R);
  auto& find = form<Find>();
  EXPECT_TRUE(find.isVisible());
  EXPECT_EQ(find.textBox()->text(), "r");
  EXPECT_GT(find.matches()->count(), 0);

  find.hide();
  menu.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  // The menu must be active again before Ctrl+F, or the key would go to another window.
  QTest::keyClick(&menu, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(find.isVisible());
  // Reopening keeps the last text but selects it, so the next key typed replaces it.
  EXPECT_EQ(find.textBox()->selectedText(), "r");  // offered again, to be typed over
  ASSERT_TRUE(QTest::qWaitForWindowActive(&find));
  QTest::keyClick(&find, Qt::Key_Escape);
  EXPECT_FALSE(find.isVisible());
}

// Each kind of match opens its screen in the state a player would bring it
// to, by Enter and by a double-click; the screen's Backs then lead home. The
// second opening stays, so that the next case's leaves every kind of screen.
TEST_F(FindTest, EnterOnEachKindOpensItsScreenAndBackLeadsHome) {
  // Each case gives the first match's label, the windows shown once it opens, a check on that
  // screen's state, and the Back buttons to press in turn.
  folder.writeDataSet();
  struct Case {
    const char* typed;
    const char* label;  // the first match, the one Enter opens
    QStringList windows;  // what shows afterwards
    std::function<void()> check;
    QStringList backs;  // "window/button", pressed in turn
  };
  const Case cases[] = {
      {"aberdeen", "base \u2014 Aberdeen Border Station, Edinburgh", {"Coms"},
       [] {
         EXPECT_EQ(text("Coms", "Combo1"), "Aberdeen Border Station");
         EXPECT_EQ(text("Coms", "Text1"), "Edinburgh");
       },
       {"Coms/Back1"}},
      {"diamonds", "commodity \u2014 diamonds", {"SellPrice"},
       [] {
         EXPECT_EQ(text("SellPrice", "goods"), "diamonds");
         EXPECT_GT(window("SellPrice")->findChild<QComboBox*>("Combo1")->count(), 0);
       },
       {"SellPrice/Command1"}},
      {"omicron gamma", "system \u2014 Omicron Gamma", {"Details"},
       [] { EXPECT_EQ(window("Details")->windowTitle(), "Omicron Gamma System"); },
       {"Details/Back", "Mapper/Command1"}},
      {"bowex", "faction \u2014 Bowex", {"Factions2"},
       [] {
         EXPECT_EQ(text("Factions2", "Factiongo"), "Bowex");
         EXPECT_TRUE(shown("Factions2", "Text1(0)"));
       },
       {"Factions2/Back"}},
      {"rhino", "ship \u2014 Rhino", {"Ships2"}, [] { EXPECT_EQ(text("Ships2", "Label17"), "Rhino"); }, {"Ships2/Back1"}},
      {"flashpoint", "gun \u2014 Flashpoint, level 6, Bounty Hunters", {"Guns2"},
       [] {
         EXPECT_EQ(text("Guns2", "Text4"), "6");
         EXPECT_TRUE(shown("Guns2", "Text1(32)"));
       },
       {"Guns2/Command1", "Weapons/Command7"}},
      {"salamanca", "turret \u2014 Salamanca, level 9, Outcasts", {"Turrets"}, [] { EXPECT_EQ(text("Turrets", "Text4"), "9"); },
       {"Turrets/Command1", "Weapons/Command7"}},
      {"windstalker", "missile \u2014 Windstalker, Homing", {"Missiles"}, [] { EXPECT_EQ(text("Missiles", "Text1(0)"), "Stalker"); },
       {"Missiles/Back", "Weapons/Command7"}},
      {"sunslayer", "torpedo \u2014 Sunslayer", {"Missiles"}, [] { EXPECT_EQ(text("Missiles", "Text1(0)"), "Starkiller"); },
       {"Missiles/Back", "Weapons/Command7"}},
      {"tadpole", "mine \u2014 Tadpole", {"Mines"}, [] { EXPECT_FALSE(text("Mines", "Text1(0)").isEmpty()); },
       {"Mines/Back", "Weapons/Command7"}},
      {"armet", "shield \u2014 Armet, Positron", {"Shields"}, [] { EXPECT_EQ(text("Shields", "Text1(0)"), "Armet"); },
       {"Shields/Back", "Weapons/Command7"}},
      {"advanced thr", "thruster \u2014 Advanced Thruster", {"Thrusters"},
       [] { EXPECT_EQ(text("Thrusters", "Text1(4)"), "Advanced Thruster"); },
       {"Thrusters/Back", "Weapons/Command7"}},
      {"kobe maru", "secret location \u2014 Kobe Maru, Shikoku", {"Details", "surprise2"},
       [] { EXPECT_TRUE(window("surprise2")->windowTitle().contains("Kobe Maru - Shikoku")); },
       {"Details/Back", "Mapper/Command1"}},
  };
  // The menu is shown first so that Back buttons have a home to return to, checked against Alpha
  // below.
  form<Alpha>().show();
  for (const auto& c : cases) {
    // The first visit opens the match by Enter, the second by a double-click on the first row.
    for (int visit = 0; visit < 2; ++visit) {
      auto& find = typeIntoFind(c.typed);
      ASSERT_GT(find.matches()->count(), 0) << c.typed;
      EXPECT_EQ(find.matches()->item(0)->text(), c.label) << c.typed;
      if (visit == 0) {
        QTest::keyClick(find.textBox(), Qt::Key_Return);
      } else {
        QListWidget* list = find.matches();
        const QPoint row = list->visualItemRect(list->item(0)).center();
        // A single click first selects the row, then the double-click opens it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
      }
      // Some matches open two windows, such as Details with surprise2, so the whole sorted set is
      // compared.
      EXPECT_EQ(visibleWindows(), c.windows) << c.typed;
      c.check();
      if (visit == 1) break;  // the next case's Enter leaves this screen
      for (const QString& back : c.backs) {
        // Each step names a window and a button in it, such as "Details/Back".
        const QStringList parts = back.split('/');
        QWidget* top = window(parts[0]);
        ASSERT_NE(top, nullptr) << back.toStdString();
        top->findChild<QPushButton*>(parts[1])->click();
      }
      EXPECT_EQ(visibleWindows(), QStringList{"Alpha"}) << c.typed;
      // The menu's width depends on the path home: backs that end on Weapons leave it at 1950, any
      // other at its narrow width.
      EXPECT_EQ(form<Alpha>().outerWidth(), c.backs.last().startsWith("Weapons") ? 1950 : Alpha::kNarrowWidth);
    }
  }
}

}  // namespace
}  // namespace tarnwick
