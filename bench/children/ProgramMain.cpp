// The program as make bench starts it: the shipped start-up, ending right
// after the splash's first paint. Given "tour FOLDER" it first opens every
// screen and every system map once on the data set in FOLDER, so that the
// peak memory it reports is the whole program's.
#include <QApplication>
#include <string_view>

#include "app/FrmSplash2.h"
#include "app/program.h"
#include "bench/ScreenTour.h"
#include "bench/children/FirstPaint.h"
#include "data/RecordFile.h"
#include "kit/form/Windows.h"

int main(int argc, char** argv) {
  using namespace tarnwick;
  QApplication application(argc, argv);
  const bool tour = argc == 3 && std::string_view(argv[1]) == "tour";
  if (tour) data::setProgramFolder(argv[2]);
  start();
  bench::afterFirstPaint(&form<FrmSplash2>(), [tour] {
    if (tour) bench::tourEverything();
    bench::reportPeakMemoryAndExit();
  });
  return application.exec();
}
