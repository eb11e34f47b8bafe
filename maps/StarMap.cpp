/*
 * Draws a star map window that shows either the whole universe, with one square per system joined
 * by its jump connections, or one system's map, with its grid, lanes, suns, planets, bases, holes,
 * gates and secrets. Every spot also gets a transparent focusable button over it, so the keyboard
 * and screen readers can reach it. rebuildSpots remakes the spots and their controls whenever the
 * shown system, the run or the pilot's avoid set changes. place converts chart coordinates to view
 * pixels through m_scale and m_offset, moves the controls and asks placeNames where each name
 * fits; paintChart then draws from that shared state, on screen and into PNG or SVG pictures.
 * Mouse, wheel and key input on the chart and on each spot control all pass through eventFilter,
 * while way finding, the run overlay and the price table feed the status line built by
 * updateStatus.
 */
#include "maps/StarMap.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "data/Colours.h"
#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"
#include "market/BasePrices.h"
#include "market/MapPrices.h"
#include "pilot/Limits.h"
#include "routes/JumpGraph.h"
#include "routes/Trades.h"
#include "universe/MapPosition.h"
#include "universe/StarChart.h"

namespace tarnwick {
namespace {

// Converts with an explicit length, so the view does not need a terminating NUL; every system and
// base name shown on the map passes through here.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The chart's own colours: deep space under light names, the run in a
// strong magenta, the way in green, avoided systems dimmed and crossed.
const QColor kSpace(14, 20, 38);
// The colours below are used only by paintChart; names of avoided spots reuse kAvoidedColour, so
// they dim to match their crossed squares.
const QColor kConnection(120, 132, 160);
const QColor kNameColour(235, 238, 245);
const QColor kRunColour(255, 64, 200);
const QColor kWayColour(80, 230, 120);
const QColor kAvoidedColour(150, 150, 150);
const QColor kFocusColour(255, 255, 255);
const QColor kGridColour(128, 128, 128);
const QColor kLaneColour(60, 110, 255);

constexpr double kNamePoints = 9.5;  // never below 9 points
// Measured against the scale that fits the whole chart: zoomBy lets m_scale reach 24 times that
// scale, and a remembered zoom percent is capped at 100 × 24 = 2400.
constexpr double kMostZoom = 24;     // times the whole universe
// A system's map is a square from 0 to 8000 in both directions; paintChart rules it into 8 by 8
// cells of 1000 units each.
constexpr double kSystemSide = 8000; // a system's map square, twips

// place measures names with this font and paintChart draws them with it, so the boxes placeNames
// gives match the drawn letters.
QFont nameFont() { return kit::font(kit::Face::SansSerif, kNamePoints); }

// The dark edge round a name's letters, readable over any line.
QPen haloPen() { return QPen(QColor(0, 0, 0, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The controls of the spots: a button a screen reader hears and the
// keyboard reaches, drawn by the chart under it (it paints nothing itself).
class SpotButton : public QAbstractButton {
 public:
  // StrongFocus lets Tab reach each spot. Because the button is transparent to the mouse, presses
  // fall through to the chart, whose filter hit-tests them with spotAt.
  explicit SpotButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // Drawing nothing here leaves the spot, and the focus ring paintChart draws when this control
  // has focus, entirely to the chart.
  void paintEvent(QPaintEvent*) override {}
  // The chart is repainted on every focus change, so the white focus ring follows the keyboard
  // from one spot to the next.
  void focusInEvent(QFocusEvent* event) override {
    QAbstractButton::focusInEvent(event);
    parentWidget()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QAbstractButton::focusOutEvent(event);
    parentWidget()->update();
  }
};

// The way between two systems in words: "Leeds → Manchester → Magellan (2 jumps)".
QString wayWords(const std::vector<int>& way) {
  // The jump count is the number of systems less one: a three-system way is 2 jumps. updateStatus
  // calls this only with a non-empty way.
  QStringList names;
  for (int s : way) names << qs(maps::kSystemList[static_cast<std::size_t>(s)]);
  const int jumps = static_cast<int>(way.size()) - 1;
  return names.join(QStringLiteral(" \u2192 ")) +
         (jumps == 1 ? QStringLiteral(" (1 jump)") : QStringLiteral(" (%1 jumps)").arg(jumps));
}

// A fixed English locale gives comma thousands separators whatever the system locale is, e.g.
// 1234567 becomes "1,234,567".
QString money(long long value) { return QLocale(QLocale::English).toString(value); }

}  // namespace

// The toolbar, chart, status line, price table and view timer are all created before rebuildSpots
// and layOut run, because those two place controls on the chart and read its size.
StarMap::StarMap() : kit::Form("StarMap", "Star Map", 600, 600, 14400, 10800) {
  struct Button {
    const char* name;
    const char* text;
    const char* tip;
  };
  const Button buttons[] = {
      {"Back", "Back", "Back to the universe from a system; from the universe, close (Esc, Backspace)"},
      {"zoomOut", "\u2212", "Zoom out about the centre (\u2212)"},
      {"zoomIn", "+", "Zoom in about the centre (+); the wheel zooms about the pointer"},
      {"fit", "Fit", "Show the whole universe or system (Ctrl+0)"},
      {"save", "Save Picture\u2026", "Save the view as PNG or SVG (Ctrl+E)"},
  };
  // Each button's object name is the name that control(...) is called with below and in layOut.
  for (const Button& b : buttons) {
    auto* button = new QPushButton(QString::fromUtf8(b.text), this);
    button->setObjectName(QString::fromUtf8(b.name));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setFont(kit::font(kit::Face::SansSerif, 9));
    // TabFocus keeps a click on a toolbar button from taking focus from the spot the keyboard is
    // on.
    button->setFocusPolicy(Qt::TabFocus);
  }
  // The button texts are a single minus or plus sign, so a screen reader is given words instead.
  control<QPushButton>("zoomOut")->setAccessibleName(QStringLiteral("Zoom out"));
  control<QPushButton>("zoomIn")->setAccessibleName(QStringLiteral("Zoom in"));
  // The same button steps back from a system to the universe, or closes the window from the
  // universe.
  kit::onClick(control("Back"), this, [this] {
    if (m_system >= 0) showUniverse();
    else hide();
  });
  // 1 / 1.25 = 0.8, so one step out undoes one step in, unless zoomBy's clamp cut either step
  // short.
  kit::onClick(control("zoomOut"), this, [this] { zoomAboutCentre(1 / 1.25); });
  kit::onClick(control("zoomIn"), this, [this] { zoomAboutCentre(1.25); });
  kit::onClick(control("fit"), this, [this] { fitAll(); });
  kit::onClick(control("save"), this, [this] { savePictureAs(); });
  setBackControl(control("Back"));

  // A plain widget: its painting, wheel, mouse and tooltip events are all handled in this form's
  // eventFilter, which is installed on it here.
  m_chart = new QWidget(this);
  m_chart->setObjectName(QStringLiteral("chart"));
  m_chart->setAccessibleName(QStringLiteral("Star map"));
  m_chart->setFocusPolicy(Qt::ClickFocus);
  m_chart->setMouseTracking(true);
  m_chart->installEventFilter(this);

  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("status"));
  m_status->setWordWrap(true);
  m_status->setFont(kit::font(kit::Face::SansSerif, 9));
  // The status text can be selected and copied, but not edited.
  m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // One row per commodity and two columns. The table stays hidden until showPrices fills it, and
  // layOut gives it a pane only while it is visible.
  m_prices = new QTableWidget(trade::kCommodityCount, 2, this);
  m_prices->setObjectName(QStringLiteral("prices"));
  m_prices->setAccessibleName(QStringLiteral("Prices"));
  m_prices->setHorizontalHeaderLabels({QStringLiteral("Commodity"), QStringLiteral("Price")});
  m_prices->verticalHeader()->hide();
  m_prices->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_prices->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_prices->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_prices->setStyleSheet(QStringLiteral("QTableWidget { background: black; gridline-color: #303030; }"));
  m_prices->setFont(kit::font(kit::Face::SansSerif, 9));
  // Rows are the font's height plus 6 pixels, so the rows stay readable whatever the system's
  // default row height is.
  m_prices->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_prices->font()).height() + 6);
  m_prices->hide();

  // Each rememberView restarts this single-shot timer, so keepView writes the view only after half
  // a second with no zoom or pan.
  m_viewKeeper = new QTimer(this);
  m_viewKeeper->setSingleShot(true);
  m_viewKeeper->setInterval(500);
  connect(m_viewKeeper, &QTimer::timeout, this, [this] { keepView(); });

  setOwnWindow();
  setCloseHides(true);
  setMinimumSize(480, 360);

  // Each unordered pair of systems is checked once (a < b). The bits of both directions are ORed
  // together, and a pair with no bits gets no connection. m_connectionBy stays index-aligned with
  // m_connections for paintChart's gate test.
  const routes::JumpGraph graph = routes::JumpGraph::read();
  for (int a = 0; a < maps::kSystemCount; ++a)
    for (int b = a + 1; b < maps::kSystemCount; ++b)
      if (const unsigned by = graph.by(a, b) | graph.by(b, a)) {
        m_connections.emplace_back(a, b);
        m_connectionBy.push_back(by);
      }
  // The avoid set is read again whenever the shared pilot changes, and the spots are rebuilt so
  // their avoided flags, crosses and spoken text follow it.
  m_avoid = pilot::avoidOf(kit::sharedPilot().pilot());
  connect(&kit::sharedPilot(), &kit::SharedPilot::changed, this, [this] {
    m_avoid = pilot::avoidOf(kit::sharedPilot().pilot());
    rebuildSpots();
  });
  // The spots must exist before layOut, because layOut ends in fitAll and place, which position
  // every spot's control.
  rebuildSpots();
  layOut();
}

void StarMap::open() {
  show();
  raise();
  activateWindow();
  // In the universe this focuses the chosen system's spot, or the first spot when none is chosen;
  // in a system map it focuses the first spot. The spot's FocusIn then reaches chooseSpot through
  // eventFilter.
  const int k = m_system < 0 ? (m_chosen >= 0 ? m_chosen : 0) : 0;
  if (k < spotCount()) m_spots[static_cast<std::size_t>(k)].control->setFocus(Qt::OtherFocusReason);
}

// --- the view ---------------------------------------------------------------

QRectF StarMap::chartBounds() const {
  // For the universe, the union of every system's square, with 600 units added at each side and
  // 300 at top and bottom so edge names fit.
  if (m_system < 0) {
    QRectF box;
    for (int i = 0; i < maps::kSystemCount; ++i) {
      const auto& s = maps::kSystemSquares[static_cast<std::size_t>(i)];
      box |= QRectF(s.left, s.top, maps::kSquareSize, maps::kSquareSize);
    }
    return box.adjusted(-600, -300, 600, 300);  // room for the names at the edges
  }
  // For a system, the 8000-unit square is joined with a 400-unit box round each spot, so objects
  // outside the square still fit when the map is fitted.
  QRectF box(0, 0, kSystemSide, kSystemSide);
  for (const Spot& s : m_spots) box |= QRectF(s.at - QPointF(200, 200), QSizeF(400, 400));
  return box.adjusted(-300, -300, 300, 300);
}

// toView and toChart are inverses: with scale 0.05 and offset (10, 20), chart (4000, 3000) maps to
// view (210, 170) and back.
QPointF StarMap::toView(QPointF chart) const { return chart * m_scale + m_offset; }
QPointF StarMap::toChart(QPointF view) const { return (view - m_offset) / m_scale; }
QPointF StarMap::centre() const { return toChart(QPointF(m_chart->width() / 2.0, m_chart->height() / 2.0)); }

double StarMap::squareSide() const {
  // The universe map's squares, grown with the zoom but kept between a
  // fingertip and a stamp; a system's objects a little smaller.
  const double side = (m_system < 0 ? maps::kSquareSize : 150) * m_scale;
  // For example, a system object at scale 0.05 comes to 150 × 0.05 = 7.5 pixels, raised to 10; at
  // scale 0.2 it comes to 30, capped at 20.
  return std::clamp(side, 10.0, m_system < 0 ? 26.0 : 20.0);
}

// Takes the smaller of the two ratios, so the whole box fits, and centres the box in the chart.
// For a 600×400 chart and a 12000×6000 box the ratios are 0.05 and 0.067, so 0.05 fills the width
// and the spare height is split above and below.
void StarMap::fitAll() {
  const QRectF box = chartBounds();
  // Each size is at least 1 pixel, so a chart not laid out yet never gives a zero or negative
  // scale.
  const double w = std::max(1, m_chart->width()), h = std::max(1, m_chart->height());
  m_scale = std::min(w / box.width(), h / box.height());
  m_offset = QPointF(w / 2, h / 2) - box.center() * m_scale;
  // While m_fitted is set, layOut fits again on every resize instead of keeping the centre.
  m_fitted = true;
  place();
  rememberView();
}

// The chart point under `about` stays put: it is read with the old scale, then the offset is
// solved with the new scale. The scale is clamped between half the fitted scale and kMostZoom
// times it.
void StarMap::zoomBy(double factor, QPointF about) {
  const QRectF box = chartBounds();
  const double fit = std::min(std::max(1, m_chart->width()) / box.width(), std::max(1, m_chart->height()) / box.height());
  const double scale = std::clamp(m_scale * factor, fit * 0.5, fit * kMostZoom);
  const QPointF fixed = toChart(about);
  m_scale = scale;
  m_offset = about - fixed * m_scale;
  m_fitted = false;
  place();
  rememberView();
}

void StarMap::zoomAboutCentre(double factor) { zoomBy(factor, QPointF(m_chart->width() / 2.0, m_chart->height() / 2.0)); }

// The shift is in view pixels, so it is added to the offset as it stands, with no scaling.
void StarMap::panBy(QPointF pixels) {
  m_offset += pixels;
  m_fitted = false;
  place();
  rememberView();
}

void StarMap::rememberView() {
  // Kept once the view rests, not at every step of a drag.
  if (m_system >= 0) return;
  m_viewKeeper->start();
}

// Stores the zoom as a percent of the fitted scale (2.5 times fit becomes 250), with 0 meaning
// fitted, and the view's centre in chart units rounded to integers.
void StarMap::keepView() {
  if (m_system >= 0) return;
  const QRectF box = chartBounds();
  const double fit = std::min(std::max(1, m_chart->width()) / box.width(), std::max(1, m_chart->height()) / box.height());
  const QPointF c = centre();
  kit::remember(QStringLiteral("StarMap/zoom"), m_fitted ? 0 : static_cast<int>(std::lround(100 * m_scale / fit)));
  kit::remember(QStringLiteral("StarMap/centreX"), static_cast<int>(std::lround(c.x())));
  kit::remember(QStringLiteral("StarMap/centreY"), static_cast<int>(std::lround(c.y())));
}

void StarMap::resizeEvent(QResizeEvent* event) {
  kit::Form::resizeEvent(event);
  layOut();
}

// Lays out the toolbar, then the chart with the optional price pane on its right and the wrapped
// status line below, and then sets the view.
void StarMap::layOut() {
  const QFontMetrics metrics(control("Back")->font());
  const int bar = metrics.height() + 14;
  int x = 6;
  for (const char* name : {"Back", "zoomOut", "zoomIn", "fit", "save"}) {
    QWidget* b = control(name);
    // Each button is at least as wide as the bar is high, else its text width plus 24 pixels.
    const int w = std::max(bar, metrics.horizontalAdvance(static_cast<QPushButton*>(b)->text()) + 24);
    b->setGeometry(x, 4, w, bar - 8);
    x += w + 6;
  }
  // The price pane takes a third of the width, up to 300 pixels, only while the table is shown.
  const int pane = m_prices->isVisibleTo(this) ? std::min(300, width() / 3) : 0;
  // The status line grows to fit its wrapped text, but is never shorter than the toolbar.
  const int statusHeight = m_status->heightForWidth(width() - 12) > 0 ? std::max(bar, m_status->heightForWidth(width() - 12)) : bar;
  // The chart point at the middle, read before the resize. It is null when the chart has no width
  // yet, as at first layout or after showUniverse shrinks the chart to 0×0.
  const QPointF keep = m_chart->width() > 0 ? centre() : QPointF();
  m_chart->setGeometry(0, bar, width() - pane, std::max(1, height() - bar - statusHeight));
  m_prices->setGeometry(width() - pane, bar, pane, std::max(1, height() - bar - statusHeight));
  m_status->setGeometry(6, height() - statusHeight, width() - 12, statusHeight);
  // Fitted views fit again. Otherwise, when no centre was kept, the remembered universe view is
  // restored: the stored percent, from 0 to 2400, multiplies the fitted scale, so 250 gives 2.5
  // times fit.
  if (m_fitted || keep.isNull()) {
    // First time: the view the player left, or the whole universe.
    const int zoom = m_fitted ? 0 : kit::rememberedInt(QStringLiteral("StarMap/zoom"), 0, 0, 100 * static_cast<int>(kMostZoom));
    fitAll();
    if (zoom > 0 && m_system < 0) {
      // The remembered centre falls back to (4000, 3000) and is clamped to ±20000 chart units in
      // each direction.
      const QPointF c(kit::rememberedInt(QStringLiteral("StarMap/centreX"), 4000, -20000, 20000),
                      kit::rememberedInt(QStringLiteral("StarMap/centreY"), 3000, -20000, 20000));
      m_scale *= zoom / 100.0;
      m_offset = QPointF(m_chart->width() / 2.0, m_chart->height() / 2.0) - c * m_scale;
      m_fitted = false;
      place();
    }
  } else {
    // Any other resize keeps the same chart point in the middle of the new size at the same scale.
    m_offset = QPointF(m_chart->width() / 2.0, m_chart->height() / 2.0) - keep * m_scale;
    place();
  }
}

// --- the spots ----------------------------------------------------------------

void StarMap::rebuildSpots() {
  // m_chosen is saved here so the chosen system survives the rebuild in the universe, where spot k
  // is system k.
  const int chosenBefore = m_chosen;
  // The old controls go once the event that may come from one of them is
  // over; the keyboard waits on the chart meanwhile.
  const bool hadFocus = m_chart->isAncestorOf(QApplication::focusWidget());
  // The old spots are moved out and their controls hidden at once, so they take no more input
  // while they wait for deleteLater.
  const std::vector<Spot> old = std::move(m_spots);
  m_spots.clear();
  if (hadFocus) m_chart->setFocus(Qt::OtherFocusReason);
  for (const Spot& s : old) {
    s.control->hide();
    s.control->deleteLater();
  }
  // The halo cache is emptied because the new spots can have the same count but different names,
  // and haloOf only refills when the counts differ.
  m_lanes.clear();
  m_halos.clear();
  const auto isSystem = [](int s) { return s >= 0 && s < maps::kSystemCount; };
  // The market is read once per rebuild; it gives base avoidance and each system's list of trading
  // bases.
  const routes::Market market = routes::readMarket();
  if (m_system < 0) {
    // One spot per system in index order. runMarks, paintChart's centreOf and chooseSystem all
    // rely on spot k being system k.
    for (int i = 0; i < maps::kSystemCount; ++i) {
      const auto& sq = maps::kSystemSquares[static_cast<std::size_t>(i)];
      const auto c = maps::systemCentre(i);
      Spot s;
      s.at = QPointF(c.x, c.y);
      s.name = qs(maps::kSystemList[static_cast<std::size_t>(i)]);
      s.kind = QStringLiteral("system");
      s.colour = sq.colour;
      s.system = i;
      s.avoided = routes::avoidsSystem(m_avoid, i);
      m_spots.push_back(s);
    }
  } else {
    const maps::SystemMap map = maps::readSystemMap(m_system);
    // Only the map's zoom is kept from this read; the objects become spots and the lanes go into
    // m_lanes.
    m_mapZoom = maps::drawnZoom(map.zoom);
    const auto at = [&](const maps::MapObject& o, const maps::MapBox& box) {
      // The object's own point on the square, without its icon's offset.
      return QPointF(o.left - box.left, o.top - box.top);
    };
    const auto add = [&](const std::vector<maps::MapObject>& objects, const maps::MapBox& box, const QString& kind,
                         int colour) {
      for (const auto& o : objects) {
        // Unnamed objects are dropped, except bases, which are kept and named "Miner".
        if (o.name.empty() && kind != QLatin1String("Base:")) continue;
        Spot s;
        s.at = at(o, box);
        s.name = o.name.empty() ? QStringLiteral("Miner") : QString::fromStdString(o.name);
        s.kind = kind;
        s.colour = colour;
        s.icon = QString::fromStdString(o.icon);
        m_spots.push_back(s);
      }
    };
    // The order of these calls fixes the spot indices: later kinds are drawn on top of earlier
    // ones, and showSystem focuses spot 0 first.
    add(map.suns, maps::kSunBox, QStringLiteral("Sun:"), data::kYellow);
    add(map.planets, maps::kPlanetBox, QStringLiteral("Planet:"), 0x80C080);
    add(map.bases, maps::kBaseBox, QStringLiteral("Base:"), data::kWhite);
    add(map.holes, maps::kHoleBox, QStringLiteral("Jump Hole:"), data::kOrange);
    add(map.gates, maps::kGateBox, QStringLiteral("Jump Gate:"), data::kCyan);
    add(map.secrets, maps::kSecretBox, QStringLiteral("Secret:"), data::kRed);
    // Bases are sorted out after every spot has been added. Non-trading ones and miners take the
    // kind given by nonTradingKind. Trading bases get their base index, their avoided flag and a
    // ring when the run stops there. Holes and gates get their destination system, or -1 when none
    // is found.
    for (Spot& s : m_spots) {
      const std::string name = s.name.toStdString();
      if (s.kind == QLatin1String("Base:")) {
        if (maps::isNonTrading(name) || s.name == QLatin1String("Miner")) {
          s.kind = QString::fromStdString(maps::nonTradingKind(name));
        } else if (const auto base = maps::findBase(name)) {
          s.base = *base;
          s.avoided = routes::avoidsBase(m_avoid, market, *base);
          s.ringed = std::find(m_run.bases.begin(), m_run.bases.end(), *base) != m_run.bases.end();
        }
      } else if (s.kind == QLatin1String("Jump Hole:")) {
        s.system = maps::jumpDestination(maps::JumpKind::Hole, name, m_system).value_or(-1);
      } else if (s.kind == QLatin1String("Jump Gate:")) {
        s.system = maps::jumpDestination(maps::JumpKind::Gate, name, m_system).value_or(-1);
      }
    }
    // A planet with a base on it is drawn twice, as the map files list it;
    // the base's name stands for both.
    for (Spot& planet : m_spots)
      if (planet.kind == QLatin1String("Planet:"))
        for (const Spot& base : m_spots)
          if (base.kind == QLatin1String("Base:") && base.name == planet.name) planet.named = false;
    // Each lane's end points are shifted by kLaneOffset into the square's own coordinates.
    for (const auto& lane : map.lanes)
      m_lanes.push_back({QPointF(lane.x1 - maps::kLaneOffset, lane.y1 - maps::kLaneOffset),
                         QPointF(lane.x2 - maps::kLaneOffset, lane.y2 - maps::kLaneOffset)});
  }
  // What each spot is, for the keyboard and a screen reader.
  std::map<int, QStringList> bases;  // a system's trading bases
  // Only bases whose market system is a valid index are listed, grouped by system for the spoken
  // text of the universe's spots.
  for (int b = 0; b < trade::kBaseCount; ++b)
    if (isSystem(market.system[b])) bases[market.system[b]] << qs(trade::kBaseList[static_cast<std::size_t>(b)]);
  // Each control records its spot index in its object name and in the "spot" property, which
  // eventFilter uses to find the spot again.
  for (std::size_t k = 0; k < m_spots.size(); ++k) {
    Spot& s = m_spots[k];
    auto* button = new SpotButton(m_chart);
    button->setObjectName(QStringLiteral("spot(%1)").arg(k));
    button->setProperty("spot", static_cast<int>(k));
    QStringList said{s.name};
    if (m_system < 0) {
      said << qs(maps::regionName(maps::kSystemSquares[static_cast<std::size_t>(s.system)].region));
      const QStringList& here = bases[s.system];
      // The spoken text reads as name, region and bases, e.g. "…, 2 bases: X, Y". No trading base
      // gives "no bases".
      said << (here.isEmpty() ? QStringLiteral("no bases")
                              : (here.size() == 1 ? QStringLiteral("1 base: ") : QStringLiteral("%1 bases: ").arg(here.size())) +
                                    here.join(QStringLiteral(", ")));
      // A system the run visits more than once is named once for each visit: index 0 is the
      // origin, index n is stop n.
      for (std::size_t n = 0; n < m_run.stops.size(); ++n)
        if (m_run.stops[n] == s.system)
          said << (n == 0 ? QStringLiteral("origin of the run")
                          : QStringLiteral("stop %1 of the run").arg(n));
      if (s.avoided) said << QStringLiteral("avoided");
    } else {
      // The kind goes first without its colon, e.g. "Jump Gate:" becomes "Jump Gate".
      said.prepend(s.kind.chopped(1));
      if (s.ringed) said << QStringLiteral("a stop of the run");
      if (s.avoided) said << QStringLiteral("avoided");
      if (s.system >= 0) said << QStringLiteral("leads to ") + qs(maps::kSystemList[static_cast<std::size_t>(s.system)]);
    }
    button->setAccessibleName(said.join(QStringLiteral(", ")));
    // The chart's ToolTip handler shows this same text, since the mouse never reaches the controls
    // themselves.
    button->setToolTip(said.join(QStringLiteral(", ")));
    button->installEventFilter(this);
    const int index = static_cast<int>(k);
    // Mouse clicks never reach these controls, so this signal comes from keyboard activation such
    // as Space; Enter is handled in eventFilter.
    connect(button, &QAbstractButton::clicked, this, [this, index] { activate(index); });
    s.control = button;
    // Children created after their parent is shown stay hidden until shown explicitly.
    button->show();
  }
  // Tab follows the map from top left to bottom right.
  std::vector<std::size_t> order(m_spots.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    const QPointF p = m_spots[a].at, q = m_spots[b].at;
    return std::tuple(std::lround(p.y() / 240), p.x()) < std::tuple(std::lround(q.y() / 240), q.x());
  });
  // The chain starts after the last toolbar button, so Tab moves from the toolbar into the spots.
  QWidget* before = control("save");
  for (std::size_t k : order) {
    setTabOrder(before, m_spots[k].control);
    before = m_spots[k].control;
  }
  // In a system map there is no chosen or current spot; chosenSystem then returns the shown
  // system.
  m_chosen = m_system < 0 ? chosenBefore : -1;
  m_current = m_system < 0 ? m_chosen : -1;
  place();
  updateStatus();
}

// Recomputes all view geometry after any change of scale, offset, size or spots.
void StarMap::place() {
  if (!m_chart) return;
  const double side = squareSide();
  const QFont font = nameFont();
  const QFontMetricsF metrics(font);
  maps::NameRequest request;
  // The name request carries, for each spot, its view point and the size of its name; width and
  // height are 0 for unnamed spots. It also carries the chart's limits, the universe's connection
  // lines and the run's mark boxes, so placeNames can keep names off them.
  request.halfSquare = side / 2 + 1;
  request.gap = 3;
  request.right = m_chart->width();
  request.bottom = m_chart->height();
  for (Spot& s : m_spots) {
    const QPointF p = toView(s.at);
    request.points.push_back({p.x(), p.y(), s.named ? metrics.horizontalAdvance(s.name) + 4 : 0.0,
                              s.named ? metrics.height() : 0.0});
    // Each control is a square 2 pixels wider on every side than the drawn spot.
    s.control->setGeometry(QRectF(p - QPointF(side / 2 + 2, side / 2 + 2), QSizeF(side + 4, side + 4)).toRect());
  }
  if (m_system < 0)
    for (const auto& [a, b] : m_connections) {
      const QPointF p = toView(m_spots[static_cast<std::size_t>(a)].at), q = toView(m_spots[static_cast<std::size_t>(b)].at);
      request.lines.push_back({p.x(), p.y(), q.x(), q.y()});
    }
  for (const RunMark& mark : runMarks())
    request.marks.push_back({mark.box.left(), mark.box.top(), mark.box.width(), mark.box.height()});
  // The results are index-aligned with the spots. Names not shown, or not named, get an empty box,
  // which paintChart skips and spotAt cannot hit.
  const auto places = maps::placeNames(request);
  m_names.assign(m_spots.size(), QRectF());
  for (std::size_t k = 0; k < places.size(); ++k)
    if (places[k].shown && m_spots[k].named) m_names[k] = QRectF(places[k].left, places[k].top, places[k].width, places[k].height);
  m_chart->update();
}

QAbstractButton* StarMap::spot(int k) const { return m_spots[static_cast<std::size_t>(k)].control; }
// The drawn square, which is 2 pixels smaller on each side than the spot's control.
QRectF StarMap::spotBox(int k) const {
  const double side = squareSide();
  return QRectF(toView(m_spots[static_cast<std::size_t>(k)].at) - QPointF(side / 2, side / 2), QSizeF(side, side));
}
QRectF StarMap::nameBox(int k) const { return m_names[static_cast<std::size_t>(k)]; }
QString StarMap::spotName(int k) const { return m_spots[static_cast<std::size_t>(k)].name; }

// The nearest spot centre within half a square plus 6 pixels wins; with side 20 the hit radius is
// 16, compared squared against 256. A name box counts only while no square has been hit so far, so
// squares take precedence.
int StarMap::spotAt(QPointF view) const {
  int best = -1;
  double bestDistance = std::pow(squareSide() / 2 + 6, 2);
  for (std::size_t k = 0; k < m_spots.size(); ++k) {
    const QPointF d = toView(m_spots[k].at) - view;
    const double distance = d.x() * d.x() + d.y() * d.y();
    if (distance <= bestDistance) bestDistance = distance, best = static_cast<int>(k);
    if (m_names[k].contains(view) && best < 0) best = static_cast<int>(k);
  }
  return best;
}

// --- choosing and opening --------------------------------------------------------

int StarMap::chosenSystem() const { return m_system >= 0 ? m_system : m_chosen; }

// Leaves a system map first, since a system index equals a spot index only in the universe; an
// out-of-range index then selects nothing.
void StarMap::chooseSystem(int system) {
  if (m_system >= 0) showUniverse();
  if (system < 0 || system >= spotCount()) return;
  chooseSpot(system);
}

// Makes spot k current. In the universe the chosen system also changes, and the one chosen before
// it is kept in m_chosenBefore, which otherEnd uses.
void StarMap::chooseSpot(int k) {
  if (k < 0 || k >= spotCount()) return;
  m_current = k;
  const Spot& s = m_spots[static_cast<std::size_t>(k)];
  if (m_system < 0 && m_chosen != s.system) {
    if (m_chosen >= 0) m_chosenBefore = m_chosen;
    m_chosen = s.system;
  }
  // Keep it in view.
  const QRectF view(QPointF(0, 0), QSizeF(m_chart->size()));
  const QPointF p = toView(s.at);
  // A spot within 30 pixels of an edge, or outside the chart, is brought to the centre by shifting
  // the offset.
  if (!view.adjusted(30, 30, -30, -30).contains(p)) {
    m_offset += view.center() - p;
    m_fitted = false;
    place();
  }
  // The check stops a loop: setFocus sends FocusIn, and eventFilter answers FocusIn with
  // chooseSpot.
  if (!s.control->hasFocus()) s.control->setFocus(Qt::OtherFocusReason);
  updateStatus();
  m_chart->update();
}

void StarMap::activate(int k) {
  if (k < 0 || k >= spotCount()) return;
  // A copy, not a reference, because showSystem rebuilds m_spots and would leave a reference
  // dangling.
  const Spot s = m_spots[static_cast<std::size_t>(k)];
  if (m_system < 0) {
    showSystem(s.system);
    return;
  }
  // A trading base shows its prices; a hole or gate with a known destination opens that system;
  // any other spot does nothing.
  if (s.base >= 0) {
    chooseSpot(k);
    showPrices(s.base);
  } else if (s.system >= 0) {
    showSystem(s.system);  // through a hole or gate, as Jump To
  }
}

void StarMap::showSystem(int system) {
  if (system < 0 || system >= maps::kSystemCount) return;
  if (m_system < 0) {
    // The universe view is written at once, because the pending timer's keepView does nothing once
    // a system is shown.
    keepView();
    m_chosen = system;
  }
  m_system = system;
  m_baseShown = -1;
  m_prices->hide();
  setWindowTitle(qs(maps::kSystemList[static_cast<std::size_t>(system)]) + QStringLiteral(" System - Star Map"));
  rebuildSpots();
  // A system map opens fitted whole; layOut then fits it to the chart.
  m_fitted = true;
  layOut();
  if (!m_spots.empty()) m_spots.front().control->setFocus(Qt::OtherFocusReason);
  updateStatus();
}

// Returns to the universe and restores the view kept when it was left.
void StarMap::showUniverse() {
  const int was = m_system;
  m_system = -1;
  m_baseShown = -1;
  m_prices->hide();
  setWindowTitle(QStringLiteral("Star Map"));
  rebuildSpots();
  // A stored zoom of 0 means the universe was left fitted, so layOut fits it again.
  m_fitted = kit::rememberedInt(QStringLiteral("StarMap/zoom"), 0, 0, 100 * static_cast<int>(kMostZoom)) == 0;
  // With no chart width, layOut keeps no centre and takes the restore branch, rebuilding the
  // remembered zoom and centre.
  m_chart->resize(0, 0);  // the view the player left
  layOut();
  // The system just left becomes the chosen one and gets the focus.
  if (was >= 0) chooseSpot(was);
}

void StarMap::showPrices(int base) {
  m_baseShown = base;
  // The base index selects its record in the universe, which readBasePrices turns into price
  // strings and sold flags.
  const BasePrices prices = readBasePrices(routes::readUniverse().records[static_cast<std::size_t>(base)]);
  m_prices->setHorizontalHeaderLabels({qs(trade::kBaseList[static_cast<std::size_t>(base)]), QStringLiteral("Price")});
  for (int c = 0; c < trade::kCommodityCount; ++c) {
    auto* name = new QTableWidgetItem(qs(maps::panelCommodity(c)));
    auto* price = new QTableWidgetItem(QString::fromStdString(prices.prices[static_cast<std::size_t>(c)]));
    // As the system map colours them: the commodity green where the base
    // sells it, the price green above the standard, red below, yellow equal.
    name->setForeground(kit::oleColor(prices.sold[static_cast<std::size_t>(c)] ? maps::kHighColour : data::kLightGrey));
    price->setForeground(kit::oleColor(maps::priceColour(prices.prices[static_cast<std::size_t>(c)], c)));
    QFont bold = m_prices->font();
    bold.setBold(prices.sold[static_cast<std::size_t>(c)]);
    price->setFont(bold);
    // The spoken text adds "sold here" and the standard price, which the colours alone do not say.
    const QString sold = prices.sold[static_cast<std::size_t>(c)] ? QStringLiteral(", sold here") : QString();
    name->setData(Qt::AccessibleTextRole, name->text() + sold);
    price->setData(Qt::AccessibleTextRole,
                   price->text() + QStringLiteral(" (standard %1)").arg(maps::standardPrice(c)) + sold);
    price->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_prices->setItem(c, 0, name);
    m_prices->setItem(c, 1, price);
  }
  // Showing the table changes the layout, because layOut gives the pane space only while the table
  // is visible.
  m_prices->show();
  layOut();
  updateStatus();
}

// --- the way, the run ---------------------------------------------------------------

// The other end of a way: the end already set, else the system chosen
// before this one, else the run's origin.
int StarMap::otherEnd(int kept, int here) const {
  if (kept >= 0 && kept != here) return kept;
  if (m_chosenBefore >= 0 && m_chosenBefore != here) return m_chosenBefore;
  if (!m_run.stops.empty() && m_run.stops.front() != here) return m_run.stops.front();
  return -1;
}

// Going from here prefers the destination already set, so moving the start keeps the same end;
// wayToHere does the same for the start.
void StarMap::wayFromHere() { findWay(chosenSystem(), otherEnd(m_wayTo, chosenSystem())); }
void StarMap::wayToHere() { findWay(otherEnd(m_wayFrom, chosenSystem()), chosenSystem()); }

void StarMap::findWay(int from, int to) {
  // Nothing changes when either end is missing; the status line asks for two systems instead.
  if (from < 0 || to < 0) {
    m_status->setText(QStringLiteral("Choose two systems: the way runs from the one chosen before to this one."));
    return;
  }
  // The ends are stored even when no way is found, so updateStatus can report an empty m_way as no
  // way round the avoided systems.
  m_wayFrom = from, m_wayTo = to;
  m_way = routes::wayAvoiding(routes::JumpGraph::read(), m_avoid, from, to);
  updateStatus();
  m_chart->update();
}

// profits[n] is the leg from stop n to stop n + 1, as runMarks reads it. The rebuild refreshes the
// rings, the spoken text and the place given to names.
void StarMap::showRun(const kit::RunOnMap& run, const std::vector<long long>& profits) {
  m_run = run;
  m_profits = profits;
  rebuildSpots();
}

void StarMap::clearRun() {
  m_run = {};
  m_profits.clear();
  rebuildSpots();
}

// The lines go in a fixed order: the price hint, the way or its absence, and the run's summary.
// Help text appears only when none of them applies.
void StarMap::updateStatus() {
  QStringList lines;
  const auto systemName = [](int s) { return qs(maps::kSystemList[static_cast<std::size_t>(s)]); };
  if (m_system >= 0 && m_baseShown >= 0)
    lines << qs(trade::kBaseList[static_cast<std::size_t>(m_baseShown)]) +
                 QStringLiteral(": prices beside the map, green above the standard price, red below, yellow equal; "
                                "a commodity in green is sold here.");
  if (!m_way.empty()) lines << QStringLiteral("Way: ") + wayWords(m_way);
  else if (m_wayFrom >= 0 && m_wayTo >= 0)
    lines << QStringLiteral("No way from %1 to %2 round the systems you avoid.").arg(systemName(m_wayFrom), systemName(m_wayTo));
  // The stop count leaves out the origin: stops {A, B, C} with profits {1200, 800} read "2 stops,
  // profit 2,000".
  if (!m_run.stops.empty()) {
    long long total = 0;
    for (long long p : m_profits) total += p;
    lines << QStringLiteral("Run from %1: %2 stops, profit %3.")
                 .arg(systemName(m_run.stops.front()))
                 .arg(m_run.stops.size() - 1)
                 .arg(money(total));
  }
  if (lines.isEmpty())
    lines << (m_system < 0 ? QStringLiteral("Enter or double-click: a system's map. Right-click: the way from or to a "
                                            "system. Wheel, + and \u2212 zoom; drag or Shift+arrows pan.")
                           : QStringLiteral("Click a base for its prices; Enter on a hole or gate jumps; Backspace "
                                            "returns to the universe."));
  m_status->setText(lines.join(QChar('\n')));
  m_status->setAccessibleName(m_status->text());
}

// --- keys and mouse ---------------------------------------------------------------

void StarMap::moveAmong(int key) {
  // The nearest spot in the arrow's direction, as on the designed map.
  const int from = m_current;
  // With no valid current spot, the first spot is selected instead.
  if (from < 0 || from >= spotCount()) {
    chooseSpot(0);
    return;
  }
  const QPointF a = m_spots[static_cast<std::size_t>(from)].at;
  int best = -1;
  double bestScore = 1e300;
  for (int k = 0; k < spotCount(); ++k) {
    if (k == from) continue;
    const QPointF d = m_spots[static_cast<std::size_t>(k)].at - a;
    const double along = key == Qt::Key_Left ? -d.x() : key == Qt::Key_Right ? d.x() : key == Qt::Key_Up ? -d.y() : d.y();
    const double across = key == Qt::Key_Left || key == Qt::Key_Right ? std::abs(d.y()) : std::abs(d.x());
    // Only spots ahead of this one count, and no more than twice as far sideways as ahead. The
    // score favours straight lines: going right, (+100, +30) scores 160 and beats (+50, +90) at
    // 230. With no candidate, the selection stays.
    if (along <= 0 || across > along * 2) continue;
    const double score = along + 2 * across;
    if (score < bestScore) bestScore = score, best = k;
  }
  if (best >= 0) chooseSpot(best);
}

bool StarMap::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_chart) {
    switch (event->type()) {
      // All painting of the chart happens here; returning true stops the widget's own paint.
      case QEvent::Paint: {
        QPainter painter(m_chart);
        paintChart(painter, m_chart->size());
        return true;
      }
      case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // One wheel notch is 120 units, so one notch zooms by 1.2 about the pointer, and finer
        // wheels and touchpads give fractional steps.
        const double steps = wheel->angleDelta().y() / 120.0;
        if (steps != 0) zoomBy(std::pow(1.2, steps), wheel->position());
        return true;
      }
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the left button starts a drag, but any button selects the spot under the pointer,
        // or gives the chart focus when there is none. The press is passed on.
        if (mouse->button() == Qt::LeftButton) {
          m_dragFrom = mouse->position();
          m_dragging = false;
        }
        const int k = spotAt(mouse->position());
        if (k >= 0) chooseSpot(k);
        else m_chart->setFocus();
        return false;
      }
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton) {
          const QPointF d = mouse->position() - m_dragFrom;
          // A drag begins once the pointer has moved past the platform's drag distance. After
          // that, each move pans by the distance since the last move.
          if (m_dragging || d.manhattanLength() > QApplication::startDragDistance()) {
            m_dragging = true;
            m_chart->setCursor(Qt::ClosedHandCursor);
            m_dragFrom = mouse->position();
            panBy(d);
          }
        }
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_chart->unsetCursor();
        // In a system map a plain left click on a trading base opens its prices. In the universe a
        // click only selects, and opening needs a double-click or Enter.
        if (mouse->button() == Qt::LeftButton && !m_dragging && m_system >= 0) {
          const int k = spotAt(mouse->position());
          if (k >= 0 && m_spots[static_cast<std::size_t>(k)].base >= 0) activate(k);
        }
        m_dragging = false;
        return true;
      }
      case QEvent::MouseButtonDblClick: {
        const int k = spotAt(static_cast<QMouseEvent*>(event)->position());
        if (k >= 0) activate(k);
        return true;
      }
      case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const int k = spotAt(help->pos());
        // Shows the spot's own tooltip text, since the mouse-transparent controls never get
        // tooltip events.
        if (k >= 0) QToolTip::showText(help->globalPos(), m_spots[static_cast<std::size_t>(k)].control->toolTip(), m_chart);
        else QToolTip::hideText();
        return true;
      }
      case QEvent::ContextMenu: {
        // The spot under the pointer is selected first, so the menu's actions apply to it.
        const int k = spotAt(static_cast<QContextMenuEvent*>(event)->pos());
        if (k >= 0) chooseSpot(k);
        QMenu* menu = actionMenu();
        // Each menu deletes itself once closed, so opening menus does not pile them up.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      default: break;
    }
  }
  // The spot a control stands for, -1 for none (or one on its way out).
  const int spot = [&] {
    // The control must be the one m_spots holds at that index. Old controls waiting for
    // deleteLater fail this test even when their index is still in range.
    const QVariant k = watched->property("spot");
    if (!k.isValid() || k.toInt() >= spotCount() || m_spots[static_cast<std::size_t>(k.toInt())].control != watched)
      return -1;
    return k.toInt();
  }();
  // Keys count only on the chart or on a live spot's control.
  if (event->type() == QEvent::KeyPress && (watched == m_chart || spot >= 0)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const int step = 80;
    switch (key->key()) {
      case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        // On the chart, or with Shift, arrows pan by 80 pixels, moving the content opposite to the
        // arrow; for example, Left shifts the map right to show what lies left. Otherwise the
        // arrow moves from the focused spot to its nearest neighbour in that direction.
        if (shift || watched == m_chart) {
          const QPointF d = key->key() == Qt::Key_Left    ? QPointF(step, 0)
                            : key->key() == Qt::Key_Right ? QPointF(-step, 0)
                            : key->key() == Qt::Key_Up    ? QPointF(0, step)
                                                          : QPointF(0, -step);
          panBy(d);
        } else {
          if (spot >= 0) m_current = spot;
          moveAmong(key->key());
        }
        return true;
      // Equal and Underscore cover keyboards where plus and minus need Shift.
      case Qt::Key_Plus: case Qt::Key_Equal:
        zoomAboutCentre(1.25);
        return true;
      case Qt::Key_Minus: case Qt::Key_Underscore:
        zoomAboutCentre(1 / 1.25);
        return true;
      // Only Ctrl+0 fits; a plain 0 goes on to the form's own handling.
      case Qt::Key_0:
        if (key->modifiers() & Qt::ControlModifier) {
          fitAll();
          return true;
        }
        break;
      // Enter on the chart itself is consumed without doing anything.
      case Qt::Key_Return: case Qt::Key_Enter:
        if (spot >= 0) activate(spot);
        return true;
      // In the universe, Backspace is consumed and does nothing.
      case Qt::Key_Backspace:
        if (m_system >= 0) showUniverse();
        return true;
      default: break;
    }
  }
  // Selecting a spot whenever it gains focus makes Tab move the chosen system.
  if (event->type() == QEvent::FocusIn && spot >= 0) chooseSpot(spot);
  return kit::Form::eventFilter(watched, event);
}

// --- drawing --------------------------------------------------------------------------

void StarMap::paintChart(QPainter& painter, QSize size) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRect(QPoint(0, 0), size), kSpace);
  const double side = squareSide();
  const QFont font = nameFont();
  const QFontMetricsF metrics(font);
  const auto isSystem = [](int s) { return s >= 0 && s < maps::kSystemCount; };
  const auto centreOf = [&](int system) { return toView(m_spots[static_cast<std::size_t>(system)].at); };
  // A spot's name on a dark halo. On pixels the halo is the spot's kept
  // picture, put down on whole pixels as the letters are; in a drawing (SVG)
  // it is outlined anew.
  const bool onPixels = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
                        painter.worldTransform().type() <= QTransform::TxTranslate;
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
  const auto haloText = [&](std::size_t k, const QColor& colour) {
    const QString& text = m_spots[k].name;
    const QPointF baseline = m_names[k].topLeft() + QPointF(2, metrics.ascent());
    if (onPixels) {
      const Halo& halo = haloOf(k, font, ratio);
      // The image's position is rounded in device pixels, then divided back, so it lines up with
      // the device's pixel grid at fractional ratios.
      const QPointF at = (baseline + halo.origin) * ratio;
      painter.drawImage(QPointF(std::round(at.x()), std::round(at.y())) / ratio, halo.image);
    } else {
      QPainterPath path;
      path.addText(baseline, font, text);
      painter.strokePath(path, haloPen());
    }
    // The letters as text, so a saved drawing keeps them as words.
    painter.setFont(font);
    // The letters go on after the halo, on top of it.
    painter.setPen(colour);
    painter.drawText(baseline, text);
  };

  if (m_system < 0) {
    // Connections: a gate a plain line, a hole only a dashed one.
    for (std::size_t n = 0; n < m_connections.size(); ++n) {
      const auto [a, b] = m_connections[n];
      // A connection with the gate bit is solid; one with only other bits is dashed. Connections
      // are drawn first, so squares cover their ends.
      painter.setPen(QPen(kConnection, 1.5, m_connectionBy[n] & routes::kByGate ? Qt::SolidLine : Qt::DashLine));
      painter.drawLine(centreOf(a), centreOf(b));
    }
    // The way asked for, under the run.
    if (m_way.size() > 1) {
      // The way is drawn at least 4 pixels wide and the run at least 5, both growing with the
      // squares; the run goes on top.
      painter.setPen(QPen(kWayColour, std::max(4.0, side / 3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      for (std::size_t n = 1; n < m_way.size(); ++n) painter.drawLine(centreOf(m_way[n - 1]), centreOf(m_way[n]));
    }
    // The run: a thick line along the systems flown.
    if (m_run.way.size() > 1) {
      painter.setPen(QPen(kRunColour, std::max(5.0, side / 2.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      for (std::size_t n = 1; n < m_run.way.size(); ++n)
        if (isSystem(m_run.way[n - 1]) && isSystem(m_run.way[n]))
          painter.drawLine(centreOf(m_run.way[n - 1]), centreOf(m_run.way[n]));
    }
  } else {
    // A system's map: its square ruled 8 by 8, with the lanes.
    const QRectF square(toView(QPointF(0, 0)), toView(QPointF(kSystemSide, kSystemSide)));
    painter.setPen(QPen(kGridColour, 1));
    for (int k = 0; k <= 8; ++k) {
      const double x = square.left() + square.width() * k / 8, y = square.top() + square.height() * k / 8;
      painter.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom()));
      painter.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
    }
    QFont small = kit::font(kit::Face::SansSerif, 9);
    painter.setFont(small);
    painter.setPen(kit::oleColor(data::kGreen));
    for (int k = 0; k < 8; ++k) {
      const double cell = square.width() / 8;
      painter.drawText(QRectF(square.left() + cell * k, square.bottom() + 2, cell, 16), Qt::AlignCenter,
                       QString(QChar('A' + k)));
      painter.drawText(QRectF(square.left() - 22, square.top() + cell * k, 18, cell), Qt::AlignCenter, QString::number(k + 1));
    }
    // The lane pen is at least 2 pixels wide and grows with the zoom.
    painter.setPen(QPen(kLaneColour, std::max(2.0, side / 6)));
    for (const auto& lane : m_lanes) painter.drawLine(toView(lane[0]), toView(lane[1]));
  }

  // The spots.
  for (std::size_t k = 0; k < m_spots.size(); ++k) {
    const Spot& s = m_spots[k];
    const QPointF p = toView(s.at);
    const QRectF box(p - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QColor colour = kit::oleColor(s.colour);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.setBrush(colour);
    // The shape follows the kind: squares for the universe, bases and "Miner:"; rings for holes;
    // diamonds for gates; triangles for secrets; ellipses for any other kind.
    if (m_system < 0 || s.kind == QLatin1String("Base:") || s.kind == QLatin1String("Miner:")) {
      painter.drawRect(box);
    } else if (s.kind == QLatin1String("Jump Hole:")) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(colour, 3));
      painter.drawEllipse(box.adjusted(2, 2, -2, -2));
    } else if (s.kind == QLatin1String("Jump Gate:")) {
      QPolygonF diamond{{p.x(), box.top()}, {box.right(), p.y()}, {p.x(), box.bottom()}, {box.left(), p.y()}};
      painter.drawPolygon(diamond);
    } else if (s.kind == QLatin1String("Secret:")) {
      painter.drawPolygon(QPolygonF{{p.x(), box.top()}, {box.right(), box.bottom()}, {box.left(), box.bottom()}});
    } else {
      painter.drawEllipse(box);  // suns and planets
    }
    // The shade and cross reach 3 pixels beyond the square, so they stay visible over its border.
    if (s.avoided) {
      // Avoided: dimmed and crossed.
      painter.setBrush(QColor(0, 0, 0, 150));
      painter.setPen(Qt::NoPen);
      painter.drawRect(box.adjusted(-3, -3, 3, 3));
      painter.setPen(QPen(kAvoidedColour, 2.5));
      painter.drawLine(box.topLeft() - QPointF(3, 3), box.bottomRight() + QPointF(3, 3));
      painter.drawLine(box.topRight() + QPointF(3, -3), box.bottomLeft() + QPointF(-3, 3));
    }
    // The run's ring, the shown base's yellow ring and the focus frame have different sizes, so a
    // spot can carry all three.
    if (s.ringed) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(kRunColour, 3));
      painter.drawEllipse(p, side * 0.95, side * 0.95);
    }
    if (m_system >= 0 && s.base >= 0 && s.base == m_baseShown) {
      // The base whose prices stand beside the map.
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(kit::oleColor(data::kYellow), 2.5));
      painter.drawEllipse(p, side * 0.85, side * 0.85);
    }
    if (s.control && s.control->hasFocus()) {
      // The keyboard's place: a white ring with a dark edge.
      painter.setBrush(Qt::NoBrush);
      // A wide black frame with a white one over it, so the focus shows on both light and dark
      // spots.
      painter.setPen(QPen(QColor(0, 0, 0), 5));
      painter.drawRect(box.adjusted(-5, -5, 5, 5));
      painter.setPen(QPen(kFocusColour, 2.5));
      painter.drawRect(box.adjusted(-5, -5, 5, 5));
    }
  }
  // Names where they cover nothing.
  for (std::size_t k = 0; k < m_spots.size(); ++k)
    if (!m_names[k].isEmpty())
      haloText(k, m_spots[k].avoided ? kAvoidedColour : kNameColour);

  // The run's numbers: the profit of each leg, and each stop's badge, the
  // origin ringed.
  QFont bold = kit::font(kit::Face::SansSerif, 10, true);
  // The marks come from runMarks again, the same boxes place handed to placeNames, so names were
  // already kept off them.
  painter.setFont(bold);
  for (const RunMark& mark : runMarks()) {
    // Stop badges are pills, with a corner radius of half their height; leg profits are dark boxes
    // with pink text.
    if (mark.badge) {
      painter.setPen(QPen(Qt::white, 1.5));
      painter.setBrush(kRunColour);
      painter.drawRoundedRect(mark.box, mark.box.height() / 2, mark.box.height() / 2);
      painter.setPen(Qt::white);
    } else {
      painter.setPen(QPen(kRunColour, 1.5));
      painter.setBrush(QColor(30, 10, 30, 235));
      painter.drawRoundedRect(mark.box, 4, 4);
      painter.setPen(QColor(255, 220, 245));
    }
    painter.drawText(mark.box, Qt::AlignCenter, mark.text);
    // The origin's square gets an extra ring of radius one square side.
    if (mark.badge && mark.system == m_run.stops.front()) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(kRunColour, 3));
      painter.drawEllipse(centreOf(mark.system), side, side);
    }
  }
}

// The cache is indexed by spot. It is resized as a whole when the spot count changes and rendered
// again when the device pixel ratio differs.
const StarMap::Halo& StarMap::haloOf(std::size_t k, const QFont& font, qreal ratio) const {
  if (m_halos.size() != m_spots.size()) m_halos.assign(m_spots.size(), {});
  Halo& halo = m_halos[k];
  if (!halo.image.isNull() && halo.image.devicePixelRatio() == ratio) return halo;
  QPainterPath path;
  path.addText(QPointF(0, 0), font, m_spots[k].name);
  // The stroke reaches 1.5 units past the outline, and the 3-unit margin leaves room for that and
  // for antialiasing.
  const QRectF bounds = path.boundingRect().adjusted(-3, -3, 3, 3);  // the pen's half width and more
  // The origin is floored and the size ceiled, so the image covers the halo in whole units;
  // haloText adds the origin back to the baseline.
  const QPointF origin(std::floor(bounds.left()), std::floor(bounds.top()));
  const QSize size(static_cast<int>(std::ceil(bounds.right() - origin.x())),
                   static_cast<int>(std::ceil(bounds.bottom() - origin.y())));
  // Pixel size is logical size times the ratio, and setting the image's ratio makes it draw at its
  // logical size.
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(-origin);
  painter.strokePath(path, haloPen());
  painter.end();
  halo = {std::move(image), origin};
  return halo;
}

std::vector<StarMap::RunMark> StarMap::runMarks() const {
  std::vector<RunMark> marks;
  // Marks exist only in the universe, while there is a run, and while there is one spot per
  // system, since centreOf indexes spots by system.
  if (m_system >= 0 || m_run.stops.empty() || m_spots.size() != static_cast<std::size_t>(maps::kSystemCount))
    return marks;
  const auto isSystem = [](int s) { return s >= 0 && s < maps::kSystemCount; };
  const auto centreOf = [&](int system) { return toView(m_spots[static_cast<std::size_t>(system)].at); };
  const double side = squareSide();
  const QFontMetricsF metrics(kit::font(kit::Face::SansSerif, 10, true));
  // Each hop's profit on its leg, between its two stops.
  for (std::size_t n = 0; n + 1 < m_run.stops.size() && n < m_profits.size(); ++n) {
    if (!isSystem(m_run.stops[n]) || !isSystem(m_run.stops[n + 1])) continue;
    QPointF middle = (centreOf(m_run.stops[n]) + centreOf(m_run.stops[n + 1])) / 2;
    if (m_run.stops[n] == m_run.stops[n + 1]) middle += QPointF(0, side + 14);  // within one system
    const QString text = QStringLiteral("+%1").arg(money(m_profits[n]));
    const double w = metrics.horizontalAdvance(text) + 8, h = metrics.height();
    marks.push_back({QRectF(middle - QPointF(w / 2, h / 2), QSizeF(w, h)), text, false, -1});
  }
  // Numbered stops above their squares: stops in one system share a badge ("1, 3").
  std::map<int, QStringList> numbers;
  // Stops are grouped by system. Stops {4, 9, 4} give system 4 the badge "Start, 2" and system 9
  // the badge "1". The map orders the badges by system index.
  for (std::size_t n = 0; n < m_run.stops.size(); ++n)
    if (isSystem(m_run.stops[n])) numbers[m_run.stops[n]] << (n == 0 ? QStringLiteral("Start") : QString::number(n));
  for (const auto& [system, list] : numbers) {
    const QString text = list.join(QStringLiteral(", "));
    const QPointF p = centreOf(system);
    const double w = metrics.horizontalAdvance(text) + 12, h = metrics.height() + 6;
    // The badge sits with its bottom 6 pixels above the top of the square.
    marks.push_back({QRectF(p + QPointF(-w / 2, -side / 2 - h - 6), QSizeF(w, h)), text, true, system});
  }
  return marks;
}

// --- pictures out -------------------------------------------------------------------

QImage StarMap::picture(qreal pixelRatio) const {
  // The image is the chart's size times the ratio, so a copy matches the screen's sharpness;
  // paintChart fills the background itself.
  QImage image(m_chart->size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  QPainter painter(&image);
  paintChart(painter, m_chart->size());
  return image;
}

bool StarMap::savePicture(const QString& path) const {
  // The extension decides the format: ".svg" in any case gives a drawing at the chart's pixel
  // size, titled with the window title, and any other name gives a PNG.
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(m_chart->size());
    svg.setViewBox(QRect(QPoint(0, 0), m_chart->size()));
    svg.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paintChart(painter, m_chart->size());
    // The result of end() is returned, so the SVG reports failure if the file could not be written
    // as well as if it could not be opened.
    return painter.end();
  }
  return picture(devicePixelRatioF()).save(path, "PNG");
}

// Copies the same picture a PNG save would write.
void StarMap::copyPicture() const { QApplication::clipboard()->setImage(picture(devicePixelRatioF())); }

void StarMap::savePictureAs() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Picture"), QStringLiteral("star-map.png"),
                                                    QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg)"));
  // An empty path means the dialog was cancelled, and nothing is saved.
  if (path.isEmpty()) return;
  // The error stays in the status line until the next updateStatus replaces it.
  if (!savePicture(path)) m_status->setText(QStringLiteral("The picture could not be saved to %1.").arg(path));
}

}  // namespace tarnwick
