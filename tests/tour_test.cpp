// Walks the tour: saves a picture of every window and fails where a caption
// does not fit its control.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "kit/Windows.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"

TEST(Tour, EveryWindowRendersWithCaptionsThatFit) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  QDir().mkpath(TARNWICK_TOUR_DIR);
  ASSERT_FALSE(tarnwick::tour::stops().empty());
  for (const auto* stop : tarnwick::tour::stops()) {
    tarnwick::destroyWindows();
    QWidget* window = stop->show();
    ASSERT_NE(window, nullptr) << stop->name.toStdString();
    window->show();
    const QString file = QStringLiteral(TARNWICK_TOUR_DIR "/%1.png").arg(stop->name);
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    EXPECT_EQ(tarnwick::tour::captionsCutOff(window).join("; ").toStdString(), "") << stop->name.toStdString();
  }
  tarnwick::destroyWindows();
}
