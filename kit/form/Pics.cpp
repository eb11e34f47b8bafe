#include "kit/form/Pics.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <algorithm>

#include "kit/controls/Controls.h"
#include "kit/form/Windows.h"

namespace tarnwick {
namespace {

const QString kDoubleSuffix = QStringLiteral("@2x");

// "Image1_0" -> "Image1(0)"; other names stay as they are. Plain string work:
// a regular expression here would cost start-up more than the rest of it.
QString imageName(const QString& baseName) {
  const qsizetype underscore = baseName.lastIndexOf(u'_');
  const QStringView digits = QStringView(baseName).mid(underscore + 1);
  const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  if (underscore < 1 || digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return baseName;
  return kit::controlName(baseName.left(underscore), digits.toInt());
}

// A picture read in the format its name gives ("gif" of "Image1_0.gif")
// and no other: a reader left to guess first asks every image plugin
// installed, which loads each one's libraries (JPEG, SVG, icons) into the
// program as it starts.
QPixmap decode(const QString& file) {
  QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

Pics::Pics(const QString& folder) : QWidget(nullptr) {
  setObjectName(QStringLiteral("pics"));
  setWindowTitle(QStringLiteral("pics"));
  // Only names and files here: decoding waits for the first screen that asks.
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
    QString base = file.completeBaseName();
    const bool isDouble = base.endsWith(kDoubleSuffix);
    if (isDouble) base.chop(kDoubleSuffix.size());
    Picture& picture = m_pictures[imageName(base)];
    (isDouble ? picture.doubleFile : picture.file) = file.filePath();
  }
  // A double-resolution file without its ordinary one names no picture.
  m_pictures.removeIf([](const auto& entry) { return entry.value().file.isEmpty(); });
}

QPixmap Pics::picture(const QString& name) { return picture(name, qApp->devicePixelRatio()); }

QPixmap Pics::picture(const QString& name, qreal devicePixelRatio) {
  const auto found = m_pictures.find(name);
  if (found == m_pictures.end()) return {};
  Picture& picture = *found;
  if (devicePixelRatio > 1 && !picture.doubleFile.isEmpty()) {
    if (picture.doubleDecoded.isNull()) {
      picture.doubleDecoded = decode(picture.doubleFile);
      picture.doubleDecoded.setDevicePixelRatio(2);
    }
    if (!picture.doubleDecoded.isNull()) return picture.doubleDecoded;
  }
  if (picture.decoded.isNull()) picture.decoded = decode(picture.file);
  return picture.decoded;
}

namespace kit {

void setPicture(QLabel* control, const QString& name) {
  control->setProperty("picture", name);
  control->setPixmap(name.isEmpty() ? QPixmap() : form<Pics>().picture(name));
}

QString pictureName(const QWidget* control) { return control->property("picture").toString(); }

QIcon appIcon() {
  QIcon icon;
  for (int size : kAppIconSizes) icon.addPixmap(form<Pics>().picture(controlName(QStringLiteral("AppIcon"), size)));
  return icon;
}

}  // namespace kit

}  // namespace tarnwick
