#pragma once

#include "control_operations.h"

// The window's Load: turns the window as described into the start state, before it is first
// shown. Only the title picture is left shown, only "Ok" can be pressed.
void PrepareWindow(ControlOperations &controls);
