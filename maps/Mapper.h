// The universe map: the 47 systems as coloured squares on a schematic,
// joined by their connections; a click opens the system's map. Holds the
// system list (its hidden Combo1) that names every system by its index.
#pragma once

#include <array>

#include "kit/FormKit.h"
#include "universe/SystemMap.h"

class QPushButton;

namespace tarnwick {

class Mapper : public kit::Form {
  Q_OBJECT
 public:
  Mapper();

  QPushButton* system(int i) const { return m_command2[i]; }

  // Each system's name drawn under its square, over the map; shown at first.
  void setNamesShown(bool shown);
  bool namesShown() const;

 private:
  std::array<QPushButton*, maps::kSystemCount> m_command2{};
};

}  // namespace tarnwick
