/*
 * Sets up the by-level gun screen for "Guns.dll". Ten runs, levels 1 to 9 and the specials, each
 * name a first and last record and become the TableScreen constants. The layout places a Command5
 * button for each run beside the table headings. levelTable exposes the same static constants the
 * constructor uses.
 */
#include "equipment/Guns2.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

const QString kSecretTip = QStringLiteral("If you don't want to have fun finding them");
const QString kVultureNote = QStringLiteral("* Vulture class used exclusively by Farmers Alliance");

// Level buttons "1" to "9" and "Specials"; Text4 shows the level number, 10
// for the specials.
std::vector<Run> levelRuns() {
  // The runs cover records 1 to 164 without gaps. Level 6, records 62 to 94, is the longest at 33
  // records, one fewer than the 34 table rows.
  const int bounds[][2] = {{1, 4},     {5, 12},    {13, 22},   {23, 39},   {40, 61},
                           {62, 94},   {95, 119},  {120, 138}, {139, 147}, {148, 164}};
  std::vector<Run> runs;
  for (int i = 0; i < 10; ++i)
    runs.push_back({i < 9 ? QString::number(i + 1) : QStringLiteral("Specials"), QString::number(i + 1),
                    bounds[i][0], bounds[i][1]});
  return runs;
}

const TableScreenConstants& tableConstants() {
  static const TableScreenConstants c{
      .file = "Guns.dll",
      .columns = equipment::withFields(byLevelColumns(), {0, 1, 2, 4, 5, 6, 7, 8, 9}),
      .rows = 34,
      .rowTop = 1200,
      .runButtons = "Command5",
      .runs = levelRuns(),
      .refreshHeight = 1710,
      .refreshRows = 34,
      .newerBase = 1860,
      .noteRuns = {3, 4, 5},  // levels 4 to 6 list the guns marked "*"
      .backResetsPanel = true,
  };
  return c;
}

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Label12", Kind::Label, 120, 120, 2175, 255, "Click a weapon level to view"),
      Control("Command5", Kind::Button, 120, 480, 975, 255, "Specials").index(9).tip(kSecretTip),
      Control("Label4", Kind::Label, 5640, 120, 735, 255, "Gun Level"),
      Control("Text4", Kind::TextBox, 6480, 120, 375, 285).speaks("gun level"),
      Control("Command1", Kind::Button, 6960, 120, 975, 255, "BACK"),
      Control("Command2", Kind::Button, 8040, 120, 975, 255, "QUIT"),
      Control("Label7", Kind::Label, 3120, 480, 3855, 255, kVultureNote).hidden(),
  };
  // The nine level buttons share the array Command5 with indexes 0 to 8, next to the specials
  // button's 9. Example: level 3 (i = 2) sits at left 2400 + 720 = 3120.
  for (int i = 0; i < 9; ++i)
    items.push_back(Control("Command5", Kind::Button, 2400 + 360 * i, 120, 255, 255, QString::number(i + 1)).index(i));
  for (auto& heading : headingSpecs({{"Label1", "Gun Name", 120, 855},
                                     {"Label2", "Maker", 3240, 615, true},
                                     {"Label3", "Type", 4320, 855, true},
                                     {"Label5", "Hull ", 5280, 615, true},
                                     {"Label6", "Shield", 6000, 615, true},
                                     {"Label8", "Range", 6720, 495},
                                     {"Label9", "Speed", 7320, 495},
                                     {"Label10", "Rate", 7920, 495},
                                     {"Label11", "Drain", 8520, 495}},
                                    960))
    items.push_back(heading);
  return items;
}

}  // namespace

// Returns the static instance built on the first call to tableConstants.
const TableScreenConstants& Guns2::levelTable() { return tableConstants(); }

Guns2::Guns2() : TableScreen("Guns2", "Guns", 9075, 930, tableConstants(), layoutTable()) {}

}  // namespace tarnwick
