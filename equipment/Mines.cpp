/*
 * Builds the mines window: Back and Quit on the top line, a row of heading labels, and a ten-row
 * table of eight columns filled from records of "various.dll". The constructor lays out the fixed
 * controls before the table's cells, binds the table to the form, and wires Back to hand control
 * to the Weapons form and Quit to end the program. One heading list feeds both the copied text and
 * the table's names.
 */
#include "equipment/Mines.h"

#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "equipment/Weapons.h"
#include "data/Colours.h"

namespace tarnwick {
namespace {

using kit::Align;
using kit::Kind;
using kit::Control;
using equipment::Column;

// There is no Text7: the speed is Text8 and the type Text9.
std::vector<Column> columns() {
  const Align right = Align::Right;
  return {
      {"Text1", 120, 975, data::kLightGreen, Align::Left, 0}, {"Text2", 1200, 855, kit::kDefault, right, 2},
      {"Text3", 2160, 495, kit::kDefault, right, 3}, {"Text4", 2760, 615, data::kLightRed, right, 6},
      {"Text5", 3480, 615, data::kLightCyan, right, 7},      {"Text6", 4200, 375, kit::kDefault, right, 8},
      {"Text8", 4680, 615, kit::kDefault, right, 9}, {"Text9", 5400, 855, kit::kDefault, Align::Left, 4},
  };
}

// Each heading label starts at the same left as the column it names (Label8 and Text8 both at
// 4680), so moving a column means moving its label too.
std::vector<Control> layoutTable() {
  return {
      Control("Back", Kind::Button, 120, 120, 975, 255, "Back"),
      Control("Quit", Kind::Button, 1200, 120, 975, 255, "Quit"),
      Control("Label1", Kind::Label, 120, 480, 495, 255, "Name"),
      Control("Label2", Kind::Label, 1200, 480, 855, 255, "Launcher $"),
      Control("Label3", Kind::Label, 2160, 480, 615, 255, "Missile$"),
      Control("Label4", Kind::Label, 2760, 480, 495, 255, "Hull"),
      Control("Label5", Kind::Label, 3480, 480, 615, 255, "Shield"),
      Control("Label6", Kind::Label, 4200, 480, 375, 255, "Blast"),
      Control("Label8", Kind::Label, 4680, 480, 495, 255, "Speed"),
      Control("Label9", Kind::Label, 5400, 480, 495, 255, "Type"),
  };
}

}  // namespace

Mines::Mines() : kit::Form("Mines", "Mines", -1, -1, 6300, 4530), m_table(columns(), 10, 840, 360) {
  build(layoutTable());
  build(m_table.items(false));
  m_table.bind(*this);
  kit::onClick(control("Back"), this, [this] { form<Weapons>().returnFrom(this, Weapons::kShortHeight); });
  setBackControl(control("Back"));
  kit::onClick(control("Quit"), this, [] { quit(); });
  // Listed in column order, with no Label7 just as there is no Text7.
  static const QStringList headings{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label8", "Label9"};
  setCopier([this] { return kit::tableText(*this, headings, m_table.arrays(), m_table.rowCount()); });
  nameTable(headings, m_table.arrays());
}

// Records 20 to 29 are ten, one for each of the 10 rows the table was built with.
void Mines::fill() { m_table.fill("various.dll", 120, kFirstRecord, kLastRecord); }

}  // namespace tarnwick
