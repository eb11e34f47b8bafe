// The image store: a window that is never shown and only holds named
// pictures, which the screens copy.
//
// Every picture file compiled in from assets/ becomes one image, named after
// the file without its extension; an array member is written with an
// underscore in the file name ("Image1_0.gif" is Image1(0), "Image2.png" the
// splash logo, "base.gif" a map icon). A file named "<name>@2x.<ext>" is the
// same picture drawn at twice the resolution, used on screens of high pixel
// density; it is not a picture of its own.
//
// The store knows every picture from the start but decodes one only when a
// screen first asks for it, and keeps it decoded afterwards: the splash needs
// the logo alone, so start-up pays for nothing else.
//
// Here too every place a picture of the store is shown from: a label's
// picture and the program's icon (a window's background: Form::setPicture).
// The store is a plain hidden window, not a Form, so that the form can show
// its pictures without a circle; it is no screen and takes no keys.
#pragma once

#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace tarnwick {

class Pics : public QWidget {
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

namespace kit {

// A picture of the image store, by name ("" removes it); remembered in the
// control's "picture" property.
void setPicture(QLabel* control, const QString& pictureName);
QString pictureName(const QWidget* control);

// The program's icon, a ringed planet drawn at each of its sizes (the image
// store's AppIcon(16) to AppIcon(256)): the icon of every window.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};
QIcon appIcon();

}  // namespace kit

}  // namespace tarnwick
