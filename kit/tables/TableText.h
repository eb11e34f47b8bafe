// Tables as text for the clipboard: tab-separated lines, a heading line first,
// then one line per row the window shows, each cell's text as shown, numbers
// without their thousands separators.
// What Copy (Ctrl+C) gives a spreadsheet. Not for reading data back, and
// not the window action Copy itself (registered on the roof, app/).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tarnwick::kit {

class Form;

// A cell as a spreadsheet reads it: a number shown with thousands
// separators ("17,722", "1,739.8") loses them; any other text is kept.
QString plainNumber(const QString& shown);

// Lines of tab-separated cells, each ending in a line feed. A tab or line
// break inside a cell becomes a blank, so that a row stays one line, and a
// number loses its thousands separators (plainNumber). The headings are in
// the copies' own words (headingWords).
QString tsv(const QStringList& heading, const std::vector<QStringList>& rows);

// A heading as every copy words it: blanks trimmed and run together, and a
// price called "Price" ("Freighter Cost" is "Freighter Price").
QString headingWords(QString heading);

// What Copy puts on the clipboard: a first line that says what the table is
// (the window's copy title, or else its caption), then the window's table.
QString copyText(const Form& window);

// The texts of named controls of a window ("Label4(0)" for an array member).
QStringList texts(const Form& window, const QStringList& names);

// The rows of a table of cell arrays: row r holds the texts of
// arrays[0](r), arrays[1](r), ...; only the rows whose first cell is shown.
std::vector<QStringList> shownRows(const Form& window, const QStringList& arrays, int rows);

// A table whose headings are labels of the window: both of the above.
QString tableText(const Form& window, const QStringList& headingLabels, const QStringList& arrays, int rows);

// Lets Ctrl+C reach the window's Copy from a read-only box that has the focus
// but no text selected, which would otherwise take the key and copy nothing.
// Once, for the whole program.
void letCopyPassEmptyBoxes();

}  // namespace tarnwick::kit
