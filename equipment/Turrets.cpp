#include "equipment/Turrets.h"

#include "catalog/Catalog.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

// Level buttons "1" to "9"; the one level-10 turret lies in the run of 9.
std::vector<Run> levelRuns() {
  // Button i carries the text i + 1 both on itself and in Text4, with its records from the i-th
  // entry of catalog::kTurretLevelRuns.
  std::vector<Run> runs;
  for (int i = 0; i < 9; ++i) {
    const auto& run = catalog::kTurretLevelRuns[i];
    runs.push_back({QString::number(i + 1), QString::number(i + 1), run.first, run.last});
  }
  return runs;
}

const TableScreenConstants& tableConstants() {
  // The 21 rows start at 840, and the headings are placed at 600, one row step above them.
  static const TableScreenConstants c{
      .file = "Turrets.dll",
      .columns = equipment::withFields(byLevelColumns(), {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      .rows = 21,
      .rowTop = 840,
      .runButtons = "Command5",
      .runs = levelRuns(),
      .refreshHeight = 1620,
      .refreshRows = 21,
      .newerBase = 1500,
  };
  return c;
}

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Label12", Kind::Label, 120, 120, 2055, 255, "Click a weapon level to view"),
      Control("Label4", Kind::Label, 5520, 120, 975, 255, "Turret Level"),
      Control("Text4", Kind::TextBox, 6480, 120, 375, 285).speaks("turret level"),
      Control("Command1", Kind::Button, 6960, 120, 975, 255, "BACK"),
      Control("Command2", Kind::Button, 8040, 120, 975, 255, "QUIT"),
  };
  // The level buttons start at 2280 and are spaced 360 apart; button 9 lies at 5160 and ends at
  // 5415, before the label at 5520.
  for (int i = 0; i < 9; ++i)
    items.push_back(Control("Command5", Kind::Button, 2280 + 360 * i, 120, 255, 255, QString::number(i + 1)).index(i));
  for (auto& heading : headingSpecs({{"Label1", "Turret Name", 120, 1335},
                                     {"Label2", "Maker", 3240, 615, true},
                                     {"Label3", "Type", 4320, 855, true},
                                     {"Label5", "Hull", 5280, 615, true},
                                     {"Label6", "Shield", 6000, 615, true},
                                     {"Label8", "Range", 6720, 495},
                                     {"Label9", "Speed", 7320, 495},
                                     {"Label10", "Rate", 7920, 495},
                                     {"Label11", "Drain", 8520, 495}},
                                    600))
    items.push_back(heading);
  return items;
}

}  // namespace

// This returns the very constants the screen uses, so the same file and runs are used everywhere.
const TableScreenConstants& Turrets::levelTable() { return tableConstants(); }

Turrets::Turrets() : TableScreen("Turrets", "Turrets", 9090, 585, tableConstants(), layoutTable()) {}

}  // namespace tarnwick
