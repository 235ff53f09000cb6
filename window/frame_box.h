#pragma once

#include <QColor>
#include <QWidget>

// A frame: an etched edge with its caption set into the top edge, around the controls it holds.
// Disabling it makes everything inside inert.
class FrameBox : public QWidget {
public:
  FrameBox(QString caption, QColor backColor, QColor textColor, QWidget *parent);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QString m_caption;
  QColor m_backColor;
  QColor m_textColor;
};
