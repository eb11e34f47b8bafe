// The tables of our own windows, made readable: each column as wide as its
// widest cell (heading included) on each new result, the width left over
// shared among the columns of text (a table of figures only keeps each
// column as wide as its figures), and a cell too narrow for its text
// showing the whole text as its tool tip. Where the table is too narrow for
// all, the widest columns of text give way first (none below its heading),
// so that one long cell cannot push the others out of sight.
// Works on a QTableView alone: no window, no model of ours.
#pragma once

class QTableView;

namespace tarnwick::kit {

// Sizes the columns now, and again whenever the table's rows or its width
// change. Once per table.
void makeReadable(QTableView* table);

// Sizes the columns to what they show now.
void fitColumns(QTableView* table);

// Whether a column holds numbers: its first cell is right-aligned.
bool isNumberColumn(const QTableView* table, int column);

}  // namespace tarnwick::kit
