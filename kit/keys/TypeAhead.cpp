/*
 * Chooses a list's item from letters typed in quick succession, in two ways. TypeAhead::row keeps
 * the typed text and a timer between calls, folds the text and searches the items in a circle for
 * one that starts with it; typedText screens a key press for it. WordTyping filters key presses on
 * a drop-down list and its open view, and chooses the item that find::wordsBegun places earliest.
 * Both forget the typed text once more than the application's keyboard input interval has passed
 * since the last key.
 */
#include "kit/keys/TypeAhead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "find/Matching.h"

namespace tarnwick::kit {

int TypeAhead::row(const QString& typed, int current, int count, const std::function<QString(int)>& itemText) {
  if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval()) m_typed.clear();
  m_typing.restart();
  // One letter typed twice is not doubled: "a" then "a" stays "a" and steps on to the next match.
  const bool again = m_typed.size() == 1 && m_typed == typed;
  if (!again) m_typed += typed;
  const std::string wanted = find::fold(m_typed.toStdString());
  if (wanted.empty() || count <= 0) return -1;
  // A new search starts at the current item; a letter typed again moves on.
  const int from = again || current < 0 ? current + 1 : current;
  for (int k = 0; k < count; ++k) {
    const int r = (from + k) % count;
    if (find::fold(itemText(r).toStdString()).starts_with(wanted)) return r;
  }
  return -1;
}

QString TypeAhead::typedText(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = event->text();
  // Space is excluded, so it keeps the list's own meaning.
  return text.size() == 1 && text[0].isPrint() && !text[0].isSpace() ? text : QString();
}

namespace {

class WordTyping : public QObject {
 public:
  explicit WordTyping(QComboBox* list) : QObject(list), m_list(list) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint()) return false;
    if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval()) m_typed.clear();
    // A blank before any letter is the list's own key (Space opens it).
    if (text[0].isSpace() && m_typed.isEmpty()) return false;
    m_typed += text;
    // The item that reads as typed soonest; of equals, the first.
    const std::string typed = m_typed.toStdString();
    int best = -1, bestPlace = 0;
    for (int i = 0; i < m_list->count(); ++i) {
      const int place = find::wordsBegun(typed, m_list->itemText(i).toStdString());
      // A negative place is no match; only a strictly smaller place replaces the best, so the
      // earlier of equal items wins.
      if (place >= 0 && (best < 0 || place < bestPlace)) {
        best = i;
        bestPlace = place;
      }
    }
    if (best >= 0) {
      // With the list open, only the highlight moves, and the choice waits for Enter; with it
      // closed, the item becomes current at once.
      if (m_list->view()->isVisible()) m_list->view()->setCurrentIndex(m_list->model()->index(best, m_list->modelColumn()));
      else m_list->setCurrentIndex(best);
    }
    // The pause is the player's, counted from when the window has answered.
    m_typing.start();
    return true;
  }

 private:
  QComboBox* m_list;
  QString m_typed;
  QElapsedTimer m_typing;
};

}  // namespace

void typeAheadByWords(QComboBox* list) {
  // The filter is parented to the list, so it goes with it, and watching the view as well makes
  // typing work when the list is open.
  auto* typing = new WordTyping(list);
  list->installEventFilter(typing);
  list->view()->installEventFilter(typing);
}

}  // namespace tarnwick::kit
