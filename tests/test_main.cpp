// Test main: window tests run headless on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/WindowActions.h"
#include "app/program.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // No test may end the process.
  tarnwick::setQuitHandler([] {});
  tarnwick::registerWindowActions();
  return RUN_ALL_TESTS();
}
