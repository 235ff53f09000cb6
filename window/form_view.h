#pragma once

#include "window_view.h"

#include <QPoint>

class Form1;

// The real window as a pupil sees it: what its widgets show, and the picture that the toolkit's
// own stacking puts on top.
class FormView : public WindowView {
public:
  explicit FormView(const Form1 &form) : m_form(form) {}

  bool isShown(Control control) const override;
  bool isEnabled(Control control) const override;
  std::string caption(Control control) const override;
  Rgb backColor(Control label) const override;
  bool isSelected(Control optionButton) const override;
  Control pictureSeen() const override;
  const TestState &testState() const override;

private:
  const Form1 &m_form;
};

// Where to click to hit a control: its middle, in the window's client area.
QPoint clickPoint(const Form1 &form, Control control);
// A left click at a point of the client area, delivered as the windowing system would.
void clickAt(Form1 &form, QPoint point);
