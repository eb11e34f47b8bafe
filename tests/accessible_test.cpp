// The light text box (drawn as a line editor, selected by a click, copied by
// Ctrl+C) and what a screen reader hears of every window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "kit/reader/Accessible.h"
#include "kit/form/Form.h"
#include "kit/controls/TextBox.h"
#include "kit/form/Windows.h"
#include "data/Colours.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"
#include "trade/Factions2.h"

namespace tarnwick {
namespace {

using kit::Align;

// One box as the layouts give them.
struct BoxCase {
  const char* text;
  Align align;
  int width;
  int back;
  int fore;
  kit::Face face;
  double points;
  bool bold;
};

// The read-only line editor every box was before the light box: the reference
// the light box must match pixel for pixel.
QLineEdit* lineEditor(QWidget* parent, const BoxCase& c) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setText(c.text);
  edit->setAlignment((c.align == Align::Right ? Qt::AlignRight : c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                     Qt::AlignVCenter);
  edit->setTextMargins(0, 0, 0, 0);
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setCursorPosition(0);
  edit->setFont(kit::font(c.face, c.points, c.bold));
  kit::place(edit, 0, 0, c.width, 285);
  if (c.back != kit::kDefault) kit::setBackColor(edit, c.back);
  if (c.fore != kit::kDefault) kit::setForeColor(edit, c.fore);
  return edit;
}

TEST(TextBox, PaintsAsTheReadOnlyLineEditorItReplaces) {
  const BoxCase cases[] = {
      {"270", Align::Left, 735, data::kWhite, kit::kDefault, kit::Face::SansSerif, 8.25, false},
      {"270", Align::Right, 735, data::kLightGreen, kit::kDefault, kit::Face::SansSerif, 8.25, false},
      {"Liberty", Align::Centre, 1575, kit::kDefault, data::kDarkBlue, kit::Face::SansSerif, 8.25, false},
      {"", Align::Left, 735, data::kLightRed, kit::kDefault, kit::Face::SansSerif, 8.25, false},
      {"Birmingham Station and far too long for its box", Align::Right, 1455, kit::kDefault, kit::kDefault,
       kit::Face::SansSerif, 8.25, false},
      {"Kyūshū 8.33", Align::Left, 2535, data::kLightCyan, data::kRed, kit::Face::Arial, 9.75, true},
  };
  for (const auto& c : cases) {
    kit::Form window("Boxes", "Boxes", 0, 0, 3000, 400);
    QLineEdit* reference = lineEditor(&window, c);
    QWidget* box = window.add(kit::Control("Text1", kit::Kind::TextBox, 0, 0, c.width, 285, c.text)
                                  .align(c.align)
                                  .back(c.back)
                                  .fore(c.fore)
                                  .font(c.face, c.points, c.bold));
    ASSERT_NE(qobject_cast<kit::TextBox*>(box), nullptr);
    EXPECT_EQ(box->property("text").toString(), c.text);
    EXPECT_EQ(box->grab().toImage(), reference->grab().toImage()) << c.text;
    // Selected, both show the text highlighted alike; only a text wider than
    // its box differs, where the editor scrolls to its cursor at the end and
    // the light box, which has none, keeps showing the start.
    reference->selectAll();
    static_cast<kit::TextBox*>(box)->selectAll();
    if (QFontMetrics(box->font()).horizontalAdvance(c.text) < box->width() - 8)
      EXPECT_EQ(box->grab().toImage(), reference->grab().toImage()) << "selected " << c.text;
  }
}

class TextBoxCopy : public ::testing::Test {
 protected:
  void SetUp() override { folder.writeDataSet(); }
  void TearDown() override { destroyWindows(); }
  tarnwick::testing::ProgramFolder folder;
};

TEST_F(TextBoxCopy, AClickSelectsTheTextWhichCtrlCCopiesElseTheWindowCopiesItsTable) {
  auto& factions = form<Factions2>();
  factions.factions()->setCurrentIndex(factions.factions()->findText("Bowex"));
  factions.control<QAbstractButton>("Command1")->click();
  factions.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&factions));
  kit::TextBox* system = factions.cell(0, 1);
  kit::TextBox* base = factions.cell(0, 0);

  QTest::mouseClick(system, Qt::LeftButton);
  EXPECT_TRUE(system->hasFocus());
  EXPECT_EQ(system->selectedText(), "Manchester");
  int from = -1, to = -1;
  QAccessible::queryAccessibleInterface(system)->textInterface()->selection(0, &from, &to);
  EXPECT_EQ(to - from, 10) << "a reader sees the whole text selected";
  QApplication::clipboard()->clear();
  QTest::keyClick(system, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Manchester") << "the box's own text, not the table";

  // Another box clicked: the first lets its selection go, the second copies its own.
  QTest::mouseClick(base, Qt::LeftButton);
  EXPECT_FALSE(system->hasSelectedText());
  QTest::keyClick(base, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Birmingham Station");

  // New text drops the selection; Ctrl+C then copies the window's table.
  kit::setText(base, "Birmingham Station");
  kit::setText(base, "Elsewhere");
  EXPECT_FALSE(base->hasSelectedText());
  QApplication::clipboard()->clear();
  QTest::keyClick(base, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Bases of Bowex\nBase\tSystem\tRegion\nElsewhere\tManchester\tBretonia\n");
}

QAccessibleInterface* spoken(QWidget* control) { return QAccessible::queryAccessibleInterface(control); }

// The member of an array whose row label reads the given text.
QString besideLabel(QWidget* window, const QString& labels, const QString& cells, const QString& text) {
  for (int k = 0; k < 200; ++k) {
    auto* label = window->findChild<QWidget*>(kit::controlName(labels, k));
    if (label && kit::text(label) == text) return kit::controlName(cells, k);
  }
  return {};
}

TEST_F(TextBoxCopy, TellingControlsHaveTheirNamesAndDescriptions) {
  struct Case {
    const char* stop;
    QString control;  // object name; "" for the window itself
    const char* name;
    const char* description;
    QAccessible::Role role;
    QString rowFrom = {};  // a control whose text leads the name: "<its text>, <name>"
  };
  const Case cases[] = {
      {"Coms-Aberdeen", "", "Commodity Prices and Sellers", "", QAccessible::Window},
      {"Coms-Aberdeen", "Combo1", "base", "", QAccessible::ComboBox},
      {"Coms-Aberdeen", "Text3(0)", "alien artifacts price at Aberdeen Border Station", "not sold here", QAccessible::EditableText},
      {"Coms-Aberdeen", "Text3(15)", "H fuel price at Aberdeen Border Station", "sold here", QAccessible::EditableText},
      {"Guns2-level-6", "Text5(0)", "hull damage", "", QAccessible::EditableText, "Text1(0)"},
      {"Missiles-Standard", "Text2(0)", "launcher $", "", QAccessible::EditableText, "Text1(0)"},
      {"Factions2-R-Police", "Text2(0)", "system", "", QAccessible::EditableText, "Text1(0)"},
      {"Surprise-Omicron-Gamma", "Text3(0)", "turret count", "", QAccessible::EditableText, "Text1(0)"},
      {"Ships2-Anubis", "Text1(4)", "Anubis, cargo", "", QAccessible::EditableText},
      {"Ships2-Anubis", "Combo1", "ship", "", QAccessible::ComboBox},
      {"SellPrice-alien-artifacts", "goods", "commodity", "", QAccessible::ComboBox},
      {"Mapper", "Command2(0)", "", "", QAccessible::Button, "Command2(0)"},  // the square's system, its tip
      {"Routes-Planet-New-London", "Trades", "trades", "", QAccessible::Table},
      {"surprise2-Vanguard", "", "Secret items here", "", QAccessible::Window},
  };
  for (const auto& c : cases) {
    QWidget* window = tour::showStop(c.stop);
    ASSERT_NE(window, nullptr) << c.stop;
    QWidget* control = c.control.isEmpty() ? window : window->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr) << c.stop << " " << c.control.toStdString();
    QAccessibleInterface* reader = spoken(control);
    ASSERT_NE(reader, nullptr) << c.stop << " " << c.control.toStdString();
    QString name = c.name;
    if (!c.rowFrom.isEmpty()) {
      QWidget* row = window->findChild<QWidget*>(c.rowFrom);
      const QString lead = kit::text(row).isEmpty() ? row->toolTip() : kit::text(row);
      ASSERT_FALSE(lead.isEmpty()) << c.stop;
      name = name.isEmpty() ? lead : lead + ", " + name;
    }
    EXPECT_EQ(reader->text(QAccessible::Name), name) << c.stop << " " << c.control.toStdString();
    EXPECT_EQ(reader->text(QAccessible::Description), c.description) << c.stop << " " << c.control.toStdString();
    EXPECT_EQ(reader->role(), c.role) << c.stop << " " << c.control.toStdString();
    if (c.role == QAccessible::EditableText) {
      EXPECT_EQ(reader->text(QAccessible::Value), kit::text(control));
      EXPECT_TRUE(reader->state().readOnly);
      QAccessibleTextInterface* text = reader->textInterface();
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->text(0, text->characterCount()), kit::text(control));
    }
  }
  // The price table's cells, by base; the trades table's headings.
  QWidget* table = tour::showStop("Allprice-water");
  const QString aberdeen = besideLabel(table, "Label3", "Label4", "Aberdeen Border Station");
  ASSERT_FALSE(aberdeen.isEmpty());
  EXPECT_EQ(spoken(table->findChild<QWidget*>(aberdeen))->text(QAccessible::Name), "Aberdeen Border Station, price");
  QWidget* routes = tour::showStop("Routes-Planet-New-London");
  QAccessibleTableInterface* trades = spoken(routes->findChild<QWidget*>("Trades"))->tableInterface();
  ASSERT_NE(trades, nullptr);
  EXPECT_FALSE(trades->columnDescription(0).isEmpty());
  // The objects of a system map by their names: every picture a click answers.
  QWidget* map = tour::showStop("Details-NewLondon");
  int objects = 0;
  for (auto* picture : map->findChildren<kit::Label*>()) {
    if (!picture->isVisibleTo(map) || picture->pixmap().isNull() || !picture->isClickable()) continue;
    ++objects;
    EXPECT_EQ(spoken(picture)->role(), QAccessible::Button) << picture->objectName().toStdString();
    EXPECT_EQ(spoken(picture)->text(QAccessible::Name), picture->toolTip()) << picture->objectName().toStdString();
    EXPECT_FALSE(picture->toolTip().isEmpty()) << picture->objectName().toStdString();
  }
  EXPECT_GT(objects, 5);
  destroyWindows();
}

// Every window of the tour: a name for the window and for every visible
// control on it; a decoration is passed by, not named.
TEST_F(TextBoxCopy, EveryVisibleControlOfTheTourHasAName) {
  ASSERT_FALSE(tour::stops().empty());
  for (const auto* stop : tour::stops()) {
    destroyWindows();
    QWidget* window = stop->show();
    ASSERT_NE(window, nullptr) << stop->name.toStdString();
    if (!qobject_cast<kit::Form*>(window)) continue;  // a picture the tour composes, no window of ours
    window->show();
    EXPECT_FALSE(spoken(window)->text(QAccessible::Name).trimmed().isEmpty()) << stop->name.toStdString();
    QStringList unnamed;
    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!control->isVisibleTo(window) || control->isWindow()) continue;
      QAccessibleInterface* reader = spoken(control);
      if (!reader) {
        unnamed << control->objectName() + " (no interface)";
        continue;
      }
      if (reader->state().invisible) continue;  // a decoration, or a label showing nothing
      if (reader->text(QAccessible::Name).trimmed().isEmpty()) unnamed << control->objectName();
    }
    EXPECT_EQ(unnamed.join(", ").toStdString(), "") << stop->name.toStdString();
  }
  destroyWindows();
}

}  // namespace
}  // namespace tarnwick
