/*
 * Fills a hidden window with one hidden label per file of the :/pics folder, sorted by name, each
 * holding its decoded pixmap and named after the file. picture then finds that label by name and
 * returns a copy of its pixmap.
 */
#include "kit/Pics.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tarnwick {
namespace {

// "Image1_0" -> "Image1(0)"; other names stay as they are.
QString imageName(const QString& baseName) {
  // For example, "Image1_0" matches with "Image1" and "0" and becomes controlName("Image1", 0).
  // "base" does not match and is kept as it is.
  static const QRegularExpression member(QStringLiteral("^(.*)_(\\d+)$"));
  const auto match = member.match(baseName);
  return match.hasMatch() ? kit::controlName(match.captured(1), match.captured(2).toInt()) : baseName;
}

}  // namespace

Pics::Pics() : kit::Form("pics", "pics", 0, 0, 3000, 3000) {
  const QDir folder(QStringLiteral(":/pics"));
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
    auto* image = new kit::Label(this);
    image->setObjectName(imageName(file.completeBaseName()));
    image->setProperty("picture", image->objectName());
    image->setPixmap(QPixmap(file.filePath()));
    image->hide();
  }
}

QPixmap Pics::picture(const QString& name) const {
  const auto* image = control<QLabel>(name);
  // A name with no label gives a null pixmap.
  return image ? image->pixmap() : QPixmap();
}

}  // namespace tarnwick
