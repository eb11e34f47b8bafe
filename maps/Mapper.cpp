#include "maps/Mapper.h"

#include <QComboBox>
#include <QEvent>
#include <algorithm>
#include <map>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include "kit/form/Navigation.h"
#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/keys/Keyboard.h"
#include "maps/Details.h"
#include "data/Colours.h"
#include "universe/MapLabels.h"
#include "universe/StarChart.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

using data::kBlue, data::kCyan, data::kDarkRed, data::kGreen, data::kLightPink, data::kOrange, data::kPalePink,
    data::kRed, data::kWhite, data::kYellow;

// Each system's square: its place and its region's colour, by system index.
const auto& kSquares = maps::kSystemSquares;

// The connections Line1 to Line83, end points on the squares' edges.
struct Connection {
  int x1, y1, x2, y2;
};
constexpr std::array<Connection, 83> kConnections = {{
    {1320, 4200, 1800, 3960}, {1560, 5280, 1800, 4800}, {2040, 4800, 2160, 4920}, {2400, 5040, 3240, 5040},
    {1920, 3840, 1920, 3360}, {1920, 4560, 1920, 4080}, {2040, 3120, 2160, 3000}, {2040, 2640, 2160, 2760},
    {3840, 3000, 3960, 3120}, {4080, 3360, 4080, 3480}, {3960, 3720, 3840, 3840}, {4200, 3720, 4320, 3840},
    {4200, 3600, 4680, 3360}, {4560, 3960, 4680, 3960}, {4560, 4080, 4680, 4200}, {4800, 4080, 4800, 4200},
    {4920, 4080, 5040, 4200}, {4920, 4320, 5040, 4320}, {5640, 4560, 5760, 4440}, {5520, 4800, 5520, 4920},
    {5280, 4680, 5400, 4680}, {5280, 4440, 5400, 4560}, {4560, 5280, 5040, 4800}, {4200, 5160, 4320, 5280},
    {3480, 5640, 4320, 5400}, {3480, 5760, 5040, 5760}, {5280, 5760, 6120, 5760}, {6360, 5640, 6960, 5160},
    {6840, 4920, 6000, 3000}, {3480, 5040, 3960, 5040}, {3360, 5640, 3360, 5160}, {4560, 5400, 5040, 5640},
    {3120, 4320, 3240, 4320}, {3120, 4200, 3240, 4080}, {3480, 4200, 3600, 4080}, {3480, 3960, 3600, 3960},
    {3360, 4200, 3360, 4080}, {2880, 4320, 2040, 4680}, {2280, 4920, 2040, 4080}, {3840, 2760, 3960, 2640},
    {4200, 2640, 4320, 2760}, {4200, 3120, 4320, 3000}, {4080, 2400, 4080, 2280}, {4200, 2160, 4320, 2160},
    {3840, 2160, 3960, 2160}, {4560, 2160, 5400, 2160}, {4200, 1440, 4680, 1440}, {4080, 1560, 4080, 1680},
    {4200, 1440, 5400, 2760}, {4200, 1560, 4440, 2040}, {4080, 1920, 4080, 2040}, {2400, 2880, 3600, 2160},
    {2040, 2400, 2880, 1200}, {1920, 3120, 1920, 2640}, {3120, 1080, 4320, 720},  {4560, 840, 5040, 1080},
    {4560, 720, 6840, 720},   {6240, 5640, 6960, 4080}, {5640, 2880, 5760, 2880}, {4560, 2280, 5400, 2880},
    {5520, 2280, 5520, 2760}, {5640, 2280, 5880, 2760}, {5520, 3000, 5520, 4560}, {5160, 1200, 5520, 2040},
    {1200, 4200, 1800, 3360}, {2040, 4080, 2880, 4320}, {2040, 3960, 3240, 4200}, {5280, 5640, 6840, 5160},
    {5280, 4320, 5760, 4320}, {5640, 3000, 5880, 4200}, {4200, 1800, 4680, 1560}, {3960, 1920, 3840, 2040},
    {2040, 2520, 3600, 2160}, {1800, 4080, 1560, 5280}, {2400, 5160, 3240, 5640}, {3480, 5640, 3960, 5160},
    {4560, 720, 5640, 960},   {5640, 960, 6960, 4920},  {3840, 2880, 4320, 2880}, {3840, 3960, 4320, 3960},
    {4560, 5400, 5400, 5160}, {5400, 4920, 5280, 4800}, {4200, 4920, 5040, 4680},
}};

// A colour square of the map: flat, its colour inside a thin dark edge, so a
// pale square shows on the light window as clearly as a strong one. A
// system's square wears a thicker dark edge while it has keyboard focus.
// Drawn here for every square (one filter for them all) rather than by a
// style sheet on each, which would cost each square a style of its own.
class FlatSquares : public QObject {
 public:
  using QObject::QObject;

  void wear(QWidget* square) { square->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* square = static_cast<QWidget*>(watched);
    QPainter painter(square);
    const QRect r = square->rect();
    painter.fillRect(r, kit::oleColor(kit::backColor(square)));
    const bool focused = square->hasFocus();
    const int edge = std::min({focused ? 3 : 1, r.width(), r.height()});
    const QColor colour = kit::oleColor(focused ? data::kBlack : data::kDarkGrey);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), edge), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - edge + 1, r.width(), edge), colour);
    painter.fillRect(QRect(r.left(), r.top(), edge, r.height()), colour);
    painter.fillRect(QRect(r.right() - edge + 1, r.top(), edge, r.height()), colour);
    if (focused) {
      // The style's own focus mark inside the edge, as on every button.
      QStyleOptionFocusRect option;
      option.initFrom(square);
      option.rect = r.adjusted(edge, edge, -edge, -edge);
      square->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, square);
    }
    return true;
  }
};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Combo1", Kind::ComboBox, 2400, 120, 2535, 315).hidden().speaks("system"),
      Control("Label27", Kind::Label, 120, 120, 3855, 255, "Put cursor over system for name, click for detail Map."),
      Control("Command1", Kind::Button, 5400, 120, 855, 255, "Back"),
      Control("QUIT", Kind::Button, 6360, 120, 735, 255, "Quit"),
      Control("Label23", Kind::Label, 1920, 1560, 495, 255, "TAU").fore(kBlue).transparent(),
      Control("Label24", Kind::Label, 3960, 5520, 735, 255, "OMEGA").fore(kBlue).transparent(),
      Control("Label25", Kind::Label, 5640, 2520, 615, 255, "SIGMA").fore(kBlue).transparent(),
      Control("Label26", Kind::Label, 6240, 1800, 975, 255, "OMICRON").fore(kBlue).transparent(),
  };
  // The legend: a colour square and its region's name, down the left edge.
  struct Entry {
    const char* square;
    int colour;
    const char* caption;
    const char* text;
  };
  const Entry legend[] = {
      {"Label1", kLightPink, "Label8", "Kusari"},         {"Label2", kRed, "Label9", "Rheinland"},
      {"Label3", kYellow, "Label10", "Liberty"},        {"Label4", kCyan, "Label11", "Indy Worlds"},
      {"Label5", kGreen, "Label12", "Border Worlds"},   {"Label6", kBlue, "Label13", "Bretonia"},
      {"Label7", kOrange, "Label14", "Edge Worlds"},    {"Label16", kDarkRed, "Label15", "Unknown"},
      {"Label21", kWhite, "Label22", "Storyline only"},
  };
  for (int row = 0; row < 9; ++row) {
    const int top = 720 + 360 * row;
    items.push_back(Control(legend[row].square, Kind::Label, 120, top, 255, 255).back(legend[row].colour));
    items.push_back(Control(legend[row].caption, Kind::Label, 480, top, row == 8 ? 975 : 1095, 255, legend[row].text));
  }
  // The storyline squares: white, inert.
  const std::pair<int, int> storyline[] = {{6120, 960}, {6120, 2040}, {6840, 1560}, {6840, 2760}};
  for (int s = 0; s < 4; ++s)
    items.push_back(Control(QStringLiteral("Label%1").arg(17 + s), Kind::Label, storyline[s].first, storyline[s].second,
                         255, 255)
                        .back(kWhite));
  for (int i = 0; i < maps::kSystemCount; ++i)
    items.push_back(Control("Command2", Kind::Button, kSquares[i].left, kSquares[i].top, 255, 255)
                        .index(i)
                        .back(kSquares[i].colour));
  return items;
}

// The systems' names, each beside its square on the side where it collides
// least with the other names, squares, controls and lines (universe/
// MapLabels), in small type with a pale halo, drawn over the map's background
// and connections but under the squares, which stay as they are. Transparent
// to the mouse. Placed when first drawn, and again when the map's size changes.
class SystemNames : public QWidget {
 public:
  explicit SystemNames(QWidget* map) : QWidget(map) {
    setObjectName(QStringLiteral("SystemNames"));
    setProperty("decoration", true);  // the squares themselves carry the names
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(kit::font(kit::Face::SmallFonts, 6));
  }
  std::array<QString, maps::kSystemCount> names;

  // Where each name is written, and what of it.
  const std::vector<maps::Label>& labels() {
    if (m_labels.empty() || m_placedFor != parentWidget()->size()) place();
    return m_labels;
  }
  QString shownText(int i) {
    const auto& label = labels()[static_cast<std::size_t>(i)];
    return label.shortened ? names[i].left(label.characters) + QChar(0x2026) : names[i];
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    for (int i = 0; i < maps::kSystemCount; ++i) {
      const auto& box = labels()[static_cast<std::size_t>(i)].box;
      QPainterPath path;
      path.addText(QPointF(box.left, box.top + metrics.ascent()), font(), shownText(i));
      painter.strokePath(path, QPen(QColor(255, 255, 255, 200), 2.5));
      painter.fillPath(path, kit::oleColor(data::kBlack));
    }
  }

 private:
  void place() {
    QWidget* map = parentWidget();
    const QFontMetrics metrics(font());
    maps::LabelRequest request;
    for (int i = 0; i < maps::kSystemCount; ++i) {
      request.squares.push_back({kit::toPixels(kSquares[i].left), kit::toPixels(kSquares[i].top), kit::toPixels(255),
                                 kit::toPixels(255)});
      request.lengths.push_back(static_cast<int>(names[i].size()));
      request.obstacles.push_back(request.squares.back());
    }
    request.width = [this, metrics](int name, int characters, bool shortened) {
      return metrics.horizontalAdvance(names[name].left(characters) + (shortened ? QString(QChar(0x2026)) : QString()));
    };
    request.height = metrics.height();
    request.gap = 1;
    request.area = {0, 0, map->width(), map->height()};
    // The map's other controls (legend, caption, buttons) stay clear too.
    for (QWidget* child : map->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (child == this || !child->isVisibleTo(map) || child->property("decoration").toBool() ||
          qobject_cast<kit::Line*>(child))
        continue;
      if (std::find(m_squares.begin(), m_squares.end(), child) != m_squares.end()) continue;
      const QRect g = child->geometry();
      request.obstacles.push_back({g.left(), g.top(), g.width(), g.height()});
    }
    for (const auto& c : kConnections)
      request.lines.push_back({kit::toPixels(c.x1), kit::toPixels(c.y1), kit::toPixels(c.x2), kit::toPixels(c.y2)});
    m_labels = maps::placeLabels(request);
    m_placedFor = map->size();
  }

 public:
  std::vector<QWidget*> m_squares;  // the squares, obstacles already

 private:
  std::vector<maps::Label> m_labels;
  QSize m_placedFor;
};

constexpr int kRunColour = data::kMagenta;  // over every region's colour
constexpr int kAvoidedColour = 0x404040;     // dark grey

// The drawing of a run over the map: lines from square centre to square
// centre along the way, and each stop's number beside its square; the
// systems the pilot avoids greyed and crossed under it.
class RunOverlay : public QWidget {
 public:
  RunOverlay(QWidget* parent, const kit::RunOnMap& run) : QWidget(parent), m_run(run) {
    setObjectName("RunOverlay");
    setProperty("decoration", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto centre = [](int system) {
      return QPointF(kit::toPixels(kSquares[system].left + 127), kit::toPixels(kSquares[system].top + 127));
    };
    const auto isSystem = [](int s) { return s >= 0 && s < maps::kSystemCount; };
    // The systems the pilot avoids, greyed over their squares and crossed.
    for (const int system : m_run.avoided) {
      if (!isSystem(system)) continue;
      const QRectF square(kit::toPixels(kSquares[system].left - 30), kit::toPixels(kSquares[system].top - 30),
                          kit::toPixels(255 + 60), kit::toPixels(255 + 60));
      painter.fillRect(square, QColor(128, 128, 128, 170));
      painter.setPen(QPen(kit::oleColor(kAvoidedColour), 2));
      painter.drawLine(square.topLeft(), square.bottomRight());
      painter.drawLine(square.topRight(), square.bottomLeft());
    }
    painter.setPen(QPen(kit::oleColor(kRunColour), 3));
    for (std::size_t n = 1; n < m_run.way.size(); ++n)
      if (isSystem(m_run.way[n - 1]) && isSystem(m_run.way[n]))
        painter.drawLine(centre(m_run.way[n - 1]), centre(m_run.way[n]));
    QFont font = kit::font(kit::Face::SansSerif, 8.25, true);
    painter.setFont(font);
    // Stops in one system share its label: "1, 3".
    std::map<int, QStringList> numbers;
    for (std::size_t n = 0; n < m_run.stops.size(); ++n)
      if (isSystem(m_run.stops[n])) numbers[m_run.stops[n]] << QString::number(n);
    for (const auto& [system, list] : numbers) {
      const QString text = list.join(", ");
      const QPointF at = centre(system) + QPointF(kit::toPixels(150), -kit::toPixels(150));
      const QRectF box = painter.boundingRect(QRectF(at, QSizeF(200, 40)), Qt::AlignLeft | Qt::AlignTop, text);
      painter.fillRect(box.adjusted(-2, 0, 2, 0), Qt::white);
      painter.setPen(kit::oleColor(kRunColour));
      painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    }
  }

 private:
  kit::RunOnMap m_run;
};

}  // namespace

void Mapper::showRun(const kit::RunOnMap& run) {
  clearRun();
  m_run = run;
  m_overlay = new RunOverlay(this, run);
  m_overlay->show();
  m_overlay->raise();
}

void Mapper::clearRun() {
  delete m_overlay;
  m_overlay = nullptr;
  m_run = {};
}

Mapper::Mapper() : kit::Form("Mapper", "Map", 195, 330, 7200, 6105) {
  build(layoutTable());
  for (int n = 0; n < static_cast<int>(kConnections.size()); ++n) {
    const Connection& c = kConnections[n];
    addLine(QStringLiteral("Line%1").arg(n + 1), c.x1, c.y1, c.x2, c.y2, kit::kDefault, 1);
  }

  auto* systems = control<QComboBox>("Combo1");
  for (auto name : maps::kSystemList) systems->addItem(QString::fromUtf8(name.data(), name.size()));
  systems->setCurrentIndex(-1);
  systems->setPlaceholderText("Select system for detail");

  auto* flat = new FlatSquares(this);
  for (int i = 0; i < maps::kSystemCount; ++i) {
    m_command2[i] = control<QPushButton>("Command2", i);
    // A graphical square: its face is its region's colour, flat, as in the legend.
    flat->wear(m_command2[i]);
    kit::reachByKeyboard(m_command2[i]);
    // The menu names the squares before it shows the map; they carry the names from the start too.
    m_command2[i]->setToolTip(systems->itemText(i));
    kit::onClick(m_command2[i], this, [this, i] { form<Details>().LoadSystemMap(i, m_command2[i]->toolTip()); });
  }
  // The legend's swatches and the storyline squares wear the systems' edge.
  for (auto* square : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (square->text().isEmpty() && kit::backColor(square) != kit::kDefault)
      flat->wear(square);
  // The names under the squares, under the squares themselves; the arrows
  // move among the squares as they lie on the map.
  auto* names = new SystemNames(this);
  for (int i = 0; i < maps::kSystemCount; ++i) names->names[i] = systems->itemText(i);
  names->m_squares.assign(m_command2.begin(), m_command2.end());
  names->setGeometry(rect());
  names->stackUnder(m_command2[0]);
  kit::arrowsMoveAmong(std::vector<QWidget*>(m_command2.begin(), m_command2.end()));
  kit::onClick(control("Command1"), this, [this] { kit::goToMenu(*this); });
  setBackControl(control("Command1"));
  kit::onClick(control("QUIT"), this, [] { quit(); });
}

void Mapper::setNamesShown(bool shown) { findChild<QWidget*>(QStringLiteral("SystemNames"))->setVisible(shown); }

bool Mapper::namesShown() const { return findChild<QWidget*>(QStringLiteral("SystemNames"))->isVisibleTo(this); }

QRect Mapper::nameBox(int system) const {
  auto* names = static_cast<SystemNames*>(findChild<QWidget*>(QStringLiteral("SystemNames")));
  if (system < 0 || system >= maps::kSystemCount) return {};
  const auto& box = names->labels()[static_cast<std::size_t>(system)].box;
  return {box.left, box.top, box.width, box.height};
}

QString Mapper::nameShown(int system) const {
  auto* names = static_cast<SystemNames*>(findChild<QWidget*>(QStringLiteral("SystemNames")));
  return system >= 0 && system < maps::kSystemCount ? names->shownText(system) : QString();
}

}  // namespace tarnwick
