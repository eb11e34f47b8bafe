// Test main: window tests run headless on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/WindowActions.h"
#include "app/program.h"
#include "kit/Pilot.h"
#include "kit/Settings.h"

namespace {

// Every test starts with nothing remembered and nothing told, as a first
// start of the program.
class ForgetSettings : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    QFile::remove(tarnwick::kit::settingsPath());
    QFile::remove(tarnwick::kit::settingsPath() + ".bad");
    tarnwick::kit::resetSettingsWord();
    tarnwick::kit::sharedPilot().reload();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // The settings go to a config folder of this test process's own: never the
  // user's, nor that of another test process running at the same time.
  QTemporaryDir configHome;
  if (!configHome.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
  ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
  // No test may end the process.
  tarnwick::setQuitHandler([] {});
  tarnwick::registerWindowActions();
  return RUN_ALL_TESTS();
}
