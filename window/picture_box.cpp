#include "picture_box.h"

#include "controls.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr int BorderWidth = 1;
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(QImage picture) {
  m_picture = std::move(picture);
  update();
}

QSize PictureBox::pictureSizeInDevicePixels(qreal devicePixelRatio) const {
  const QSize inner = size() - QSize(2 * BorderWidth, 2 * BorderWidth);
  return QSize(static_cast<int>(std::ceil(inner.width() * devicePixelRatio)),
               static_cast<int>(std::ceil(inner.height() * devicePixelRatio)));
}

void PictureBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QRect inner = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
  if (m_picture.isNull()) {
    painter.fillRect(inner, QColor(NeutralColor.red, NeutralColor.green, NeutralColor.blue));
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(inner, m_picture);
  }
  painter.setPen(QColor(0, 0, 0));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
