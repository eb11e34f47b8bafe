/*
 * The shared machinery of the level and maker table screens. The constructor builds the caller's
 * controls and then a CellTable of cells, and wires each run button to choose, BACK to the
 * weaponry menu and QUIT to quitting; it also sets a copier and names every cell for speech. A run
 * click goes through choose: refresher empties and shrinks the window, the note Label7 is shown or
 * hidden, Text4 gets the run's text, newer sizes the window and shows count rows, and the table
 * fills from the file's 80-byte records first to last. m_constants is kept by reference, so the
 * constants passed in must outlive the screen.
 */
#include "equipment/TableScreen.h"

#include "kit/controls/TextBox.h"
#include <algorithm>

#include "kit/form/Windows.h"
#include "kit/form/Quit.h"
#include "kit/tables/TableText.h"
#include "equipment/Weapons.h"
#include "data/Colours.h"

namespace tarnwick {
namespace {

using data::kLightCyan, data::kLightGreen, data::kLightRed;

}  // namespace

// Each column gives a cell array name, its left, its width and, for some, a colour; Text4 is not
// among them because on these screens it is the box that shows the chosen run.
std::vector<equipment::Column> byLevelColumns() {
  return {
      {"Text1", 120, 2535, kLightGreen}, {"Text2", 2760, 1455}, {"Text3", 4320, 855},
      {"Text5", 5280, 615, kLightRed},   {"Text6", 6000, 615, kLightCyan},
      {"Text7", 6720, 495},              {"Text8", 7320, 495},  {"Text9", 7920, 495},
      {"Text10", 8520, 495},
  };
}

std::vector<equipment::Column> byMakerColumns() {
  return {
      {"Text1", 120, 2535, kLightGreen}, {"Text2", 2760, 615}, {"Text3", 3480, 975},
      {"Text5", 4560, 735, kLightRed},   {"Text6", 5400, 735, kLightCyan},
      {"Text7", 6240, 615},              {"Text8", 6960, 615}, {"Text9", 7680, 615},
      {"Text10", 8400, 495},
  };
}

// Every heading becomes a 255-high label at the one given top. headings() later finds them only at
// rowTop - kRowStep, so callers pass that top: for example, Turrets gives 600 for rowTop 840.
std::vector<kit::Control> headingSpecs(const std::vector<Heading>& headings, int top) {
  std::vector<kit::Control> items;
  for (const auto& h : headings)
    items.push_back(kit::Control(h.name, kit::Kind::Label, h.left, top, h.width, 255, h.text)
                        .align(h.centred ? kit::Align::Centre : kit::Align::Left));
  return items;
}

std::vector<kit::Control> byMakerHeadings(int top) {
  return headingSpecs({{"Label1", "Gun Name", 120, 855},
                       {"Label4", "Level", 2760, 615, true},
                       {"Label3", "Type", 3480, 855, true},
                       {"Label5", "Hull", 4560, 615, true},
                       {"Label6", "Shield", 5400, 615, true},
                       {"Label8", "Range", 6240, 495},
                       {"Label9", "Speed", 6960, 495},
                       {"Label10", "Rate", 7680, 495},
                       {"Label11", "Drain", 8400, 495}},
                      top);
}

// BACK and QUIT are Command1 and Command2, the names the TableScreen constructor wires.
std::vector<kit::Control> makerLine(int top) {
  using kit::Kind;
  using kit::Control;
  return {
      Control("Command1", Kind::Button, 120, top, 975, 255, "BACK"),
      Control("Command2", Kind::Button, 1200, top, 975, 255, "QUIT"),
      Control("Label2", Kind::Label, 2280, top, 615, 255, "Maker").align(kit::Align::Centre),
      Control("Text4", Kind::TextBox, 3000, top, 1815, 285).speaks("maker"),
  };
}

TableScreen::TableScreen(const QString& name, const QString& caption, int clientWidth, int clientHeight,
                         const TableScreenConstants& constants, std::vector<kit::Control> controls)
    : kit::Form(name, caption, -1, -1, clientWidth, clientHeight),
      m_constants(constants),
      m_table(constants.columns, constants.rows, constants.rowTop, kRowStep) {
  // The controls are built before the cells, and the cells before bind, so every control() lookup
  // below finds its widget.
  build(controls);
  build(m_table.items(false));
  m_table.bind(*this);
  // Button i of the runButtons array runs choose(i), one button for each entry of runs.
  for (int i = 0; i < static_cast<int>(constants.runs.size()); ++i)
    kit::onClick(control(constants.runButtons, i), this, [this, i] { choose(i); });
  kit::onClick(control("Command1"), this, [this] {
    // How tall the menu is, and whether its panel is reset, comes from the screen's constants.
    form<Weapons>().returnFrom(this, m_constants.backHeight, m_constants.backResetsPanel);
  });
  setBackControl(control("Command1"));
  kit::onClick(control("Command2"), this, [] { quit(); });
  // The copier takes the headings and only the rows now shown.
  setCopier([this] { return kit::tsv(headings(), kit::shownRows(*this, m_table.arrays(), m_table.rowCount())); });
  // A cell is spoken as its row's name and its heading: "Starbeam, hull damage".
  std::vector<std::pair<QString, QString>> spoken;
  // Headings and arrays both run left to right, so heading c names array c; an array without a
  // heading is spoken with an empty name.
  const QStringList arrays = m_table.arrays(), heading = headings();
  for (qsizetype c = 0; c < arrays.size(); ++c) {
    QString said = c < heading.size() ? heading[c].simplified().toLower() : QString();
    // "Hull" becomes "hull damage" and "Shield" becomes "shield damage".
    if (said == "hull" || said == "shield") said += " damage";
    spoken.emplace_back(arrays[c], said);
  }
  // The first array holds each row's name, so there must be at least one array.
  nameCells(arrays.front(), spoken);
}

QStringList TableScreen::headings() const {
  // The column headings stand one row step above the first row, left to right.
  std::vector<std::pair<int, QString>> found;
  // Only direct child labels count, and only those whose top matches.
  for (const auto* label : findChildren<kit::Label*>(QString(), Qt::FindDirectChildrenOnly))
    if (kit::twips(label, "twipsTop") == m_constants.rowTop - kRowStep)
      found.emplace_back(kit::twips(label, "twipsLeft"), kit::text(label));
  // The pairs sort by left first, which gives the left-to-right order.
  std::sort(found.begin(), found.end());
  QStringList heading;
  for (const auto& [left, text] : found) heading << text;
  return heading;
}

void TableScreen::refresher() {
  setOuterHeight(m_constants.refreshHeight);
  // The rows hide without being emptied; the next fill overwrites them.
  m_table.showRows(0, m_constants.refreshRows - 1, false);
  if (m_constants.refreshHidesNote) setNoteShown(false);
}

void TableScreen::newer(int count) {
  // For example, the Trts2 run Bounty Hunters (records 3 to 9, so count 7) with newerBase 2310
  // gives 240 × 7 + 2310 = 3990.
  setOuterHeight(kRowStep * count + m_constants.newerBase);
  m_table.showRows(0, count - 1, true);
}

void TableScreen::choose(int index) {
  // An index outside runs is ignored.
  if (index < 0 || index >= static_cast<int>(m_constants.runs.size())) return;
  const Run& run = m_constants.runs[index];
  const auto& notes = m_constants.noteRuns;
  refresher();
  // The note shows only for the runs listed in noteRuns; refresher may have hidden it already.
  setNoteShown(std::find(notes.begin(), notes.end(), index) != notes.end());
  kit::setText(control("Text4"), run.shown);
  newer(run.count());
  // The records first to last go into rows 0, 1, and so on.
  m_table.fill(m_constants.file, kRecordLength, run.first, run.last);
}

void TableScreen::hideRows() { m_table.showRows(0, m_table.rowCount() - 1, false); }

void TableScreen::setNoteShown(bool shown) {
  // On a screen with no Label7, nothing happens.
  if (QWidget* note = control("Label7")) note->setVisible(shown);
}

}  // namespace tarnwick
