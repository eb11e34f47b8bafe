// The tables of the equipment screens: rows of read-only cells, each column
// one cell array (Text1, Text2, ...) showing one field of a record, filled
// from a run of records in record order.
//
// Knows nothing of a window's buttons, heights or notes; each screen keeps
// those itself.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "kit/form/Form.h"
#include "data/Fields.h"

namespace tarnwick::kit { class TextBox; }

namespace tarnwick::equipment {

// One cell array of a table.
struct Column {
  QString array;  // "Text1"
  int left = 0;
  int width = 0;
  int back = kit::kDefault;
  kit::Align align = kit::Align::Left;
  int field = -1;  // the field of the record shown; -1 for a column of fixed texts
};

// A column list whose cells show the given fields in turn.
std::vector<Column> withFields(std::vector<Column> columns, const std::vector<int>& fields);

// The texts a record's fields (numbered from 0) give the columns; a field the
// record lacks gives empty text.
QStringList cellTexts(const data::FieldList& fields, const std::vector<Column>& columns);

class CellTable {
 public:
  static constexpr int kCellHeight = 285;

  // rows rows, row r at top + step × r.
  CellTable(std::vector<Column> columns, int rows, int top, int step);

  // The cells' layout, to build with the window's other controls.
  std::vector<kit::Control> items(bool hidden) const;
  // Looks the built cells up in their window.
  void bind(const kit::Form& window);

  int rowCount() const { return m_rows; }
  int columnCount() const { return static_cast<int>(m_columns.size()); }
  kit::TextBox* cell(int row, int column) const { return m_cells[row][column]; }
  // The cell arrays' names, column by column.
  QStringList arrays() const;

  // Shows or hides every cell of rows from to last (inclusive).
  void showRows(int from, int last, bool shown);
  // Empties every cell of the table.
  void clear();

  // Reads records first to last of a record file into rows 0, 1, ...: every
  // cell of those rows gets its field, or empty text where the record or the
  // field is missing, so nothing of an earlier run stays. The file is opened
  // once and closed again.
  void fill(const std::string& fileName, int recordLength, int first, int last);

 private:
  std::vector<Column> m_columns;
  int m_rows, m_top, m_step;
  std::vector<std::vector<kit::TextBox*>> m_cells;
};

}  // namespace tarnwick::equipment
