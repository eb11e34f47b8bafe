// Copy (Ctrl+C) and the keys page (F1) on the installed data set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/Keys.h"
#include "equipment/Guns2.h"
#include "kit/Actions.h"
#include "kit/Windows.h"
#include "maps/Mapper.h"
#include "tests/TestSupport.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"

namespace tarnwick {
namespace {

class CopyTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.writeDataSet(); }
  void TearDown() override { destroyWindows(); }

  static QString copy(kit::Form& window) {
    QApplication::clipboard()->clear();
    EXPECT_TRUE(kit::runAction(window, "Copy")) << window.objectName().toStdString();
    return QApplication::clipboard()->text();
  }

  tarnwick::testing::ProgramFolder folder;
};

void press(kit::Form& window, const QString& name, int index = -1) {
  window.control<QPushButton>(name, index)->click();
}

TEST_F(CopyTest, CtrlCCopiesTheShownTableAsTabSeparatedLines) {
  // Zoners fill seven rows; Bowex, chosen next, shows one and hides the rest.
  auto& factions = form<Factions2>();
  for (const char* faction : {"Zoners", "Bowex"}) {
    factions.factions()->setCurrentIndex(factions.factions()->findText(faction));
    press(factions, "Command1");
  }
  factions.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&factions));
  QApplication::clipboard()->clear();
  QTest::keyClick(&factions, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Base\tSystem\tRegion\nBirmingham Station\tManchester\tBretonia\n");

  // Only the rows of the level shown, under the table's own headings.
  auto& guns = form<Guns2>();
  press(guns, "Command5", 0);
  const QStringList lines = copy(guns).split('\n');
  ASSERT_EQ(lines.size(), 6);  // heading, four guns, and the end of the last line
  EXPECT_EQ(lines[0].toStdString(), "Gun Name\tMaker\tType\tHull \tShield\tRange\tSpeed\tRate\tDrain");
  EXPECT_EQ(lines[1].toStdString(), "Starbeam\tCivilian\tLaser\t14\t7\t600\t750\t8.33\t4");
  EXPECT_EQ(lines[5], "");

  auto& coms = form<Coms>();
  coms.baseList()->setCurrentIndex(coms.baseList()->findText("Aberdeen Border Station"));
  press(coms, "Command1");
  const QStringList prices = copy(coms).split('\n');
  ASSERT_EQ(prices.size(), 40);
  EXPECT_EQ(prices[0].toStdString(), "Commodity\tCost\tSold");
  EXPECT_EQ(prices[1].toStdString(), "alien artifacts\t270\tNo");
  EXPECT_EQ(prices[16].toStdString(), "H fuel\t384\tYes");
}

TEST_F(CopyTest, CopyAppliesOnlyWhereAWindowShowsATable) {
  EXPECT_FALSE(kit::runAction(form<Mapper>(), "Copy"));
  std::unique_ptr<QMenu> menu(form<Coms>().actionMenu());
  QStringList entries;
  for (QAction* entry : menu->actions()) entries << entry->text();
  EXPECT_TRUE(entries.contains("Copy"));
}

TEST_F(CopyTest, F1ListsEveryRegisteredActionWithItsKey) {
  auto& coms = form<Coms>();
  coms.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&coms));
  QTest::keyClick(&coms, Qt::Key_F1);
  auto& keys = form<Keys>();
  ASSERT_TRUE(keys.isVisible());
  const auto* list = keys.control<QListWidget>("List1");
  QStringList listed, registered;
  for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
  for (const auto& action : kit::windowActions())
    registered << action.key.toString(QKeySequence::NativeText) + "\t" + action.name + "\t" + action.description;
  EXPECT_EQ(listed, registered);
  for (const char* name : {"Back", "Quit", "Find", "Copy", "Keys"})
    EXPECT_EQ(listed.filter(QStringLiteral("\t%1\t").arg(name)).size(), 1) << name;
  EXPECT_TRUE(listed.contains(QStringLiteral("F1\tKeys\tList every key and what it does")));
}

}  // namespace
}  // namespace tarnwick
