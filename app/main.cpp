#include <QApplication>

#include "app/program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The application id names the desktop entry, so a task bar shows its icon.
  QApplication::setApplicationName(QStringLiteral("Tarnwick"));
  QApplication::setDesktopFileName(QStringLiteral("org.tarnwick.Tarnwick"));
  tarnwick::start();
  return application.exec();
}
