#pragma once

#include "controls.h"

#include <optional>
#include <span>
#include <string_view>

// How a control is drawn.
enum class Look {
  Graphical,       // a button filled with its back colour; an option button stays pressed while selected
  Frame,           // an edge with the caption set into its top, around the controls it holds
  BoxedCentred,    // a single-line border; lines centred, broken at blanks
  PlainLeft,       // no border; the text begins at the left edge
  StretchedBoxed,  // a picture scaled to fill the control, inside a single-line border
};

// One control as the window is built with it. Places and sizes are in twips, measured from the
// top-left corner of the client area or, inside a frame, of the frame.
struct ControlDescription {
  Control control;
  std::optional<Control> container;  // the frame that holds it; none for the window itself
  int left;
  int top;
  int width;
  int height;
  std::string_view caption;      // UTF-8
  std::optional<Rgb> backColor;  // none: the control has no fill of its own
  std::optional<Rgb> textColor;  // none: the toolkit's colour (button text; highlight for the credit line)
  double fontPoints;             // bold; 0 for the window's own font
  Look look;
};

struct FormDescription {
  std::string_view caption;
  Rgb backColor;
  int clientWidth;   // twips
  int clientHeight;  // twips
};

namespace WindowDescription {
inline constexpr int TwipsPerPixel = 15;  // at 96 dots per inch

const FormDescription &form();
// All 68 controls in stacking order: each lies above every later one in the same container.
std::span<const ControlDescription> controls();
const ControlDescription &control(Control control);
// The controls that take the keyboard focus, in the order the Tab key visits them.
std::span<const Control> focusOrder();
}  // namespace WindowDescription
