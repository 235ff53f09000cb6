#pragma once

#include <QAbstractButton>
#include <QColor>

// A command or option button drawn in the graphical style: a raised panel filled with its back
// colour, sunken while pressed and, for a checkable option button, while it is selected.
class GraphicalButton : public QAbstractButton {
public:
  GraphicalButton(QColor backColor, QColor textColor, QWidget *parent);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor m_backColor;
  QColor m_textColor;
};
