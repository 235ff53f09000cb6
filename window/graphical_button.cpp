#include "graphical_button.h"

#include <QPainter>

namespace {
void bevel(QPainter &painter, QRect r, QColor topLeft, QColor bottomRight) {
  painter.setPen(topLeft);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}
}  // namespace

GraphicalButton::GraphicalButton(QColor backColor, QColor textColor, QWidget *parent)
    : QAbstractButton(parent), m_backColor(backColor), m_textColor(textColor) {}

void GraphicalButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), m_backColor);

  const bool sunken = isDown() || isChecked();
  // A selected option button stays pressed, its face checkered with white as a classic
  // latched key, so that the chosen level and letter stand out from across the room.
  if (isChecked()) painter.fillRect(rect(), QBrush(QColor(255, 255, 255), Qt::Dense4Pattern));
  const QColor light(255, 255, 255), shade(128, 128, 128), dark(0, 0, 0);
  if (sunken) {
    bevel(painter, outer, dark, light);
    bevel(painter, outer.adjusted(1, 1, -1, -1), shade, m_backColor);
  } else {
    bevel(painter, outer, light, dark);
    bevel(painter, outer.adjusted(1, 1, -1, -1), m_backColor.lighter(115), shade);
  }

  // The caption moves by a pixel when pressed, as a real key would.
  const QRect textArea = rect().translated(sunken ? QPoint(1, 1) : QPoint());
  painter.setFont(font());
  if (isEnabled()) {
    painter.setPen(m_textColor);
    painter.drawText(textArea, Qt::AlignCenter, text());
  } else {
    painter.setPen(light);
    painter.drawText(textArea.translated(1, 1), Qt::AlignCenter, text());
    painter.setPen(shade);
    painter.drawText(textArea, Qt::AlignCenter, text());
  }
  if (hasFocus()) {
    painter.setPen(QPen(dark, 1, Qt::DotLine));
    painter.drawRect(outer.adjusted(4, 4, -4, -4));
  }
}
