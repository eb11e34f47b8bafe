// The system maps drawn from the installed data set: the telling systems, and
// every hole, gate and base reachable as a player would reach them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "kit/form/Pics.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "market/MapPrices.h"
#include "maps/Mapper.h"
#include "universe/SystemMap.h"
#include "secrets/Surprise2.h"
#include "tests/TestSupport.h"

using namespace tarnwick;

namespace {

// Each test writes the installed data set into a ProgramFolder and ends by destroying the windows
// it opened.
class MapDataSet : public ::testing::Test {
 protected:
  void SetUp() override { folder.writeDataSet(); }
  void TearDown() override { destroyWindows(); }

  // Opens a system by name the way a player does, by clicking its square on the universe map. The
  // tests keep one Details reference across several calls and read the newly opened system through
  // it.
  Details& open(const char* system) {
    form<Mapper>().system(maps::systemIndex(system))->click();
    return form<Details>();
  }
  tarnwick::testing::ProgramFolder folder;
};

QString caption(const kit::Form& window, const char* name, int index = -1) {
  return kit::text(window.control(name, index));
}

// Counts how many of the first count controls of the named array are visible relative to window,
// even when window itself is not on screen.
int shownCount(kit::Form& window, const char* name, int count) {
  int n = 0;
  for (int k = 0; k < count; ++k) n += window.control(name, k)->isVisibleTo(&window) ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(MapDataSet, TellingSystems) {
  auto& map = open("New London");
  EXPECT_EQ(kit::twips(map.control("Picture1", 0), "twipsLeft"), 3229);
  EXPECT_EQ(kit::twips(map.control("Picture1", 0), "twipsTop"), 6030);
  EXPECT_EQ(kit::pictureName(map.control("Picture1", 0)), "ship");
  EXPECT_EQ(caption(map, "Label17", 0), "Battleship Suffolk");
  EXPECT_EQ(kit::foreColor(map.control("Label17", 0)), 25000);

  open("Manchester");
  EXPECT_EQ(caption(map, "Label17", 4), "Sheffield Station");
  // The miners' list lines stay empty; their name shows only as the picture's tool tip, here on
  // box 6.
  EXPECT_EQ(caption(map, "Label17", 5), "");
  EXPECT_EQ(caption(map, "Label17", 6), "");
  EXPECT_EQ(map.control("Picture1", 6)->toolTip(), "Asteroid Miner");
  EXPECT_EQ(caption(map, "Label20"), "No Secrets");

  // Each array is filled to its capacity by some system, so no box is left hidden at the limit.
  struct Full {
    const char* system;
    const char* array;
    int count;
  } const full[] = {
      {"Sigma-19", "Picture1", 18}, {"New York", "Line19", 10},     {"New York", "Picture4", 5},
      {"Omicron Gamma", "Picture2", 17}, {"Sigma-17", "Picture5", 3}, {"Omicron Alpha", "Picture6", 5},
  };
  for (const auto& f : full) EXPECT_EQ(shownCount(open(f.system), f.array, f.count), f.count) << f.system;

  // Opening Sigma-19, with all 18 base boxes shown, just before Unknown2 checks that nothing of a
  // full system carries over into one without bases.
  open("Sigma-19");
  open("Unknown2");
  EXPECT_EQ(shownCount(map, "Picture1", 18), 0);
  EXPECT_EQ(caption(map, "Label17", 0), "");
  EXPECT_EQ(caption(map, "Label19"), "No bases");
  EXPECT_EQ(caption(map, "Label20"), "No Secrets");
  EXPECT_EQ(caption(map, "Label18", 0), "No Lanes");
  EXPECT_EQ(caption(map, "Label18", 1), "");
  EXPECT_EQ(caption(map, "Label18", 2), "No Gates");
  EXPECT_EQ(map.control("Picture3", 0)->toolTip(), "Omicron Alpha Jump Hole");
  EXPECT_EQ(map.control("Picture5", 0)->toolTip(), "Medium Red");
}

// Reads every system of the data set. Each hole and gate must resolve to a destination. Each base
// must either be non-trading by its list line or be known to findBase.
TEST_F(MapDataSet, EveryJumpLeadsSomewhereAndEveryBaseHasItsKind) {
  for (int i = 0; i < maps::kSystemCount; ++i) {
    const maps::SystemMap map = maps::readSystemMap(i);
    const std::string system(maps::kSystemList[i]);
    for (const auto& hole : map.holes)
      EXPECT_TRUE(maps::jumpDestination(maps::JumpKind::Hole, hole.name, i)) << system << " " << hole.name;
    for (const auto& gate : map.gates)
      EXPECT_TRUE(maps::jumpDestination(maps::JumpKind::Gate, gate.name, i)) << system << " " << gate.name;
    for (const auto& base : map.bases)
      EXPECT_TRUE(maps::isNonTrading(maps::baseListLine(base.name)) || maps::findBase(base.name))
          << system << " " << base.name;
  }
}

// Clicking the Suffolk's list line opens the info panel at kPanelWidth. Clicking the secret
// Vanguard then also shows the Surprise2 pop-up, titled with the secret and the system.
TEST_F(MapDataSet, BattleshipSuffolkAndVanguard) {
  auto& map = open("New London");
  emit map.control<kit::Label>("Label17", 0)->clicked();
  EXPECT_EQ(caption(map, "Label27"), "Battleship Suffolk");
  EXPECT_EQ(caption(map, "Label30"), "Armed Forces");
  EXPECT_EQ(map.outerWidth(), Details::kPanelWidth);

  emit map.control<kit::Label>("Label21", 0)->clicked();
  EXPECT_EQ(caption(map, "Label26"), "Secret:");
  EXPECT_EQ(caption(map, "Label27"), "Vanguard");
  auto& popUp = form<Surprise2>();
  EXPECT_TRUE(popUp.isVisible());
  EXPECT_EQ(popUp.windowTitle(), "Vanguard - New London");
  emit map.clicked();
  EXPECT_TRUE(popUp.isHidden()) << "every reset hides the pop-up";
  // A click on a figure of the grid or a list's heading is a click on the
  // map: it resets too.
  for (QWidget* background : {map.control("Label9", 3), map.control("Label19")}) {
    emit map.control<kit::Label>("Label17", 0)->clicked();
    // The panel must be open before each background click, or the check that the click hides it
    // would prove nothing.
    ASSERT_TRUE(map.control("Label27")->isVisibleTo(&map));
    QTest::mouseClick(background, Qt::LeftButton);
    EXPECT_FALSE(map.control("Label27")->isVisibleTo(&map)) << background->objectName().toStdString();
  }
}
