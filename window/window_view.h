#pragma once

#include "controls.h"
#include "test_state.h"

#include <string>

// What a pupil can see of a window, read back by tests from the real window or the in-memory
// one alike.
class WindowView {
public:
  virtual ~WindowView() = default;

  // Shown, its frame too.
  [[nodiscard]] virtual bool isShown(Control control) const = 0;
  // Able to take a click, its frame too.
  [[nodiscard]] virtual bool isEnabled(Control control) const = 0;
  // UTF-8.
  [[nodiscard]] virtual std::string caption(Control control) const = 0;
  [[nodiscard]] virtual Rgb backColor(Control label) const = 0;
  [[nodiscard]] virtual bool isSelected(Control optionButton) const = 0;
  // The picture control seen in the picture square, where all the pictures lie one over another.
  [[nodiscard]] virtual Control pictureSeen() const = 0;
  [[nodiscard]] virtual const TestState &testState() const = 0;
};
