// The look: the program's units on screen and how its controls are drawn.
// Twips (15 to the pixel); colours as OLE values (&H00BBGGRR&, red in the
// low byte), painted and remembered in a control's backColor / foreColor
// properties, so tests read the program's own numbers back; the fonts of the
// layouts, mapped once to free fonts of the same metrics; the style every
// window is drawn in.
//
// Not here: anything a key does (kit/keys), a kind of control
// (kit/controls), a window (kit/form) or what a screen reader hears
// (kit/reader). The look includes nothing else of the kit.
#pragma once

#include <QColor>
#include <QFont>
#include <QProxyStyle>

class QWidget;

namespace tarnwick::kit {

inline constexpr int kTwipsPerPixel = 15;
// An OLE colour value meaning "the control's default colour".
inline constexpr int kDefault = -1;

int toPixels(int twips);
QColor oleColor(int ole);

enum class Face { SansSerif, Arial, SmallFonts, Serif };
// The font of a layout: "MS Sans Serif" (the default form font), "Arial",
// "Small Fonts" or "MS Serif", at a size in points.
QFont font(Face face, double points, bool bold = false);

// Colours: painted and remembered in backColor / foreColor.
void setBackColor(QWidget* control, int ole);
void setForeColor(QWidget* control, int ole);
int backColor(const QWidget* control);
int foreColor(const QWidget* control);

// A control the player cannot change (a check box that shows a state),
// drawn as clearly as one that can be changed.
void showAsEnabled(QWidget* control);

// The Fusion style with two changes: a drop-down list opens as a list below
// (or above) its box that scrolls past its visible rows, not as a column of
// every item laid over the box; and a button with keyboard focus wears a
// plain dark ring instead of a faint tint.
class Look : public QProxyStyle {
 public:
  Look();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace tarnwick::kit
