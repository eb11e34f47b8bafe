// The image store: a window that is never shown and only holds named
// pictures, which the screens copy.
//
// Every picture file compiled in from assets/ becomes one image, named after
// the file without its extension; an array member is written with an
// underscore in the file name ("Image1_0.gif" is Image1(0), "Image2.jpg" the
// splash logo, "base.gif" a map icon).
#pragma once

#include <QPixmap>

#include "kit/FormKit.h"

namespace tarnwick {

class Pics : public kit::Form {
  Q_OBJECT
 public:
  Pics();
  // The picture of the named image; a null pixmap when there is none.
  QPixmap picture(const QString& name) const;
};

}  // namespace tarnwick
