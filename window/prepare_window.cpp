/*
 * Puts a window into its start state through the ControlOperations setters alone.
 */
#include "prepare_window.h"

void PrepareWindow(ControlOperations &controls) {
  for (int n = 2; n <= 39; ++n) controls.setVisible(image(n), false);
  // In MemoryWindow a control needs both its own and its frame's enabled flag, so both are
  // cleared.
  for (int n = 1; n <= 3; ++n) controls.setEnabled(frame(n), false);
  for (int n = 1; n <= 7; ++n) controls.setEnabled(option(n), false);
  controls.setVisible(Command1, false);
  controls.setVisible(Command2, false);
  controls.setEnabled(Command1, false);
  controls.setEnabled(Command2, false);
  for (int n = 1; n <= QuestionsPerTest; ++n) controls.setVisible(progressTile(n), false);
}
