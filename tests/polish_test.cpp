// What a player meets at the keyboard and on a modern desktop: the keys of
// every screen, the height of the drop-down lists, the face of the buttons,
// the edges of the map's pale squares, the ships' check boxes and the frames.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "app/Alpha.h"
#include "app/FrmSplash2.h"
#include "data/Colours.h"
#include "equipment/Guns2.h"
#include "equipment/Ships2.h"
#include "equipment/Weapons.h"
#include "kit/form/Quit.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "maps/Mapper.h"
#include "secrets/Surprise.h"
#include "secrets/Surprise2.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"
#include "trade/Allprice.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "trade/SellPrice.h"

namespace tarnwick {
namespace {

// Each test here gets its setup from DataSetWindows. The tests below rely on destroyWindows() and
// form<T>() from that base, and the fixture adds nothing of its own.
class Polish : public tarnwick::testing::DataSetWindows {};

// The program's windows that are shown, by name.
QString shownWindows() {
  // Only kit::Form top-level windows count, so combo pop-ups and tool tips never appear in the
  // result. The names are sorted so the comparison does not depend on the order Qt lists its
  // windows: with the menu and a system map both showing, the result is "Alpha,Details".
  QStringList names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<kit::Form*>(window) && window->isVisible()) names << window->objectName();
  names.sort();
  return names.join(",");
}

// A fatal ASSERT inside this void helper ends only the helper, so the calling test carries on
// after a window that never became active.
void activate(QWidget* window) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The system map of New London, opened from the menu as a player does.
Details& newLondon() {
  // The Details window returned is the one opened by clicking New London's square on the universe
  // map.
  tour::press(&form<Alpha>(), "Map");
  form<Mapper>().system(maps::systemIndex("New London"))->click();
  return form<Details>();
}

// A label of the system map whose caption is given.
kit::Label* mapLabel(Details& map, const char* name, int count, const QString& caption) {
  // Looks through indices 0 to count-1 of the control array named, and gives nullptr when no
  // caption matches.
  for (int k = 0; k < count; ++k)
    if (kit::text(map.control(name, k)) == caption) return map.control<kit::Label>(name, k);
  return nullptr;
}

TEST_F(Polish, KeysOnEveryScreen) {
  // Each row opens one screen and sends one key with its modifiers to the widget it returns. It
  // then compares the names of the shown windows and, when state is set, one extra reading.
  struct Case {
    const char* name;
    // Opens the screen as a player would and returns the control the key goes to.
    std::function<QWidget*()> open;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString shownAfter;
    // What else the key must have done, read back as text.
    std::function<QString()> state;
    QString expected;
  };
  // Most screens expect the menu back at 1830 after Esc; the weaponry menu expects 1950.
  const auto menuWidth = [] { return QString::number(form<Alpha>().outerWidth()); };
  const auto opened = [](const char* button) {
    // Opening the wide menu first means an Esc case passes only if going back also narrows the
    // menu to the expected width.
    tour::press(&form<Alpha>(), "Command3");  // a wide menu, which Back must make narrow
    tour::press(&form<Alpha>(), button);
  };
  // The key then goes to the list itself, with the chosen item already current.
  const auto chosen = [](kit::Form& screen, const char* list, const QString& item) -> QWidget* {
    tour::choose(&screen, list, item);
    return screen.control(list);
  };
  const Case cases[] = {
      {"Esc on the base prices", [&] { opened("Bases"); return &form<Coms>(); }, Qt::Key_Escape, {}, "Alpha", menuWidth, "1830"},
      {"Esc on the ships", [&] { opened("ships"); return &form<Ships2>(); }, Qt::Key_Escape, {}, "Alpha", menuWidth, "1830"},
      {"Esc on the factions", [&] { opened("Factions"); return &form<Factions2>(); }, Qt::Key_Escape, {}, "Alpha", menuWidth, "1830"},
      {"Esc on the weaponry menu", [&] { opened("Guns"); return &form<Weapons>(); }, Qt::Key_Escape, {}, "Alpha", menuWidth, "1950"},
      {"Esc on the sell prices", [&] { opened("Commodities"); return &form<SellPrice>(); }, Qt::Key_Escape, {}, "Alpha",
       [] { return QStringLiteral("%1x%2").arg(form<SellPrice>().outerWidth()).arg(form<SellPrice>().outerHeight()); },
       "7305x3600"},
      {"Esc on the secret items", [&] { opened("Command2"); return &form<Surprise>(); }, Qt::Key_Escape, {}, "Alpha",
       [] { return QString::number(form<Surprise>().outerHeight()); }, "1245"},
      {"Esc on a gun table", [&] { opened("Guns"); tour::press(&form<Weapons>(), "Command1"); return &form<Guns2>(); },
       Qt::Key_Escape, {}, "Weapons", [] { return QString::number(form<Weapons>().outerHeight()); }, "1710"},
      {"Esc on the universe map", [&] { opened("Map"); return &form<Mapper>(); }, Qt::Key_Escape, {}, "Alpha", menuWidth, "1830"},
      {"Esc on a system map", [] { return &newLondon(); }, Qt::Key_Escape, {}, "Mapper", {}, {}},
      {"Esc on the price table", [] {
         Details& map = newLondon();
         // Clicking the Battleship Suffolk base label and then the price label at index 37 opens
         // the price table. Emitting clicked skips hit-testing on the labels.
         emit mapLabel(map, "Label17", maps::kMostBases, "Battleship Suffolk")->clicked();
         emit map.control<kit::Label>("Label3", 37)->clicked();
         return &form<Allprice>();
       }, Qt::Key_Escape, {}, "Details", {}, {}},
      {"Esc on the secret-item pop-up", [] {
         Details& map = newLondon();
         emit mapLabel(map, "Label21", maps::kMostSecrets, "Vanguard")->clicked();
         return &form<Surprise2>();
       }, Qt::Key_Escape, {}, "Details", {}, {}},
      {"Esc on the splash does nothing new", [] { return &form<FrmSplash2>(); }, Qt::Key_Escape, {}, "frmSplash2", {}, {}},
      {"Enter in the base list", [&] { opened("Bases"); return chosen(form<Coms>(), "Combo1", "Aberdeen Border Station"); },
       Qt::Key_Return, {}, "Coms", [] { return kit::text(form<Coms>().control("Text1")); }, "Edinburgh"},
      {"Enter in the ship list", [&] { opened("ships"); return chosen(form<Ships2>(), "Combo1", "Titan"); },
       Qt::Key_Enter, Qt::KeypadModifier, "Ships2", [] { return kit::text(form<Ships2>().control("Label17")); }, "Titan"},
      {"Enter in the commodity list", [&] { opened("Commodities"); return chosen(form<SellPrice>(), "goods", "water"); },
       Qt::Key_Return, {}, "SellPrice", [] { return QString::number(form<SellPrice>().control<QComboBox>("Combo1")->count() > 0); }, "1"},
      {"Enter in the system list", [&] { opened("Command2"); return chosen(form<Surprise>(), "Combo1", "Bering"); },
       Qt::Key_Return, {}, "Surprise", [] { return QString::number(form<Surprise>().outerHeight()); }, "2200"},
      {"Enter in the faction list", [&] {
         opened("Factions");
         // A faction is selected first, so Enter has something to act on.
         form<Factions2>().factions()->setCurrentIndex(0);
         return static_cast<QWidget*>(form<Factions2>().factions());
       }, Qt::Key_Return, {}, "Factions2", [] { return QString::number(form<Factions2>().control("Text1", 0)->isVisible()); }, "1"},
      {"Enter in the open base list takes the highlighted base", [&] {
         opened("Bases");
         auto* combo = form<Coms>().baseList();
         // Starting at index 0 and pressing Down only moves the pop-up's highlight. The expected
         // "1 Hokkaido" shows that Enter both commits row 1 and fills Text1 from it.
         combo->setCurrentIndex(0);
         activate(&form<Coms>());
         combo->showPopup();
         QTest::keyClick(combo->view(), Qt::Key_Down);
         return static_cast<QWidget*>(combo->view());
       }, Qt::Key_Return, {}, "Coms",
       [] { return QStringLiteral("%1 %2").arg(form<Coms>().baseList()->currentIndex()).arg(kit::text(form<Coms>().control("Text1"))); },
       "1 Hokkaido"},
      {"Enter on a focused square", [&] {
         opened("Map");
         activate(&form<Mapper>());
         form<Mapper>().control("QUIT")->setFocus(Qt::TabFocusReason);
         // Tab order runs Back, Quit, then the squares, so one Tab from QUIT lands on system(0),
         // which is New London.
         QTest::keyClick(form<Mapper>().control("QUIT"), Qt::Key_Tab);  // Back and Quit come first, then the squares
         return form<Mapper>().system(0);
       }, Qt::Key_Return, {}, "Details", [] { return form<Details>().windowTitle(); }, "New London System"},
      {"Space on a focused square", [&] {
         opened("Map");
         auto* square = form<Mapper>().system(maps::systemIndex("Unknown2"));
         square->setFocus(Qt::TabFocusReason);
         return static_cast<QWidget*>(square);
       }, Qt::Key_Space, {}, "Details", [] { return form<Details>().windowTitle(); }, "Unknown2 System"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from no windows, so a wide menu or an open form left by the previous case
    // cannot change the result.
    destroyWindows();
    QWidget* target = c.open();
    ASSERT_NE(target, nullptr);
    // An open list has the keyboard already; any other target gets it as Tab would give it.
    if (!qobject_cast<QAbstractItemView*>(target)) {
      // A window is activated only when it is not already active, which saves a wait on the window
      // manager.
      if (QApplication::activeWindow() != target->window()) activate(target->window());
      // A target that is a whole window keeps its own focus handling. A child that already has
      // focus is left as it is.
      if (target != target->window() && !target->hasFocus()) target->setFocus(Qt::TabFocusReason);
    }
    // The key is stored as an int in the table, so it is cast back here.
    QTest::keyClick(target, static_cast<Qt::Key>(c.key), c.modifiers);
    // Closing and showing windows can be queued, so pending events run before the windows are
    // read. For the splash, "frmSplash2" means Esc left it showing.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownWindows().toStdString(), c.shownAfter.toStdString());
    if (c.state) { EXPECT_EQ(c.state().toStdString(), c.expected.toStdString()); }
  }
}

TEST_F(Polish, CtrlQEndsTheProgramFromAnyScreen) {
  int quits = 0;
  // The handler replaces ending the program, so the test survives each Ctrl+Q and counts it.
  setQuitHandler([&] { ++quits; });
  for (kit::Form* window : std::initializer_list<kit::Form*>{&form<Alpha>(), &form<Mapper>(), &form<Surprise2>()}) {
    activate(window);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  }
  // Three means exactly one quit for each of the three windows: the menu, the universe map and a
  // pop-up.
  EXPECT_EQ(quits, 3);
}

TEST_F(Polish, AFocusedSquareShowsItsName) {
  tour::press(&form<Alpha>(), "Map");
  auto& map = form<Mapper>();
  activate(&map);
  map.control("QUIT")->setFocus(Qt::TabFocusReason);
  // After one Tab from QUIT, focus should be on the first square, New London.
  QTest::keyClick(map.control("QUIT"), Qt::Key_Tab);
  auto* square = map.system(0);
  ASSERT_TRUE(square->hasFocus());
  const auto* tip = map.findChild<QLabel*>("focusTip");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), "New London");
  // The tip must fit wholly inside the map's client area, even for a square near an edge.
  EXPECT_TRUE(map.rect().contains(tip->geometry()));
  QTest::keyClick(square, Qt::Key_Tab);
  EXPECT_EQ(tip->text(), "Manchester") << "the tip follows the focus";
  // Focus moved by mouse to a control that is not a square must hide the tip.
  map.control("Command1")->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(tip->isVisible()) << "the tip goes with the focus";
}

TEST_F(Polish, DropDownListsOpenShortWithAScrollBar) {
  struct Case {
    const char* button;
    std::function<QComboBox*()> list;
  };
  const Case cases[] = {
      {"Bases", [] { return form<Coms>().baseList(); }},
      {"Commodities", [] { return form<SellPrice>().control<QComboBox>("goods"); }},
      {"Factions", [] { return form<Factions2>().factions(); }},
      {"ships", [] { return form<Ships2>().control<QComboBox>("Combo1"); }},
      {"Command2", [] { return form<Surprise>().systems(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    destroyWindows();
    tour::press(&form<Alpha>(), c.button);
    QComboBox* combo = c.list();
    // The window is shown first, so the pop-up opens against a real screen.
    combo->window()->show();
    combo->showPopup();
    const QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // The box is mapped to global coordinates, because the pop-up is its own top-level window and
    // its geometry is global.
    const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    // On a 1080-pixel-high available area, the pop-up may be at most 360 pixels tall.
    EXPECT_LE(popup->height(), combo->screen()->availableGeometry().height() / 3);
    // One pixel of overlap is allowed where the pop-up meets its box.
    EXPECT_TRUE(popup->geometry().top() >= box.bottom() - 1 || popup->geometry().bottom() <= box.top() + 1)
        << "the list opens below or above its box, not over it";
    // A scroll bar is required only when the list holds more items than maxVisibleItems.
    if (combo->count() > combo->maxVisibleItems()) { EXPECT_TRUE(combo->view()->verticalScrollBar()->isVisible()); }
    // The pop-up is closed before the next case destroys the windows.
    combo->hidePopup();
  }
}

TEST_F(Polish, PaleSquaresOfTheMapHaveADarkEdge) {
  auto& map = form<Mapper>();
  map.show();
  const QImage picture = map.grab().toImage();
  const QColor window = map.palette().color(QPalette::Window);
  for (const char* name : {"Label17", "Label18", "Label19", "Label20", "Label21"}) {
    const QRect square = map.control(name)->geometry();
    // A label's top-left pixel is its edge. A contrast of at least 1.5 against the window colour
    // keeps a white square from fading into the background.
    const QColor edge = picture.pixelColor(square.topLeft());
    EXPECT_GE(tour::contrast(edge, window), 1.5) << name;
    EXPECT_EQ(picture.pixelColor(square.center()), kit::oleColor(data::kWhite)) << name;
  }
  // A system's square: its colour inside a thin dark edge, and a thick black
  // one while it has keyboard focus.
  auto* system = map.control("Command2", 0);
  const QRect square = system->geometry();
  const QColor colour = kit::oleColor(kit::backColor(system));
  // The unfocused edge is exactly one pixel wide: the pixel at (1,1) already shows the square's
  // own colour.
  EXPECT_EQ(picture.pixelColor(square.topLeft()), kit::oleColor(data::kDarkGrey));
  EXPECT_EQ(picture.pixelColor(square.topLeft() + QPoint(1, 1)), colour);
  EXPECT_EQ(picture.pixelColor(square.center()), colour);
  activate(&map);
  system->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(system->hasFocus());
  const QImage focused = map.grab().toImage();
  // Black at offsets 0 and 2 on the left, and at width-3 on the right, means the focus edge is at
  // least three pixels thick on both sides.
  for (const QPoint in : {QPoint(0, 0), QPoint(2, 2), QPoint(square.width() - 3, square.height() / 2)})
    EXPECT_EQ(focused.pixelColor(square.topLeft() + in), kit::oleColor(data::kBlack)) << in.x() << "," << in.y();
}

TEST_F(Polish, ShipCheckBoxesLookEnabledButCannotBeChanged) {
  auto& ships = form<Ships2>();
  tour::choose(&ships, "Combo1", "Banshee");
  tour::press(&ships, "Get");
  activate(&ships);
  auto* box = ships.control<QCheckBox>("Check1", 0);
  ASSERT_TRUE(box->isChecked());
  // The picture is taken in the box's starting state. It is then compared with an enabled
  // rendering, so the two looks must match pixel for pixel.
  const QImage shown = box->grab().toImage();
  box->setEnabled(true);
  const QImage enabled = box->grab().toImage();
  // The box is put back as it started before the click and Space are tried, so neither may untick
  // it.
  box->setEnabled(false);
  EXPECT_EQ(shown, enabled);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_TRUE(box->isChecked());
}

TEST_F(Polish, FramesOfTheSplashAndTheSecretWindows) {
  auto& splash = form<FrmSplash2>();
  splash.show();
  const QImage picture = splash.grab().toImage();
  // The top-left, the bottom-right and the middle of the top edge must all be the thin dark grey
  // border.
  for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1), QPoint(picture.width() / 2, 0)})
    EXPECT_EQ(picture.pixelColor(corner), kit::oleColor(data::kDarkGrey)) << "a thin border at " << corner.x() << "," << corner.y();
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);

  // The user may resize the secret windows; the program's heights still apply.
  tour::press(&form<Alpha>(), "Command2");
  auto& secrets = form<Surprise>();
  // The size is changed as a user dragging the frame would change it. Events are then processed so
  // the form sees the resize.
  secrets.resize(secrets.width() + 100, secrets.height() + 50);
  QCoreApplication::processEvents();
  // The outer width is in twips: the pixel width times kTwipsPerPixel, plus the frame.
  EXPECT_EQ(secrets.outerWidth(), (secrets.width()) * kit::kTwipsPerPixel + kit::kFrameWidth);
  tour::choose(&secrets, "Combo1", "Omicron Gamma");
  tour::press(&secrets, "Info");
  // Pressing Info sets the program's height of 6040 twips, whatever height the user left.
  EXPECT_EQ(secrets.outerHeight(), 6040);
  // Converting the outer width back to pixels must give the user's width, so Info changed only the
  // height.
  EXPECT_EQ(secrets.width(), kit::toPixels(secrets.outerWidth() - kit::kFrameWidth)) << "the user's width stays";
  // At its design width the table's right edge is inside the window.
  destroyWindows();
  tour::press(&form<Alpha>(), "Command2");
  auto& fresh = form<Surprise>();
  // QRect::right() is left + width - 1, so the table's edge must lie on or inside the last column
  // of pixels.
  EXPECT_LE(fresh.control("Text10", 0)->geometry().right(), fresh.width() - 1);

  auto& popup = form<Surprise2>();
  const QSize before = popup.size();
  popup.resize(before + QSize(40, 40));
  QCoreApplication::processEvents();
  // The pop-up keeps the size it was given; nothing resets it after the events run.
  EXPECT_EQ(popup.size(), before + QSize(40, 40));
}

}  // namespace
}  // namespace tarnwick
