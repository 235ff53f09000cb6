/*
 * Paints the frame in three layers, in order: the back colour, an etched edge made of a grey
 * rectangle with a white one a pixel down and right, then a back-colour strip 8 pixels in that
 * blanks the edge behind the caption, which dims when the frame is disabled.
 */
#include "frame_box.h"

#include <QFontMetrics>
#include <QPainter>

FrameBox::FrameBox(QString caption, QColor backColor, QColor textColor, QWidget *parent)
    : QWidget(parent), m_caption(std::move(caption)), m_backColor(backColor), m_textColor(textColor) {}

void FrameBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), m_backColor);

  const QFontMetrics metrics(font());
  // Half the line height runs the top edge through the caption's middle; a 16-pixel line puts it
  // at y 8.
  const int edgeTop = metrics.height() / 2;
  const QRect edge = rect().adjusted(0, edgeTop, -2, -2);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(edge);
  painter.setPen(QColor(255, 255, 255));
  painter.drawRect(edge.translated(1, 1));

  const int captionLeft = 8;
  const QRect captionArea(captionLeft, 0, metrics.horizontalAdvance(m_caption) + 4, metrics.height());
  painter.fillRect(captionArea, m_backColor);
  painter.setFont(font());
  painter.setPen(isEnabled() ? m_textColor : m_textColor.darker(150));
  painter.drawText(captionArea, Qt::AlignCenter, m_caption);
}
