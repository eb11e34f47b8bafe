// The controls of the form kit: a row of a window's layout table (Control),
// and each kind as the table makes it: the label (also an image or picture
// box), the line, the drop-down list and the list box; the read-only text
// box has a file of its own (kit/controls/TextBox.h). Here too what every
// control shows and is called: its object name, its text, the tab stops of a
// list, a label's mark, the ring round what was found.
//
// Not here: the window and the places of controls in it (kit/form), colours
// and fonts (kit/look), the rules of keys shared by every kind
// (kit/keys), what a screen reader hears (kit/reader).
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "kit/keys/TypeAhead.h"
#include "kit/look/Look.h"

class QAbstractButton;

namespace tarnwick::kit {

enum class Kind { Label, TextBox, Button, ComboBox, ListBox, CheckBox, Image, PictureBox };
enum class Align { Left, Centre, Right };

// One control of a window's layout table.
struct Control {
  Control(QString name, Kind kind, int left, int top, int width, int height, QString text = {})
      : name(std::move(name)), kind(kind), left(left), top(top), width(width), height(height),
        text(std::move(text)) {}

  // Modifiers for the table, e.g. Control(...).fore(0xC00000).align(Align::Right).
  Control& index(int i) { arrayIndex = i; return *this; }
  Control& back(int ole) { backColour = ole; return *this; }
  Control& fore(int ole) { foreColour = ole; return *this; }
  Control& align(Align a) { alignment = a; return *this; }
  Control& font(Face f, double points, bool isBold = false) { face = f; pointSize = points; bold = isBold; return *this; }
  Control& bordered() { border = true; return *this; }
  Control& wrapped() { wrap = true; return *this; }
  Control& hidden() { visible = false; return *this; }
  Control& transparent() { transparentBack = true; return *this; }
  Control& tip(QString t) { toolTip = std::move(t); return *this; }
  Control& stretched() { stretch = true; return *this; }
  Control& pointer(Qt::CursorShape shape) { cursor = shape; return *this; }
  Control& editable() { readOnly = false; return *this; }  // a text box the user may type in
  // What a screen reader calls the control ("base", "oxygen price").
  Control& speaks(QString spokenName) { spoken = std::move(spokenName); return *this; }
  // A picture that only decorates: a screen reader passes it by.
  Control& decoration() { decorative = true; return *this; }

  QString name;
  Kind kind;
  int left, top, width, height;
  QString text;
  int arrayIndex = -1;
  int backColour = kDefault;
  int foreColour = kDefault;
  Align alignment = Align::Left;
  Face face = Face::SansSerif;
  double pointSize = 8.25;
  bool bold = false;
  bool border = false;
  bool wrap = false;
  bool visible = true;
  bool transparentBack = false;
  bool stretch = false;
  bool readOnly = true;
  bool decorative = false;
  QString spoken;
  QString toolTip;
  Qt::CursorShape cursor = Qt::ArrowCursor;
};

// A label, image or picture box: clickable, and the base of every static
// control the kit makes. Its click is its own: it does not reach the window
// underneath.
class Label : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  // Whether anything answers its click: a picture that acts as a button.
  bool isClickable() const;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Enter or Space on a focused label answers as its click does.
  void keyPressEvent(QKeyEvent* event) override;
  // A focused label wears a ring.
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// A line of a layout: drawn under the other controls, transparent to the
// mouse, placed by its end points in twips.
class Line : public QWidget {
  Q_OBJECT
  // Its ends in twips and its width, read back as the program gave them.
  Q_PROPERTY(int twipsX1 READ x1)
  Q_PROPERTY(int twipsY1 READ y1)
  Q_PROPERTY(int twipsX2 READ x2)
  Q_PROPERTY(int twipsY2 READ y2)
  Q_PROPERTY(int lineWidth READ lineWidth)
 public:
  Line(QWidget* parent, const QString& name, int ole, int width);
  void setEnds(int x1, int y1, int x2, int y2);
  void setColour(int ole);
  void setLineWidth(int width);
  int x1() const { return m_x1; }
  int y1() const { return m_y1; }
  int x2() const { return m_x2; }
  int y2() const { return m_y2; }
  int lineWidth() const { return m_width; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_width;
  int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
};

// A drop-down list of about twenty rows, never taller than a third of its
// screen, whose typing finds by folded text (kit/keys/TypeAhead.h). A
// QComboBox to a screen reader and to Qt's meta-object system alike.
class DropDown : public QComboBox {
 public:
  explicit DropDown(QWidget* parent);
  static constexpr int kRows = 20;

  // Typing in the closed box or in its open list finds by folded text.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showPopup() override;

 private:
  TypeAhead m_typeAhead;
};

// A list box whose typing finds by folded text, as a drop-down's does.
class ListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void keyboardSearch(const QString& search) override;

 private:
  TypeAhead m_typeAhead;
};

// "Name" or "Name(index)", the object name of a control or an array member.
QString controlName(const QString& name, int index = -1);

// Tab stops of a list box, in twips from its left edge: each item's
// tab-separated columns are drawn from the stops in turn; the item's text
// keeps its tabs. The stops are remembered in the "tabStops" property.
void setTabStops(QWidget* listBox, std::vector<int> stops);

// Texts of the controls a window shows data in: a label's caption, a text
// box's or button's text, a drop-down list's chosen item.
void setText(QWidget* control, const QString& text);
QString text(const QWidget* control);

// A small mark in the top right corner of a label, over its own colours,
// which stay: a second sign, beside a colour, of what the colour says (the
// price table's "sold here"). Remembered in the "marked" property.
void setMark(QWidget* label, bool marked);

// A label the keyboard reaches by Tab (a link, an object of a map, a figure):
// it wears a ring while focused, shows its tool tip, and Enter or Space
// answers as its click does. (A button: kit/keys/Keyboard.h.)
void reachByKeyboard(Label* label);
// A label that is part of the window's background (a figure of a map's grid,
// the heading of a list): a click on it is a click on the window, and a
// screen reader hears it as text, not as a button of its own.
void partOfBackground(Label* label);

// Marks the control that shows what was found: a text box gets the focus
// with its text selected; any other control a ring drawn round it, over the
// window, until the window hides. The control itself keeps its colours.
void markFound(QWidget* control);

// Gives each control of an array the tool tip at the same place of a list.
template <class Box, std::size_t N>
void setToolTips(const std::array<Box*, N>& boxes, const std::array<std::string, N>& tips) {
  for (std::size_t k = 0; k < N; ++k) boxes[k]->setToolTip(QString::fromStdString(tips[k]));
}

}  // namespace tarnwick::kit
