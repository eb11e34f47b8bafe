// The data-set builder's window: the splash's look with its own texts; a key
// press or a click on its picture or labels writes the 24 built-in tables as
// ".txt" record files into the program folder.
#pragma once

#include <QString>

#include "kit/form/Form.h"

namespace tarnwick {

class FrmSplash3 : public kit::Form {
  Q_OBJECT
 public:
  FrmSplash3();

  // The build: aleph, beth, gammu. Stops at the first table that cannot be
  // written, keeps what was written before and says which file failed.
  void goalpha();
  // Tables 1 to 6, 7 to 11 and 12 to 24 of the catalogue.
  bool aleph();
  bool beth();
  bool gammu();

  // Why the last build stopped; empty when it wrote every table.
  const QString& lastError() const { return m_error; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool writeTables(int first, int last);
  QString m_error;
};

}  // namespace tarnwick
