/*
 * A fixed table of the five thrusters, built from kThrusters and not read from any file. Back
 * hides the window and shows the weaponry menu at its tall height. The copier and the spoken names
 * use the four heading labels and the four cell arrays.
 */
#include "equipment/Thrusters.h"

#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "equipment/CellTable.h"
#include "equipment/Weapons.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

// Name, cost, drain rate and top speed of each thruster.
const char* const kThrusters[][4] = {
    {"Thruster", "500", "165", "200"},       {"Deluxe Thruster", "3000", "150", "200"},
    {"Heavy Thruster", "5000", "133", "200"}, {"Order Thruster", "100", "133", "200"},
    {"Advanced Thruster", "6000", "125", "200"},
};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Back", Kind::Button, 120, 120, 975, 255, "Back"),
      Control("Quit", Kind::Button, 1200, 120, 975, 255, "Quit"),
      Control("Label1", Kind::Label, 120, 500, 855, 255, "Name"),
      Control("Label2", Kind::Label, 1920, 500, 495, 255, "Cost"),
      Control("Label3", Kind::Label, 3000, 495, 855, 255, "Drain Rate"),
      Control("Label4", Kind::Label, 3840, 500, 735, 255, "Max Spd"),
  };
  // Four columns by five rows, with the first row at 840 and rows 360 apart.
  const equipment::CellTable table({{"Text1", 120, 1575}, {"Text2", 1920, 855}, {"Text3", 3000, 735}, {"Text4", 3960, 495}},
                                   5, 840, 360);
  // The cells come row by row, four to a row.
  const auto cells = table.items(false);
  // Cell k lies in row k / 4 and column k % 4: for example, k = 6 is Deluxe Thruster's drain rate,
  // "150". This needs exactly 20 cells, one for each entry of kThrusters.
  for (std::size_t k = 0; k < cells.size(); ++k) {
    items.push_back(cells[k]);
    items.back().text = kThrusters[k / 4][k % 4];
  }
  return items;
}

}  // namespace

// The names come from the first field of each kThrusters row.
QStringList Thrusters::names() {
  QStringList names;
  for (const auto& thruster : kThrusters) names << thruster[0];
  return names;
}

Thrusters::Thrusters() : kit::Form("Thrusters", "Thrusters", -1, -1, 4575, 2655) {
  build(layoutTable());
  kit::onClick(control("Back"), this, [this] { form<Weapons>().returnFrom(this, Weapons::kTallHeight); });
  setBackControl(control("Back"));
  kit::onClick(control("Quit"), this, [] { quit(); });
  static const QStringList headings{"Label1", "Label2", "Label3", "Label4"}, arrays{"Text1", "Text2", "Text3", "Text4"};
  // All five rows are copied.
  setCopier([this] { return kit::tableText(*this, headings, arrays, 5); });
  nameTable(headings, arrays);
}

}  // namespace tarnwick
