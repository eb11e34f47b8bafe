// Build step: writes a picture as a square icon of the hicolor theme.
// Usage: tarnwick-icon PICTURE SIZE OUTPUT.png
// The picture is scaled to fit the square, keeping its shape, and centred on
// a transparent background; the program's icon (assets/AppIcon_SIZE.png) is
// drawn at each size, so it passes through as drawn.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s LOGO SIZE OUTPUT.png\n", argv[0]);
    return 2;
  }
  const QImage logo(QString::fromLocal8Bit(argv[1]));
  const int size = QString::fromLocal8Bit(argv[2]).toInt();
  if (logo.isNull() || size <= 0) {
    std::fprintf(stderr, "%s: cannot read the logo %s or the size %s\n", argv[0], argv[1], argv[2]);
    return 1;
  }
  const QImage scaled = logo.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
  painter.end();
  if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
    return 1;
  }
  return 0;
}
