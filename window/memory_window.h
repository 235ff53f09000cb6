#pragma once

#include "control_operations.h"
#include "window_view.h"

#include <string>
#include <vector>

// The window kept in memory, for tests that walk every state of a test: built from the window
// description and prepared at its Load like the real one, with the toolkit rules the test flow
// relies on. An option button click selects it and releases the others of its frame; a hidden
// or disabled control, or one in a disabled frame, takes no click; a disabled button keeps its
// selection; of the pictures, the highest-numbered shown one is seen.
class MemoryWindow : public ControlOperations, public WindowView {
public:
  MemoryWindow();

  // A click on a button as the toolkit would deliver it: returns false, changing nothing, when
  // the button cannot take it.
  bool click(Control control);

  // Every property of every control and the test state, for telling states apart.
  std::string key() const;

  // ControlOperations
  void setCaption(Control control, std::string_view text) override;
  void setVisible(Control control, bool visible) override;
  void setEnabled(Control control, bool enabled) override;
  void setBackColor(Control control, Rgb color) override;
  bool value(Control optionButton) const override;

  // WindowView
  bool isShown(Control control) const override;
  bool isEnabled(Control control) const override;
  std::string caption(Control control) const override;
  Rgb backColor(Control label) const override;
  bool isSelected(Control optionButton) const override { return value(optionButton); }
  Control pictureSeen() const override;
  const TestState &testState() const override { return m_state; }

private:
  struct Properties {
    Control control;
    int container;  // index of the frame that holds it, or -1
    bool visible;
    bool enabled;
    bool selected;
    Rgb backColor;
    std::string caption;
  };
  Properties &at(Control control);
  const Properties &at(Control control) const;

  std::vector<Properties> m_controls;
  TestState m_state;
};
