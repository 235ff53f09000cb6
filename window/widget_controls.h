#pragma once

#include "control_operations.h"

#include <map>

class QAbstractButton;
class QWidget;

// Lends the test flow the window's widgets: each property operation turns into the matching
// change of the widget that shows the control.
class WidgetControls : public ControlOperations {
public:
  void add(Control control, QWidget *widget) { m_widgets[control] = widget; }
  QWidget *widget(Control control) const;
  QAbstractButton *button(Control control) const;

  void setCaption(Control control, std::string_view text) override;
  void setVisible(Control control, bool visible) override;
  void setEnabled(Control control, bool enabled) override;
  void setBackColor(Control control, Rgb color) override;
  bool value(Control optionButton) const override;

private:
  std::map<Control, QWidget *> m_widgets;
};
