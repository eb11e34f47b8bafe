// A debugging plot of every system map, drawn from the produced map tables
// into the tour folder (systems/NN-Name.png), for looking the maps over by
// eye: an 8 x 8 grid, lanes in blue, each kind with its own mark.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "universe/MapPosition.h"
#include "tests/MapObjects.h"

using tarnwick::testing::MapKind;
using tarnwick::testing::placedSystem;

namespace {

// Draws each system map from the placed map tables into a PNG in the tour folder, one file per
// system. pixel maps twips to image coordinates and colourOf picks a colour by kind and name; the
// test then draws a grid, a frame, the lanes, each object with its mark and name, and a title.
// Every image is painted fully before it is saved.
constexpr double kScale = 0.1;  // pixels per twip
constexpr int kMargin = 20;

QPointF pixel(double twipX, double twipY) {
  // Twip 360 lands on the margin, so 360..8360 fills the 800 pixels of the image; twip 8360 gives
  // 20 + 8000 * 0.1 = 820.
  return {kMargin + (twipX - 360) * kScale, kMargin + (twipY - 360) * kScale};
}

QColor colourOf(MapKind kind, const std::string& name) {
  switch (kind) {
    // rfind(prefix, 0) == 0 is a starts-with test: names starting with "Planet" draw green, other
    // planets grey.
    case MapKind::Planet: return name.rfind("Planet", 0) == 0 ? QColor(40, 140, 90) : QColor(140, 140, 140);
    case MapKind::Base:
      if (name == "Asteroid Miner" || name == "Gas Miner") return QColor(150, 110, 60);
      if (name.rfind("Bat", 0) == 0) return QColor(200, 0, 0);
      if (name.rfind("Lux", 0) == 0) return QColor(220, 120, 220);
      return QColor(255, 255, 255);
    case MapKind::Secret: return QColor(255, 80, 80);
    case MapKind::Hole: return QColor(170, 60, 255);
    case MapKind::Gate: return QColor(60, 255, 60);
    case MapKind::Sun: return QColor(255, 220, 0);
  }
  // Reached only for a kind value that no case covers.
  return Qt::white;
}

}  // namespace

TEST(MapPlot, DrawsEverySystem) {
  const QString folder = QStringLiteral(TARNWICK_TOUR_DIR "/systems");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Systems 0 to 46; the file number below counts from 1.
  for (int i = 0; i < 47; ++i) {
    const auto system = placedSystem(i);
    QImage image(8000 * kScale + 2 * kMargin, 8000 * kScale + 2 * kMargin, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setPen(QColor(60, 60, 60));
    // Nine lines each way, one every 1000 twips, give the 8 x 8 grid.
    for (int g = 0; g <= 8; ++g) {
      p.drawLine(pixel(360 + 1000 * g, 360), pixel(360 + 1000 * g, 8360));
      p.drawLine(pixel(360, 360 + 1000 * g), pixel(8360, 360 + 1000 * g));
    }
    p.setPen(QColor(90, 90, 0));
    p.drawRect(QRectF(pixel(530, 530), pixel(7858, 7858)));
    p.setPen(QPen(QColor(60, 90, 255), 3));
    const int lane = tarnwick::maps::kLaneOffset;
    // Lane ends go through MapPosition with the lane offset and the system's zoom before pixel.
    for (const auto& l : system.lanes)
      p.drawLine(pixel(tarnwick::maps::MapPosition(lane, l.x1, system.zoom),
                       tarnwick::maps::MapPosition(lane, l.y1, system.zoom)),
                 pixel(tarnwick::maps::MapPosition(lane, l.x2, system.zoom),
                       tarnwick::maps::MapPosition(lane, l.y2, system.zoom)));
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (const auto& o : system.objects) {
      const QRectF box(pixel(o.left, o.top), pixel(o.left + o.size, o.top + o.size));
      const QColor colour = colourOf(o.kind, o.name);
      p.setPen(colour);
      // Secrets and gates are outlines; suns, planets and holes are ellipses, the rest rectangles.
      p.setBrush(o.kind == MapKind::Secret || o.kind == MapKind::Gate ? Qt::NoBrush : QBrush(colour));
      if (o.kind == MapKind::Sun || o.kind == MapKind::Planet || o.kind == MapKind::Hole)
        p.drawEllipse(box);
      else
        p.drawRect(box);
      // darker(100) keeps the colour, so only base names are drawn darker.
      p.setPen(colour.darker(o.kind == MapKind::Base ? 110 : 100));
      if (o.kind != MapKind::Sun && o.name != "Asteroid Miner" && o.name != "Gas Miner")
        p.drawText(box.bottomRight() + QPointF(2, 0), QString::fromStdString(o.name));
    }
    p.setPen(Qt::white);
    font.setPixelSize(16);
    p.setFont(font);
    p.drawText(QPointF(kMargin, 16), QString::fromStdString(system.name) + QStringLiteral("  zoom %1").arg(system.zoom));
    p.end();
    // For example, i = 0 gives "01-" followed by the system name and ".png".
    const QString file = folder + QStringLiteral("/%1-%2.png").arg(i + 1, 2, 10, QChar('0')).arg(QString::fromStdString(system.name));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
  }
}
