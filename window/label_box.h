#pragma once

#include <QColor>
#include <QWidget>

// A label: its text on its back colour, either boxed with each line centred and broken at blanks,
// or plain on one line from the left edge.
class LabelBox : public QWidget {
public:
  enum class Style { BoxedCentred, PlainLeft };

  LabelBox(Style style, QColor backColor, QColor textColor, QWidget *parent);

  void setText(const QString &text);
  const QString &text() const { return m_text; }
  void setBackColor(QColor color);
  QColor backColor() const { return m_backColor; }

  // The room a boxed label's lines have, inside its border.
  QRectF textArea() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Style m_style;
  QColor m_backColor;
  QColor m_textColor;
  QString m_text;
};
