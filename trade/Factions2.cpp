/*
 * Builds the factions screen: a faction list, buttons, three headings and kRows rows of hidden
 * base, system and region boxes, in a window 870 high. Get Info clears and hides every row, looks
 * up the chosen group's record range, reads up to kRows records of faction.dll for it and shows
 * one row per record read, then sizes the window to the range's length. Back returns to the menu,
 * and the copy handlers turn the rows into a table under the faction's name.
 */
#include "trade/Factions2.h"

#include <QAbstractButton>
#include <QComboBox>
#include "kit/controls/TextBox.h"

#include "kit/form/Navigation.h"
#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/keys/Keyboard.h"
#include "kit/tables/TableText.h"
#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/RecordRun.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

// Column c of each row is the box named kColumns[c] with that row's index.
constexpr const char* kColumns[] = {"Text1", "Text2", "Text3"};

std::vector<Control> layoutTable() {
  std::vector<Control> items = {
      Control("Factiongo", Kind::ComboBox, 120, 120, 3615, 315).speaks("faction"),
      Control("Command1", Kind::Button, 3840, 120, 1095, 255, "Get Info"),
      Control("Back", Kind::Button, 5160, 120, 1095, 255, "Back"),
      Control("Quit", Kind::Button, 5160, 480, 1095, 255, "Quit"),
      Control("Label1", Kind::Label, 360, 840, 495, 255, "Base"),
      Control("Label2", Kind::Label, 3600, 840, 615, 255, "System"),
      Control("Label3", Kind::Label, 5160, 840, 615, 255, "Region"),
  };
  for (int i = 0; i < Factions2::kRows; ++i) {
    // Row i stands 360 lower than the one before, from 1200, and stays hidden until Get Info fills
    // it.
    const int top = 1200 + 360 * i;
    items.push_back(Control("Text1", Kind::TextBox, 120, top, 3255, 285).index(i).hidden());
    items.push_back(Control("Text2", Kind::TextBox, 3480, top, 1455, 285).index(i).hidden());
    items.push_back(Control("Text3", Kind::TextBox, 5040, top, 1215, 285).index(i).hidden());
  }
  return items;
}

}  // namespace

QStringList Factions2::factionNames() {
  QStringList names;
  // Kept in list order, so index g of the faction list is the group factionRecords(g) looks up.
  for (const std::string_view name : kFactionList) names << QString::fromUtf8(name.data(), static_cast<int>(name.size()));
  return names;
}

// The window starts 870 high: only the top row of controls in view.
Factions2::Factions2() : kit::Form("Factions2", "Factions", -1, -1, 6345, 870 - kit::kFrameHeight) {
  build(layoutTable());
  m_factiongo = control<QComboBox>("Factiongo");
  m_factiongo->addItems(factionNames());
  m_factiongo->setCurrentIndex(-1);
  for (int i = 0; i < kRows; ++i)
    for (int c = 0; c < 3; ++c) m_cells[i][c] = control<kit::TextBox>(kColumns[c], i);

  kit::onClick(control("Command1"), this, [this] { getInfo(); });
  kit::onClick(control("Back"), this, [this] { kit::goToMenu(*this); });
  setBackControl(control("Back"));
  kit::onEnter(m_factiongo, control<QAbstractButton>("Command1"));
  kit::onClick(control("Quit"), this, [] { quit(); });
  // One set of heading and column names serves both the copy and nameTable.
  static const QStringList headings{"Label1", "Label2", "Label3"}, arrays{"Text1", "Text2", "Text3"};
  setCopyTitle([this] { return QStringLiteral("Bases of %1").arg(kit::text(control("Factiongo"))); });
  setCopier([this] { return kit::tableText(*this, headings, arrays, kRows); });
  nameTable(headings, arrays);
}

void Factions2::getInfo() {
  // Every row goes first, so no base of an earlier faction survives.
  for (auto& row : m_cells)
    for (kit::TextBox* box : row) {
      kit::setText(box, QString());
      box->hide();
    }
  const int g = m_factiongo->currentIndex();
  // With nothing chosen the rows stay cleared and the height is left as it was.
  if (g < 0) return;

  const RecordRange range = factionRecords(g);
  // A file too short for the group shows none of it rather than part of it.
  const auto run = data::readRange("faction.dll", 60, static_cast<double>(range.first),
                                    static_cast<double>(range.last), kRows);
  // One row per record read; the tests' short record shows its base with an empty system.
  for (int row = 0; row < static_cast<int>(run.rows.size()); ++row) {
    const data::FieldList& f = run.rows[row];
    for (int c = 0; c < 3; ++c) {
      kit::setText(m_cells[row][c], QString::fromStdString(f[c]));
      m_cells[row][c]->show();
    }
  }
  // Set from the range even when no record was read: one record gives 1935 + 240 = 2175, ten give
  // 1935 + 3240 + 240 = 5415.
  setOuterHeight(1935 + 360 * static_cast<int>(range.last - range.first) + 240);
}

}  // namespace tarnwick
