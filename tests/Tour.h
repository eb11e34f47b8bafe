// The tour: every window of the program in a representative state, saved as
// a picture and checked for captions that do not fit their controls.
//
// Each screen's tests register their stops with a static Stop object:
//   static tarnwick::tour::Stop coms("Coms-Aberdeen", [] { ...; return &form<Coms>(); });
// A stop runs with the whole data set in a private program folder and with no
// window created yet; it returns the window to capture.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace tarnwick::tour {

struct Stop {
  Stop(QString name, std::function<QWidget*()> show);
  QString name;
  std::function<QWidget*()> show;
};

const std::vector<const Stop*>& stops();

// The captions of a window's visible controls that do not fit their control
// with the fonts in use, one line each ("Label3(7) 'construction machinery'").
QStringList captionsCutOff(QWidget* window);

// Picks the item of a drop-down list whose text is given, as a player would.
void choose(QWidget* window, const QString& comboName, const QString& item);
// Presses a button of a window by name.
void press(QWidget* window, const QString& buttonName);

}  // namespace tarnwick::tour
