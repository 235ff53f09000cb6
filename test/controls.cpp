/*
 * Builds a control's window name from its kind's word followed by its number.
 */
#include "controls.h"

std::string nameOf(Control control) {
  static const char *const kinds[] = {"Command", "Option", "Frame", "Label", "Image"};
  return kinds[static_cast<int>(control.kind)] + std::to_string(control.number);
}
