/*
 * Lays out, binds and fills a grid of text boxes. items builds one control per row and column,
 * named by the column's array and indexed by row. bind then looks each built control up into
 * m_cells. showRows, clear and fill work only on the cells bind found, so bind must run after the
 * window is built. fill reads a record run and writes each column's field into its row.
 */
#include "equipment/CellTable.h"

#include "kit/controls/TextBox.h"

#include "data/RecordRun.h"

namespace tarnwick::equipment {

// Columns beyond the given fields keep their own field, and fields beyond the columns are ignored.
std::vector<Column> withFields(std::vector<Column> columns, const std::vector<int>& fields) {
  for (std::size_t c = 0; c < columns.size() && c < fields.size(); ++c) columns[c].field = fields[c];
  return columns;
}

QStringList cellTexts(const data::FieldList& fields, const std::vector<Column>& columns) {
  QStringList texts;
  for (const auto& column : columns)
    texts << (column.field < 0 ? QString() : QString::fromStdString(fields.at(static_cast<std::size_t>(column.field))));
  return texts;
}

CellTable::CellTable(std::vector<Column> columns, int rows, int top, int step)
    : m_columns(std::move(columns)), m_rows(rows), m_top(top), m_step(step) {}

std::vector<kit::Control> CellTable::items(bool hidden) const {
  std::vector<kit::Control> items;
  for (int r = 0; r < m_rows; ++r)
    for (const auto& column : m_columns) {
      kit::Control item(column.array, kit::Kind::TextBox, column.left, m_top + m_step * r, column.width, kCellHeight);
      item.index(r).back(column.back).align(column.align);
      if (hidden) item.hidden();
      items.push_back(item);
    }
  return items;
}

void CellTable::bind(const kit::Form& window) {
  // assign resets every row, so a second bind replaces the cells rather than adding to them.
  m_cells.assign(m_rows, {});
  for (int r = 0; r < m_rows; ++r)
    for (const auto& column : m_columns) m_cells[r].push_back(window.control<kit::TextBox>(column.array, r));
}

QStringList CellTable::arrays() const {
  QStringList names;
  for (const auto& column : m_columns) names << column.array;
  return names;
}

void CellTable::showRows(int from, int last, bool shown) {
  // A negative from starts at row 0, and a last beyond the table stops at its final row.
  for (int r = std::max(from, 0); r <= last && r < m_rows; ++r)
    for (kit::TextBox* cell : m_cells[r]) cell->setVisible(shown);
}

void CellTable::clear() {
  for (const auto& row : m_cells)
    for (kit::TextBox* cell : row) kit::setText(cell, QString());
}

void CellTable::fill(const std::string& fileName, int recordLength, int first, int last) {
  const auto records = data::readRecordRun(fileName, recordLength, first, last);
  const data::FieldList missing;
  // Rows run while r <= last - first. Example: first 5 and last 9 write rows 0 to 4, capped at
  // m_rows; a run cut short by the file's end leaves its later rows to the missing record.
  for (int r = 0; r <= last - first && r < m_rows; ++r) {
    const QStringList texts = cellTexts(r < static_cast<int>(records.size()) ? records[r] : missing, m_columns);
    for (std::size_t c = 0; c < m_cells[r].size(); ++c) kit::setText(m_cells[r][c], texts[static_cast<int>(c)]);
  }
}

}  // namespace tarnwick::equipment
