// The form kit: every window and control is built and changed through here,
// in the program's own units.
//
// Places and sizes are twips (15 to the pixel); colours are OLE values
// (&H00BBGGRR&, red in the low byte); fonts are the names the layouts use,
// mapped once to free fonts of the same metrics. Each control remembers what
// the program last gave it in dynamic properties (twipsLeft, twipsTop,
// twipsWidth, twipsHeight, backColor, foreColor, picture), so tests read the
// program's own numbers back. A window is a Form; its controls come from one
// declarative table of Controls. Not for any logic of a screen.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

class QTimer;

class QAbstractButton;
class QComboBox;
class QIcon;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tarnwick::kit {

inline constexpr int kTwipsPerPixel = 15;
// What a title bar and borders add to a window's client area.
inline constexpr int kFrameWidth = 120;
inline constexpr int kFrameHeight = 390;
// An OLE colour value meaning "the control's default colour".
inline constexpr int kDefault = -1;

int toPixels(int twips);
QColor oleColor(int ole);

enum class Face { SansSerif, Arial, SmallFonts, Serif };
// The font of a layout: "MS Sans Serif" (the default form font), "Arial",
// "Small Fonts" or "MS Serif", at a size in points.
QFont font(Face face, double points, bool bold = false);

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
 public:
  Line(QWidget* parent, const QString& name, int ole, int width);
  void setEnds(int x1, int y1, int x2, int y2);
  void setColour(int ole);
  void setLineWidth(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_width;
  int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
};

// "Name" or "Name(index)", the object name of a control or an array member.
QString controlName(const QString& name, int index = -1);

// Geometry in twips; the control keeps the numbers in its twips properties.
void place(QWidget* control, int left, int top, int width, int height);
void move(QWidget* control, int left, int top);
int twips(const QWidget* control, const char* property);

// Colours: painted and remembered in backColor / foreColor.
void setBackColor(QWidget* control, int ole);
void setForeColor(QWidget* control, int ole);
int backColor(const QWidget* control);
int foreColor(const QWidget* control);

// A picture of the image store, by name ("" removes it); remembered in the
// control's "picture" property.
void setPicture(QLabel* control, const QString& pictureName);
QString pictureName(const QWidget* control);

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

// A control the player cannot change (a check box that shows a state),
// drawn as clearly as one that can be changed.
void showAsEnabled(QWidget* control);

// Enter in a drop-down list presses the button beside it: on the closed list
// at once, in the open list after Enter has chosen the highlighted item.
void onEnter(QComboBox* list, QAbstractButton* button);

// A graphical button the keyboard reaches by Tab alone (a click does not
// leave a focus mark on it): Enter or Space presses it, and while it has the
// focus its tool tip shows beside it, as pointing at it shows it.
void reachByKeyboard(QAbstractButton* button);
// A label the keyboard reaches by Tab (a link, an object of a map, a figure):
// it wears a ring while focused, shows its tool tip, and Enter or Space
// answers as its click does.
void reachByKeyboard(Label* label);
// A label that is part of the window's background (a figure of a map's grid,
// the heading of a list): a click on it is a click on the window, and a
// screen reader hears it as text, not as a button of its own.
void partOfBackground(Label* label);

// A window of the program. Created on first use, afterwards only hidden and
// shown. Its design size is the client area; the sizes the program sets while
// running are outer sizes (frame included), as the twipsWidth/twipsHeight
// properties hold them.
class Form : public QWidget {
  Q_OBJECT
 public:
  enum class Frame { Titled, Bare };

  // left/top -1: where the system puts a new window.
  Form(const QString& name, const QString& caption, int left, int top, int clientWidth, int clientHeight,
       Frame frame = Frame::Titled);

  // Builds the controls of a layout table.
  void build(const std::vector<Control>& items);
  QWidget* add(const Control& item);
  Line* addLine(const QString& name, int x1, int y1, int x2, int y2, int ole = 0, int width = 1);

  // A picture of the image store as the window's background, drawn from the
  // top left corner of the client area; remembered in "picture".
  void setPicture(const QString& pictureName);

  // A window with a sizeable border: the user may resize it; a size the
  // program sets still applies. The default is a fixed size.
  void setSizeable();

  // A window of our own (not one of the designed screens): sizeable and
  // maximisable, and its item views (tables, lists) grow with it. Extra
  // height is shared among the item views, top to bottom, and what lies
  // below a view moves down with it; extra width widens the views and the
  // controls wider than half the window, and moves the buttons of its right
  // half (Back, Close) with the right edge. Called once the layout is built.
  //
  // It reopens where and as big as the player left it, at its next showing
  // and at the next start of the program (kept on a screen as every window).
  void setOwnWindow();
  bool isOwnWindow() const { return m_ownWindow; }
  // Keeps where and how big the window is, for the next start.
  void rememberPlace();

  void setVisible(bool visible) override;

  void setOuterWidth(int twips);
  void setOuterHeight(int twips);
  void moveTo(int left, int top);
  int outerWidth() const;
  int outerHeight() const;

  // Looks up a control of this window by its name.
  template <class T = QWidget>
  T* control(const QString& name, int index = -1) const {
    return findChild<T*>(controlName(name, index), Qt::FindDirectChildrenOnly);
  }

  // A close request from the window manager ends the program, unless the
  // window hides instead (the windows shown beside the system map).
  void setCloseHides(bool hides) { m_closeHides = hides; }

  // The control whose click is the window's Back (a button, or a clickable
  // label); the Back of the window actions presses it.
  void setBackControl(QWidget* control) { m_back = control; }
  QWidget* backControl() const { return m_back; }
  // Whether the window has a Back: a back control, or else the window hides
  // when closed (the pop-ups beside the system map), and Back hides it.
  bool hasBack() const { return m_back != nullptr || m_closeHides; }
  // Presses Back as a click would; false when the window has none.
  bool pressBack();

  // A window that stands beside a screen rather than being one (the price
  // table, the secret-item pop-up, the trade routes): windows opened beside
  // it belong to the screen under it.
  void setStandsBeside(bool beside) { m_standsBeside = beside; }
  bool standsBeside() const { return m_standsBeside; }

  // What Copy puts on the clipboard: the table the window shows, as
  // tab-separated lines (kit/TableText.h); empty on a window without a table.
  void setCopier(std::function<QString()> copier) { m_copier = std::move(copier); }
  const std::function<QString()>& copier() const { return m_copier; }
  // The first line of a copy: what the table is ("Base prices at Lübeck
  // Border Station, Hamburg"); without one, the window's caption.
  void setCopyTitle(std::function<QString()> title) { m_copyTitle = std::move(title); }
  const std::function<QString()>& copyTitle() const { return m_copyTitle; }

  // The controls Tab stops at, in reading order (kit::readingOrder): every
  // control that takes input, a table or list once. The kit orders them each
  // time the window shows, and gives the focus to the first drop-down list
  // or box to type in that can take it, else to the first stop.
  std::vector<QWidget*> tabStops() const;
  QWidget* firstInput() const;

  // How a screen reader names the cells of a table: each member r of a cell
  // array of columns is "<row>, <column>", the row being the text of member r
  // of the array rowNames; a column given as one member ("Text1(4)") takes
  // its row from the one control rowNames ("Anubis, cargo"). A row without
  // text leaves the column alone. Read when asked, so it follows the table.
  void nameCells(const QString& rowNames, std::vector<std::pair<QString, QString>> columns);
  // The same for a table whose columns are headed by labels: each array is
  // named by its heading, in small letters; rows by the first array.
  void nameTable(const QStringList& headingLabels, const QStringList& arrays);
  // The name a rule of nameCells gives a control; empty for none.
  QString cellName(const QWidget& cell) const;

  // The right-click menu of the window's background: the window actions that
  // apply here, each with its key. The caller owns it.
  QMenu* actionMenu();

 signals:
  // A click on the window's own background (or on a line, which lets clicks through).
  void clicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void applyOuterSize(int outerWidth, int outerHeight);
  void prepareKeyboard();
  void layOutOwnWindow();
  int m_frameWidth;
  int m_frameHeight;
  bool m_closeHides = false;
  bool m_sizeable = false;
  bool m_ownWindow = false;
  bool m_placeRestored = false;  // the place kept from before has been taken
  QTimer* m_placeKeeper = nullptr;  // keeps the place once moving or resizing pauses
  QSize m_designClient;  // pixels: the client size the layout table was made for
  bool m_standsBeside = false;
  QWidget* m_back = nullptr;
  QWidget* m_edge = nullptr;  // the thin border of a window without a title bar
  std::function<QString()> m_copier;
  std::function<QString()> m_copyTitle;
  struct CellNames {
    QString rowNames;
    std::vector<std::pair<QString, QString>> columns;
  };
  std::vector<CellNames> m_cellNames;
};

// Keeps the places of every window of our own that is shown, as the program
// ends.
void rememberWindowPlaces();

// Reading order, as Tab takes it: row by row as the controls are laid out
// (controls whose designed places share height are one row, read left to
// right), the members of a control array together in the order of their
// indexes, where their first member stands.
std::vector<QWidget*> readingOrder(std::vector<QWidget*> controls);

// Gives each control of an array the tool tip at the same place of a list.
template <class Box, std::size_t N>
void setToolTips(const std::array<Box*, N>& boxes, const std::array<std::string, N>& tips) {
  for (std::size_t k = 0; k < N; ++k) boxes[k]->setToolTip(QString::fromStdString(tips[k]));
}

// The program's icon, a ringed planet drawn at each of its sizes (the image
// store's AppIcon(16) to AppIcon(256)): the icon of every window.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};
QIcon appIcon();

// Closes what is open over a window and would take Esc first: a drop-down's
// open list, a menu, a tool tip, or the tip of a button reached by the
// keyboard. False when nothing was open. Esc of the window actions asks this
// first, so Esc on an open list closes only the list.
bool closeWhatIsOpenOver(Form& window);

// Keeps a window within the available area of its screen: moved left and up
// as far as it must, and a window taller (or wider) than the area starts at
// its top (left). The kit does it for every window it shows.
void keepOnScreen(QWidget* window);
QRect keptWithin(const QRect& frame, const QRect& available);

// Marks the control that shows what was found: a text box gets the focus
// with its text selected; any other control a ring drawn round it, over the
// window, until the window hides. The control itself keeps its colours.
void markFound(QWidget* control);

// The arrow keys on one of these controls move the focus to the nearest of
// the others in that direction (within a quarter turn of it), as the eye
// reads a map, not in the order of the list. Nothing nearer: the focus stays.
void arrowsMoveAmong(const std::vector<QWidget*>& controls);
// A group of controls that is one Tab stop, as a table is: Tab reaches the
// member that had the focus last (the first at the start), the arrows move
// among them as arrowsMoveAmong, and Tab from any member leaves the group.
void oneTabStopAmong(const std::vector<QWidget*>& controls);
// The control an arrow key leads to from one of them; null when none.
QWidget* nearestInDirection(const std::vector<QWidget*>& controls, const QWidget* from, Qt::Key arrow);

// The screen a window belongs to: the window itself, or for a window that
// stands beside a screen (Form::setStandsBeside), the screen shown now;
// nullptr when none is shown.
Form* screenOf(Form& window);

// Connects a control's click (a button's, a label's, or a window's
// background) to a handler.
void onClick(QWidget* control, QObject* context, std::function<void()> handler);

}  // namespace tarnwick::kit
