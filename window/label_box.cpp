/*
 * Paints a label according to its Style: plain draws one left-aligned line at the top with no
 * border, while boxed breaks the text at blanks with wrapAtBlanks to the width of textArea,
 * centres each line and then outlines the widget in black. setText and setBackColor store the
 * value and call update, so the change shows on the next paint.
 */
#include "label_box.h"

#include "text_wrap.h"

#include <QPainter>

namespace {
constexpr qreal BorderWidth = 1;
constexpr qreal TextMargin = 2;  // between the border and the text
}  // namespace

LabelBox::LabelBox(Style style, QColor backColor, QColor textColor, QWidget *parent)
    : QWidget(parent), m_style(style), m_backColor(backColor), m_textColor(textColor) {}

void LabelBox::setText(const QString &text) {
  m_text = text;
  update();
}

void LabelBox::setBackColor(QColor color) {
  m_backColor = color;
  update();
}

QRectF LabelBox::textArea() const {
  // Only boxed labels get a side inset, 1 + 2 = 3 pixels on each side; top and bottom keep just
  // the 1-pixel border.
  const qreal inset = m_style == Style::BoxedCentred ? BorderWidth + TextMargin : 0;
  return QRectF(rect()).adjusted(inset, BorderWidth, -inset, -BorderWidth);
}

void LabelBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), m_backColor);
  painter.setFont(font());
  painter.setPen(m_textColor);
  if (m_style == Style::PlainLeft) {
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
    return;
  }

  const QRectF area = textArea();
  const QFontMetricsF metrics(font());
  qreal top = area.top();
  for (const QString &line : wrapAtBlanks(m_text, metrics, area.width())) {
    painter.drawText(QRectF(area.left(), top, area.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
    // Lines advance by lineSpacing, which includes leading, while each is drawn in a box one font
    // height tall.
    top += metrics.lineSpacing();
  }
  painter.setPen(QColor(0, 0, 0));
  // Shrinking the rectangle by one pixel keeps the outline's right and bottom edges inside the
  // widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
