// What gets in a player's way after ten minutes: Esc on an open list, windows
// of our own that grow, the menu's way in to them, windows kept on the
// screen, typing in a list, the trade routes table, the right-click menu and
// the keys page.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "app/Alpha.h"
#include "app/Find.h"
#include "app/Keys.h"
#include "equipment/Guns2.h"
#include "equipment/Ships2.h"
#include "kit/actions/Actions.h"
#include "kit/form/Quit.h"
#include "kit/form/Windows.h"
#include "kit/keys/Keyboard.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "secrets/Surprise.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "trade/Routes.h"
#include "trade/SellPrice.h"

namespace tarnwick {
namespace {

// Position in the base list of the Coms window that routesFromNewLondon selects before it opens
// trade routes.
constexpr int kPlanetNewLondon = 126;

// The fixture adds nothing of its own to DataSetWindows.
class DailyUse : public tarnwick::testing::DataSetWindows {};

// Shows, raises and activates the window, then returns whether it became active in time; callers
// assert on the result before sending keys.
bool activate(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// The screen a menu button opens, as a player opens it.
kit::Form& opened(const char* button, kit::Form& screen) {
  // The screen argument has already been built by the caller before this body runs, and the button
  // press must then show that same form.
  form<Alpha>().show();
  tour::press(&form<Alpha>(), button);
  return screen;
}

// Opens the base prices screen through the menu, selects New London's base by position and runs
// the Trade Routes action on it; the action's result is not checked here.
kit::Form& routesFromNewLondon() {
  auto& coms = opened("Bases", form<Coms>());
  form<Coms>().baseList()->setCurrentIndex(kPlanetNewLondon);
  kit::runAction(coms, "Trade Routes");
  return form<Routes>();
}

// Separators become "--" and other entries "text=shortcut", so an entry without a key reads
// "text=".
QStringList menuEntries(QMenu& menu) {
  QStringList entries;
  for (QAction* entry : menu.actions())
    entries << (entry->isSeparator() ? QStringLiteral("--") : entry->text() + "=" + entry->shortcut().toString());
  return entries;
}

TEST_F(DailyUse, EscOnAnOpenListClosesOnlyTheListAndTheNextEscGoesBack) {
  struct Case {
    const char* window;
    std::function<kit::Form&()> open;
    const char* list;  // a drop-down list; "" for the right-click menu
  };
  const Case cases[] = {
      {"base prices", [] () -> kit::Form& { return opened("Bases", form<Coms>()); }, "Combo1"},
      {"ships", [] () -> kit::Form& { return opened("ships", form<Ships2>()); }, "Combo1"},
      {"sell prices, commodity", [] () -> kit::Form& { return opened("Commodities", form<SellPrice>()); }, "goods"},
      {"sell prices, bases", [] () -> kit::Form& {
         auto& sell = opened("Commodities", form<SellPrice>());
         tour::choose(&sell, "goods", "gold");
         tour::press(&sell, "Command3");
         return sell;
       }, "Combo1"},
      {"factions", [] () -> kit::Form& { return opened("Factions", form<Factions2>()); }, "Factiongo"},
      {"secret items", [] () -> kit::Form& { return opened("Command2", form<Surprise>()); }, "Combo1"},
      {"trade routes, origin", [] () -> kit::Form& { return routesFromNewLondon(); }, "Origin"},
      {"trade routes, jumps", [] () -> kit::Form& { return routesFromNewLondon(); }, "JumpLimit"},
      {"base prices, right-click menu", [] () -> kit::Form& { return opened("Bases", form<Coms>()); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    kit::Form& window = c.open();
    ASSERT_TRUE(activate(&window));
    QWidget* popup = nullptr;
    // An empty list name selects the right-click menu case.
    if (*c.list) {
      auto* list = window.control<QComboBox>(c.list);
      ASSERT_NE(list, nullptr);
      list->showPopup();
      popup = list->view();
    } else {
      QMenu* menu = window.actionMenu();
      // With delete-on-close the menu frees itself once Esc closes it.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(window.mapToGlobal(QPoint(10, 10)));
      popup = menu;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    // A QPointer is used because a menu that deletes itself leaves the pointer null, and the check
    // below accepts either a null pointer or a hidden popup.
    const QPointer<QWidget> open = popup->window();
    // An open popup takes the keyboard, so Esc is sent to the active popup when there is one and
    // to the list view or menu otherwise.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : popup, Qt::Key_Escape);
    EXPECT_TRUE(!open || !open->isVisible()) << "the open list closes";
    EXPECT_TRUE(window.isVisible()) << "the first Esc stays on the screen";
    // The window is activated again so the second Esc reaches the window itself and not a leftover
    // popup.
    ASSERT_TRUE(activate(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "the next Esc goes Back";
    // Destroying all windows lets the next case open its screen fresh.
    destroyWindows();
  }
}

// Windows of our own must grow their views with the window and move the controls beside them,
// while designed windows keep a fixed size.
TEST_F(DailyUse, WindowsOfOurOwnGrowTheirTablesDesignedWindowsKeepTheirSize) {
  struct Case {
    const char* name;
    std::function<kit::Form&()> open;
    // Several views share the extra height, and each one is pushed down by whatever the views
    // above it gained.
    QStringList views;  // top to bottom
    const char* below;  // a control under the last view, which moves down
    const char* right;  // a button of the right half, which moves right
    const char* stays;  // a narrow control that keeps its place, as its caption does
  };
  const Case cases[] = {
      {"trade routes", [] () -> kit::Form& { return routesFromNewLondon(); }, {"Trades", "RoundTrips"}, "PathLine", "QUIT", "JumpLimit"},
      {"find", [] () -> kit::Form& { openFind("lub"); return form<Find>(); }, {"List1"}, "Label2", "Command2", "Label1"},
      {"keys", [] () -> kit::Form& { form<Keys>().open(); return form<Keys>(); }, {"List1"}, "", "Command1", "Label3"},
  };
  constexpr int kWider = 300, kTaller = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Form& window = c.open();
    window.show();
    EXPECT_TRUE(window.isOwnWindow());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    std::vector<QRect> before;
    for (const QString& name : c.views) before.push_back(window.control(name)->geometry());
    // An empty name for the control below, as in the keys case, skips both the read here and the
    // check further down.
    const QRect belowBefore = *c.below ? window.control(c.below)->geometry() : QRect();
    const QRect rightBefore = window.control(c.right)->geometry();
    const QRect staysBefore = window.control(c.stays)->geometry();
    window.resize(window.size() + QSize(kWider, kTaller));
    // grown adds up the height gained so far. Worked example: if Trades gains 120 then RoundTrips
    // must start 120 lower, and if it gains 80 the total reaches 200, equal to kTaller.
    int grown = 0;
    for (int k = 0; k < c.views.size(); ++k) {
      const QRect now = window.control(c.views[k])->geometry();
      EXPECT_EQ(now.width(), before[k].width() + kWider) << c.views[k].toStdString();
      EXPECT_GT(now.height(), before[k].height()) << c.views[k].toStdString();
      EXPECT_EQ(now.top(), before[k].top() + grown) << "moved down by the views above";
      grown += now.height() - before[k].height();
      // Views must not overlap: each one starts at or below the bottom of the view above it.
      if (k > 0) EXPECT_GE(now.top(), window.control(c.views[k - 1])->geometry().bottom());
    }
    EXPECT_EQ(grown, kTaller) << "the views share the extra height";
    if (*c.below) EXPECT_EQ(window.control(c.below)->geometry().top(), belowBefore.top() + kTaller);
    EXPECT_EQ(window.control(c.right)->geometry().left(), rightBefore.left() + kWider);
    EXPECT_EQ(window.control(c.stays)->geometry(), staysBefore);
    // Back to the designed size, back to the designed places.
    window.resize(window.size() - QSize(kWider, kTaller));
    for (int k = 0; k < c.views.size(); ++k) EXPECT_EQ(window.control(c.views[k])->geometry(), before[k]);
    destroyWindows();
  }
  // A designed screen keeps its size and cannot be maximised.
  auto& coms = opened("Bases", form<Coms>());
  EXPECT_FALSE(coms.isOwnWindow());
  EXPECT_FALSE(coms.windowFlags() & Qt::WindowMaximizeButtonHint);
  // A minimum size equal to the maximum size means the window cannot be resized.
  EXPECT_EQ(coms.minimumSize(), coms.maximumSize());
}

TEST_F(DailyUse, TheMoreLinkOfTheMenuReachesEveryWindowActionWithoutMovingTheMenu) {
  auto& menu = form<Alpha>();
  menu.show();
  const QSize client = menu.size();
  QWidget* more = menu.control("More");
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(more->isVisible());
  EXPECT_EQ(kit::text(more), QStringLiteral("More\u2026"));
  // More must sit inside the designed client area, so showing it does not change the menu's size.
  EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(more->geometry())) << "inside the designed client area";
  // Only direct children that are visible and placed in twips are checked for overlap with More.
  for (QWidget* control : menu.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (control != more && control->isVisible() && kit::hasTwips(control))
      EXPECT_FALSE(control->geometry().intersects(more->geometry())) << control->objectName().toStdString();
  const QWidget* quit = menu.control("Command1");
  EXPECT_GT(more->geometry().top(), quit->geometry().bottom()) << "below the designed buttons";
  // The outer width must stay at the narrow width the menu is designed for.
  EXPECT_EQ(menu.outerWidth(), Alpha::kNarrowWidth);

  std::unique_ptr<QMenu> list(menu.openMoreMenu());
  // Delete-on-close is switched off because the unique_ptr already deletes the menu; deleting it
  // twice would crash.
  list->setAttribute(Qt::WA_DeleteOnClose, false);
  QStringList expected;
  // The expected list holds every action of the menu window that is in the menu and does not end
  // it, followed by one separator and Quit.
  for (const kit::WindowAction* action : kit::actionsFor(menu))
    if (!action->endsMenu && action->inMenu) expected << action->name + "=" + action->key.toString();
  expected << "--" << "Quit=Ctrl+Q";
  EXPECT_EQ(menuEntries(*list), expected);
  for (const char* name : {"Find=Ctrl+F", "Trade Routes=Ctrl+T", "Keys=F1"})
    EXPECT_TRUE(expected.contains(name)) << name;

  // Each entry runs its action: Find opens Find.
  for (QAction* entry : list->actions())
    if (entry->text() == "Find") entry->trigger();
  EXPECT_TRUE(form<Find>().isVisible());
  EXPECT_EQ(menu.outerWidth(), Alpha::kNarrowWidth);
  EXPECT_EQ(menu.size(), client);
}

TEST_F(DailyUse, WindowsAreKeptWithinTheScreen) {
  struct Case {
    const char* name;
    QRect frame, available, kept;
  };
  // The available area of large starts at y 24, so the frames in these cases are measured from
  // that top edge and its bottom edge at 1080.
  const QRect small(0, 0, 800, 600), large(0, 24, 1920, 1056);
  const Case cases[] = {
      {"inside stays", {100, 100, 400, 300}, small, {100, 100, 400, 300}},
      {"too low moves up", {100, 478, 500, 626}, large, {100, 454, 500, 626}},
      {"too far right moves left", {1700, 100, 400, 300}, large, {1520, 100, 400, 300}},
      {"taller than the screen starts at its top", {100, 200, 500, 700}, small, {100, 0, 500, 700}},
      {"above the top moves down", {100, 0, 500, 300}, large, {100, 24, 500, 300}},
      {"wider and taller starts top left", {300, 300, 900, 700}, small, {0, 0, 900, 700}},
  };
  for (const auto& c : cases) EXPECT_EQ(kit::keptWithin(c.frame, c.available), c.kept) << c.name;

  // Shown, a window that would reach past the bottom is moved up.
  auto& routes = routesFromNewLondon();
  // Hiding first makes the show below place the window again and keep it within the screen.
  routes.hide();
  const QRect available = routes.screen()->availableGeometry();
  routes.move(available.left() + 20, available.bottom() - 100);
  routes.show();
  // The window passes if it fits inside the available area or, when it is taller than that area,
  // if it starts at the area's top.
  EXPECT_TRUE(available.contains(routes.frameGeometry()) || routes.frameGeometry().top() == available.top())
      << routes.frameGeometry().y() << "+" << routes.frameGeometry().height();
}

TEST_F(DailyUse, FindMarksTheMatchAndPressesWhatAPlayerWould) {
  struct Case {
    const char* typed;
    std::function<kit::Form&()> screen;
    // Only matches whose control text can be seen are checked for the ring; list matches are
    // checked through state instead.
    const char* marked;  // the text of the control marked; "" where a list shows the choice
    std::function<QString()> state;
    const char* expected;
  };
  const Case cases[] = {
      {"flashpoint", [] () -> kit::Form& { return form<Guns2>(); }, "Flashpoint", {}, ""},
      {"gold", [] () -> kit::Form& { return form<SellPrice>(); }, "",
       [] { return QString::number(form<SellPrice>().bases()->count() > 0); }, "1"},
      {"lubek", [] () -> kit::Form& { return form<Coms>(); }, "",
       [] { return form<Coms>().baseList()->currentText(); }, "L\u00fcbeck Border Station"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    form<Alpha>().show();
    openFind(c.typed);
    auto& find = form<Find>();
    ASSERT_GT(find.matches()->count(), 0);
    // Return in Find's text box must open the screen of the chosen match and act on it.
    QTest::keyClick(find.textBox(), Qt::Key_Return);
    kit::Form& screen = c.screen();
    ASSERT_TRUE(screen.isVisible());
    auto* mark = screen.findChild<QWidget*>("foundMark");
    if (*c.marked) {
      ASSERT_NE(mark, nullptr);
      EXPECT_TRUE(mark->isVisible());
      bool inside = false;
      // A visible control with the matched text passes if its rectangle, mapped into screen
      // coordinates, lies inside the mark's rectangle.
      for (QWidget* control : screen.findChildren<QWidget*>())
        if (control->isVisible() && kit::text(control) == c.marked &&
            mark->geometry().contains(QRect(control->mapTo(&screen, QPoint(0, 0)), control->size())))
          inside = true;
      EXPECT_TRUE(inside) << "the ring goes round the match";
    }
    if (c.state) EXPECT_EQ(c.state(), QString(c.expected));
    destroyWindows();
  }
}

TEST_F(DailyUse, ArrowsGoToTheNearestControlThatWay) {
  // A small map:   a . b
  //                . c .
  //                d . e      (one step is 40 pixels)
  QWidget map;
  std::map<char, QWidget*> at;
  // The squares are 17 by 17 pixels, so their centres sit 8.5 pixels inside the corners shown.
  const std::pair<char, QPoint> places[] = {{'a', {0, 0}}, {'b', {80, 0}}, {'c', {40, 40}}, {'d', {0, 80}}, {'e', {80, 80}}};
  std::vector<QWidget*> controls;
  for (const auto& [name, place] : places) {
    auto* square = new QPushButton(&map);
    square->setGeometry(QRect(place, QSize(17, 17)));
    at[name] = square;
    controls.push_back(square);
  }
  map.show();
  struct Case {
    char from;
    Qt::Key arrow;
    char to;  // '-' for none
  };
  // From e, Up expects b straight above at 80 pixels rather than c, which lies only about 57
  // pixels away on the diagonal. From c, Down expects d, although e lies the same distance away.
  const Case cases[] = {
      {'a', Qt::Key_Right, 'b'}, {'a', Qt::Key_Down, 'd'}, {'c', Qt::Key_Up, 'a'}, {'c', Qt::Key_Down, 'd'},
      {'e', Qt::Key_Left, 'd'},  {'e', Qt::Key_Up, 'b'},   {'a', Qt::Key_Left, '-'}, {'a', Qt::Key_Up, '-'},
      {'b', Qt::Key_Left, 'a'},  {'d', Qt::Key_Right, 'e'},
  };
  for (const auto& c : cases) {
    // The direction lookup is tested on its own first, before the real arrow keys are sent on the
    // map.
    QWidget* to = kit::nearestInDirection(controls, at[c.from], c.arrow);
    EXPECT_EQ(to, c.to == '-' ? nullptr : at[c.to]) << c.from << " " << c.arrow;
  }
  // The keys themselves, on the universe map: never in list order alone.
  auto& mapper = static_cast<Mapper&>(opened("Map", form<Mapper>()));
  ASSERT_TRUE(activate(&mapper));
  QPushButton* from = mapper.system(maps::systemIndex("New London"));
  // Focus is set with the tab reason so the square takes focus as it would from the keyboard.
  from->setFocus(Qt::TabFocusReason);
  QTest::keyClick(from, Qt::Key_Right);
  QWidget* now = QApplication::focusWidget();
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now, from);
  // Moving right must land on a square further right and within 45 degrees of straight right,
  // meaning the vertical offset is no larger than the horizontal one.
  EXPECT_GT(now->geometry().center().x(), from->geometry().center().x());
  EXPECT_LE(std::abs(now->geometry().center().y() - from->geometry().center().y()),
            now->geometry().center().x() - from->geometry().center().x());
}

TEST_F(DailyUse, SystemNamesAreDrawnBesideTheSquaresAndCtrlNHidesThem) {
  auto& mapper = static_cast<Mapper&>(opened("Map", form<Mapper>()));
  ASSERT_TRUE(activate(&mapper));
  EXPECT_TRUE(mapper.namesShown());
  auto* names = mapper.findChild<QWidget*>("SystemNames");
  ASSERT_NE(names, nullptr);
  // The names layer must let mouse clicks pass through to the squares.
  EXPECT_TRUE(names->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Under the squares, which keep their places.
  const QObjectList& children = mapper.children();
  // Coming earlier in the children list means the names are painted under the squares.
  EXPECT_LT(children.indexOf(names), children.indexOf(mapper.system(0)));
  const QRect square = mapper.system(0)->geometry();
  QTest::keyClick(&mapper, Qt::Key_N, Qt::ControlModifier);
  EXPECT_FALSE(mapper.namesShown());
  QTest::keyClick(&mapper, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(mapper.namesShown());
  // Hiding and showing the names must not move any square.
  EXPECT_EQ(mapper.system(0)->geometry(), square);
  // Each name drawn beside its square: the pixels where it is placed differ with the names shown.
  const QRect under = mapper.nameBox(0);
  // The name's box must lie within 2 pixels of its own square.
  EXPECT_TRUE(under.adjusted(-2, -2, 2, 2).intersects(square)) << "beside its own square";
  // If the pixels grabbed with names shown equal those grabbed without them, no name was drawn in
  // that box.
  const QImage with = mapper.grab(under).toImage();
  mapper.setNamesShown(false);
  const QImage without = mapper.grab(under).toImage();
  EXPECT_NE(with, without);
}

TEST_F(DailyUse, TypingInAListIgnoresAccentsAndCase) {
  auto& coms = opened("Bases", form<Coms>());
  ASSERT_TRUE(activate(&coms));
  auto* list = coms.control<QComboBox>("Combo1");
  list->setFocus();
  QTest::keyClicks(list, "lub");
  EXPECT_EQ(list->currentText(), QStringLiteral("L\u00fcbeck Border Station"));
  // Waiting longer than the keyboard input interval makes the next keystrokes start a new search
  // instead of extending "lub".
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  QTest::keyClicks(list, "LUX");
  EXPECT_TRUE(list->currentText().startsWith("Luxury")) << list->currentText().toStdString();

  // In the open list too.
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  list->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
  QTest::keyClicks(list->view(), "lub");
  EXPECT_EQ(list->view()->currentIndex().data().toString(), QStringLiteral("L\u00fcbeck Border Station"));
  list->hidePopup();
}

TEST_F(DailyUse, TradeRoutesSortBestFirstAndSayInSystem) {
  auto& routes = static_cast<Routes&>(routesFromNewLondon());
  QTableView* trades = routes.trades();
  QHeaderView* header = trades->horizontalHeader();
  // The first click on each heading: the best first.
  struct Case {
    int column;
    const char* heading;
    bool largestFirst;
  };
  const Case cases[] = {{2, "Buy price", false}, {5, "Jumps", false}, {6, "Sell price", true},
                        {7, "Profit/unit", true}, {8, "Profit/jump", true}};
  // Values are read through the sort role as doubles, so comparisons are numeric even where a cell
  // shows text such as "in system".
  const auto value = [trades](int row, int column) {
    return trades->model()->index(row, column).data(Routes::TradesModel::kSortRole).toDouble();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(trades->model()->headerData(c.column, Qt::Horizontal).toString(), c.heading);
    // Sorting by column 0 first makes the click below the first click on this heading, which must
    // sort best first.
    header->setSortIndicator(0, Qt::AscendingOrder);  // another heading last
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(c.column) + 5, header->height() / 2));
    const int last = trades->model()->rowCount() - 1;
    ASSERT_GT(last, 0);
    if (c.largestFirst) EXPECT_GE(value(0, c.column), value(last, c.column));
    else EXPECT_LE(value(0, c.column), value(last, c.column));
    // The first and last values must differ, or the order check above would pass on a column with
    // only one value.
    EXPECT_NE(value(0, c.column), value(last, c.column));
  }
  // A trade within the system: 0 jumps, and no profit per jump pretending it took one.
  int inSystem = 0;
  // Column 5 holds the jumps and column 8 the profit per jump.
  for (int r = 0; r < trades->model()->rowCount(); ++r)
    if (trades->model()->index(r, 5).data().toString() == "0") {
      ++inSystem;
      EXPECT_EQ(trades->model()->index(r, 8).data().toString(), "in system");
    } else {
      EXPECT_NE(trades->model()->index(r, 8).data().toString(), "in system");
    }
  EXPECT_GT(inSystem, 0);
  EXPECT_EQ(routes.roundTrips()->model()->headerData(3, Qt::Horizontal).toString(), "Profit out");
  EXPECT_EQ(routes.roundTrips()->model()->headerData(5, Qt::Horizontal).toString(), "Profit back");

  // Enter on a row does what a double-click does.
  const auto* sorted = static_cast<const QSortFilterProxyModel*>(trades->model());
  int row = 0;
  while (row < trades->model()->rowCount() && trades->model()->index(row, 5).data().toString() == "0") ++row;
  // The row is read from the source model, because the shown order follows the sort set above.
  const routes::Trade trade = routes.tradesModel().rows()[sorted->mapToSource(sorted->index(row, 0)).row()];
  ASSERT_TRUE(activate(&routes));
  trades->setFocus();
  trades->setCurrentIndex(trades->model()->index(row, 1));
  QTest::keyClick(trades, Qt::Key_Return);
  auto& map = form<Details>();
  ASSERT_TRUE(map.isVisible());
  // Enter must open the map at the base where the trade sells.
  EXPECT_EQ(map.lastBase(), trade.sellAt);
}

TEST_F(DailyUse, RightClickMenuEndsWithQuitAndAWindowDoesNotListItself) {
  struct Case {
    const char* name;
    std::function<kit::Form&()> open;
    const char* itself;  // the action that opens this window; "" for none
  };
  const Case cases[] = {
      {"base prices", [] () -> kit::Form& { return opened("Bases", form<Coms>()); }, ""},
      {"trade routes", [] () -> kit::Form& { return routesFromNewLondon(); }, "Trade Routes"},
      {"find", [] () -> kit::Form& { openFind(); return form<Find>(); }, "Find"},
      {"keys", [] () -> kit::Form& { form<Keys>().open(); return form<Keys>(); }, "Keys"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The unique_ptr owns the menu and releases it before the windows are destroyed.
    std::unique_ptr<QMenu> menu(c.open().actionMenu());
    const QStringList entries = menuEntries(*menu);
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries.last(), "Quit=Ctrl+Q");
    EXPECT_EQ(entries[entries.size() - 2], "--");
    // A single separator means only Quit stands apart from the rest of the menu.
    EXPECT_EQ(entries.count("--"), 1);
    for (const QString& entry : entries)
      if (*c.itself) EXPECT_FALSE(entry.startsWith(QString(c.itself) + "=")) << entry.toStdString();
    menu.reset();  // before its window goes
    destroyWindows();
  }
}

TEST_F(DailyUse, TheKeysPageListsEveryKeyOfTheRegistryAndOfTheKit) {
  auto& keys = form<Keys>();
  keys.open();
  auto* list = keys.control<QListWidget>("List1");
  QStringList rows;
  for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
  // expected counts every registered action and key note, so the size check at the end also rules
  // out extra rows.
  std::size_t expected = 0;
  for (const auto& action : kit::windowActions()) {
    ++expected;
    QString key = action.key.toString(QKeySequence::NativeText);
    if (!action.otherKey.isEmpty()) key += ", " + action.otherKey.toString(QKeySequence::NativeText);
    EXPECT_TRUE(rows.contains(key + "\t" + action.name + "\t" + action.description))
        << action.name.toStdString();
  }
  for (const auto& note : kit::keyNotes()) {
    ++expected;
    EXPECT_TRUE(rows.contains(note.key + "\t" + note.name + "\t" + note.description)) << note.key.toStdString();
  }
  EXPECT_EQ(rows.size(), static_cast<int>(expected));
  // The keys a new player looks for are all there.
  const QString all = rows.join('\n');
  // These are key column texts of the key notes; a tab must follow each one so it matches a whole
  // key cell.
  for (const char* key : {"Enter", "Tab", "Arrows", "Enter, Space", "Letters", "Right-click", "Esc"})
    EXPECT_TRUE(all.contains(QString(key) + "\t")) << key;
}

}  // namespace
}  // namespace tarnwick
