// Tour stops of outfitting: a fitted freighter, two loadouts compared with
// their shopping list, and the ships for traders from a base.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "equipment/Compare.h"
#include "equipment/Outfitting.h"
#include "equipment/ShipsForTraders.h"
#include "kit/form/Windows.h"
#include "tests/Tour.h"

namespace tarnwick {
namespace {

Outfitting& fitted(const QString& ship, const QString& budget) {
  auto& window = form<Outfitting>();
  tour::choose(&window, "ship", ship);
  window.control<QLineEdit>("level")->setText("30");
  window.control<QLineEdit>("budget")->setText(budget);
  window.show();
  tour::press(&window, "fit");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.fitting(); }, 120000)) << "the search did not end";
  return window;
}

tour::Stop outfitting("Outfitting-Clydesdale-fitted", [] { return &fitted("Clydesdale", "20,000"); });
// A light fighter at level 12 on 20,000 with found weapons taken in: their
// rows say so, the totals say who makes them.
tour::Stop outfittingFound("Outfitting-Defender-with-found-weapons", [] {
  auto& window = form<Outfitting>();
  tour::choose(&window, "ship", "Defender");
  window.control<QLineEdit>("level")->setText("12");
  window.control<QLineEdit>("budget")->setText("20,000");
  window.control<QCheckBox>("found")->setChecked(true);
  window.show();
  tour::press(&window, "fit");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.fitting(); }, 120000)) << "the search did not end";
  return &window;
});
tour::Stop compare("Compare-two-loadouts", [] {
  auto& window = fitted("Clydesdale", "5,000");
  tour::press(&window, "compare");
  fitted("Clydesdale", "");
  tour::press(&window, "compare");
  return &form<Compare>();
});
tour::Stop traders("ShipsForTraders-Planet-New-London", [] {
  auto& window = form<ShipsForTraders>();
  window.control<QLineEdit>("level")->setText("20");
  window.control<QLineEdit>("credits")->setText("50,000");
  window.control<QComboBox>("base")->setCurrentIndex(126);
  window.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000)) << "the search did not end";
  return &window;
});

}  // namespace
}  // namespace tarnwick
