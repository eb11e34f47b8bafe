// A table of rows computed elsewhere, for a QTableView behind a
// QSortFilterProxyModel: each column has a heading, a width in twips and a
// value taken from the row. Numbers show right-aligned with thousands
// separators (fractions with one decimal) and every column sorts by its value, not its text, through
// ResultModel::kSortRole. Holds only what it shows; computes nothing.
// The tables room: the tables of our own windows and their copies as text;
// not the windows themselves (kit/form) nor their work (kit/work).
#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "kit/tables/TableText.h"

namespace tarnwick {

// The shown rows of any table model, in its order, as tab-separated lines
// under a line of headings, numbers without thousands separators.
inline QString tableTsv(const QAbstractItemModel& model) {
  QStringList lines, cells;
  for (int c = 0; c < model.columnCount(); ++c) cells << model.headerData(c, Qt::Horizontal).toString();
  lines << cells.join('\t');
  for (int r = 0; r < model.rowCount(); ++r) {
    cells.clear();
    for (int c = 0; c < model.columnCount(); ++c) cells << kit::plainNumber(model.index(r, c).data().toString());
    lines << cells.join('\t');
  }
  return lines.join('\n') + '\n';
}

template <class Row>
class ResultModel : public QAbstractTableModel {
 public:
  static constexpr int kSortRole = Qt::UserRole;

  struct Column {
    QString heading;
    int width;  // twips
    std::function<QVariant(const Row&)> value;
    // The order of the first click on the heading: best first.
    Qt::SortOrder firstClick = Qt::AscendingOrder;
    // What the cell says where it is not the value's text; empty: the value.
    std::function<QString(const Row&)> says = {};
    // The heading's tool tip: what the column means, where its heading
    // cannot say it all.
    QString tip = {};
  };

  ResultModel(std::vector<Column> columns, QObject* parent)
      : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

  void setRows(std::vector<Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
  }
  // Adds rows after the last: a model that loads its rows as they are shown.
  void appendRows(std::vector<Row> more) {
    if (more.empty()) return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(more.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    endInsertRows();
  }
  const std::vector<Row>& rows() const { return m_rows; }
  const std::vector<Column>& columns() const { return m_columns; }

  QString toTsv() const { return tableTsv(*this); }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const QVariant value = m_columns[index.column()].value(m_rows[index.row()]);
    const bool whole = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
    const bool number = whole || value.typeId() == QMetaType::Double;
    switch (role) {
      case Qt::DisplayRole: {
        QString text;
        if (const auto& says = m_columns[index.column()].says) text = says(m_rows[index.row()]);
        if (text.isEmpty())
          text = whole ? QLocale(QLocale::English).toString(value.toLongLong())
                 : number ? QLocale(QLocale::English).toString(value.toDouble(), 'f', 1)
                          : value.toString();
        return text;
      }
      case kSortRole:
        return value;
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::InitialSortOrderRole) return static_cast<int>(m_columns[section].firstClick);
    if (role == Qt::ToolTipRole && !m_columns[section].tip.isEmpty()) return m_columns[section].tip;
    return role == Qt::DisplayRole ? QVariant(m_columns[section].heading) : QVariant();
  }

 private:
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
};

}  // namespace tarnwick
