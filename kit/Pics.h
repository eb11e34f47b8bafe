// The image store: a window that is never shown and only holds named
// pictures, which the screens copy.
//
// Every picture file compiled in from assets/ becomes one image, named after
// the file without its extension; an array member is written with an
// underscore in the file name ("Image1_0.gif" is Image1(0), "Image2.jpg" the
// splash logo, "base.gif" a map icon). A file named "<name>@2x.<ext>" is the
// same picture drawn at twice the resolution, used on screens of high pixel
// density; it is not a picture of its own.
//
// The store knows every picture from the start but decodes one only when a
// screen first asks for it, and keeps it decoded afterwards: the splash needs
// the logo alone, so start-up pays for nothing else.
#pragma once

#include <QMap>
#include <QPixmap>
#include <QStringList>

#include "kit/FormKit.h"

namespace tarnwick {

class Pics : public kit::Form {
  Q_OBJECT
 public:
  // The pictures of the compiled-in folder; tools and tests may name another.
  explicit Pics(const QString& folder = QStringLiteral(":/pics"));

  // The picture of the named image, for the screens' pixel density; a null
  // pixmap when there is none.
  QPixmap picture(const QString& name);
  // The same for a given device pixel ratio: above 1, the double-resolution
  // file where there is one, marked as such so that its size in logical
  // pixels is the ordinary picture's.
  QPixmap picture(const QString& name, qreal devicePixelRatio);
  // The names of the images, sorted.
  QStringList names() const { return m_pictures.keys(); }

 private:
  struct Picture {
    QString file;
    QString doubleFile;  // empty when there is no double-resolution file
    QPixmap decoded;
    QPixmap doubleDecoded;
  };
  QMap<QString, Picture> m_pictures;
};

}  // namespace tarnwick
