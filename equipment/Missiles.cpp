/*
 * Builds the missiles window: a top line of kind buttons with Back and Quit, a heading row, and a
 * five-row table of ten columns read from "various.dll". Each kind button stands for a run of
 * records; its click hides every row, fills the run into rows from 0, shows just those rows and
 * sizes the window to fit them. The kKinds table supplies both the buttons made in layoutTable and
 * the runs their handlers use, and kinds() hands the same table out. Back shrinks the window and
 * hides the rows before returning to the Weapons form.
 */
#include "equipment/Missiles.h"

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

std::vector<Column> columns() {
  const Align right = Align::Right;
  return {
      {"Text1", 120, 975, data::kLightGreen, Align::Left, 0}, {"Text2", 1200, 855, kit::kDefault, right, 2},
      {"Text3", 2160, 615, kit::kDefault, right, 3}, {"Text4", 2880, 615, data::kLightRed, right, 6},
      {"Text5", 3600, 735, data::kLightCyan, right, 7},      {"Text6", 4440, 615, kit::kDefault, right, 8},
      {"Text7", 5160, 495, kit::kDefault, right, 9}, {"Text8", 5760, 615, kit::kDefault, right, 10},
      {"Text9", 6480, 495, kit::kDefault, right, 11}, {"Text10", 7080, 615, kit::kDefault, right, 12},
  };
}

// Runs differ in length, from two records (Torpedo, 18 to 19) to five (Standard, 13 to 17); five
// is also the row count the table is built with, so every run fits the rows.
constexpr Missiles::KindRun kKinds[] = {
    {"Standard", "Standard", 120, 13, 17}, {"Homing", "Homing", 1200, 8, 12}, {"Disruptor", "Disruptor", 2280, 1, 3},
    {"EMP", "EMP", 3360, 4, 7},            {"Command1", "Torpedo", 4440, 18, 19},
};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Back", Kind::Button, 5520, 120, 975, 255, "Back"),
      Control("Quit", Kind::Button, 6600, 120, 975, 255, "Quit"),
      Control("Label1", Kind::Label, 120, 600, 495, 255, "Name"),
      Control("Label2", Kind::Label, 1200, 600, 855, 255, "Launcher $"),
      Control("Label3", Kind::Label, 2160, 600, 615, 255, "Missile $"),
      Control("Label4", Kind::Label, 2880, 600, 735, 255, "Hull Dmg"),
      Control("Label5", Kind::Label, 3600, 600, 855, 255, "Shield Dmg"),
      Control("Label6", Kind::Label, 4560, 600, 375, 255, "Blast"),
      Control("Label7", Kind::Label, 5160, 600, 375, 255, "Turn"),
      Control("Label8", Kind::Label, 5760, 600, 495, 255, "Speed"),
      Control("Label9", Kind::Label, 6480, 600, 495, 255, "Refire"),
      Control("Label10", Kind::Label, 7080, 600, 495, 255, "Range"),
  };
  // Kind buttons follow the fixed controls along the top line at y 120; the last, at 4440 and 975
  // wide, ends at 5415, short of Back at 5520.
  for (const auto& kind : kKinds) items.push_back(Control(kind.button, Kind::Button, kind.left, 120, 975, 255, kind.caption));
  return items;
}

}  // namespace

// The span views the same constant array the buttons were built from, so it lists them in button
// order.
std::span<const Missiles::KindRun> Missiles::kinds() { return kKinds; }

Missiles::Missiles() : kit::Form("Missiles", "Missiles", -1, -1, 7800, 450), m_table(columns(), 5, 960, 360) {
  build(layoutTable());
  build(m_table.items(false));
  m_table.bind(*this);
  for (const auto& kind : kKinds) {
    const int first = kind.first, last = kind.last;
    kit::onClick(control(kind.button), this, [this, first, last] { showKind(first, last); });
  }
  // Shrinks the window and hides every row before leaving, so the next visit opens on the button
  // line with no kind shown.
  kit::onClick(control("Back"), this, [this] {
    setOuterHeight(900);
    setOuterWidth(7920);
    hide();
    hiderows();
    form<Weapons>().returnFrom(this, Weapons::kShortHeight);
  });
  kit::onClick(control("Quit"), this, [] { quit(); });
  setBackControl(control("Back"));
  static const QStringList headings{"Label1", "Label2", "Label3", "Label4", "Label5",
                                    "Label6", "Label7", "Label8", "Label9", "Label10"};
  setCopier([this] { return kit::tableText(*this, headings, m_table.arrays(), m_table.rowCount()); });
  nameTable(headings, m_table.arrays());
}

// showRows takes an inclusive range, as showKind also relies on: rows 0 to rowCount() - 1 are all
// of them.
void Missiles::hiderows() { m_table.showRows(0, m_table.rowCount() - 1, false); }

void Missiles::showKind(int first, int last) {
  hiderows();
  // Rows beyond the run stay hidden, so a shorter kind never shows old rows.
  m_table.fill("various.dll", 120, first, last);
  m_table.showRows(0, last - first, true);
  // Rows of 360 plus 1500 for the lines above them: three Disruptor records give 360 × 3 + 1500 =
  // 2580, five Standard ones 3300.
  setOuterHeight(360 * (last - first + 1) + 1500);
}

}  // namespace tarnwick
