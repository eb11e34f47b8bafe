// The ten levels of one shield type at a time (from "various.dll"), with
// cost, capacity and regeneration on three classes of ship; and on request
// which weapons each type resists.
#pragma once

#include <array>
#include <span>

#include "kit/form/Form.h"
#include "equipment/CellTable.h"

namespace tarnwick {

class Shields : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kLoadHeight = 840;
  static constexpr int kEntryHeight = 945;   // the button line
  static constexpr int kTableHeight = 5200;  // after a type button
  static constexpr int kInfoHeight = 1600;   // after Shield info

  // The type buttons and the first record of each type's ten.
  struct TypeRun {
    const char* button;
    int left;
    int first;
  };
  static std::span<const TypeRun> types();

  Shields();

  // A type button: records first to first + 9, one level a row.
  void showType(int first);
  // Shield info: the table hidden, the three notes shown.
  void shieldInfo();

  const equipment::CellTable& table() const { return m_table; }

 private:
  // The table part apart from the cells: headings and level numbers.
  void showTableLabels(bool shown);
  equipment::CellTable m_table;
};

}  // namespace tarnwick
