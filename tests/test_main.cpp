// Test main: window tests run headless on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/WindowActions.h"
#include "app/program.h"
#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"

namespace {

// Every test starts with nothing remembered and nothing told, as a first
// start of the program.
class ForgetSettings : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    QFile::remove(tarnwick::kit::settingsPath());
    QFile::remove(tarnwick::kit::settingsPath() + ".bad");
    QFile::remove(tarnwick::kit::settingsPath() + ".imported");
    for (const char* extra : {"", "-wal", "-shm", ".bad"}) QFile::remove(tarnwick::kit::bookPath() + extra);
    tarnwick::kit::resetSettingsWord();
    tarnwick::kit::sharedPilot().reload();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // The settings and the pilot's book go to folders of this test process's
  // own: never the user's, nor those of another test process running at the
  // same time.
  QTemporaryDir configHome, dataHome;
  if (!configHome.isValid() || !dataHome.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetSettings);
  // No test may end the process.
  tarnwick::setQuitHandler([] {});
  tarnwick::registerWindowActions();
  return RUN_ALL_TESTS();
}
