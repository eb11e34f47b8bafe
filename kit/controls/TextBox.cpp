#include "kit/controls/TextBox.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace tarnwick::kit {
namespace {

// The room a line editor keeps between its contents and its text.
constexpr int kHorizontalMargin = 2;

bool isCopy(QEvent* event) { return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy); }

}  // namespace

TextBox::TextBox(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setFocusPolicy(Qt::ClickFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TextBox::setText(const QString& text) {
  if (text == m_text) return;
  m_text = text;
  m_selected = false;
  update();
}

void TextBox::setAlignment(Qt::Alignment alignment) {
  m_alignment = alignment;
  update();
}

void TextBox::selectAll() {
  m_selected = true;
  update();
}

void TextBox::deselect() {
  if (!m_selected) return;
  m_selected = false;
  update();
}

bool TextBox::copy() const {
  if (!hasSelectedText()) return false;
  QGuiApplication::clipboard()->setText(m_text);
  return true;
}

bool TextBox::event(QEvent* event) {
  // Ctrl+C is the box's own only while it has a selection; otherwise it
  // reaches the window's Copy.
  if (event->type() == QEvent::ShortcutOverride && hasSelectedText()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (isCopy(event) || key->matches(QKeySequence::SelectAll)) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (isCopy(event) && copy()) return event->accept();
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return event->accept();
  }
  QWidget::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    selectAll();
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  // As a line editor: the selection goes with the focus, unless only a
  // pop-up or another window took it for a moment.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) deselect();
  QWidget::focusOutEvent(event);
}

void TextBox::initStyleOption(QStyleOptionFrame* option) const {
  option->initFrom(this);
  option->rect = contentsRect();
  option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
  option->midLineWidth = 0;
  option->state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
  option->features = QStyleOptionFrame::None;
}

// Drawn step by step as a read-only line editor draws itself, so that a box
// looks the same whichever of the two shows it.
void TextBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  painter.setClipRect(contents);

  QTextLayout layout(m_text, font());
  QTextOption textOption = layout.textOption();
  textOption.setTextDirection(layoutDirection());
  textOption.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(textOption);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();

  const QFontMetrics metrics = fontMetrics();
  const int lineHeight = std::max(metrics.boundingRect(m_text).height(), metrics.height());
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), m_alignment);
  int top;
  switch (align & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom: top = contents.bottom() + 1 - lineHeight - 1; break;
    case Qt::AlignTop: top = contents.y() + 1; break;
    default: top = contents.y() + (contents.height() - lineHeight + 1) / 2; break;
  }
  const QRect lineRect(contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin, lineHeight);
  // A text wider than the box shows its start, as a line editor with its
  // cursor at the start does.
  const int used = qRound(line.naturalTextWidth()) + 1;
  int scroll = 0;
  if (used <= lineRect.width()) {
    if (align & Qt::AlignRight) scroll = used - lineRect.width() + 1;
    else if (align & Qt::AlignHCenter) scroll = (used - lineRect.width()) / 2;
  }
  const QPoint at = lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - metrics.ascent());

  painter.setPen(palette().text().color());
  QList<QTextLayout::FormatRange> selections;
  if (hasSelectedText()) {
    QTextLayout::FormatRange selection;
    selection.start = 0;
    selection.length = static_cast<int>(m_text.size());
    selection.format.setBackground(palette().brush(QPalette::Highlight));
    selection.format.setForeground(palette().brush(QPalette::HighlightedText));
    selections.append(selection);
  }
  layout.draw(&painter, at, selections, contents);
}

}  // namespace tarnwick::kit
