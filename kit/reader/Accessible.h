// What a screen reader hears of the kit's windows and controls, given once,
// here, from the layout tables.
//
// - A control's name is what its layout row says (Control::speaks), or what a
//   window's rule for its table says (Form::nameCells: "Starbeam, hull
//   damage"), or else its own caption or tool tip; a window's is its title.
// - A read-only text box is a read-only text field: its name, its text as
//   value, its description (kit::describe: "sold here").
// - A picture that only decorates (Control::decoration) is hidden from the
//   reader rather than named.
// - A drop-down list is named by its layout or by the caption beside it (the
//   label whose buddy it is: "Hops"); its chosen item is its value and its
//   text ("none chosen" while it shows none), and a change of it is sent to
//   the reader.
// - A label showing a figure under a name of its own ("Aberdeen Border
//   Station, price") gives the figure as its text.
//
// The reader knows the kit's controls (kit/controls) and no window: the
// rules that name a table's cells are kept here, with the window they name,
// so the reader stands below the window (kit/form). Not here: what a control
// shows or how it looks, what a key does.
#pragma once

#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace tarnwick::kit {

// Lets the kit answer the accessibility interface for its own controls.
// Once, for the whole program; every Form asks for it.
void installAccessibility();

// The name a screen reader says for a control: its layout's name, its
// window's rule for table cells, its caption or tool tip; empty for none.
QString spokenName(const QWidget* control);

// The caption of a control: the text of the label whose buddy it is, without
// its mark or colon ("Hops"); empty for none.
QString captionOf(const QWidget* control);

// What a screen reader says after a control's name ("sold here").
void describe(QWidget* control, const QString& description);

// Shows a message in a control (a label) and sends it to a screen reader,
// which says it whatever has the focus: errors, a new result ("Planning…",
// then what was found), the step of a checklist. The control becomes a status
// line to the reader. Said once: the message said last is not said again (a
// box refreshed as it is typed in); an empty one clears the control silently.
void announce(QWidget* control, const QString& message);
// The same for the text the control shows now.
void announce(QWidget* control);
// Sends a message to a screen reader through a status line without showing
// it there: the line's texts between two messages (a search's progress) are
// shown, not heard, and what the reader hears of the line is its message.
void tell(QWidget* control, const QString& message);

// Whether a control is a decoration only, which a screen reader passes by.
bool isDecoration(const QWidget* control);

// How a screen reader names the cells of a window's table (Form::nameCells,
// Form::nameTable): each member r of a cell array of columns is "<row>,
// <column>", the row being the text of member r of the array rowNames; a
// column given as one member ("Text1(4)") takes its row from the one control
// rowNames ("Anubis, cargo"). A row without text leaves the column alone.
// Read when asked, so it follows the table; the rules go with the window.
void nameCells(QWidget& window, const QString& rowNames, std::vector<std::pair<QString, QString>> columns);
// The name the rules of its window give a control; empty for none.
QString cellName(const QWidget& cell);

}  // namespace tarnwick::kit
