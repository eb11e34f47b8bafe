/*
 * Builds the shields screen: a row of shield-type buttons with Shield info, Back and Quit above a
 * ten-row cell table whose headings, level numbers and cells all start hidden. A type button fills
 * the table from ten consecutive records of "various.dll", starting at that type's first record,
 * and reveals the headings. Shield info hides the table again and shows three notes in the same
 * area. Each switch sets the window's outer height to fit what is shown. Back clears the table and
 * hands control back to the weapons screen.
 */
#include "equipment/Shields.h"

#include <QStringList>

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

using data::kLightCyan, data::kLightGreen, data::kLightYellow, data::kYellow;
// One row per level, so a type's run is always records first to first + 9.
constexpr int kRows = 10;
// Left edges of the freighter, light fighter and heavy fighter groups; they match the Cost columns
// (2160, 4440, 6720), so headings at +960 and +1680 land over each group's shield and regen
// columns.
constexpr int kGroupLefts[] = {2160, 4440, 6720};

// Name, then cost, shield and regen for freighter, light and heavy fighter.
std::vector<Column> columns() {
  // Each class's three columns share one colour, matching the class label backgrounds: yellow,
  // green and cyan.
  const Align right = Align::Right;
  return {
      {"Text1", 120, 1455, kit::kDefault, Align::Left, 0},
      {"Text2", 2160, 855, kLightYellow, right, 8}, {"Text3", 3120, 615, kLightYellow, right, 2},
      {"Text4", 3840, 495, kLightYellow, right, 3}, {"Text5", 4440, 855, kLightGreen, right, 9},
      {"Text6", 5400, 615, kLightGreen, right, 4},  {"Text7", 6120, 495, kLightGreen, right, 5},
      {"Text8", 6720, 855, kLightCyan, right, 10},  {"Text9", 7680, 615, kLightCyan, right, 6},
      {"Text10", 8400, 495, kLightCyan, right, 7},
  };
}

// Joined with carriage returns into Label10 by shieldInfo.
const char* const kInfo[] = {
    "Graviton protects best against Laser, Photon and Pulse; worst against Particle and Plasma",
    "Positron protects best against Neutron and Tachyon; worst against Laser, Photon and Pulse",
    "Molecular protects best against Particle and Plasma; worst against Neutron and Tachyon",
};

// Each caption is also the button's control name; first is the record handed to showType, so
// Positron shows records 40 to 49.
constexpr Shields::TypeRun kTypes[] = {{"Graviton", 120, 30}, {"Positron", 1440, 40}, {"Molecular", 2760, 50}};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Command1", Kind::Button, 4080, 120, 1815, 255, "Shield info"),
      Control("Back", Kind::Button, 7080, 120, 855, 255, "Back"),
      Control("Quit", Kind::Button, 8040, 120, 855, 255, "Quit"),
      Control("Label5", Kind::Label, 2160, 480, 2175, 255, "Freighter").align(Align::Centre).back(kYellow).hidden(),
      Control("Label6", Kind::Label, 4440, 480, 2175, 255, "Light Fighter").align(Align::Centre).back(data::kPaleGreen).hidden(),
      Control("Label7", Kind::Label, 6720, 480, 2175, 255, "Heavy Fighter").align(Align::Centre).back(data::kPaleCyan).hidden(),
      Control("Label1", Kind::Label, 120, 740, 495, 255, "Name").hidden(),
      Control("Label8", Kind::Label, 1560, 740, 495, 255, "Level").hidden(),
      Control("Label10", Kind::Label, 120, 480, 8775, 975).transparent().wrapped().hidden(),
  };
  for (const auto& type : kTypes) items.push_back(Control(type.button, Kind::Button, type.left, 120, 1215, 255, type.button));
  // The three heading labels of every group share the names Label2 to Label4 and differ by index
  // g, which is how control(name, g) reaches them later.
  for (int g = 0; g < 3; ++g) {
    items.push_back(Control("Label2", Kind::Label, kGroupLefts[g], 740, 375, 255, "Cost").index(g).hidden());
    items.push_back(Control("Label3", Kind::Label, kGroupLefts[g] + 960, 740, 495, 255, "Shield").index(g).hidden());
    items.push_back(Control("Label4", Kind::Label, kGroupLefts[g] + 1680, 740, 495, 255, "Regen").index(g).hidden());
  }
  // Row r's level number sits at 1100 + 360 r, in step with the table's first row at 1080 and its
  // 360 row pitch.
  for (int r = 0; r < kRows; ++r)
    items.push_back(Control("Label9", Kind::Label, 1680, 1100 + 360 * r, 375, 255, QString::number(r + 1))
                        .index(r)
                        .align(Align::Centre)
                        .hidden());
  return items;
}

}  // namespace

std::span<const Shields::TypeRun> Shields::types() { return kTypes; }

// Table of kRows rows, first row at top 1080, rows 360 apart.
Shields::Shields() : kit::Form("Shields", "Shields", -1, -1, 9000, 4785), m_table(columns(), kRows, 1080, 360) {
  build(layoutTable());
  build(m_table.items(true));
  m_table.bind(*this);
  // A figure is heard with its shield, its class of ship and its heading:
  // "Graviton 1, Light Fighter, shield".
  std::vector<std::pair<QString, QString>> spoken;
  // Names Text2 to Text10 in order: for g = 1 and c = 2 this gives Text7, "Light Fighter, regen".
  for (int g = 0; g < 3; ++g) {
    const QString ship = kit::text(control(QStringLiteral("Label%1").arg(5 + g)));
    int c = 0;
    for (const char* heading : {"Label2", "Label3", "Label4"})
      spoken.emplace_back(QStringLiteral("Text%1").arg(2 + 3 * g + c++), ship + ", " + kit::text(control(heading, g)).toLower());
  }
  nameCells("Text1", std::move(spoken));
  // Only the button line is shown until a type or Shield info is chosen.
  setOuterHeight(kLoadHeight);
  for (const auto& type : kTypes) {
    const int first = type.first;
    // first is captured by value so each button keeps its own run.
    kit::onClick(control(type.button), this, [this, first] { showType(first); });
  }
  kit::onClick(control("Command1"), this, [this] { shieldInfo(); });
  kit::onClick(control("Back"), this, [this] {
    m_table.clear();
    hide();
    setOuterHeight(825);
    form<Weapons>().returnFrom(this, Weapons::kShortHeight);
  });
  kit::onClick(control("Quit"), this, [] { quit(); });
  setBackControl(control("Back"));
  // Gives the copied heading "Name", "Level", then nine class-qualified headings such as
  // "Freighter Cost".
  setCopier([this] {
    // Each cost, shield and regen heading goes with its class of ship.
    QStringList heading = kit::texts(*this, {"Label1", "Label8"});
    for (int g = 0; g < 3; ++g)
      for (const char* name : {"Label2", "Label3", "Label4"})
        heading << kit::text(control(QStringLiteral("Label%1").arg(5 + g))) + " " + kit::text(control(name, g));
    // mid(1) drops the first array because Text1 is already named in front, keeping the columns in
    // heading order.
    return kit::tsv(heading, kit::shownRows(*this, QStringList{"Text1", "Label9"} << m_table.arrays().mid(1), kRows));
  });
}

// The notes label spans the heading and first-row area, so it must go before the table shows.
void Shields::showType(int first) {
  control("Label10")->hide();
  m_table.fill("various.dll", 120, first, first + kRows - 1);
  m_table.showRows(0, kRows - 1, true);
  showTableLabels(true);
  setOuterHeight(kTableHeight);
}

// The table and its labels share the notes' area, so they are hidden before the notes appear.
void Shields::shieldInfo() {
  m_table.showRows(0, kRows - 1, false);
  showTableLabels(false);
  auto* info = control("Label10");
  kit::setText(info, QStringList{kInfo[0], kInfo[1], kInfo[2]}.join(QChar('\r')));
  info->show();
  setOuterHeight(kInfoHeight);
}

// Covers every label that layoutTable builds hidden, except the notes label Label10.
void Shields::showTableLabels(bool shown) {
  for (int r = 0; r < kRows; ++r) control("Label9", r)->setVisible(shown);
  for (int g = 0; g < 3; ++g)
    for (const char* name : {"Label2", "Label3", "Label4"}) control(name, g)->setVisible(shown);
  for (const char* name : {"Label1", "Label5", "Label6", "Label7", "Label8"}) control(name)->setVisible(shown);
}

}  // namespace tarnwick
