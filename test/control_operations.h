#pragma once

#include "controls.h"

#include <string_view>

// What the test flow may do to the window: set four properties and read whether an option
// button is selected. Nothing else of the window is reachable from the flow, so it runs
// unchanged against the real window and against an in-memory one.
class ControlOperations {
public:
  virtual ~ControlOperations() = default;

  // text is UTF-8.
  virtual void setCaption(Control control, std::string_view text) = 0;
  virtual void setVisible(Control control, bool visible) = 0;
  virtual void setEnabled(Control control, bool enabled) = 0;
  virtual void setBackColor(Control control, Rgb color) = 0;
  // True while the option button is selected.
  [[nodiscard]] virtual bool value(Control optionButton) const = 0;
};
