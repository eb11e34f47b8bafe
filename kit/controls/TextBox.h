// The read-only text box of the form kit: a figure or a name a window shows,
// drawn as a line editor draws it (panel, frame, margins, alignment) but
// holding only its text and whether that text is selected.
//
// A click selects the whole text; Ctrl+C then copies it. With nothing
// selected, Ctrl+C is left to the window, which copies its table. A screen
// reader hears it as a read-only text field (kit/reader/Accessible.h).
// Not here: its place in a window (kit/form) or its colours (kit/look).
#pragma once

#include <QString>
#include <QWidget>

class QStyleOptionFrame;

namespace tarnwick::kit {

class TextBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

 public:
  explicit TextBox(QWidget* parent);

  QString text() const { return m_text; }
  void setText(const QString& text);

  Qt::Alignment alignment() const { return m_alignment; }
  void setAlignment(Qt::Alignment alignment);

  bool hasSelectedText() const { return m_selected && !m_text.isEmpty(); }
  QString selectedText() const { return hasSelectedText() ? m_text : QString(); }
  void selectAll();
  void deselect();
  // Puts the selected text on the clipboard; false when nothing is selected.
  bool copy() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void initStyleOption(QStyleOptionFrame* option) const;

  QString m_text;
  Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool m_selected = false;
};

}  // namespace tarnwick::kit
