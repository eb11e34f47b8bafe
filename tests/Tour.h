// The tour: every window of the program in a representative state, saved as
// a picture and checked for captions that do not fit their controls.
//
// Each screen's tests register their stops with a static Stop object:
//   static tarnwick::tour::Stop coms("Coms-Aberdeen", [] { ...; return &form<Coms>(); });
// A stop runs with the whole data set in a private program folder and with no
// window created yet; it returns the window to capture.
#pragma once

#include <QColor>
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

// Shows the window of the stop of that name, every other window gone first;
// null when there is no such stop.
QWidget* showStop(const QString& name);

// The captions of a window's visible controls that do not fit their control
// with the fonts in use, one line each ("Label3(7) 'construction machinery'").
QStringList captionsCutOff(QWidget* window);

// The contrast of two colours as the web's accessibility guidelines reckon
// it, from 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

// The visible buttons of a window whose caption has less than 4.5:1 contrast
// with its face, one line each ("Command1 2.4:1").
QStringList buttonsHardToRead(QWidget* window);

// Picks the item of a drop-down list whose text is given, as a player would.
void choose(QWidget* window, const QString& comboName, const QString& item);
// Presses a button of a window by name.
void press(QWidget* window, const QString& buttonName);

// A picture of a shown window with one of its drop-down lists open, as the
// player sees them together; a window of its own, owned by the window.
QWidget* withListOpen(QWidget* window, const QString& comboName);
// The same for any pop-up shown over a window (a menu), named as given.
QWidget* withPopup(QWidget* window, QWidget* popup, const QString& name);

}  // namespace tarnwick::tour
