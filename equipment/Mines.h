// All ten mines, from records 20 to 29 of "various.dll"; the weaponry menu
// fills the window on every visit.
#pragma once

#include "kit/form/Form.h"
#include "equipment/CellTable.h"

namespace tarnwick {

class Mines : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kFirstRecord = 20, kLastRecord = 29;  // of "various.dll"

  Mines();

  // Reads the ten mine records into the rows; visibility and height stay.
  void fill();

  const equipment::CellTable& table() const { return m_table; }

 private:
  equipment::CellTable m_table;
};

}  // namespace tarnwick
