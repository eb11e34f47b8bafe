// The kit's keyboard and reader rules, on small windows of their own: Tab in
// reading order from a layout table, a table that lets Tab go, the focus of a
// window that opens, Enter on buttons and links, the names and values of
// drop-down lists, figures heard with what they are, and announcements.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "kit/Accessible.h"
#include "kit/FormKit.h"

namespace tarnwick {
namespace {

using kit::Control;
using kit::Kind;

QStringList names(const std::vector<QWidget*>& controls) {
  QStringList result;
  for (const QWidget* control : controls) result << control->objectName();
  return result;
}

// WCAG contrast of two colours.
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
    EXPECT_GE(contrast(table->palette().color(group, QPalette::Highlight),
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

}  // namespace
}  // namespace tarnwick
