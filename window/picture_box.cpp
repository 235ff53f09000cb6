/*
 * Draws a decoded picture stretched over the widget, or a neutral fill when there is none, then a
 * one-pixel black border.
 */
#include "picture_box.h"

#include "controls.h"

#include <QPainter>
#include <cmath>

// Every paint covers the whole widget, so Qt need not erase its background first.
PictureBox::PictureBox(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureBox::setPicture(QImage picture) {
  m_picture = std::move(picture);
  // Drawn at the ratio it was decoded for, the picture covers the control pixel for pixel.
  if (!m_picture.isNull() && width() > 0) m_picture.setDevicePixelRatio(static_cast<qreal>(m_picture.width()) / width());
  update();
}

// Example: 297 shown at ratio 1.5 is 445.5, rounded up to 446.
QSize PictureBox::devicePixelSize(QSize shown, qreal devicePixelRatio) {
  return QSize(static_cast<int>(std::ceil(shown.width() * devicePixelRatio)),
               static_cast<int>(std::ceil(shown.height() * devicePixelRatio)));
}

void PictureBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (m_picture.isNull()) {
    painter.fillRect(rect(), QColor(NeutralColor.red, NeutralColor.green, NeutralColor.blue));
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
  }
  painter.setPen(QColor(0, 0, 0));
  // Shrunk by one so the right and bottom lines fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
