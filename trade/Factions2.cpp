#include "trade/Factions2.h"

#include <QAbstractButton>
#include <QComboBox>
#include "kit/TextBox.h"

#include "kit/Navigation.h"
#include "kit/Windows.h"
#include "kit/Quit.h"
#include "kit/TableText.h"
#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/RecordRun.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

const char* const kFactionNames[] = {
    "Ageira",   "ALG",     "Alliance",   "Armed Forces", "B Police", "BMM",     "Bounty Hunter", "Bowex",
    "Bundschuh", "Corsairs", "Cryer",     "Daumann",      "Dragons",  "DSE",     "Gaians",        "Gateway",
    "GC",       "GMG",     "Hackers",    "Hessians",     "Hogosha",  "IMG",     "Interspace",    "Junkers",
    "K Police", "Kishiro", "Kruger",     "L Police",     "LWB",      "Military", "Mollys",       "Naval Forces",
    "Navy",     "Outcasts", "Planetform", "R Police",    "Republican", "Rogues", "Samura",       "Spa and Cruise",
    "Unioners", "Universal", "Xenos",    "Zoners"};

// Each faction's bases stand together in faction.dll, the groups in the
// order of the list: the first and the last record of every group.
constexpr const char* kFirstRecords =
    "1,3,5,6,10,18,26,28,29,30,34,36,42,43,46,47,48,49,52,54,57,58,65,69,74,82,85,89,97,98,100,101,106,113,116,"
    "120,130,134,139,146,150,151,152,155";
constexpr const char* kLastRecords =
    "2,4,5,9,17,25,27,28,29,33,35,41,42,45,46,47,48,51,53,56,57,64,68,73,81,84,88,96,97,99,100,105,112,115,119,"
    "129,133,138,145,149,150,151,154,161";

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
    const int top = 1200 + 360 * i;
    items.push_back(Control("Text1", Kind::TextBox, 120, top, 3255, 285).index(i).hidden());
    items.push_back(Control("Text2", Kind::TextBox, 3480, top, 1455, 285).index(i).hidden());
    items.push_back(Control("Text3", Kind::TextBox, 5040, top, 1215, 285).index(i).hidden());
  }
  return items;
}

}  // namespace

RecordRange factionRecords(int faction) {
  const data::FieldList first = data::SplitFields(kFirstRecords);
  const data::FieldList last = data::SplitFields(kLastRecords);
  return {data::recordNumber(data::LeadingNumber(first[faction])),
          data::recordNumber(data::LeadingNumber(last[faction]))};
}

QStringList Factions2::factionNames() {
  QStringList names;
  for (const char* name : kFactionNames) names << name;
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
  if (g < 0) return;

  const RecordRange range = factionRecords(g);
  // A file too short for the group shows none of it rather than part of it.
  const auto run = data::readRange("faction.dll", 60, static_cast<double>(range.first),
                                    static_cast<double>(range.last), kRows);
  for (int row = 0; row < static_cast<int>(run.rows.size()); ++row) {
    const data::FieldList& f = run.rows[row];
    for (int c = 0; c < 3; ++c) {
      kit::setText(m_cells[row][c], QString::fromStdString(f[c]));
      m_cells[row][c]->show();
    }
  }
  setOuterHeight(1935 + 360 * static_cast<int>(range.last - range.first) + 240);
}

}  // namespace tarnwick
