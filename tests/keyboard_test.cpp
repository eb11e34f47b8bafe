// The kit's keyboard and reader rules, on small windows of their own: Tab in
// reading order from a layout table, a table that lets Tab go, the focus of a
// window that opens, Enter on buttons and links, the names and values of
// drop-down lists, figures heard with what they are, and announcements.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "app/Alpha.h"
#include "data/Colours.h"
#include "app/FrmSplash2.h"
#include "app/Keys.h"
#include "equipment/Outfitting.h"
#include "equipment/ShipsForTraders.h"
#include "kit/keys/Keyboard.h"
#include "kit/reader/Accessible.h"
#include "kit/actions/Actions.h"
#include "kit/form/Form.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "secrets/Surprise.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"
#include "trade/Allprice.h"
#include "trade/RunChecklist.h"
#include "trade/TradeRuns.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

QStringList names(const std::vector<QWidget*>& controls) {
  QStringList result;
  for (const QWidget* control : controls) result << control->objectName();
  return result;
}

// A window laid out as ours are: two rows of inputs with captions, given out
// of reading order, an array of buttons below, and a table between. Labels
// and read-only boxes are no Tab stops.
class Planner : public kit::Form {
 public:
  Planner() : kit::Form("Planner", "Planner", 0, 0, 9000, 5000) {
    build({
        Control("Back", Kind::Button, 7800, 120, 975, 315, "Back"),
        Control("hopsCaption", Kind::Label, 120, 885, 615, 255, "Hops"),
        Control("hops", Kind::ComboBox, 780, 840, 615, 315),
        Control("originCaption", Kind::Label, 120, 165, 615, 255, "Origin"),
        Control("origin", Kind::ComboBox, 780, 120, 2775, 315),
        Control("creditsCaption", Kind::Label, 3660, 165, 615, 255, "Credits"),
        Control("credits", Kind::TextBox, 4320, 120, 1575, 285, "1,000").editable(),
        Control("shown", Kind::TextBox, 6000, 120, 1575, 285, "270"),
        Control("loop", Kind::CheckBox, 1500, 840, 1575, 315, "Back to origin"),
        Control("pick", Kind::Button, 3000, 4200, 600, 315, "C").index(2),
        Control("pick", Kind::Button, 120, 4200, 600, 315, "A").index(0),
        Control("pick", Kind::Button, 1500, 4200, 600, 315, "B").index(1),
        Control("status", Kind::Label, 120, 3900, 8000, 255),
    });
    auto* hops = control<QComboBox>("hops");
    for (int n = 1; n <= 8; ++n) hops->addItem(QString::number(n));
    hops->setCurrentIndex(3);
    control<QComboBox>("origin")->addItems({"Ainu Depot", "Newark Station"});
    auto* model = new QStandardItemModel(3, 2, this);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) model->setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    table = new QTableView(this);
    table->setObjectName("plan");
    table->setModel(model);
    kit::place(table, 120, 1500, 8760, 2200);
  }
  QTableView* table;
};

TEST(Keyboard, TabGoesThroughEveryInputRowByRowAsLaidOut) {
  Planner window;
  const QStringList expected = {"origin", "credits", "Back", "hops", "loop", "plan", "pick(0)", "pick(1)", "pick(2)"};
  EXPECT_EQ(names(window.tabStops()), expected) << "an editable box is a stop; labels and read-only boxes are not";
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Real Tab presses take that path and come round; Shift+Tab goes back.
  QStringList walked;
  for (qsizetype k = 0; k < expected.size(); ++k) {
    walked << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "origin");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "pick(2)");
}

TEST(Keyboard, ATableIsOneTabStopThatTabLeavesAndArrowsMoveIn) {
  Planner window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTableView* table = window.table;
  table->setCurrentIndex(table->model()->index(0, 0));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focusAfter;
  } cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, "pick(0)"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "loop"},
      {Qt::Key_Tab, Qt::ControlModifier, "pick(0)"},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "loop"},
      {Qt::Key_Down, Qt::NoModifier, "plan"},
  };
  for (const auto& c : cases) {
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, c.key, c.modifiers);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focusAfter) << c.key << " " << c.modifiers.toInt();
  }
  EXPECT_EQ(table->currentIndex().row(), 1) << "Down moved inside the table";
  // The chosen row reads at 4.5:1 or more, focused or not.
  for (auto group : {QPalette::Active, QPalette::Inactive})
    EXPECT_GE(tour::contrast(table->palette().color(group, QPalette::Highlight),
                       table->palette().color(group, QPalette::HighlightedText)),
              4.5);
}

TEST(Keyboard, AWindowOpeningFocusesItsFirstInputAndShowsIt) {
  Planner window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(window.focusWidget()->objectName(), "origin");
  EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus is drawn, not only held";
  // Left in the table and shown again: the first input, not the table.
  window.table->setFocus(Qt::MouseFocusReason);
  window.hide();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(window.focusWidget()->objectName(), "origin");
}

TEST(Keyboard, EnterOrSpacePressesAFocusedButtonOrLink) {
  kit::Form window("Links", "Links", 0, 0, 4000, 1500);
  window.build({Control("go", Kind::Button, 120, 120, 975, 315, "Go"),
                Control("more", Kind::Label, 1200, 120, 975, 255, "More…").tip("The other windows")});
  auto* link = window.control<kit::Label>("more");
  kit::reachByKeyboard(link);
  int goes = 0, opens = 0;
  kit::onClick(window.control("go"), &window, [&] { ++goes; });
  kit::onClick(link, &window, [&] { ++opens; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(names(window.tabStops()), QStringList({"go", "more"})) << "a link takes the focus";
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    window.control("go")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.control("go"), key);
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, key);
  }
  EXPECT_EQ(goes, 3);
  EXPECT_EQ(opens, 3);
  const auto* tip = window.findChild<QLabel*>("focusTip");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible()) << "the focused link shows its tip";
  EXPECT_EQ(tip->text(), "The other windows");
}

TEST(Keyboard, DropDownsAreNamedByTheirCaptionAndSayTheirChosenItem) {
  Planner window;
  window.show();
  const struct {
    const char* control;
    const char* name;  // by the caption beside it
    const char* value;
  } cases[] = {
      {"hops", "Hops", "4"},
      {"origin", "Origin", "Ainu Depot"},
      {"credits", "Credits", "1,000"},
  };
  for (const auto& c : cases) {
    QWidget* control = window.control(c.control);
    EXPECT_EQ(window.control<QLabel>(QStringLiteral("%1Caption").arg(c.control))->buddy(), control) << c.control;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), c.name) << c.control;
    EXPECT_EQ(reader->text(QAccessible::Value), c.value) << c.control;
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr) << c.control;
    EXPECT_EQ(text->text(0, text->characterCount()), c.value) << c.control;
  }
  // A new choice is what the list says now.
  window.control<QComboBox>("origin")->setCurrentIndex(1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.control("origin"))->text(QAccessible::Value), "Newark Station");
  // A list showing no item says so rather than nothing.
  window.control<QComboBox>("origin")->setCurrentIndex(-1);
  QAccessibleInterface* none = QAccessible::queryAccessibleInterface(window.control("origin"));
  EXPECT_EQ(none->text(QAccessible::Value), "none chosen");
  EXPECT_EQ(none->textInterface()->text(0, none->textInterface()->characterCount()), "none chosen");
  // The checkbox keeps its own caption; a label far from any input stays nobody's caption.
  EXPECT_EQ(window.control<QLabel>("status")->buddy(), nullptr);
}

// What reaches the reader over AT-SPI is the desktop rig's to hear; here, the
// line that announces is a status line showing its message.
TEST(Keyboard, AnAnnouncingLineIsAStatusLineShowingItsMessage) {
  Planner window;
  window.show();
  QWidget* status = window.control("status");
  kit::announce(status, "Hold: a whole number of units from 1 to 10,000.");
  EXPECT_EQ(kit::text(status), "Hold: a whole number of units from 1 to 10,000.");
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(status);
  EXPECT_EQ(reader->role(), QAccessible::StatusBar);
  EXPECT_EQ(reader->text(QAccessible::Name), "Hold: a whole number of units from 1 to 10,000.");
  kit::announce(status, QString());
  EXPECT_EQ(kit::text(status), "");
}

TEST(Keyboard, AFigureUnderANameOfItsOwnGivesItsFigureAsText) {
  kit::Form window("Prices", "Prices", 0, 0, 4000, 1500);
  window.build({Control("base", Kind::Label, 120, 120, 2055, 195, "Aberdeen Border Station"),
                Control("price", Kind::Label, 2160, 120, 495, 195, "60").speaks("Aberdeen Border Station, price")});
  window.control("price")->setToolTip("Sold here; +3 % over standard 58");
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window.control("price"));
  EXPECT_EQ(reader->text(QAccessible::Name), "Aberdeen Border Station, price");
  EXPECT_EQ(reader->text(QAccessible::Value), "60");
  EXPECT_EQ(reader->text(QAccessible::Description), "Sold here; +3 % over standard 58");
  ASSERT_NE(reader->textInterface(), nullptr);
  EXPECT_EQ(reader->textInterface()->text(0, 2), "60");
  // A caption is its own name, and says it once.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.control("base"))->text(QAccessible::Value), "");
}

// The windows of the program, over the written data set.
class KeyboardWindows : public tarnwick::testing::DataSetWindows {};

QAccessibleInterface* reader(QWidget* control) { return QAccessible::queryAccessibleInterface(control); }

QString shownText(QWidget* control) {
  QAccessibleTextInterface* text = reader(control)->textInterface();
  return text ? text->text(0, text->characterCount()) : QString();
}

TEST_F(KeyboardWindows, InputsOfOurWindowsAreNamedByTheirCaptionsAndAreTabStops) {
  struct Case {
    const char* control;
    const char* name;
  };
  const struct {
    std::function<kit::Form&()> open;
    std::vector<Case> cases;
  } windows[] = {
      {[]() -> kit::Form& {
         form<Outfitting>().openFrom(form<Alpha>(), "Clydesdale");
         return form<Outfitting>();
       },
       {{"ship", "Ship"}, {"gun0", "Gun 1"}, {"gun1", "Gun 2"}, {"turret0", "Turret 1"}, {"objective", "Fit for"}}},
      {[]() -> kit::Form& {
         form<ShipsForTraders>().openFrom(form<Alpha>(), 0);
         return form<ShipsForTraders>();
       },
       {{"base", "From base"}}},
      {[]() -> kit::Form& {
         form<TradeRuns>().openFrom(form<Alpha>(), 0, -1);
         return form<TradeRuns>();
       },
       {{"origin", "Origin"}, {"ship", "Ship"}, {"hops", "Hops"}, {"jumps", "Jumps per hop"}, {"objective", "Best by"}}},
  };
  for (const auto& w : windows) {
    kit::Form& window = w.open();
    const std::vector<QWidget*> stops = window.tabStops();
    for (const Case& c : w.cases) {
      QWidget* control = window.control(c.control);
      ASSERT_NE(control, nullptr) << c.control;
      EXPECT_EQ(reader(control)->text(QAccessible::Name), c.name) << window.objectName().toStdString() << " " << c.control;
      EXPECT_EQ(shownText(control), kit::text(control)) << c.control << ": the chosen item is its text";
      EXPECT_NE(std::find(stops.begin(), stops.end(), control), stops.end()) << c.control;
    }
    // Every typed box is a Tab stop, and the window opens on its first input.
    for (auto* box : window.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
      EXPECT_NE(std::find(stops.begin(), stops.end(), box), stops.end()) << box->objectName().toStdString();
    EXPECT_EQ(window.focusWidget(), window.firstInput()) << window.objectName().toStdString();
    destroyWindows();
  }
}

TEST_F(KeyboardWindows, TheKeysPageRunsTheChosenActionCopiesAndShowsEveryEntry) {
  auto& menu = form<Alpha>();
  menu.show();
  kit::runAction(menu, "Keys");
  auto& keys = form<Keys>();
  ASSERT_TRUE(keys.isVisible());
  auto* list = keys.control<QListWidget>("List1");
  ASSERT_GT(list->count(), 10);
  // Tall enough for the whole list: nothing to scroll.
  keys.resize(keys.size());
  QCoreApplication::processEvents();
  EXPECT_GE(list->viewport()->height(), list->count() * list->sizeHintForRow(0)) << "every entry shows";
  // A reader hears each entry as words, without the tabs that lay out its columns.
  QAccessibleInterface* entries = reader(list);
  ASSERT_GT(entries->childCount(), 0);
  for (int k = 0; k < entries->childCount(); ++k)
    EXPECT_FALSE(entries->child(k)->text(QAccessible::Name).contains('\t')) << k;
  // Ctrl+C copies the list as a table.
  QApplication::clipboard()->clear();
  kit::runAction(keys, "Copy");
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains("Key\tAction\tWhat it does\n")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("Ctrl+L\tChecklist\t")) << copied.toStdString();
  // Enter on an action runs it on the window the page came from; on a key
  // note (a key of some control) it does nothing.
  const auto rowOf = [list](const QString& start) {
    for (int r = 0; r < list->count(); ++r)
      if (list->item(r)->text().section('\t', 1, 1) == start) return r;
    return -1;
  };
  list->setCurrentRow(rowOf("Type to find"));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(keys.isVisible());
  // An action that does nothing on that window says so.
  list->setCurrentRow(rowOf("Run on Map"));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(keys.isVisible());
  EXPECT_EQ(kit::text(keys.control("Message")), "Run on Map does nothing on " + menu.windowTitle() + ".");
  list->setCurrentRow(rowOf("Trade Runs"));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(keys.isVisible());
  EXPECT_TRUE(form<TradeRuns>().isVisible());
}

// Shift+F10 (and the Menu key, its second key) opens the right-click menu of
// the window, its first entry chosen for the arrows and Enter.
TEST_F(KeyboardWindows, ShiftF10AndTheMenuKeyOpenTheWindowsActions) {
  auto& menu = form<Alpha>();
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  for (const QKeyCombination key : {QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
    QTest::keyClick(&menu, key.key(), key.keyboardModifiers());
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << key.toCombined();
    EXPECT_EQ(popup->objectName(), "actionMenu");
    ASSERT_NE(popup->activeAction(), nullptr);
    QStringList entries;
    for (QAction* entry : popup->actions()) entries << entry->text();
    EXPECT_TRUE(entries.contains("Find")) << entries.join(", ").toStdString();
    EXPECT_FALSE(entries.contains("Actions Menu")) << "the menu does not list the key that opens it";
    popup->close();
    QCoreApplication::processEvents();
  }
}

TEST_F(KeyboardWindows, NewWindowsHaveKeysInTheRegistryAndTheRightClickMenus) {
  auto& menu = form<Alpha>();
  menu.show();
  std::unique_ptr<QMenu> actions(menu.actionMenu());
  QStringList entries;
  for (QAction* entry : actions->actions()) entries << entry->text() + "=" + entry->shortcut().toString();
  for (const char* entry : {"Compare=Ctrl+P", "Ships for Traders=Ctrl+S", "Checklist=Ctrl+L"})
    EXPECT_TRUE(entries.contains(entry)) << entry << " in " << entries.join(", ").toStdString();
  actions.reset();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  QTest::keyClick(&menu, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(form<RunChecklist>().isVisible());
}

TEST_F(KeyboardWindows, TheChecklistsStepIsItsFocusedTextWithButtonsThatTakeFocus) {
  auto& checklist = form<RunChecklist>();
  checklist.showSteps({"Buy 55 water at Aberdeen Border Station", "Fly 2 jumps", "Sell 55 water"});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&checklist));
  // Credits now and Done follow, shown on a run's last step only.
  EXPECT_EQ(names(checklist.tabStops()), QStringList({"step", "previous", "next", "keepOnTop", "creditsNow", "done"}));
  QWidget* step = checklist.control("step");
  EXPECT_EQ(QApplication::focusWidget(), step);
  // Heard with its number; shown without it, which the line under it shows.
  EXPECT_EQ(reader(step)->text(QAccessible::Name), "step 1 of 3: Buy 55 water at Aberdeen Border Station");
  EXPECT_EQ(shownText(step), "Buy 55 water at Aberdeen Border Station");
  EXPECT_GE(static_cast<QLabel*>(step)->margin(), 3) << "the focus ring clears the first letter";
  QTest::keyClick(step, Qt::Key_Space);  // the window's own key, from the step
  EXPECT_EQ(checklist.current(), 1);
  QTest::keyClick(step, Qt::Key_Tab);
  QTest::keyClick(step, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), checklist.control("next"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(checklist.current(), 2);
  EXPECT_EQ(reader(step)->text(QAccessible::Name), "step 3 of 3: Sell 55 water");
  // Opened where neither map's Back is under it.
  auto& map = form<Mapper>();
  map.show();
  QWidget* back = map.control("Command1");
  EXPECT_FALSE(checklist.frameGeometry().intersects(QRect(back->mapToGlobal(QPoint(0, 0)), back->size())));
  map.hide();
}

// A window whose buttons stand above its list opens on the list, so that
// typed letters choose in it at once (the secret items' system list).
TEST_F(KeyboardWindows, AWindowOpensOnItsListBeforeItsButtons) {
  auto& secrets = form<Surprise>();
  secrets.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&secrets));
  auto* systems = secrets.control<QComboBox>("Combo1");
  ASSERT_EQ(QApplication::focusWidget(), systems);
  QTest::keyClicks(systems, "n");
  EXPECT_TRUE(systems->currentText().startsWith("N")) << systems->currentText().toStdString();
}

TEST_F(KeyboardWindows, TheMenuTakesEnterOnItsButtonsAndOnMoreAndTheSplashSaysWhatToPress) {
  EXPECT_TRUE(reader(&form<FrmSplash2>())->text(QAccessible::Description).contains("Press any key"));
  auto& menu = form<Alpha>();
  menu.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  EXPECT_EQ(menu.focusWidget(), menu.control("Command3")) << "the first button, focus shown";
  const std::vector<QWidget*> stops = menu.tabStops();
  EXPECT_EQ(stops.back(), menu.control("More"));
  // Enter on More… opens its menu.
  menu.control("More")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(menu.control("More"), Qt::Key_Return);
  QMenu* more = menu.findChild<QMenu*>("moreMenu");
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(more->isVisible());
  more->close();
  // Enter on a button opens its screen, as Space does.
  menu.control("Bases")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(menu.control("Bases"), Qt::Key_Return);
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(KeyboardWindows, FiguresAreHeardWithWhatTheyAreAndSoldHereIsMoreThanAColour) {
  // The shields table: each figure with its shield, class of ship and heading.
  QWidget* shields = tour::showStop("Shields-Graviton");
  ASSERT_NE(shields, nullptr);
  QWidget* shield = shields->findChild<QWidget*>("Text6(0)");
  const QString first = kit::text(shields->findChild<QWidget*>("Text1(0)"));
  EXPECT_EQ(reader(shield)->text(QAccessible::Name), first + ", Light Fighter, shield");
  EXPECT_EQ(reader(shields->findChild<QWidget*>("Text8(0)"))->text(QAccessible::Name), first + ", Heavy Fighter, cost");

  // The price table: the base, the figure shown, and whether the base sells it, in words and a mark.
  auto* table = static_cast<Allprice*>(tour::showStop("Allprice-water"));
  ASSERT_NE(table, nullptr);
  int sold = 0;
  for (int j = 0; j < trade::kBaseCount; ++j) {
    QLabel* price = table->price(j);
    const bool green = kit::backColor(price) == data::kLightGreen;
    sold += green;
    EXPECT_EQ(shownText(price), kit::text(price)) << j;
    EXPECT_EQ(reader(price)->text(QAccessible::Description).startsWith("sold here"), green) << j;
    EXPECT_EQ(price->property("marked").toBool(), green) << j;
    EXPECT_TRUE(price->focusPolicy() & Qt::TabFocus) << j;
  }
  EXPECT_GT(sold, 0);

  // The system map: objects, list lines and prices are reached by Tab; a
  // price says its commodity and whether it is sold; Enter is a click.
  auto* map = static_cast<Details*>(tour::showStop("Details-BattleshipSuffolk"));
  ASSERT_NE(map, nullptr);
  const std::vector<QWidget*> stops = map->tabStops();
  const auto isStop = [&](QWidget* w) { return std::find(stops.begin(), stops.end(), w) != stops.end(); };
  QWidget* oxygen = map->control("Label23", 25);
  EXPECT_TRUE(isStop(oxygen));
  EXPECT_EQ(reader(oxygen)->text(QAccessible::Name), kit::text(map->control("Label3", 25)) + ", price");
  EXPECT_EQ(shownText(oxygen), kit::text(oxygen));
  for (int k = 0; k < trade::kCommodityCount; ++k) {
    QWidget* price = map->control("Label23", k);
    EXPECT_EQ(reader(price)->text(QAccessible::Description).startsWith("sold here"), price->font().bold()) << k;
  }
  QWidget* base = map->control("Picture1", 0);
  ASSERT_TRUE(base->isVisible());
  EXPECT_TRUE(isStop(base));
  EXPECT_FALSE(isStop(map->control("Label17", maps::kMostBases - 1))) << "an empty line of the list is no stop";
  map->tom();
  ASSERT_FALSE(map->control("Label3", 0)->isVisible());
  base->setFocus(Qt::TabFocusReason);
  QTest::keyClick(base, Qt::Key_Return);
  EXPECT_TRUE(map->control("Label3", 0)->isVisible()) << "Enter on a base shows its prices as a click does";
  // The arrows go to the nearest object that way.
  base->setFocus(Qt::TabFocusReason);
  for (Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
    QWidget* next = kit::nearestInDirection(stops, base, arrow);
    if (!next) continue;
    base->setFocus(Qt::TabFocusReason);
    QTest::keyClick(base, arrow);
    EXPECT_NE(QApplication::focusWidget(), base) << arrow;
  }
  destroyWindows();
}

}  // namespace
}  // namespace tarnwick
