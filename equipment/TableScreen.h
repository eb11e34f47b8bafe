// The table screens of guns and turrets, by level and by maker: each button
// stands for a fixed run of records, and a click empties the table
// (refresher), sizes the window for the run (newer) and fills rows 0, 1, ...
// from the run's records in order.
//
// The mechanism lives here once; Guns2, GunMakers, Turrets and Trts2 give only
// their constants and the controls around the table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/form/Form.h"
#include "equipment/CellTable.h"

namespace tarnwick {

// One run button: its caption, what it writes into Text4 and its records.
struct Run {
  QString caption;
  QString shown;
  int first;
  int last;
  int count() const { return last - first + 1; }
};

struct TableScreenConstants {
  std::string file;  // record length 80
  std::vector<equipment::Column> columns;
  int rows;
  int rowTop;
  QString runButtons;            // the array of run buttons, "Command5" or "Command3"
  std::vector<Run> runs;         // by button index
  int refreshHeight;             // refresher: this height ...
  int refreshRows;               // ... and rows 0 to refreshRows - 1 hidden
  bool refreshHidesNote = false;  // ... and the note Label7 hidden
  int newerBase;                 // newer(count): height 240 × count + newerBase
  std::vector<int> noteRuns{};   // the runs that show the note Label7
  int backHeight = 1710;         // the weaponry menu's height after BACK
  bool backResetsPanel = false;  // whether BACK also resets the menu's panel
};

class TableScreen : public kit::Form {
  Q_OBJECT
 public:
  static constexpr int kRowStep = 240;
  static constexpr int kRecordLength = 80;

  // Back to the empty state.
  void refresher();
  // Room for count rows, and those rows shown.
  void newer(int count);
  // The click of run button index.
  void choose(int index);
  // Hides every row: the weaponry menu's set-up before it shows the screen.
  void hideRows();

  const equipment::CellTable& table() const { return m_table; }
  const TableScreenConstants& constants() const { return m_constants; }

 protected:
  // controls: everything but the cells; the run buttons among them.
  TableScreen(const QString& name, const QString& caption, int clientWidth, int clientHeight,
              const TableScreenConstants& constants, std::vector<kit::Control> controls);

 private:
  void setNoteShown(bool shown);
  QStringList headings() const;
  const TableScreenConstants& m_constants;
  equipment::CellTable m_table;
};

// The nine cell columns under the headings, in the order Text1, Text2, Text3,
// Text5 to Text10: the by-level layout (Guns2, Turrets) and the by-maker
// layout (GunMakers, Trts2).
std::vector<equipment::Column> byLevelColumns();
std::vector<equipment::Column> byMakerColumns();

// The column headings of a table screen: Label array names and texts at one top.
struct Heading {
  const char* name;
  const char* text;
  int left;
  int width;
  bool centred = false;
};
std::vector<kit::Control> headingSpecs(const std::vector<Heading>& headings, int top);

// The by-maker screens' column headings, and their line of BACK, QUIT and
// the maker box.
std::vector<kit::Control> byMakerHeadings(int top);
std::vector<kit::Control> makerLine(int top);

}  // namespace tarnwick
