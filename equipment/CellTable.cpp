#include "equipment/CellTable.h"

#include <QLineEdit>

#include "data/Fields.h"
#include "data/RecordFile.h"

namespace tarnwick::equipment {

std::vector<Column> withFields(std::vector<Column> columns, const std::vector<int>& fields) {
  for (std::size_t c = 0; c < columns.size() && c < fields.size(); ++c) columns[c].field = fields[c];
  return columns;
}

QStringList cellTexts(std::string_view record, const std::vector<Column>& columns) {
  const data::FieldList fields = data::SplitFields(record);
  QStringList texts;
  for (const auto& column : columns)
    texts << (column.field < 0 ? QString() : QString::fromStdString(fields.at(static_cast<std::size_t>(column.field))));
  return texts;
}

CellTable::CellTable(std::vector<Column> columns, int rows, int top, int step)
    : m_columns(std::move(columns)), m_rows(rows), m_top(top), m_step(step) {}

std::vector<kit::Spec> CellTable::specs(bool hidden) const {
  std::vector<kit::Spec> specs;
  for (int r = 0; r < m_rows; ++r)
    for (const auto& column : m_columns) {
      kit::Spec spec(column.array, kit::Kind::TextBox, column.left, m_top + m_step * r, column.width, kCellHeight);
      spec.index(r).back(column.back).align(column.align);
      if (hidden) spec.hidden();
      specs.push_back(spec);
    }
  return specs;
}

void CellTable::bind(const kit::Form& window) {
  m_cells.assign(m_rows, {});
  for (int r = 0; r < m_rows; ++r)
    for (const auto& column : m_columns) m_cells[r].push_back(window.control<QLineEdit>(column.array, r));
}

void CellTable::showRows(int from, int last, bool shown) {
  for (int r = std::max(from, 0); r <= last && r < m_rows; ++r)
    for (QLineEdit* cell : m_cells[r]) cell->setVisible(shown);
}

void CellTable::clear() {
  for (const auto& row : m_cells)
    for (QLineEdit* cell : row) kit::setText(cell, QString());
}

void CellTable::fill(const std::string& fileName, int recordLength, int first, int last) {
  data::RecordFile file;
  file.open(fileName, recordLength);
  for (int n = first; n <= last && n - first < m_rows; ++n) {
    const QStringList texts = cellTexts(file.read(n), m_columns);
    const auto& row = m_cells[n - first];
    for (std::size_t c = 0; c < row.size(); ++c) kit::setText(row[c], texts[static_cast<int>(c)]);
  }
  file.close();
}

}  // namespace tarnwick::equipment
