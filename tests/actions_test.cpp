// The registry of window actions: one registration reaches the key, the
// right-click menu and the list of every window, old and new.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/WindowActions.h"
#include "kit/actions/Actions.h"
#include "kit/form/Form.h"

namespace tarnwick {
namespace {

// Teardown removes the test's action and registers the window actions again, so the next test
// starts with the standard set even if this one unregistered or replaced actions.
struct ActionsTest : ::testing::Test {
  void TearDown() override {
    kit::unregisterAction("Shout");
    registerWindowActions();
  }
};

TEST_F(ActionsTest, OneRegistrationServesKeyMenuAndListOnOldAndNewWindows) {
  // One window is made before the registration and one after it, to show that registering reaches
  // windows that already exist as well as new ones.
  auto before = std::make_unique<kit::Form>("Before", "Before", 0, 0, 3000, 2000);
  int runs = 0;
  kit::registerAction({"Shout", QKeySequence(Qt::CTRL | Qt::Key_J), "Shouts", {}, [&](kit::Form&) { ++runs; }});
  auto after = std::make_unique<kit::Form>("After", "After", 0, 0, 3000, 2000);

  for (kit::Form* form : {before.get(), after.get()}) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // One Ctrl+J press on each window runs the action once per window.
    QTest::keyClick(form, Qt::Key_J, Qt::ControlModifier);
    // The test owns the menu that actionMenu returns and deletes it when the loop step ends.
    std::unique_ptr<QMenu> menu(form->actionMenu());
    QStringList entries;
    for (QAction* entry : menu->actions()) entries << entry->text() + "=" + entry->shortcut().toString();
    EXPECT_TRUE(entries.contains("Shout=Ctrl+J")) << entries.join(", ").toStdString();
    // A right-click on the background, or on a control that leaves it to the
    // window, opens that menu under the pointer.
    auto* patch = new QWidget(form);
    patch->setGeometry(10, 10, 20, 20);
    patch->show();
    for (QWidget* at : {static_cast<QWidget*>(form), patch}) {
      // The event goes first to the form, then to a plain child widget that does not handle it, so
      // it passes on to the form. Both times the action menu must open and the event must be
      // accepted.
      QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), at->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(at, &click);
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr) << form->objectName().toStdString();
      EXPECT_EQ(popup->objectName(), "actionMenu");
      EXPECT_TRUE(click.isAccepted());
      popup->close();
      // Processing events lets the closed menu go before the next click, so activePopupWidget then
      // finds the new menu.
      QCoreApplication::processEvents();
    }
    form->hide();
  }
  // Two runs come from the two key presses, and runAction adds a third.
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(kit::runAction(*after, "Shout"));
  EXPECT_EQ(runs, 3);

  kit::unregisterAction("Shout");
  // Once unregistered, runAction reports false and the window keeps no shortcut for the action.
  EXPECT_FALSE(kit::runAction(*after, "Shout"));
  for (QAction* shortcut : after->actions()) { EXPECT_NE(shortcut->text(), "Shout"); }
}

TEST_F(ActionsTest, BackAppliesOnlyWhereAWindowHasABackControl) {
  kit::Form plain("Plain", "Plain", 0, 0, 3000, 2000);
  kit::Form screen("Screen", "Screen", 0, 0, 3000, 2000);
  auto* back = new QPushButton("Back", &screen);
  int backs = 0;
  QObject::connect(back, &QPushButton::clicked, [&] { ++backs; });
  screen.setBackControl(back);

  // A window without a back control neither runs Back nor lists it in its menu.
  EXPECT_FALSE(kit::runAction(plain, "Back"));
  std::unique_ptr<QMenu> plainMenu(plain.actionMenu());
  for (QAction* entry : plainMenu->actions()) { EXPECT_NE(entry->text(), "Back"); }

  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  screen.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  // Escape on a window with a back control clicks that control exactly once.
  QTest::keyClick(&screen, Qt::Key_Escape);
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace tarnwick
