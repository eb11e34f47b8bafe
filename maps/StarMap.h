// The star map: the universe drawn large, in a window of our own that grows
// with the screen. The wheel zooms about the pointer, + and - about the
// centre, Ctrl+0 shows it all; a drag or Shift and the arrows pan. Every
// system is a square of its region's colour with its name beside it where
// the name covers nothing else; Enter or a double-click shows that system's
// own map in the same window, where a click on a base shows its prices
// beside the map. A trade run, the way between two systems and the pilot's
// avoid lists are drawn over both. Each system and object is a control of
// its own for the keyboard and a screen reader. The designed universe map
// and system map stay as they are; where things are and where names go is
// worked out in universe/StarChart.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <array>
#include <vector>

#include "kit/form/Form.h"
#include "kit/form/Navigation.h"
#include "routes/Avoid.h"
#include "universe/SystemMap.h"

class QAbstractButton;
class QLabel;
class QTableWidget;
class QTimer;

namespace tarnwick {

class StarMap : public kit::Form {
  Q_OBJECT
 public:
  StarMap();

  // Shows the window in front, with the keyboard on the chosen system.
  void open();

  // A trade run over the map, with each hop's profit on its leg; clearRun
  // takes it off.
  void showRun(const kit::RunOnMap& run, const std::vector<long long>& profits);
  void clearRun();
  const kit::RunOnMap& run() const { return m_run; }

  // The view: pixels per twip of the chart, and the chart point at the
  // middle of the view.
  double scale() const { return m_scale; }
  QPointF centre() const;
  void zoomBy(double factor, QPointF about);
  void zoomAboutCentre(double factor);
  void fitAll();
  void panBy(QPointF pixels);

  // The universe (systemShown() -1) or one system's own map.
  void showSystem(int system);
  void showUniverse();
  int systemShown() const { return m_system; }

  // The system the keyboard is on (or last was), -1 for none.
  int chosenSystem() const;
  void chooseSystem(int system);
  // The way of fewest jumps under the avoid lists, from or to the chosen
  // system; the other end is the one set before, else the system chosen
  // before this one, else the run's origin. Drawn and listed under the map.
  void wayFromHere();
  void wayToHere();
  const std::vector<int>& way() const { return m_way; }

  // What the view shows, as a picture at the view's size; saved as PNG or
  // SVG by the file's ending (false when it cannot be written), or copied.
  QImage picture(qreal pixelRatio = 1.0) const;
  bool savePicture(const QString& path) const;
  void copyPicture() const;
  void savePictureAs();

  // The spots drawn: in the universe the 47 systems, in a system its objects.
  // Each is a control (its accessible name says what it is); its place on
  // the view, and where its name is written when it is.
  int spotCount() const { return static_cast<int>(m_spots.size()); }
  QAbstractButton* spot(int k) const;
  QRectF spotBox(int k) const;
  QRectF nameBox(int k) const;  // empty where the name is not written at this view
  QString spotName(int k) const;
  // The base of the base list whose prices the side pane shows, -1 for none.
  int baseShown() const { return m_baseShown; }
  QTableWidget* pricePane() const { return m_prices; }
  QWidget* chart() const { return m_chart; }

  // Draws the chart at a size on any painter (the view, a picture, an SVG).
  void paintChart(QPainter& painter, QSize size) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Spot {
    QPointF at;       // on the chart, twips
    QString name;
    QString kind;     // "system", "Base:", "Planet:", ...
    int colour = 0;   // OLE
    int system = -1;  // the system (universe), or the destination of a hole or gate
    int base = -1;    // the base of the base list (a base on a system map)
    bool avoided = false, ringed = false;
    bool named = true;  // its name written beside it
    QString icon;
    QAbstractButton* control = nullptr;
  };
  // The run's marks at this view: each stop's number badge and each hop's
  // profit on its leg, where they are drawn; names keep clear of them.
  struct RunMark {
    QRectF box;
    QString text;
    bool badge = false;
    int system = -1;
  };
  std::vector<RunMark> runMarks() const;
  // A name's dark halo as a picture, outlined once and kept while the spots
  // stay: the names' type is the same at every zoom, and outlining the
  // letters was most of a frame's work. origin is the picture's top left
  // from the start of the name's baseline.
  struct Halo {
    QImage image;
    QPointF origin;
  };
  const Halo& haloOf(std::size_t k, const QFont& font, qreal ratio) const;
  void rebuildSpots();
  void place();  // the controls and the names for the view
  QPointF toView(QPointF chart) const;
  QPointF toChart(QPointF view) const;
  double squareSide() const;
  int spotAt(QPointF view) const;
  void activate(int k);  // Enter or a double-click
  void chooseSpot(int k);
  void showPrices(int base);
  void moveAmong(int key);
  void rememberView();
  void keepView();
  int otherEnd(int kept, int here) const;
  void findWay(int from, int to);
  void layOut();
  void updateStatus();
  QRectF chartBounds() const;

  QWidget* m_chart = nullptr;
  QTimer* m_viewKeeper = nullptr;
  QLabel* m_status = nullptr;
  QTableWidget* m_prices = nullptr;
  std::vector<Spot> m_spots;
  std::vector<QRectF> m_names;
  mutable std::vector<Halo> m_halos;  // by spot; empty until drawn
  std::vector<std::pair<int, int>> m_connections;  // systems joined by a gate or hole
  std::vector<unsigned> m_connectionBy;
  std::vector<std::array<QPointF, 2>> m_lanes;  // in a system
  double m_mapZoom = 1;                          // of the system shown
  int m_system = -1;
  int m_chosen = -1, m_chosenBefore = -1;
  int m_current = -1;  // the spot the keyboard is on
  int m_baseShown = -1;
  double m_scale = 0.1;
  QPointF m_offset;
  bool m_fitted = false;
  kit::RunOnMap m_run;
  std::vector<long long> m_profits;
  std::vector<int> m_way;
  int m_wayFrom = -1, m_wayTo = -1;
  routes::Avoid m_avoid;
  QPointF m_dragFrom;
  bool m_dragging = false;
};

}  // namespace tarnwick
