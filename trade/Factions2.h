// The factions screen: the bases of one chosen faction with their systems
// and regions, in a window that grows to fit the rows.
#pragma once

#include <QStringList>
#include <array>

#include "kit/form/Form.h"
#include "market/Factions.h"

class QComboBox;
namespace tarnwick::kit { class TextBox; }

namespace tarnwick {

class Factions2 : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kRows = 10;  // the largest faction's bases

  Factions2();

  // The factions of the list, in list order.
  static QStringList factionNames();

  QComboBox* factions() const { return m_factiongo; }
  // Row i's boxes: column 0 base, 1 system, 2 region.
  kit::TextBox* cell(int row, int column) const { return m_cells.at(row).at(column); }

  void getInfo();

 private:
  QComboBox* m_factiongo;
  std::array<std::array<kit::TextBox*, 3>, kRows> m_cells{};
};

}  // namespace tarnwick
