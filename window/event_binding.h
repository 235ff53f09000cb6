#pragma once

#include "control_operations.h"
#include "test_state.h"

// A handler of a click: it works on the window's test state through its controls.
using ClickHandler = void (*)(TestState &, ControlOperations &);

// The handler that a click on the control runs; none for the answer buttons, whose click only
// moves the selection, nor for any control that is not a button.
ClickHandler clickHandler(Control control);
