/*
 * Turns a window's tables into tab-separated text for the clipboard, and lets Ctrl+C reach a
 * window's Copy from a read-only box. copyText puts a title line before whatever the Form's copier
 * returns. tableText reads the heading labels through texts and the cell arrays through shownRows,
 * then hands both to tsv. tsv runs each heading through headingWords, and appendLine runs every
 * cell through plainNumber and then cell. letCopyPassEmptyBoxes installs a single filter on the
 * application for the whole program.
 */
#include "kit/tables/TableText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "kit/controls/Controls.h"
#include "kit/form/Form.h"

namespace tarnwick::kit {
namespace {

// Each tab, carriage return or line feed becomes a blank, so a cell never adds a column or a line:
// "a\tb" becomes "a b".
QString cell(QString text) {
  for (QChar& c : text)
    if (c == QChar('\t') || c == QChar('\r') || c == QChar('\n')) c = QChar(' ');
  return text;
}

void appendLine(QString& out, const QStringList& cells) {
  for (int c = 0; c < cells.size(); ++c) {
    if (c > 0) out += QChar('\t');
    // plainNumber comes first, so the separators are already gone when cell sees the text.
    out += cell(plainNumber(cells[c]));
  }
  out += QChar('\n');
}

// Hands Ctrl+C on a read-only box without a selection to the window's
// shortcuts, where the window has a table to copy.
class EmptyBoxCopy : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Ctrl+C first arrives as a ShortcutOverride; a line edit that accepts it keeps the key for
    // itself.
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !box->isReadOnly() || box->hasSelectedText()) return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
    // Only our own Form windows that have a copier get the key. In any other window the box copies
    // as usual.
    auto* window = qobject_cast<Form*>(box->window());
    if (!window || !window->copier()) return false;
    // Left unaccepted and kept from the box, the override lets the window's Copy shortcut fire.
    event->ignore();
    return true;
  }
};

}  // namespace

void letCopyPassEmptyBoxes() {
  // The static is initialised once, so repeated calls add no second filter. The filter belongs to
  // qApp, which must already exist.
  static auto* filter = [] {
    auto* made = new EmptyBoxCopy(qApp);
    qApp->installEventFilter(made);
    return made;
  }();
  (void)filter;
}

QString plainNumber(const QString& shown) {
  // An optional minus, one to three digits, at least one ",ddd" group, then optional decimals.
  // "1,739.8" becomes "1739.8". "123" and "1,23" do not match and come back unchanged.
  static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
  const QString text = shown.trimmed();
  // Only the match is tested on the trimmed text. Any other text is returned as given, spaces
  // included.
  return grouped.match(text).hasMatch() ? QString(text).remove(QChar(',')) : shown;
}

QString headingWords(QString heading) {
  // A price is "Price" on every copy, whatever a screen's label calls it.
  static const QRegularExpression cost(QStringLiteral("\\bCost\\b"));
  // \b matches whole words only, so "Costs" stays as it is. "Freighter  Cost " becomes "Freighter
  // Price".
  return heading.simplified().replace(cost, QStringLiteral("Price"));
}

QString tsv(const QStringList& heading, const std::vector<QStringList>& rows) {
  QString out;
  QStringList words;
  for (const QString& cell : heading) words << headingWords(cell);
  appendLine(out, words);
  for (const auto& row : rows) appendLine(out, row);
  return out;
}

QStringList texts(const Form& window, const QStringList& names) {
  QStringList result;
  for (const QString& name : names) {
    const QWidget* control = window.control(name);
    // A name with no control gives an empty cell, so the columns stay in line.
    result << (control ? text(control) : QString());
  }
  return result;
}

std::vector<QStringList> shownRows(const Form& window, const QStringList& arrays, int rows) {
  std::vector<QStringList> result;
  // With no arrays, no row is read at all.
  for (int r = 0; r < rows && !arrays.isEmpty(); ++r) {
    const QWidget* first = window.control(arrays.front(), r);
    // A row counts only if its first cell exists and would be shown inside the window, even while
    // the window itself is hidden.
    if (!first || !first->isVisibleTo(&window)) continue;
    QStringList row;
    for (const QString& array : arrays) {
      const QWidget* control = window.control(array, r);
      row << (control ? text(control) : QString());
    }
    result.push_back(row);
  }
  return result;
}

QString tableText(const Form& window, const QStringList& headingLabels, const QStringList& arrays, int rows) {
  return tsv(texts(window, headingLabels), shownRows(window, arrays, rows));
}

QString copyText(const Form& window) {
  if (!window.copier()) return {};
  // A copy title, when set, is used in place of the trimmed caption. cell and trimmed keep the
  // title to a single line.
  const QString title = window.copyTitle() ? window.copyTitle()() : window.windowTitle().trimmed();
  return cell(title).trimmed() + QChar('\n') + window.copier()();
}

}  // namespace tarnwick::kit
