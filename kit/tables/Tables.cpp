#include "kit/tables/Tables.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <algorithm>

namespace tarnwick::kit {
namespace {

// Refits the columns when the table's width changes, and shows a cut cell's
// whole text when the pointer rests on it.
class Reader : public QObject {
 public:
  explicit Reader(QTableView* table) : QObject(table), m_table(table), m_viewport(table->viewport()) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the viewport's own events, looked at before the table is asked
    // anything (while the table is taken down, it is no table any more).
    if (watched != m_viewport || (event->type() != QEvent::Resize && event->type() != QEvent::ToolTip)) return false;
    if (event->type() == QEvent::Resize) {
      fitColumns(m_table);
    } else if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const QModelIndex index = m_table->indexAt(help->pos());
      if (!index.isValid()) return false;
      const QString text = index.data(Qt::DisplayRole).toString();
      const QRect cell = m_table->visualRect(index);
      const int margin = m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1;
      const QFont font = index.data(Qt::FontRole).canConvert<QFont>() ? index.data(Qt::FontRole).value<QFont>()
                                                                      : m_table->font();
      if (QFontMetrics(font).horizontalAdvance(text) + 2 * margin <= cell.width()) return false;
      const QString own = index.data(Qt::ToolTipRole).toString();
      QToolTip::showText(help->globalPos(), own.isEmpty() || own == text ? text : text + '\n' + own,
                         m_table->viewport(), cell);
      return true;
    }
    return false;
  }

 private:
  QTableView* m_table;
  QObject* m_viewport;
};

}  // namespace

bool isNumberColumn(const QTableView* table, int column) {
  const QAbstractItemModel* model = table->model();
  if (!model || model->rowCount() == 0) return false;
  const QVariant align = model->index(0, column).data(Qt::TextAlignmentRole);
  return align.isValid() && (align.toInt() & Qt::AlignRight);
}

void fitColumns(QTableView* table) {
  QAbstractItemModel* model = table->model();
  if (!model) return;
  QHeaderView* header = table->horizontalHeader();
  header->setStretchLastSection(false);
  const int columns = model->columnCount();
  const int room = table->viewport()->width();
  std::vector<int> shown, text, wanted(static_cast<std::size_t>(std::max(columns, 0))),
      least(static_cast<std::size_t>(std::max(columns, 0)));
  int used = 0;
  for (int c = 0; c < columns; ++c) {
    if (table->isColumnHidden(c)) continue;
    shown.push_back(c);
    least[c] = header->sectionSizeHint(c);
    wanted[c] = std::max(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c), least[c]);
    used += wanted[c];
    if (!isNumberColumn(table, c)) text.push_back(c);
  }
  if (shown.empty()) return;
  // A table of figures only (a comparison, its names in the row headings)
  // keeps each figure beside its name: no room to spare goes to it.
  const bool figuresOnly = text.empty();
  if (figuresOnly) text = shown;
  std::vector<int> width = wanted;
  if (used > room) {
    // Too wide: the widest text columns give way first, none below its
    // heading, until the table fits (a cut cell shows all in its tip).
    const auto total = [&](int cap) {
      int sum = used;
      for (int c : text) sum -= wanted[c] - std::max(std::min(wanted[c], cap), least[c]);
      return sum;
    };
    int low = 0, high = 0;
    for (int c : text) high = std::max(high, wanted[c]);
    while (low < high) {
      const int cap = (low + high + 1) / 2;
      if (total(cap) <= room) low = cap;
      else high = cap - 1;
    }
    for (int c : text) width[c] = std::max(std::min(wanted[c], low), least[c]);
  } else if (!figuresOnly) {
    // Room to spare: it goes to the columns of text, shared alike.
    const int extra = room - used;
    const int each = extra / static_cast<int>(text.size());
    int rest = extra - each * static_cast<int>(text.size());
    for (int c : text) {
      width[c] += each + (rest > 0 ? 1 : 0);
      if (rest > 0) --rest;
    }
  }
  for (int c : shown) table->setColumnWidth(c, width[c]);
}

void makeReadable(QTableView* table) {
  auto* reader = new Reader(table);
  table->viewport()->installEventFilter(reader);
  // Asked by type each time: while the table is taken down it is no table
  // any more, and its model may still speak.
  QPointer<QObject> guarded(table);
  const auto refit = [guarded] {
    if (auto* view = qobject_cast<QTableView*>(guarded.data())) fitColumns(view);
  };
  if (QAbstractItemModel* model = table->model()) {
    QObject::connect(model, &QAbstractItemModel::modelReset, reader, refit);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, reader, refit);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, reader, refit);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, reader, refit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, reader, refit);
  }
  fitColumns(table);
}

}  // namespace tarnwick::kit
