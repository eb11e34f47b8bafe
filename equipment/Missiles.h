// The missiles and torpedoes of one kind at a time, from "various.dll".
#pragma once

#include <span>

#include "kit/form/Form.h"
#include "equipment/CellTable.h"

namespace tarnwick {

class Missiles : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kEntryHeight = 1020;  // the button line only

  // The kind buttons and their runs of records.
  struct KindRun {
    const char* button;
    const char* caption;
    int left;
    int first;
    int last;
  };
  static std::span<const KindRun> kinds();

  Missiles();

  // Hides every cell of the five rows.
  void hiderows();
  // The click of a kind button: records first to last into rows 0, 1, ...
  void showKind(int first, int last);

  const equipment::CellTable& table() const { return m_table; }

 private:
  equipment::CellTable m_table;
};

}  // namespace tarnwick
