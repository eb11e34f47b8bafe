// Type-ahead in lists: the letters a player types on a list choose its item.
//
// - TypeAhead: by folded text, as Find folds it (case and accents aside), for
//   the drop-down lists and list boxes of every layout (kit/controls).
// - typeAheadByWords: by words, for a drop-down list of our own windows:
//   letters typed on the list (closed or open) choose the item every typed
//   word of which begins a word of the item, the one that reads as typed
//   soonest first, so "new london" finds "Planet New London, New London"
//   where the list's own type-ahead would stop at the first name starting
//   "new". A pause of a second starts the typing afresh.
//
// Not here: the other keys (kit/keys/Keyboard.h), the lists themselves.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;

namespace tarnwick::kit {

// Type-ahead in a list that ignores case and accents, as Find does: the
// letters typed within the keyboard interval are folded together and the
// first item whose folded text starts with them, from the current item on,
// becomes current. One letter typed again steps to the next item with it.
class TypeAhead {
 public:
  // The row to go to for a typed text, from the current row; -1: none.
  int row(const QString& typed, int current, int count, const std::function<QString(int)>& itemText);

  // The printable text of a key press without Ctrl, Alt or Meta; empty otherwise.
  static QString typedText(const QKeyEvent* event);

 private:
  QString m_typed;
  QElapsedTimer m_typing;
};

void typeAheadByWords(QComboBox* list);

}  // namespace tarnwick::kit
