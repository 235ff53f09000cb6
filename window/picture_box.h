#pragma once

#include <QImage>
#include <QWidget>

// A picture scaled to fill the control inside a single-line border. A picture that could not
// be decoded shows as an opaque neutral box, so it still hides what lies beneath it.
class PictureBox : public QWidget {
public:
  explicit PictureBox(QWidget *parent);

  void setPicture(QImage picture);
  // The size in device pixels the picture is drawn at, without rescaling.
  QSize pictureSizeInDevicePixels(qreal devicePixelRatio) const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage m_picture;
};
