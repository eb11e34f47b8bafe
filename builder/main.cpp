// The maintenance builder: writes the data set's built-in tables as ".txt"
// record files beside the program.
#include <QApplication>

#include "kit/form/Windows.h"
#include "builder/FrmSplash3.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  auto& builder = tarnwick::form<tarnwick::FrmSplash3>();
  builder.show();
  builder.raise();
  builder.activateWindow();
  return application.exec();
}
