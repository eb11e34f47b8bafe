// The universe map: the 47 systems as coloured squares on a schematic,
// joined by their connections; a click opens the system's map. Holds the
// system list (its hidden Combo1) that names every system by its index.
#pragma once

#include <QRect>
#include <array>

#include "kit/form/Form.h"
#include "kit/form/Navigation.h"
#include "universe/SystemMap.h"

class QPushButton;

namespace tarnwick {

class Mapper : public kit::Form {
  Q_OBJECT
 public:
  Mapper();

  QPushButton* system(int i) const { return m_command2[i]; }

  // Each system's name drawn beside its square, over the map; shown at first.
  void setNamesShown(bool shown);
  bool namesShown() const;
  // Where a system's name is written on the map, and what of it shows
  // ("Omicron The…" where it had to be shortened).
  QRect nameBox(int system) const;
  QString nameShown(int system) const;

  // A trade run drawn over the map (its way in a strong colour, its stops
  // numbered), above the squares and letting clicks through; clearRun takes
  // it off. The map's own controls stay as they are.
  void showRun(const kit::RunOnMap& run);
  void clearRun();
  const kit::RunOnMap& run() const { return m_run; }
  QWidget* runOverlay() const { return m_overlay; }

 private:
  std::array<QPushButton*, maps::kSystemCount> m_command2{};
  kit::RunOnMap m_run;
  QWidget* m_overlay = nullptr;
};

}  // namespace tarnwick
