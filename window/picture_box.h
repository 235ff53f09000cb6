#pragma once

#include <QImage>
#include <QWidget>

// A picture scaled to fill the control, with a single-line border drawn over its edge. The
// picture arrives decoded at the control's size in device pixels, so painting it is a plain copy.
// A picture that could not be decoded shows as an opaque neutral box, so it still hides what
// lies beneath it.
class PictureBox : public QWidget {
public:
  explicit PictureBox(QWidget *parent);

  void setPicture(QImage picture);
  const QImage &picture() const { return m_picture; }
  // The size in device pixels a picture shown at this size is drawn at.
  static QSize devicePixelSize(QSize shown, qreal devicePixelRatio);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage m_picture;
};
