// The secret items screen: every secret location of a chosen system, one row
// each, with its turret, gun, goodies and commodity.
#pragma once

#include <array>

#include "kit/form/Form.h"
#include "universe/SecretItems.h"

class QComboBox;
namespace tarnwick::kit { class TextBox; }

namespace tarnwick {

class Surprise : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kColumns = 10;  // Text1 (ship name) to Text10 (commodity amount)

  Surprise();

  QComboBox* systems() const { return m_combo1; }
  // Row r's box of column c (0 for Text1 ... 9 for Text10).
  kit::TextBox* cell(int row, int column) const { return m_rows.at(row).at(column); }

  void getInfo();
  void back();
  // Empties and hides the rows from row `from` on.
  void clearRows(int from = 0);

 private:
  QComboBox* m_combo1;
  std::array<std::array<kit::TextBox*, kColumns>, secrets::kMostLocations> m_rows{};
};

}  // namespace tarnwick
