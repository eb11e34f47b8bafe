// The yardstick of make bench: a bare Qt window with one label, started and
// painted as the program starts and paints its splash.
#include <QApplication>
#include <QLabel>

#include "bench/children/FirstPaint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Tarnwick"));
  tarnwick::bench::afterFirstPaint(&label, [] { tarnwick::bench::reportPeakMemoryAndExit(); });
  label.show();
  return application.exec();
}
