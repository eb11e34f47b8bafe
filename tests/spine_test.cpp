// The splash, the main menu and the base prices screen, driven as a player
// would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include "kit/controls/TextBox.h"
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "app/Alpha.h"
#include "app/FrmSplash2.h"
#include "kit/form/Windows.h"
#include "app/program.h"
#include "data/Colours.h"
#include "tests/TestSupport.h"
#include "trade/Coms.h"

using namespace tarnwick;

namespace {

// Fixture shared by every test below; the folder member is where a test writes its data files
// (writeRows, writeDataSet) and whose path it checks afterwards.
class Spine : public ::testing::Test {
 protected:
  // Closes every window the test opened and installs a quit handler that does nothing, so a
  // handler that captured a test's local by reference (as the quit test's counter is) is never
  // called once that test has returned.
  void TearDown() override {
    destroyWindows();
    setQuitHandler([] {});
  }
  tarnwick::testing::ProgramFolder folder;
};

// Sends a real left click at the control's centre, so the form's own mouse handling runs rather
// than a slot being called directly.
void click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Finds the button by object name on the form and clicks it in code; no mouse event is sent.
void pressButton(kit::Form& form, const char* name) { form.control<QPushButton>(name)->click(); }

// Builds one base record: the head fields, then 38 prices 100 to 137, then 38 flags that are all
// "No" except `flag` at index soldAt, each field followed by a comma; with soldAt 16 the flagged
// price is 100 + 16 = 116.
std::string rowWithFlags(const std::string& head, const std::string& flag, int soldAt) {
  std::string row = head;
  for (int k = 0; k < 38; ++k) row += std::to_string(100 + k) + ",";
  for (int k = 0; k < 38; ++k) row += (k == soldAt ? flag : std::string("No")) + ",";
  return row;
}

}  // namespace

// Each case is one thing a player might do on the splash, and whether it should leave the splash
// for the menu: keys and clicks on the label or logo leave, while Shift alone and a click on the
// bare corner stay.
TEST_F(Spine, SplashLeadsToTheNarrowMenu) {
  struct Case {
    const char* name;
    std::function<void(FrmSplash2&)> act;
    bool leaves;
  };
  const Case cases[] = {
      {"letter key", [](FrmSplash2& s) { QTest::keyClick(&s, Qt::Key_A); }, true},
      {"Enter", [](FrmSplash2& s) { QTest::keyClick(&s, Qt::Key_Return); }, true},
      {"Shift alone", [](FrmSplash2& s) { QTest::keyClick(&s, Qt::Key_Shift); }, false},
      {"version label", [](FrmSplash2& s) { click(s.control("Label1")); }, true},
      {"logo", [](FrmSplash2& s) { click(s.control("imgLogo")); }, true},
      {"bare background", [](FrmSplash2& s) { QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(s.width() - 2, s.height() - 2)); }, false},
  };
  // Every case starts from nothing, with destroyWindows then start(), so no Alpha or hidden splash
  // from the previous case can make it pass.
  for (const auto& c : cases) {
    destroyWindows();
    start();
    auto& splash = form<FrmSplash2>();
    c.act(splash);
    EXPECT_EQ(splash.isHidden(), c.leaves) << c.name;
    // formExists comes first, so form<Alpha>() is only reached when the menu already exists.
    EXPECT_EQ(formExists<Alpha>() && form<Alpha>().isVisible(), c.leaves) << c.name;
    if (c.leaves) { EXPECT_EQ(form<Alpha>().outerWidth(), 1830) << c.name; }
  }
}

// After Command3 is pressed twice the menu is wide and Label3 holds notes split by carriage
// returns alone, nine of them and no line feed; leaving by Bases and coming back through Back1
// narrows it to 1830 and leaves that text unchanged.
TEST_F(Spine, UpdatesWidensAndEveryDepartureNarrows) {
  auto& menu = form<Alpha>();
  menu.show();
  pressButton(menu, "Command3");
  pressButton(menu, "Command3");
  EXPECT_EQ(menu.outerWidth(), 8000);
  const QString text = kit::text(menu.control("Label3"));
  EXPECT_EQ(text.count(QChar('\r')), 9);
  EXPECT_FALSE(text.contains('\n'));
  EXPECT_TRUE(text.startsWith("V 2.3 changes\r1. Forms"));
  EXPECT_TRUE(text.endsWith("OS, CPU speed, Ram .."));

  pressButton(menu, "Bases");
  EXPECT_TRUE(menu.isHidden());
  EXPECT_EQ(menu.outerWidth(), 1830);
  auto& coms = form<Coms>();
  EXPECT_TRUE(coms.isVisible());
  pressButton(coms, "Back1");
  EXPECT_TRUE(coms.isHidden());
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.outerWidth(), 1830);
  EXPECT_EQ(kit::text(menu.control("Label3")), text) << "the text stays, out of view";
}

// Three ways out, each counted once: Command1 on the menu (while Coms is loaded but hidden), QUIT
// on Coms, and closing Coms; quitting from the menu after Command3 still leaves it narrow.
TEST_F(Spine, QuitEndsTheProgramWhateverIsLoaded) {
  int quits = 0;
  setQuitHandler([&] { ++quits; });
  auto& menu = form<Alpha>();
  form<Coms>().hide();
  pressButton(menu, "Command3");
  pressButton(menu, "Command1");
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(menu.outerWidth(), 1830);
  pressButton(form<Coms>(), "QUIT");
  EXPECT_EQ(quits, 2);
  form<Coms>().close();  // the window manager's close box
  EXPECT_EQ(quits, 3);
}

// Each button is 480 twips below the last, starting at 480, which at 15 twips a pixel is 32
// pixels: button i = 2 sits at top 480 + 960 = 1440 twips, 32 + 64 = 96 pixels.
TEST_F(Spine, MenuLayoutInTwips) {
  auto& menu = form<Alpha>();
  const char* buttons[] = {"Command3", "ships", "Map", "Commodities", "Factions", "Bases", "Guns", "Command2", "Command1"};
  for (int i = 0; i < 9; ++i) {
    QWidget* b = menu.control(buttons[i]);
    ASSERT_NE(b, nullptr) << buttons[i];
    EXPECT_EQ(kit::twips(b, "twipsTop"), 480 + 480 * i) << buttons[i];
    EXPECT_EQ(b->geometry(), QRect(8, 32 + 32 * i, 97, 25)) << buttons[i];
  }
  EXPECT_EQ(kit::backColor(&menu), 0xC00000);
  EXPECT_EQ(menu.outerHeight(), 5460 + 390);
  EXPECT_EQ(menu.windowTitle(), "  Vallorn helper");
}

TEST_F(Spine, BasePricesShowTheChosenRecord) {
  // Four head fields, 38 prices, then 38 flags with "Yes" at indexes 15, 25 and 37, whose prices
  // are 384, 35 and 18, the three the test expects in green.
  const std::string aberdeen =
      "Aberdeen Border Station,Police,Edinburgh,Bretonia,270,100,40,120,120,750,120,100,60,40,660,225,30,60,425,"
      "384,80,40,180,160,150,120,320,80,210,35,79,60,5,80,420,280,120,100,5,2,140,18,No,No,No,No,No,No,No,No,No,"
      "No,No,No,No,No,No,Yes,No,No,No,No,No,No,No,No,No,Yes,No,No,No,No,No,No,No,No,No,No,No,Yes,";
  // Rows left empty stay empty in the file; only 0, 86, 159 and 160 carry records.
  std::vector<std::string> rows(161);
  rows[0] = aberdeen;
  rows[86] = "Lübeck Border Station,Police,Hamburg,Rheinland,";
  rows[159] = rowWithFlags("Yokohama Shipyard,Samura,New Tokyo,Kusari,", "yes", 5);
  rows[160] = rowWithFlags("Yukawa Shipyard,Samura,Honshu,Kusari,", "Yes", 16);
  folder.writeRows("alpha.dll", 360, rows);

  auto& coms = form<Coms>();
  coms.show();
  // Texts of the price boxes whose background is light green, in box order, joined by single
  // spaces.
  const auto greens = [&] {
    QStringList green;
    for (int k = 0; k < 38; ++k)
      if (kit::backColor(coms.price(k)) == data::kLightGreen) green << coms.price(k)->text();
    return green.join(' ').toStdString();
  };

  // With no entry chosen in the list, Command1 fills nothing.
  pressButton(coms, "Command1");
  EXPECT_EQ(coms.price(0)->text(), "") << "nothing chosen reads nothing";

  coms.baseList()->setCurrentIndex(0);
  pressButton(coms, "Command1");
  EXPECT_EQ(kit::text(coms.control("Text1")), "Edinburgh");
  EXPECT_EQ(kit::text(coms.control("Text2")), "Police");
  EXPECT_EQ(kit::text(coms.control("Text4")), "Bretonia");
  EXPECT_EQ(coms.price(0)->text(), "270");
  EXPECT_EQ(coms.price(37)->text(), "18");
  EXPECT_EQ(greens(), "384 35 18");

  // Yukawa's flag is at index 16, so its only green price is 116, and Aberdeen's three greens are
  // cleared by the new read.
  coms.baseList()->setCurrentIndex(160);
  pressButton(coms, "Command1");
  EXPECT_EQ(greens(), "116") << "the green of the earlier base is gone";

  // Yokohama's flag is spelled "yes", which does not match, so no box turns green.
  coms.baseList()->setCurrentIndex(159);
  pressButton(coms, "Command1");
  EXPECT_EQ(greens(), "") << "a lower-case yes leaves the price white";

  // Lübeck's record stops after its head fields: the head boxes fill, and the price boxes stay
  // empty and white.
  ASSERT_EQ(coms.baseList()->itemText(86), "Lübeck Border Station");
  coms.baseList()->setCurrentIndex(86);
  pressButton(coms, "Command1");
  EXPECT_EQ(kit::text(coms.control("Text1")), "Hamburg");
  EXPECT_EQ(kit::text(coms.control("Text4")), "Rheinland");
  EXPECT_EQ(coms.price(0)->text(), "") << "a short record leaves the missing boxes empty";
  EXPECT_EQ(kit::backColor(coms.price(16)), data::kWhite);
}

// No alpha.dll is written here; choosing an entry and reading leaves every box empty and does not
// create the file.
TEST_F(Spine, BasePricesWithoutTheirFileShowEmptyBoxes) {
  auto& coms = form<Coms>();
  coms.stripper("x,F,S,H,1,2,3,");
  coms.baseList()->setCurrentIndex(3);
  pressButton(coms, "Command1");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "alpha.dll")) << "reading creates nothing";
  EXPECT_EQ(kit::text(coms.control("Text2")), "");
  EXPECT_EQ(coms.price(0)->text(), "");
}

TEST_F(Spine, BasePricesOnTheBuiltDataSet) {
  folder.writeDataSet();
  auto& coms = form<Coms>();
  // Chooses an entry, reads it, and names each green price by its Label3 caption, as
  // "caption=price", separated by commas.
  const auto show = [&](int item) {
    coms.baseList()->setCurrentIndex(item);
    pressButton(coms, "Command1");
    QStringList green;
    for (int k = 0; k < 38; ++k)
      if (kit::backColor(coms.price(k)) == data::kLightGreen)
        green << kit::text(coms.control("Label3", k)) + "=" + coms.price(k)->text();
    return green.join(", ").toStdString();
  };
  EXPECT_EQ(show(0), "H fuel=384, oxygen=35, water=18");
  EXPECT_EQ(coms.price(0)->text(), "270");
  show(86);
  EXPECT_EQ(kit::text(coms.control("Text1")), "Hamburg");
  EXPECT_EQ(kit::text(coms.control("Text2")), "Police");
  EXPECT_EQ(kit::text(coms.control("Text4")), "Rheinland");
  // On the built data Yukawa has exactly four green goods, each found by its caption.
  const std::string yukawa = show(160);
  for (const char* sold : {"high temp alloys=", "scrap metal=", "superconductors=", "toxic waste="})
    EXPECT_NE(yukawa.find(sold), std::string::npos) << yukawa;
  EXPECT_EQ(std::count(yukawa.begin(), yukawa.end(), '='), 4) << yukawa;
}
