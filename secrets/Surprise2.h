// The secret-item pop-up of the system map: what one secret location holds.
#pragma once

#include <array>

#include "kit/form/Form.h"
#include "data/Fields.h"

class QLineEdit;

namespace tarnwick {

class Surprise2 : public kit::Form {
  Q_OBJECT
 public:
  Surprise2();

  // Text1(1) to Text1(9); there is no Text1(0).
  QLineEdit* box(int index) const { return m_text1.at(index - 1); }

  // Fills the caption and the boxes from one secret-item record (fields
  // counted from 0 as split); an empty list empties every box.
  void fill(const QString& caption, const data::FieldList& record);

 private:
  std::array<QLineEdit*, 9> m_text1{};
};

}  // namespace tarnwick

namespace tarnwick {
// Fills the pop-up with the items of the named secret location and shows it.
void ShowSecretItems(const QString& name);
}  // namespace tarnwick
