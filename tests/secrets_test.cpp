// The secret items screen and the secret-item pop-up, on a small surp.dll.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "kit/controls/TextBox.h"
#include <QPushButton>

#include "app/Alpha.h"
#include "kit/form/Windows.h"
#include "app/program.h"
#include "secrets/Surprise.h"
#include "secrets/Surprise2.h"
#include "tests/TestSupport.h"

using namespace tarnwick;

namespace {

// Each test gets a small surp.dll. It has three New London records, one Dresden record, a Cortez
// record of only two fields, 17 Omicron Gamma wrecks and 18 Texas hulks. The Texas hulks are one
// more than the 17 rows the screen has, and Bering has no record.
class Secrets : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> rows = {
        "New London,Vanguard,Angelito,1,5,Dublin Duster MkI,2,5,CM(20) Wasp(5),Gold,20,",
        "New London,Puno,Hammer,2,3,Flash,1,4,,Water,10,",
        "New London,Trujillo,,,,Thorn,1_2,8_9,10 Paralyser msl,,,",
        "Dresden,Danzig,T,1,1,G,1,1,X,C,1,",
        "Cortez,Short Wreck",  // a damaged record: only two fields
    };
    for (int i = 1; i <= 17; ++i) rows.push_back("Omicron Gamma,Wreck " + std::to_string(i) + ",T,1,2,G,1,2,X,C,3,");
    for (int i = 1; i <= 18; ++i) rows.push_back("Texas,Hulk " + std::to_string(i) + ",,,,,,,,,,");
    folder.writeRows("surp.dll", 120, rows);
  }
  // Puts back a do-nothing quit handler, because the quit test installs one that captures a local
  // counter by reference.
  void TearDown() override {
    destroyWindows();
    setQuitHandler([] {});
  }
  tarnwick::testing::ProgramFolder folder;
};

// Clicks the named button as a user would, so the button's own handler runs.
void press(kit::Form& window, const char* name) { window.control<QPushButton>(name)->click(); }

// The visible rows, each as its ten boxes joined by "/"; hidden rows must be empty.
std::string visibleRows(const Surprise& screen) {
  QStringList rows;
  // 17 is the number of rows on the screen. A row counts as shown only if none of its boxes is
  // hidden.
  for (int r = 0; r < 17; ++r) {
    QStringList boxes;
    bool visible = false, hidden = false;
    for (int c = 0; c < Surprise::kColumns; ++c) {
      boxes << screen.cell(r, c)->text();
      (screen.cell(r, c)->isHidden() ? hidden : visible) = true;
    }
    EXPECT_FALSE(visible && hidden) << "row " << r << " half shown";
    if (visible) rows << boxes.join('/');
    else EXPECT_EQ(boxes.join(""), "") << "hidden row " << r << " keeps text";
  }
  // Rows are joined with " | ", so a screen showing no rows gives "".
  return rows.join(" | ").toStdString();
}

}  // namespace

TEST_F(Secrets, GetInfoShowsOneRowPerLocationAndNothingOfTheSystemBefore) {
  auto& menu = form<Alpha>();
  press(menu, "Command2");
  auto& screen = form<Surprise>();
  EXPECT_FALSE(screen.isHidden());
  // The screen first opens at 1515 high with nothing chosen and no rows.
  EXPECT_EQ(screen.outerHeight(), 1515);

  std::string gamma;
  for (int i = 1; i <= 17; ++i) gamma += (i > 1 ? " | " : "") + ("Wreck " + std::to_string(i)) + "/T/1/2/G/1/2/X/C/3";
  std::string texas;
  for (int i = 1; i <= 17; ++i) texas += (i > 1 ? " | " : "") + ("Hulk " + std::to_string(i)) + "/////////";
  struct Case {
    const char* system;  // "" for nothing chosen
    std::string rows;
    int height;
  };
  // In this order, on one window.
  const Case cases[] = {
      {"", "", 1515},
      {"New London",
       "Vanguard/Angelito/1/5/Dublin Duster MkI/2/5/CM(20) Wasp(5)/Gold/20 | Puno/Hammer/2/3/Flash/1/4//Water/10 | "
       "Trujillo////Thorn/1_2/8_9/10 Paralyser msl//",
       2680},
      {"Omicron Gamma", gamma, 6040},
      {"Dresden", "Danzig/T/1/1/G/1/1/X/C/1", 2200},
      {"Bering", "", 1960},
      {"Cortez", "Short Wreck/////////", 2200},
      {"Texas", texas, 6040},  // more locations than rows: the rest are left out
  };
  // The expected heights are 1960 with no rows, 2200 with one, 2680 with three and 6040 with 17,
  // so each shown row adds 240. Running in order means Dresden must hide the 16 rows that Omicron
  // Gamma filled before it.
  for (const auto& c : cases) {
    screen.systems()->setCurrentIndex(screen.systems()->findText(c.system));
    press(screen, "Info");
    EXPECT_EQ(visibleRows(screen), c.rows) << c.system;
    EXPECT_EQ(screen.outerHeight(), c.height) << c.system;
  }
}

TEST_F(Secrets, BackThenSecretsOpensShortAndEmptyOnTheSameSystem) {
  auto& menu = form<Alpha>();
  press(menu, "Command2");
  auto& screen = form<Surprise>();
  screen.systems()->setCurrentIndex(screen.systems()->findText("Omicron Gamma"));
  press(screen, "Info");

  // Back hides the screen, shrinks it to 1245 and hides every row, and shows the main menu at 1830
  // wide.
  press(screen, "Back");
  EXPECT_TRUE(screen.isHidden());
  EXPECT_EQ(screen.outerHeight(), 1245);
  EXPECT_EQ(visibleRows(screen), "");
  EXPECT_FALSE(menu.isHidden());
  EXPECT_EQ(menu.outerWidth(), 1830);

  // Plants text in one box and shows it, to prove that reopening clears and hides every row, not
  // only those the last Info call filled.
  screen.cell(3, 4)->setText("left over");
  screen.cell(3, 4)->show();
  press(menu, "Command2");
  EXPECT_FALSE(screen.isHidden());
  EXPECT_EQ(screen.outerHeight(), 1515);
  EXPECT_EQ(visibleRows(screen), "");
  // Reopening keeps the system chosen before Back.
  EXPECT_EQ(screen.systems()->currentText(), "Omicron Gamma");
}

// The boxes take fields out of record order. For Vanguard, boxes 1 to 3 hold fields 6 to 8, boxes
// 4 to 6 hold fields 3 to 5, boxes 7 and 8 hold fields 10 and 11, and box 9 holds field 9. An
// unknown name shows as a bare caption over empty boxes.
TEST_F(Secrets, PopUpShowsTheNamedLocationOnly) {
  auto& popup = form<Surprise2>();
  const auto boxes = [&] {
    QStringList texts;
    for (int i = 1; i <= 9; ++i) texts << popup.box(i)->text();
    return texts.join('/').toStdString();
  };
  struct Case {
    const char* name;
    const char* caption;
    std::string boxes;
  };
  // In this order: each call replaces what the one before showed.
  const Case cases[] = {
      {"Vanguard", "Vanguard - New London", "Dublin Duster MkI/2/5/Angelito/1/5/Gold/20/CM(20) Wasp(5)"},
      {"Trujillo", "Trujillo - New London", "Thorn/1_2/8_9//////10 Paralyser msl"},
      {"Nowhere", "Nowhere", "////////"},
      {"Short Wreck", "Short Wreck - Cortez", "////////"},
      {"vanguard", "vanguard", "////////"},  // names compare exactly
  };
  for (const auto& c : cases) {
    // Hiding before each call proves that the call itself shows the pop-up.
    popup.hide();
    ShowSecretItems(c.name);
    EXPECT_FALSE(popup.isHidden()) << c.name;
    EXPECT_EQ(popup.windowTitle(), c.caption) << c.name;
    EXPECT_EQ(boxes(), c.boxes) << c.name;
  }
  popup.hide();
  // An empty name leaves the pop-up hidden and keeps the caption from the last call, "vanguard".
  ShowSecretItems("");
  EXPECT_TRUE(popup.isHidden()) << "an empty name shows nothing";
  EXPECT_EQ(popup.windowTitle(), "vanguard");
  EXPECT_EQ(popup.objectName(), "surprise2");
}

// The quit button calls the quit handler once. Closing the pop-up only hides it and calls the
// handler no more.
TEST_F(Secrets, QuitQuitsAndOnlyTheMapsWindowsHideOnClose) {
  int quits = 0;
  setQuitHandler([&] { ++quits; });
  press(form<Surprise>(), "QUIT");
  EXPECT_EQ(quits, 1);
  ShowSecretItems("Vanguard");
  form<Surprise2>().close();
  EXPECT_TRUE(form<Surprise2>().isHidden());
  EXPECT_EQ(quits, 1);
}

// On the built data set.
class SecretsDataSet : public ::testing::Test {
 protected:
  void SetUp() override { folder.writeDataSet(); }
  void TearDown() override { destroyWindows(); }
  tarnwick::testing::ProgramFolder folder;
};

// Each system is chosen and Info pressed, and the names in the shown rows are listed top to
// bottom. The expected heights match 2200 for one row and 6040 for all 17.
TEST_F(SecretsDataSet, SystemsListTheirWrecksInRecordOrder) {
  auto& screen = form<Surprise>();
  const auto rowsOf = [&](const char* system) {
    screen.systems()->setCurrentIndex(screen.systems()->findText(system));
    press(screen, "Info");
    QStringList names;
    for (int r = 0; r < 17; ++r)
      if (!screen.cell(r, 0)->isHidden()) names << screen.cell(r, 0)->text();
    return names;
  };
  struct Case {
    const char* system;
    int rows, height;
  };
  const Case cases[] = {{"Omicron Gamma", 17, 6040}, {"Bering", 1, 2200}, {"California", 1, 2200},
                        {"Cortez", 1, 2200},         {"Magellan", 1, 2200}, {"Dresden", 1, 2200}};
  for (const auto& c : cases) {
    EXPECT_EQ(rowsOf(c.system).size(), c.rows) << c.system;
    EXPECT_EQ(screen.outerHeight(), c.height) << c.system;
  }
  // Omicron Gamma fills every row first, so Dresden's single row proves that the other 16 were
  // hidden.
  rowsOf("Omicron Gamma");
  EXPECT_EQ(rowsOf("Dresden").join('|').toStdString(), "Danzig") << "no Omicron Gamma row under Dresden";

  EXPECT_EQ(rowsOf("New London").join('|').toStdString(), "Vanguard|Puno|Trujillo");
  EXPECT_EQ(screen.cell(2, 1)->text() + screen.cell(2, 2)->text() + screen.cell(2, 3)->text(), "")
      << "Trujillo carries no turret";

  ShowSecretItems("Vanguard");
  auto& popup = form<Surprise2>();
  EXPECT_EQ(popup.windowTitle(), "Vanguard - New London");
  EXPECT_EQ(popup.box(1)->text(), "Dublin Duster MkI");
  EXPECT_EQ(popup.box(4)->text(), "Angelito");
  EXPECT_EQ(popup.box(7)->text(), "Gold");
  EXPECT_EQ(popup.box(8)->text(), "20");
  EXPECT_EQ(popup.box(9)->text(), "CM(20) Wasp(5)");
}
