/*
 * Answers what a pupil would see in the live Form1 by asking its widgets directly: visibility,
 * enabled state, caption text, a label's back colour, an option button's check state, and which
 * built-in image lies on top under the title picture. clickPoint and clickAt together click a
 * control's centre through the window handle, in form coordinates.
 */
#include "form_view.h"

#include "form1.h"
#include "label_box.h"

#include <QAbstractButton>
#include <QTest>

bool FormView::isShown(Control control) const { return m_form.widget(control)->isVisible(); }

bool FormView::isEnabled(Control control) const { return m_form.widget(control)->isEnabled(); }

std::string FormView::caption(Control control) const {
  const QWidget *w = m_form.widget(control);
  if (const auto *button = qobject_cast<const QAbstractButton *>(w)) return button->text().toStdString();
  // Any control that is not a button is treated as a LabelBox, so caption may be asked only of
  // buttons and labels.
  return static_cast<const LabelBox *>(w)->text().toStdString();
}

Rgb FormView::backColor(Control label) const {
  const QColor c = static_cast<const LabelBox *>(m_form.widget(label))->backColor();
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

bool FormView::isSelected(Control optionButton) const {
  return static_cast<const QAbstractButton *>(m_form.widget(optionButton))->isChecked();
}

Control FormView::pictureSeen() const {
  // childAt returns the topmost child at that point, so stacking order decides which image counts
  // as seen.
  const QWidget *seen = m_form.childAt(m_form.widget(TitlePicture)->geometry().center());
  for (int n = 1; n <= 39; ++n)
    if (m_form.widget(image(n)) == seen) return image(n);
  return Control{ControlKind::Image, 0};
}

const TestState &FormView::testState() const { return m_form.testState(); }

QPoint clickPoint(const Form1 &form, Control control) {
  const QWidget *w = form.widget(control);
  // mapTo converts the centre into form coordinates, so a control nested inside a frame is still
  // hit where it is drawn.
  return w->mapTo(&form, w->rect().center());
}

void clickAt(Form1 &form, QPoint point) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}
