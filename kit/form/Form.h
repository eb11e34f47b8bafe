// The form: a window of the program and where its controls stand in it.
//
// Places and sizes are twips (15 to the pixel, kit/look); each control
// remembers what the program last gave it in dynamic properties (twips, a
// rectangle read by kit::twips; backColor, foreColor and picture through
// the look and the image store), so tests read the program's own numbers
// back. A window is a Form; its controls come from one declarative table of
// Controls (kit/controls). Here too the order Tab takes through a window, the
// window kept on its screen and its place kept for the next start.
//
// Not here: any logic of a screen; how a kind of control behaves
// (kit/controls); the rules of keys (kit/keys); colours and fonts
// (kit/look); what a screen reader hears (kit/reader); the window actions
// (kit/actions), which stand above the form and give every window its keys
// and its right-click menu as it is made.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "kit/controls/Controls.h"
#include "kit/look/Look.h"

class QMenu;
class QTimer;

namespace tarnwick::kit {

// What a title bar and borders add to a window's client area.
inline constexpr int kFrameWidth = 120;
inline constexpr int kFrameHeight = 390;

// Geometry in twips; the control keeps the four numbers in its "twips"
// property (a QRect: left, top, width, height), read one at a time by name:
// "twipsLeft", "twipsTop", "twipsWidth" or "twipsHeight".
void place(QWidget* control, int left, int top, int width, int height);
void move(QWidget* control, int left, int top);
int twips(const QWidget* control, const char* which);
void setTwips(QWidget* control, const char* which, int value);
QRect twipsPlace(const QWidget* control);
// Whether the program has placed the control (or sized the window) in twips.
bool hasTwips(const QWidget* control);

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

  // A picture of the image store (kit/form/Pics.h) as the window's
  // background, drawn from the top left corner of the client area;
  // remembered in "picture".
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
  // tab-separated lines (kit/tables/TableText.h); empty on a window without a table.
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
  // The rules are the reader's (kit::nameCells, kit/reader/Accessible.h).
  void nameCells(const QString& rowNames, std::vector<std::pair<QString, QString>> columns);
  // The same for a table whose columns are headed by labels: each array is
  // named by its heading, in small letters; rows by the first array.
  void nameTable(const QStringList& headingLabels, const QStringList& arrays);

  // The menu of the window actions that apply here, each with its key, as a
  // right-click on the window's background opens it. The caller owns it.
  // Made by the actions (kit/actions/Actions.cpp), beside the registry it
  // reads; the window itself knows no action.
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

 private:
  void applyOuterSize(int outerWidth, int outerHeight);
  void prepareKeyboard();
  void prepareKeyboard(const std::vector<QWidget*>& stops);
  QWidget* firstInputOf(const std::vector<QWidget*>& stops) const;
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
};

// What every window is given as it is made, at the end of its constructor
// (the window actions' keys, kit/actions): a step for each window made from
// now on, in the order given.
void onEveryNewForm(std::function<void(Form&)> step);

// Keeps the places of every window of our own that is shown, as the program
// ends.
void rememberWindowPlaces();

// Reading order, as Tab takes it: row by row as the controls are laid out
// (controls whose designed places share height are one row, read left to
// right), the members of a control array together in the order of their
// indexes, where their first member stands.
std::vector<QWidget*> readingOrder(std::vector<QWidget*> controls);

// Keeps a window within the available area of its screen: moved left and up
// as far as it must, and a window taller (or wider) than the area starts at
// its top (left). The kit does it for every window it shows.
void keepOnScreen(QWidget* window);
QRect keptWithin(const QRect& frame, const QRect& available);

// The screen a window belongs to: the window itself, or for a window that
// stands beside a screen (Form::setStandsBeside), the screen shown now;
// nullptr when none is shown.
Form* screenOf(Form& window);

// Connects a control's click (a button's, a label's, or a window's
// background) to a handler.
void onClick(QWidget* control, QObject* context, std::function<void()> handler);

}  // namespace tarnwick::kit
