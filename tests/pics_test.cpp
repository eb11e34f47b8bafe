// The image store: which files name pictures, decoding on first use, and the
// double-resolution pictures of high-density screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "kit/form/Pics.h"
#include "kit/form/Windows.h"

namespace tarnwick {
namespace {

// A folder of tiny pictures: each file one colour, the "@2x" ones twice the size.
class PictureFolder {
 public:
  void add(const QString& file, int width, int height, Qt::GlobalColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(m_dir.filePath(file)));
  }
  QString path() const { return m_dir.path(); }
  void remove(const QString& file) { ASSERT_TRUE(QFile::remove(m_dir.filePath(file))); }

 private:
  QTemporaryDir m_dir;
};

QColor colourOf(const QPixmap& pixmap) { return pixmap.toImage().pixelColor(0, 0); }

TEST(Pics, DoubleResolutionFilesAreVariantsNotPictures) {
  PictureFolder folder;
  folder.add("dot.bmp", 3, 2, Qt::red);
  folder.add("dot@2x.bmp", 6, 4, Qt::blue);
  folder.add("Image1_0.bmp", 5, 1, Qt::green);
  folder.add("Image1_0@2x.bmp", 10, 2, Qt::yellow);
  folder.add("solo.bmp", 4, 4, Qt::cyan);
  folder.add("lone@2x.bmp", 2, 2, Qt::black);
  Pics store(folder.path());

  EXPECT_EQ(store.names(), QStringList({"Image1(0)", "dot", "solo"}));
  EXPECT_TRUE(store.picture("dot@2x", 2).isNull());
  EXPECT_TRUE(store.picture("lone", 2).isNull());

  const struct {
    const char* name;
    qreal ratio;
    QSize pixels;
    qreal expectedRatio;
    QColor colour;
  } cases[] = {
      {"dot", 1, {3, 2}, 1, Qt::red},          {"dot", 2, {6, 4}, 2, Qt::blue},
      {"dot", 1.5, {6, 4}, 2, Qt::blue},       {"Image1(0)", 2, {10, 2}, 2, Qt::yellow},
      {"Image1(0)", 1, {5, 1}, 1, Qt::green},  {"solo", 2, {4, 4}, 1, Qt::cyan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 at %2").arg(c.name).arg(c.ratio).toStdString());
    const QPixmap pixmap = store.picture(c.name, c.ratio);
    EXPECT_EQ(pixmap.size(), c.pixels);
    EXPECT_EQ(pixmap.devicePixelRatio(), c.expectedRatio);
    EXPECT_EQ(colourOf(pixmap), c.colour);
    // Whatever the file, the picture covers the same place on the screen.
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), store.picture(c.name, 1).size());
  }

  // Without a ratio the screens' own decides (QT_SCALE_FACTOR=2 runs this too).
  const bool dense = qApp->devicePixelRatio() > 1;
  EXPECT_EQ(colourOf(store.picture("dot")), dense ? QColor(Qt::blue) : QColor(Qt::red));
}

TEST(Pics, DecodesOnFirstUseAndKeepsWhatItDecoded) {
  PictureFolder folder;
  folder.add("early.bmp", 2, 2, Qt::red);
  folder.add("late.bmp", 2, 2, Qt::blue);
  Pics store(folder.path());
  EXPECT_EQ(colourOf(store.picture("early", 1)), QColor(Qt::red));

  // Both files gone: the picture asked for before stays, the other never came.
  folder.remove("early.bmp");
  folder.remove("late.bmp");
  EXPECT_EQ(colourOf(store.picture("early", 1)), QColor(Qt::red));
  EXPECT_TRUE(store.picture("late", 1).isNull());
  EXPECT_EQ(store.names(), QStringList({"early", "late"}));
}

TEST(Pics, CompiledInStoreNamesEveryPictureOnce) {
  auto& store = form<Pics>();
  const QStringList names = store.names();
  for (const char* name : {"Image2", "hangar", "base", "sun", "Image1(0)", "Image1(30)"}) {
    EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_FALSE(store.picture(name).isNull()) << name;
  }
  for (const QString& name : names) {
    EXPECT_FALSE(name.contains('@')) << name.toStdString();
    // A double-resolution file must be exactly twice its picture, or the
    // controls would show it at another size on a dense screen.
    EXPECT_EQ(store.picture(name, 2).deviceIndependentSize(), QSizeF(store.picture(name, 1).size()))
        << name.toStdString();
  }
  EXPECT_TRUE(store.picture("nothing").isNull());
}

}  // namespace
}  // namespace tarnwick
