// The outfitting window on the installed data set, driven as a player would:
// opened by Ctrl+O from the ships window with the ship shown there, mounts
// chosen and the totals following, typed figures read or refused, Fit for me
// filling the mounts, the window grown, and its copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "app/Alpha.h"
#include "app/Find.h"
#include "data/Amounts.h"
#include "data/Colours.h"
#include "equipment/Compare.h"
#include "equipment/Outfitting.h"
#include "equipment/ShipsForTraders.h"
#include "equipment/Ships2.h"
#include "kit/actions/Actions.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "kit/form/Windows.h"
#include "outfit/Fit.h"
#include "tests/TestSupport.h"

using namespace tarnwick;
using catalog::Kind;

namespace {

class OutfittingWindow : public tarnwick::testing::DataSetWindows {};

QString figure(const Outfitting& window, const QString& name) {
  for (const auto& f : window.figures().rows())
    if (f.name == name) return f.value;
  return "(none)";
}

void type(kit::Form& window, const char* box, const QString& text) {
  auto* edit = window.control<QLineEdit>(box);
  edit->clear();
  QTest::keyClicks(edit, text);
}

// Types into a box and ends with Enter, as a player does in a box whose
// figures wait for typing to end.
void typeAndEnter(kit::Form& window, const char* box, const QString& text) {
  type(window, box, text);
  QTest::keyClick(window.control<QLineEdit>(box), Qt::Key_Return);
}

int shipIndex(const Outfitting& window, const QString& name) { return window.ship()->findText(name); }

// Waits for Fit for me, off the window's thread, to end.
bool settle(const Outfitting& window) { return QTest::qWaitFor([&] { return !window.fitting(); }, 120000); }

TEST_F(OutfittingWindow, OpensFromTheShipsWindowWithItsShip) {
  auto& ships = form<Ships2>();
  ships.show();
  ships.control<QComboBox>("Combo1")->setCurrentIndex(Ships2::shipNames().indexOf("Clydesdale"));
  ships.getInfo();
  std::unique_ptr<QMenu> menu(ships.actionMenu());
  QStringList entries;
  for (QAction* entry : menu->actions()) entries << entry->text() + "=" + entry->shortcut().toString();
  EXPECT_TRUE(entries.contains("Outfitting=Ctrl+O")) << entries.join(", ").toStdString();
  ASSERT_TRUE(kit::runAction(ships, "Outfitting"));
  auto& window = form<Outfitting>();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.ship()->currentText(), "Clydesdale");
  // A freighter of two gun mounts and three turret mounts, weapons to level 4.
  for (int m = 0; m < catalog::kMostGuns; ++m) EXPECT_EQ(window.mount(Kind::Gun, m)->isVisibleTo(&window), m < 2) << m;
  for (int m = 0; m < catalog::kMostTurrets; ++m) EXPECT_TRUE(window.mount(Kind::Turret, m)->isVisibleTo(&window));
  const auto* gun0 = window.mount(Kind::Gun, 0);
  EXPECT_EQ(gun0->itemText(0), "(empty)");
  EXPECT_EQ(gun0->count(), 1 + 39);  // the guns of levels 1 to 4
  EXPECT_EQ(gun0->itemText(1), "Starbeam (level 1): 116.6 hull, 58.3 shield dps");
  EXPECT_TRUE(gun0->itemText(gun0->count() - 1).contains("above optimum"));
  EXPECT_NE(window.control("RefireNote")->property("text").toString().indexOf("shots per second"), -1);
}

TEST_F(OutfittingWindow, FindOffersOutfittingForAShip) {
  const auto all = findables();
  const auto entry = std::find_if(all.begin(), all.end(), [](const Findable& f) {
    return f.kind == "outfitting" && f.name == "Rhino";
  });
  ASSERT_NE(entry, all.end());
  EXPECT_EQ(entry->label(), "outfitting \u2014 Rhino, fit it with weapons");
  entry->open();
  EXPECT_TRUE(form<Ships2>().isVisible());
  EXPECT_TRUE(form<Outfitting>().isVisible());
  EXPECT_EQ(form<Outfitting>().ship()->currentText(), "Rhino");
}

TEST_F(OutfittingWindow, TotalsFollowTheMountsAndTypedFiguresAreReadOrRefused) {
  auto& window = form<Outfitting>();
  window.show();
  window.ship()->setCurrentIndex(shipIndex(window, "Starflier"));
  EXPECT_EQ(figure(window, "Hull damage per second"), "0.0");
  EXPECT_EQ(figure(window, "Total cost"), "1,500");
  window.mount(Kind::Gun, 0)->setCurrentIndex(1);  // Starbeam
  EXPECT_EQ(figure(window, "Hull damage per second"), "116.6");
  EXPECT_EQ(figure(window, "Energy per second"), "33.3");
  EXPECT_EQ(figure(window, "Total cost"), "2,000");
  EXPECT_EQ(figure(window, "Laser share"), "100 %, works best against Positron shields");

  for (const char* good : {"1,000", "1 000", "1000"}) {
    type(window, "budget", good);
    EXPECT_EQ(figure(window, "Budget left"), "500") << good;
    EXPECT_EQ(kit::text(window.control("Message")), "") << good;
  }
  // A budget that is no sum: a message, and Fit for me changes nothing.
  type(window, "level", "5");
  type(window, "budget", "1.000");
  const QString refused = QString::fromStdString(data::amountMessage(data::Amount::Budget));
  EXPECT_EQ(kit::text(window.control("Message")), refused);
  const auto before = window.loadout();
  window.control<QPushButton>("fit")->click();
  EXPECT_EQ(window.loadout(), before);
  EXPECT_EQ(kit::text(window.control("Message")), refused);

  // A player below the ship's level gets words, not a loadout.
  window.ship()->setCurrentIndex(shipIndex(window, "Sabre"));
  type(window, "budget", "");
  type(window, "level", "10");
  window.control<QPushButton>("fit")->click();
  EXPECT_EQ(kit::text(window.control("Message")), "A player of level 10 cannot buy or use Sabre: it needs level 28.");
  EXPECT_EQ(window.loadout(), outfit::emptyLoadout(window.catalogShown(), window.ship()->currentIndex()));
}

TEST_F(OutfittingWindow, FitForMeFillsTheMountsWithTheBestLoadout) {
  auto& window = form<Outfitting>();
  window.show();
  window.ship()->setCurrentIndex(shipIndex(window, "Dromedary"));
  type(window, "level", "0");
  type(window, "budget", "4 000");
  window.control<QComboBox>("objective")->setCurrentIndex(0);
  window.control<QPushButton>("fit")->click();
  ASSERT_TRUE(settle(window));
  const outfit::FitRequest request{window.ship()->currentIndex(), 0, 4000, outfit::Objective::Hull, std::nullopt};
  const auto fit = outfit::fitForMe(window.catalogShown(), request);
  ASSERT_TRUE(fit.fitted);
  // Good news with its figure, as the totals show it, and not in red.
  EXPECT_EQ(kit::text(window.control("Message")),
            "This fit is the best possible: " + figure(window, "Hull damage per second") + " hull damage per second.");
  EXPECT_EQ(kit::foreColor(window.control("Message")), data::kBlack);
  EXPECT_EQ(window.loadout(), fit.loadout);
  EXPECT_NE(figure(window, "Hull damage per second"), "0.0");

  // Copy: the inputs, each mount's weapon and the totals, numbers plain.
  const QString copied = window.copier()();
  EXPECT_TRUE(copied.startsWith("Figure\tValue\nShip\tDromedary\nYour level\t0\nWeapons budget\t4000\n"
                                "Fit for\tHull damage per second\nEnergy per second at most\tno limit\n"
                                "Include found weapons\tno\ngun0\t"))
      << copied.toStdString();
  EXPECT_NE(copied.indexOf("\nturret0\t"), -1);
  EXPECT_NE(copied.indexOf("\nHull damage per second\t" + kit::plainNumber(figure(window, "Hull damage per second"))), -1);

  // The totals table grows with the window.
  const int before = window.totalsView()->height();
  window.resize(window.width() + 200, window.height() + 200);
  QApplication::processEvents();
  EXPECT_EQ(window.totalsView()->height(), before + 200);
}

// A fit that takes a while to prove best: a Sabre of level 40 with the
// dearest weapons' budget and 1,000 energy a second.
void askForASlowFit(Outfitting& window) {
  window.ship()->setCurrentIndex(shipIndex(window, "Sabre"));
  type(window, "level", "40");
  type(window, "budget", "120480");
  type(window, "energy", "1000");
  window.control<QComboBox>("objective")->setCurrentIndex(2);
}

TEST_F(OutfittingWindow, FitForMeWorksOffTheWindowsThreadAndANewInputOrClosingCancelsIt) {
  auto& window = form<Outfitting>();
  window.show();
  askForASlowFit(window);
  Outfitting::setSearchTime(60000);
  window.control<QPushButton>("fit")->click();
  EXPECT_TRUE(window.fitting());
  EXPECT_TRUE(kit::text(window.control("Message")).startsWith("Planning…"));
  // A new input: the fit under way ends, and nothing of it arrives after.
  type(window, "energy", "900");
  EXPECT_FALSE(window.fitting());
  EXPECT_FALSE(kit::text(window.control("Message")).contains("Planning…"));
  const auto shown = window.loadout();
  QTest::qWait(500);
  EXPECT_EQ(window.loadout(), shown);
  // Closing ends it too.
  window.control<QPushButton>("fit")->click();
  EXPECT_TRUE(window.fitting());
  window.close();
  EXPECT_FALSE(window.fitting());
  QTest::qWait(500);
  EXPECT_EQ(window.loadout(), shown);

  // Out of time: the fit found, how close it is, and Search longer to the end.
  window.show();
  Outfitting::setSearchTime(1);
  window.control<QPushButton>("fit")->click();
  ASSERT_TRUE(settle(window));
  Outfitting::setSearchTime(4000);
  const QString said = kit::text(window.control("Message"));
  EXPECT_TRUE(said.startsWith("The search stopped after ")) << said.toStdString();
  EXPECT_TRUE(said.contains("% below the best possible")) << said.toStdString();
  auto* longer = window.control<QPushButton>("searchLonger");
  ASSERT_TRUE(longer->isVisible());
  const outfit::FitRequest request{window.ship()->currentIndex(), 40, 120480, outfit::Objective::Both, 900.0};
  const auto first = outfit::totals(window.catalogShown(), window.loadout());
  EXPECT_TRUE(outfit::withinLimits(first, request));
  for (int more = 0; more < 8 && longer->isVisible(); ++more) {
    longer->click();
    ASSERT_TRUE(settle(window));
  }
  // Fit for both: their sum is a figure of the totals, and the one heard.
  EXPECT_EQ(kit::text(window.control("Message")), "This fit is the best possible: " +
                                                      figure(window, "Hull and shield damage per second") +
                                                      " hull and shield damage per second.")
      << kit::text(window.control("Message")).toStdString() << " | "
      << figure(window, "Hull and shield damage per second").toStdString();
  const auto best = outfit::fitForMe(window.catalogShown(), request);
  EXPECT_NEAR(outfit::objectiveValue(outfit::totals(window.catalogShown(), window.loadout()), request.objective),
              best.value, 1e-6);
}

TEST_F(OutfittingWindow, CompareMarksTheBestAndListsWhatToBuyAndSell) {
  auto& window = form<Outfitting>();
  window.show();
  window.ship()->setCurrentIndex(shipIndex(window, "Starflier"));
  window.mount(Kind::Gun, 0)->setCurrentIndex(1);  // Starbeam
  window.control<QPushButton>("compare")->click();
  {
    // One loadout: its figures show and sit beside their names, the column
    // as wide as they are, not spread over the table.
    auto& compare = form<Compare>();
    const auto* table = compare.table();
    ASSERT_EQ(table->columnCount(), 1);
    QCoreApplication::processEvents();
    const int wanted = std::max(static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(0),
                                table->horizontalHeader()->sectionSizeHint(0));
    EXPECT_EQ(table->columnWidth(0), wanted);
    for (int r = 0; r < static_cast<int>(compare.comparison().rows.size()); ++r) {
      EXPECT_FALSE(table->item(r, 0)->text().isEmpty()) << r;
      EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->item(r, 0)))) << r;
    }
  }
  window.mount(Kind::Gun, 0)->setCurrentIndex(0);
  window.mount(Kind::Gun, 1)->setCurrentIndex(2);  // the second gun of level 1
  window.control<QPushButton>("compare")->click();
  auto& compare = form<Compare>();
  EXPECT_TRUE(compare.isVisible());
  EXPECT_EQ(compare.subject()->currentText(), "Loadouts");
  const auto* table = compare.table();
  ASSERT_EQ(table->columnCount(), 2);
  // Two loadouts of one ship are told apart by what they mount.
  const auto title = [&](int i) { return compare.item(i)->currentData(Qt::ToolTipRole).toString(); };
  EXPECT_NE(title(0).section(':', 1), title(1).section(':', 1));
  EXPECT_TRUE(title(0).startsWith("Loadout 1: Starflier with Starbeam")) << title(0).toStdString();
  EXPECT_EQ(compare.item(0)->currentText().toStdString(), "Loadout 1: Starflier") << "the box shows what fits it";
  // Both loadouts cost the same and need the same level: both best there.
  for (int r = 0; r < table->rowCount(); ++r) {
    const QString figure = table->verticalHeaderItem(r)->text();
    const auto best = [&](int k) {
      const auto* cell = table->item(r, k);
      const bool marked = cell->font().bold();
      EXPECT_EQ(cell->data(Qt::AccessibleDescriptionRole).toString(), marked ? "best" : "");
      EXPECT_FALSE(cell->text().contains("best")) << "a number's cell holds the number alone";
      return marked;
    };
    const bool first = best(0), second = best(1);
    if (figure.startsWith("Total cost") || figure.startsWith("Level needed")) {
      EXPECT_TRUE(first && second) << figure.toStdString();
    }
    EXPECT_EQ(first, compare.comparison().rows[r].best[0]) << figure.toStdString();
  }
  // From the first to the second: one gun sold, one bought, both level 1.
  const auto* shopping = compare.shopping();
  ASSERT_TRUE(shopping->isVisibleTo(&compare));
  ASSERT_EQ(shopping->rowCount(), 3);
  EXPECT_EQ(shopping->item(0, 0)->text() + shopping->item(1, 0)->text(), "SellBuy");
  EXPECT_EQ(shopping->item(2, 0)->text(), "Net cost");
  EXPECT_EQ(shopping->item(2, 2)->text(), "350");  // 500 paid, 150 received
  EXPECT_NE(compare.copier()().indexOf("Net cost"), -1);

  // Ships: the cheaper wins the price row, in words and colour.
  compare.subject()->setCurrentIndex(static_cast<int>(Compare::Subject::Ships));
  compare.item(0)->setCurrentIndex(1 + Ships2::shipNames().indexOf("Anubis"));
  compare.item(1)->setCurrentIndex(1 + Ships2::shipNames().indexOf("Sabre"));
  EXPECT_FALSE(compare.shopping()->isVisibleTo(&compare));
  for (int r = 0; r < table->rowCount(); ++r) {
    if (!table->verticalHeaderItem(r)->text().startsWith("Price")) continue;
    EXPECT_EQ(table->item(r, 0)->text(), "1,100");
    EXPECT_TRUE(table->item(r, 0)->font().bold());
    EXPECT_FALSE(table->item(r, 1)->font().bold());
    EXPECT_EQ(table->item(r, 1)->text(), "139,000");
    EXPECT_NE(table->item(r, 0)->background(), table->item(r, 1)->background());
  }
}

TEST_F(OutfittingWindow, ShipsForTradersListsWhatTheLevelAllowsAndSorts) {
  auto& window = form<ShipsForTraders>();
  window.show();
  window.control<QComboBox>("base")->setCurrentIndex(126);
  // A pilot who has given no level is asked for one, not told off in red.
  typeAndEnter(window, "level", "");
  EXPECT_EQ(kit::text(window.control("Message")), "Type your level to list the ships it lets you buy.");
  EXPECT_EQ(kit::foreColor(window.control("Message")), data::kBlack);
  typeAndEnter(window, "level", "0");
  typeAndEnter(window, "credits", "10 000");
  // Worked out off the window's thread.
  EXPECT_EQ(kit::text(window.control("Message")), "Planning…");
  EXPECT_EQ(window.model().rowCount(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000));
  EXPECT_EQ(kit::text(window.control("Message")), "");
  const auto& rows = window.model().rows();
  ASSERT_EQ(rows.size(), 2u);  // the two ships of level 0
  for (const auto& row : rows) {
    EXPECT_EQ(row.requiredLevel, 0);
    if (row.profit > 0) EXPECT_EQ(*row.payback, (row.price + row.profit - 1) / row.profit);
  }
  typeAndEnter(window, "level", "40");
  EXPECT_EQ(window.model().rowCount(), 0) << "the figures of the old level go at once";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000));
  EXPECT_EQ(window.model().rowCount(), 31);
  // Sorted by cargo, biggest hold first, by the heading as a player would.
  window.table()->sortByColumn(2, Qt::DescendingOrder);
  const auto* view = window.table()->model();
  EXPECT_EQ(view->index(0, 0).data().toString(), "Clydesdale");
  EXPECT_GE(view->index(0, 4).data(ResultModel<int>::kSortRole).toInt(), view->index(30, 4).data(ResultModel<int>::kSortRole).toInt());
  typeAndEnter(window, "credits", "lots");
  EXPECT_EQ(kit::text(window.control("Message")), QString::fromStdString(data::amountMessage(data::Amount::Credits)));
  EXPECT_EQ(window.model().rowCount(), 0);
  // Closing cancels the work: nothing of it arrives.
  typeAndEnter(window, "credits", "20 000");
  ASSERT_TRUE(window.planning());
  window.close();
  EXPECT_FALSE(window.planning());
  QTest::qWait(500);
  EXPECT_EQ(window.model().rowCount(), 0);
}

}  // namespace

namespace {

TEST_F(OutfittingWindow, AnEnergyLimitThatEmptiesEveryMountSaysWhy) {
  auto& window = form<Outfitting>();
  window.show();
  window.ship()->setCurrentIndex(shipIndex(window, "Defender"));
  ASSERT_GE(window.ship()->currentIndex(), 0);
  type(window, "level", "40");
  for (const char* limit : {"0", "0.0"}) {
    type(window, "energy", limit);
    window.control<QPushButton>("fit")->click();
    ASSERT_TRUE(settle(window));
    EXPECT_TRUE(kit::text(window.control("Message"))
                    .endsWith("No weapon that fits Defender draws at most 0 energy per second: every mount is left empty."))
        << kit::text(window.control("Message")).toStdString();
    const auto loadout = window.loadout();
    for (int gun : loadout.guns) EXPECT_EQ(gun, outfit::kEmpty);
    for (int turret : loadout.turrets) EXPECT_EQ(turret, outfit::kEmpty);
  }
}

// Ships for traders works its figures out once per whole input: a base
// chosen or a box filled at once, typing once it ends (Enter or a pause),
// never on every character.
TEST_F(OutfittingWindow, ShipsForTradersWorksOutOncePerWholeInput) {
  auto& window = form<ShipsForTraders>();
  window.show();
  auto* level = window.control<QLineEdit>("level");
  auto* credits = window.control<QLineEdit>("credits");
  level->setText("20");
  credits->setText("50,000");
  int computed = window.computed();
  window.control<QComboBox>("base")->setCurrentIndex(126);
  EXPECT_EQ(window.computed(), ++computed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000));
  ASSERT_GT(window.model().rowCount(), 0);

  credits->selectAll();
  QTest::keyClicks(credits, "120,000");
  level->selectAll();
  QTest::keyClicks(level, "40");
  EXPECT_EQ(window.computed(), computed) << "nothing is worked out while the player types";
  QTest::keyClick(level, Qt::Key_Return);
  EXPECT_EQ(window.computed(), ++computed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000));
  EXPECT_EQ(window.model().rowCount(), 31);

  credits->selectAll();
  QTest::keyClicks(credits, "90 000");
  EXPECT_EQ(window.computed(), computed);
  QTRY_COMPARE_WITH_TIMEOUT(window.computed(), computed + 1, 3000);
  ++computed;
  QTest::qWait(600);
  EXPECT_EQ(window.computed(), computed) << "a pause works the figures out once";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000));
  const long long profit = window.model().rows().front().profit;
  credits->setText("90,000");
  EXPECT_EQ(window.computed(), ++computed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000));
  EXPECT_EQ(window.model().rows().front().profit, profit) << "90 000 and 90,000 are one amount";
}

}  // namespace
