#include "kit/form/Form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>
#include <string_view>

#include "data/Colours.h"
#include "kit/controls/TextBox.h"
#include "kit/form/Pics.h"
#include "kit/form/Quit.h"
#include "kit/form/Windows.h"
#include "kit/keys/Keyboard.h"
#include "kit/reader/Accessible.h"
#include "kit/store/Settings.h"

namespace tarnwick::kit {
namespace {

// The thin border of a window without a title bar: drawn over the controls
// at the window's edge, transparent to the mouse.
class Edge : public QWidget {
 public:
  explicit Edge(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("windowEdge"));
    setProperty("decoration", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(oleColor(data::kDarkGrey));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// A hidden window lets go of the picture of itself that it was drawn into (a
// window-sized image per window shown once); it is drawn afresh, at its size,
// when shown. The picture shrinks to one pixel, not to no size: an X server's
// backing store reads "no size" as 65535 pixels each way and asks for 16 GiB.
class ForgetsPictureWhenHidden : public QObject {
 public:
  explicit ForgetsPictureWhenHidden(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous())
      if (QBackingStore* store = static_cast<QWidget*>(watched)->backingStore()) store->resize(QSize(1, 1));
    return false;
  }
};

// One look on every machine: the Fusion style and the default form font.
void ensureLook() {
  static const bool done = [] {
    QApplication::setStyle(new Look);
    QApplication::setFont(font(Face::SansSerif, 8.25));
    installAccessibility();
    return true;
  }();
  (void)done;
}

Qt::Alignment qtAlignment(Align align) {
  switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

std::vector<std::function<void(Form&)>>& newFormSteps() {
  static std::vector<std::function<void(Form&)>> steps;
  return steps;
}

}  // namespace

void onEveryNewForm(std::function<void(Form&)> step) { newFormSteps().push_back(std::move(step)); }

namespace {

// The four numbers are one property: a screen holds thousands of controls,
// and a dynamic property costs its name and a slot each.
const char* const kTwips = "twips";

int part(const QRect& r, std::string_view which) {
  if (which == "twipsLeft") return r.x();
  if (which == "twipsTop") return r.y();
  if (which == "twipsWidth") return r.width();
  if (which == "twipsHeight") return r.height();
  return 0;
}

}  // namespace

void place(QWidget* control, int left, int top, int width, int height) {
  control->setProperty(kTwips, QRect(left, top, width, height));
  control->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void move(QWidget* control, int left, int top) {
  const QRect was = twipsPlace(control);
  place(control, left, top, was.width(), was.height());
}

QRect twipsPlace(const QWidget* control) { return control->property(kTwips).toRect(); }

bool hasTwips(const QWidget* control) { return control->property(kTwips).isValid(); }

int twips(const QWidget* control, const char* which) { return part(twipsPlace(control), which); }

void setTwips(QWidget* control, const char* which, int value) {
  QRect r = twipsPlace(control);
  const std::string_view name(which);
  if (name == "twipsLeft") r.moveLeft(value);
  else if (name == "twipsTop") r.moveTop(value);
  else if (name == "twipsWidth") r.setWidth(value);
  else if (name == "twipsHeight") r.setHeight(value);
  control->setProperty(kTwips, r);
}

Form::Form(const QString& name, const QString& caption, int left, int top, int clientWidth, int clientHeight,
           Frame frame)
    : QWidget(nullptr),
      m_frameWidth(frame == Frame::Titled ? kFrameWidth : 0),
      m_frameHeight(frame == Frame::Titled ? kFrameHeight : 0) {
  ensureLook();
  // The places of our own windows are kept as the program ends.
  static const bool placesKeptAtQuit = (beforeQuit(rememberWindowPlaces), true);
  (void)placesKeptAtQuit;
  setObjectName(name);
  setWindowTitle(caption);
  if (frame == Frame::Titled)
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  else {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    m_edge = new Edge(this);
  }
  setAutoFillBackground(true);
  new ForgetsPictureWhenHidden(this);
  if (left >= 0) moveTo(left, top);
  applyOuterSize(clientWidth + m_frameWidth, clientHeight + m_frameHeight);
  for (const auto& step : newFormSteps()) step(*this);
}

void Form::build(const std::vector<Control>& items) {
  for (const auto& item : items) add(item);
  prepareKeyboard();
}

namespace {

// A control's place as its layout gives it, in twips; its place on screen
// for one the layout does not know.
QRect designedPlace(const QWidget* control) {
  if (!hasTwips(control)) {
    const QRect g = control->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel};
  }
  return twipsPlace(control);
}

QString arrayOf(const QWidget* control) {
  const QString name = control->objectName();
  const qsizetype open = name.indexOf(QChar('('));
  return open > 0 && name.endsWith(QChar(')')) ? name.left(open) : QString();
}

int indexOf(const QWidget* control) {
  const QString name = control->objectName();
  const qsizetype open = name.indexOf(QChar('('));
  return name.mid(open + 1).chopped(1).toInt();
}

bool takesInput(const QWidget* control) {
  return qobject_cast<const QComboBox*>(control) || (qobject_cast<const QLineEdit*>(control) &&
                                                     !static_cast<const QLineEdit*>(control)->isReadOnly()) ||
         qobject_cast<const QAbstractItemView*>(control);
}

}  // namespace

std::vector<QWidget*> readingOrder(std::vector<QWidget*> controls) {
  // Units: a control alone, or a whole array in index order. Each unit's
  // place is read once: the sorts below compare them many times over.
  struct Unit {
    QRect place;
    std::vector<std::pair<int, QWidget*>> members;  // index in its array, control
  };
  std::vector<Unit> units;
  std::map<QString, std::size_t> arrays;
  for (QWidget* control : controls) {
    const QString array = arrayOf(control);
    if (array.isEmpty()) {
      units.push_back({{}, {{0, control}}});
      continue;
    }
    const auto [at, added] = arrays.emplace(array, units.size());
    if (added) units.push_back({});
    units[at->second].members.emplace_back(indexOf(control), control);
  }
  for (Unit& unit : units) {
    std::stable_sort(unit.members.begin(), unit.members.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    unit.place = designedPlace(unit.members.front().second);
  }
  std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.place.top() < b.place.top(); });
  // Rows: a unit whose middle lies within the height of the row's first unit joins it.
  std::vector<QWidget*> order;
  order.reserve(controls.size());
  for (std::size_t first = 0; first < units.size();) {
    const QRect anchor = units[first].place;
    std::size_t end = first + 1;
    while (end < units.size() && units[end].place.center().y() < anchor.top() + std::max(anchor.height(), 1)) ++end;
    std::stable_sort(units.begin() + static_cast<std::ptrdiff_t>(first), units.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Unit& a, const Unit& b) { return a.place.left() < b.place.left(); });
    for (std::size_t k = first; k < end; ++k)
      for (const auto& member : units[k].members) order.push_back(member.second);
    first = end;
  }
  return order;
}

std::vector<QWidget*> Form::tabStops() const {
  std::vector<QWidget*> stops;
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && (child->focusPolicy() & Qt::TabFocus) && child->objectName() != QLatin1String("focusTip"))
      stops.push_back(child);
  return readingOrder(std::move(stops));
}

QWidget* Form::firstInput() const { return firstInputOf(tabStops()); }

QWidget* Form::firstInputOf(const std::vector<QWidget*>& stops) const {
  // A drop-down list or a box to type in comes before the buttons above
  // it, so that typing at once goes somewhere (the system list under Get
  // Info); a window of buttons only opens on its first.
  QWidget* first = nullptr;
  for (QWidget* stop : stops) {
    if (!stop->isVisibleTo(this) || !stop->isEnabled()) continue;
    if (!first) first = stop;
    if (!qobject_cast<QAbstractButton*>(first)) return first;
    if (takesInput(stop) && !qobject_cast<QAbstractItemView*>(stop)) return stop;
  }
  return first;
}

void Form::prepareKeyboard() { prepareKeyboard(tabStops()); }

void Form::prepareKeyboard(const std::vector<QWidget*>& stops) {
  for (std::size_t k = 1; k < stops.size(); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
  const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    auto* view = qobject_cast<QAbstractItemView*>(child);
    if (!view || view->property("tabLeaves").toBool()) continue;
    view->setProperty("tabLeaves", true);
    tabLeaves(view);
    // The chosen row at 4.5:1 or more against its white text, focused or not.
    QPalette palette = view->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Highlight, oleColor(data::kSteelBlue));
      palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    view->setPalette(palette);
  }
  // Every caption is the buddy of the input beside it: a label ending just
  // left of the control, on the same line. The inputs without a caption of
  // their own, and their places, are read once for all the labels.
  std::vector<std::pair<QWidget*, QRect>> inputs;
  for (QWidget* control : children)
    if (takesInput(control) && captionOf(control).isEmpty()) inputs.emplace_back(control, designedPlace(control));
  for (QWidget* child : children) {
    if (inputs.empty()) break;
    auto* label = qobject_cast<Label*>(child);
    if (!label || label->buddy() || label->isClickable() || kit::text(label).trimmed().isEmpty()) continue;
    const QRect caption = designedPlace(label);
    QWidget* best = nullptr;
    int bestGap = 0;
    for (const auto& [control, place] : inputs) {
      const int gap = place.left() - (caption.left() + caption.width());
      const bool sameLine = caption.top() < place.top() + place.height() && place.top() < caption.top() + caption.height();
      if (sameLine && gap >= 0 && gap <= 240 && (!best || gap < bestGap)) best = control, bestGap = gap;
    }
    if (!best) continue;
    label->setBuddy(best);
    // Captioned now: no later label takes it.
    std::erase_if(inputs, [best](const auto& input) { return input.first == best; });
  }
}

QWidget* Form::add(const Control& item) {
  QWidget* control = nullptr;
  const Qt::Alignment align = qtAlignment(item.alignment);
  switch (item.kind) {
    case Kind::Label:
    case Kind::Image:
    case Kind::PictureBox: {
      auto* label = new Label(this);
      setText(label, item.text);
      label->setWordWrap(item.wrap);
      label->setAlignment(align | Qt::AlignTop);
      label->setScaledContents(item.stretch);
      if (item.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
      if (item.kind == Kind::Label) label->setTextFormat(Qt::PlainText);
      control = label;
      break;
    }
    case Kind::TextBox: {
      if (item.readOnly) {
        auto* box = new TextBox(this);
        box->setText(item.text);
        box->setAlignment(align | Qt::AlignVCenter);
        control = box;
        break;
      }
      auto* edit = new QLineEdit(this);
      edit->setReadOnly(item.readOnly);
      edit->setText(item.text);
      edit->setAlignment(align | Qt::AlignVCenter);
      edit->setTextMargins(0, 0, 0, 0);
      control = edit;
      break;
    }
    case Kind::Button: {
      auto* button = new QPushButton(item.text, this);
      button->setAutoDefault(false);
      enterClicks(button);
      control = button;
      break;
    }
    case Kind::ComboBox: {
      auto* combo = new DropDown(this);
      combo->setEditable(false);
      combo->setMaxVisibleItems(DropDown::kRows);
      control = combo;
      break;
    }
    case Kind::ListBox:
      control = new ListBox(this);
      break;
    case Kind::CheckBox:
      control = new QCheckBox(item.text, this);
      break;
  }
  control->setObjectName(controlName(item.name, item.arrayIndex));
  // A control in the font it has from the start (the form font) keeps it
  // without a copy of its own.
  if (const QFont wanted = kit::font(item.face, item.pointSize, item.bold); control->font() != wanted) control->setFont(wanted);
  place(control, item.left, item.top, item.width, item.height);
  if (item.backColour != kDefault) setBackColor(control, item.backColour);
  if (item.foreColour != kDefault) setForeColor(control, item.foreColour);
  if (!item.toolTip.isEmpty()) control->setToolTip(item.toolTip);
  if (item.cursor != Qt::ArrowCursor) control->setCursor(item.cursor);
  control->setHidden(!item.visible);
  if (!item.spoken.isEmpty()) control->setAccessibleName(item.spoken);
  if (item.decorative) control->setProperty("decoration", true);
  return control;
}

Line* Form::addLine(const QString& name, int x1, int y1, int x2, int y2, int ole, int width) {
  auto* line = new Line(this, name, ole, width);
  line->setEnds(x1, y1, x2, y2);
  return line;
}

void Form::setPicture(const QString& name) {
  setProperty("picture", name);
  QPalette background = palette();
  const QPixmap picture = name.isEmpty() ? QPixmap() : form<Pics>().picture(name);
  if (picture.isNull()) background.setBrush(QPalette::Window, QApplication::palette(this).window());
  else background.setBrush(QPalette::Window, QBrush(picture));
  setPalette(background);
}

void Form::setSizeable() {
  m_sizeable = true;
  setWindowFlags(windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  applyOuterSize(outerWidth(), outerHeight());
}

void Form::setOwnWindow() {
  m_ownWindow = true;
  m_placeKeeper = new QTimer(this);
  m_placeKeeper->setSingleShot(true);
  m_placeKeeper->setInterval(500);
  connect(m_placeKeeper, &QTimer::timeout, this, [this] { rememberPlace(); });
  m_designClient = size();
  setSizeable();
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
  setMinimumSize(m_designClient / 2);
}

void Form::layOutOwnWindow() {
  const int dx = std::max(0, width() - m_designClient.width());
  const int dy = std::max(0, height() - m_designClient.height());
  const auto designed = [](const QWidget* control) {
    const QRect t = twipsPlace(control);
    return QRect(toPixels(t.x()), toPixels(t.y()), toPixels(t.width()), toPixels(t.height()));
  };
  std::vector<QWidget*> controls, views;
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!hasTwips(child) || child->isWindow()) continue;
    controls.push_back(child);
    if (qobject_cast<QAbstractItemView*>(child)) views.push_back(child);
  }
  std::sort(views.begin(), views.end(), [&](QWidget* a, QWidget* b) { return designed(a).top() < designed(b).top(); });
  // Each view's share of the extra height; the last takes what division leaves.
  const int count = static_cast<int>(views.size());
  const auto share = [&](int k) { return count == 0 ? 0 : dy / count + (k == count - 1 ? dy % count : 0); };
  for (QWidget* control : controls) {
    QRect place = designed(control);
    const auto at = std::find(views.begin(), views.end(), control);
    int down = 0;
    for (int k = 0; k < count; ++k) {
      const QRect view = designed(views[k]);
      if (views[k] == control) {
        place.setHeight(place.height() + share(k));
        break;
      }
      if (place.top() >= view.bottom() - 1 || at != views.end()) down += share(k);
    }
    place.translate(0, down);
    if (at != views.end() || place.width() > m_designClient.width() / 2) place.setWidth(place.width() + dx);
    else if (place.left() >= m_designClient.width() / 2 && qobject_cast<QAbstractButton*>(control))
      place.translate(dx, 0);
    control->setGeometry(place);
  }
}

void Form::setOuterWidth(int twips) { applyOuterSize(twips, outerHeight()); }

void Form::setOuterHeight(int twips) { applyOuterSize(outerWidth(), twips); }

void Form::moveTo(int left, int top) {
  setTwips(this, "twipsLeft", left);
  setTwips(this, "twipsTop", top);
  QWidget::move(toPixels(left), toPixels(top));
}

int Form::outerWidth() const { return twips(this, "twipsWidth"); }

int Form::outerHeight() const { return twips(this, "twipsHeight"); }

void Form::applyOuterSize(int outerWidth, int outerHeight) {
  setTwips(this, "twipsWidth", outerWidth);
  setTwips(this, "twipsHeight", outerHeight);
  const QSize client(std::max(0, toPixels(outerWidth - m_frameWidth)), std::max(0, toPixels(outerHeight - m_frameHeight)));
  if (m_sizeable) resize(client);
  else setFixedSize(client);
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The ringed planet is every window's icon, drawn for each size; the image
  // store is asked only once a window shows, as the store itself never does.
  static bool iconAsked = false;  // a folder without the pictures is asked once, not at every showing
  if (!iconAsked && QApplication::windowIcon().isNull()) QApplication::setWindowIcon(appIcon());
  iconAsked = true;
  if (m_edge) {
    m_edge->setGeometry(rect());
    m_edge->raise();
  }
  keepOnScreen(this);
  if (event->spontaneous()) return;
  // A window opening puts the focus on its first input, and shows it there.
  const std::vector<QWidget*> stops = tabStops();
  prepareKeyboard(stops);
  if (QWidget* first = firstInputOf(stops)) {
    first->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);  // the window may not be active yet
  }
}

void Form::setVisible(bool visible) {
  // The place the player left the window in, taken before it first shows.
  if (visible && m_ownWindow && !m_placeRestored && !isVisible()) {
    m_placeRestored = true;
    const QByteArray place = rememberedGeometry(objectName());
    if (!place.isEmpty()) restoreGeometry(place);
  }
  QWidget::setVisible(visible);
}

void Form::rememberPlace() {
  if (!m_ownWindow || !m_placeRestored) return;
  m_placeKeeper->stop();
  const QByteArray place = saveGeometry();
  if (place != rememberedGeometry(objectName())) rememberGeometry(objectName(), place);
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) rememberPlace();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (m_placeKeeper && isVisible() && m_placeRestored) m_placeKeeper->start();
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_placeKeeper && isVisible() && m_placeRestored) m_placeKeeper->start();
  if (m_edge) m_edge->setGeometry(rect());
  if (m_ownWindow) layOutOwnWindow();
  if (!m_sizeable) return;
  const QSize set(toPixels(outerWidth() - m_frameWidth), toPixels(outerHeight() - m_frameHeight));
  if (event->size() == set) return;
  // The user dragged the border: the window's size is now theirs, and the
  // program's next width or height changes only the one it sets.
  setTwips(this, "twipsWidth", event->size().width() * kTwipsPerPixel + m_frameWidth);
  setTwips(this, "twipsHeight", event->size().height() * kTwipsPerPixel + m_frameHeight);
}

void Form::closeEvent(QCloseEvent* event) {
  if (m_closeHides) {
    event->accept();
    return;
  }
  event->ignore();
  tarnwick::quit();
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

bool Form::pressBack() {
  if (auto* button = qobject_cast<QAbstractButton*>(m_back)) {
    if (!button->isEnabled()) return false;
    button->click();
    return true;
  }
  if (auto* label = qobject_cast<Label*>(m_back)) {
    emit label->clicked();
    return true;
  }
  if (!m_back && m_closeHides) {
    hide();
    return true;
  }
  return false;
}

void Form::nameCells(const QString& rowNames, std::vector<std::pair<QString, QString>> columns) {
  kit::nameCells(*this, rowNames, std::move(columns));
}

void Form::nameTable(const QStringList& headingLabels, const QStringList& arrays) {
  if (arrays.isEmpty()) return;
  std::vector<std::pair<QString, QString>> columns;
  for (qsizetype c = 0; c < arrays.size(); ++c) {
    const QWidget* heading = c < headingLabels.size() ? control(headingLabels[c]) : nullptr;
    columns.emplace_back(arrays[c], heading ? text(heading).simplified().toLower() : QString());
  }
  nameCells(arrays.front(), std::move(columns));
}

QRect keptWithin(const QRect& frame, const QRect& available) {
  QRect kept = frame;
  if (kept.right() > available.right()) kept.moveRight(available.right());
  if (kept.bottom() > available.bottom()) kept.moveBottom(available.bottom());
  if (kept.left() < available.left()) kept.moveLeft(available.left());
  if (kept.top() < available.top()) kept.moveTop(available.top());
  return kept;
}

void rememberWindowPlaces() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<Form*>(window); form && form->isOwnWindow() && form->isVisible()) form->rememberPlace();
}

void keepOnScreen(QWidget* window) {
  const QRect frame = window->frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = window->screen();
  if (!screen) return;
  const QRect kept = keptWithin(frame, screen->availableGeometry());
  if (kept.topLeft() != frame.topLeft()) window->move(window->pos() + (kept.topLeft() - frame.topLeft()));
}

void onClick(QWidget* control, QObject* context, std::function<void()> handler) {
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    QObject::connect(button, &QAbstractButton::clicked, context, [handler] { handler(); });
  else if (auto* label = qobject_cast<Label*>(control))
    QObject::connect(label, &Label::clicked, context, [handler] { handler(); });
  else if (auto* form = qobject_cast<Form*>(control))
    QObject::connect(form, &Form::clicked, context, [handler] { handler(); });
}

Form* screenOf(Form& window) {
  if (!window.standsBeside()) return &window;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* screen = qobject_cast<Form*>(top);
    if (screen && screen->isVisible() && !screen->standsBeside()) return screen;
  }
  return nullptr;
}

}  // namespace tarnwick::kit
