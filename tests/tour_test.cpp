// Walks the tour: saves a picture of every window and fails where a caption
// does not fit its control.
#include <gtest/gtest.h>

#include <QDir>
#include <QApplication>
#include <QPixmap>

#include "kit/form/Form.h"
#include "kit/form/Windows.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"

// Each stop is shown in turn after destroyWindows, so no stop starts from windows another stop
// left behind; each one gives a saved picture and three checks (captions that fit, buttons easy to
// read, a window icon), and a failure names the stop.
TEST(Tour, EveryWindowRendersWithCaptionsThatFit) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  QDir().mkpath(TARNWICK_TOUR_DIR);
  // Without this check an empty list of stops would let the loop pass without testing anything.
  ASSERT_FALSE(tarnwick::tour::stops().empty());
  for (const auto* stop : tarnwick::tour::stops()) {
    tarnwick::destroyWindows();
    // The stop builds its window and returns it, and the test then shows it before grabbing its
    // picture.
    QWidget* window = stop->show();
    ASSERT_NE(window, nullptr) << stop->name.toStdString();
    window->show();
    // The picture is named after the stop, e.g. "Coms-Aberdeen" gives
    // TARNWICK_TOUR_DIR/Coms-Aberdeen.png, so two stops with one name write the same file.
    const QString file = QStringLiteral(TARNWICK_TOUR_DIR "/%1.png").arg(stop->name);
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    // Joining the list and comparing it with "" makes a failure print every cut-off caption,
    // separated by "; ".
    EXPECT_EQ(tarnwick::tour::captionsCutOff(window).join("; ").toStdString(), "") << stop->name.toStdString();
    EXPECT_EQ(tarnwick::tour::buttonsHardToRead(window).join("; ").toStdString(), "") << stop->name.toStdString();
    EXPECT_FALSE(window->windowIcon().isNull()) << stop->name.toStdString();
  }
  tarnwick::destroyWindows();
}

// Run by its own test with QT_SCALE_FACTOR=2 (skipped at scale 1): a few
// windows at double density, their logical sizes as the layouts give them.
TEST(TourAtScale2, SomeWindowsRenderSharpAtTheirLayoutSizes) {
  if (qApp->devicePixelRatio() < 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  const QString dir = QStringLiteral(TARNWICK_TOUR_DIR "/scale2");
  QDir().mkpath(dir);
  const QStringList names = {"frmSplash2", "Alpha-focus", "Mapper-focus-NewLondon", "Details-NewLondon",
                             "Ships2-Anubis", "Coms-Aberdeen", "StarMap-with-trade-run", "StarMap-system-NewYork"};
  // Counts the listed stops that were found, so the check after the loop fails when a name in the
  // list matches no stop.
  int rendered = 0;
  for (const auto* stop : tarnwick::tour::stops()) {
    if (!names.contains(stop->name)) continue;
    tarnwick::destroyWindows();
    auto* window = qobject_cast<tarnwick::kit::Form*>(stop->show());
    ASSERT_NE(window, nullptr) << stop->name.toStdString();
    window->show();
    const QPixmap picture = window->grab();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0) << stop->name.toStdString();
    // At ratio 2 the picture has twice the logical pixels in each direction: a 400 by 300 window
    // gives 800 by 600.
    EXPECT_EQ(picture.size(), window->size() * 2) << stop->name.toStdString();
    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // Only direct children that carry twips properties are checked; each must sit exactly where
      // its twips, turned into pixels, put it.
      if (!tarnwick::kit::hasTwips(control)) continue;
      using tarnwick::kit::toPixels;
      using tarnwick::kit::twips;
      const QRect laidOut(toPixels(twips(control, "twipsLeft")), toPixels(twips(control, "twipsTop")),
                          toPixels(twips(control, "twipsWidth")), toPixels(twips(control, "twipsHeight")));
      EXPECT_EQ(control->geometry(), laidOut) << stop->name.toStdString() << " " << control->objectName().toStdString();
    }
    EXPECT_TRUE(picture.save(dir + "/" + stop->name + ".png"));
    ++rendered;
  }
  EXPECT_EQ(rendered, names.size());
  tarnwick::destroyWindows();
}
