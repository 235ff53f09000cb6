/*
 * Looks up the test-flow handler of a clicked control in a fixed table of six bindings, one at a
 * time; controls not in the table get nullptr.
 */
#include "event_binding.h"

#include "test_flow.h"

#include <array>
#include <utility>

namespace {
const std::array<std::pair<Control, ClickHandler>, 6> Bindings{{
    {Command3, ResetTest},
    {option(1), ChooseEasy},
    {option(2), ChooseMedium},
    {option(3), ChooseHard},
    {Command2, NextQuestion},
    {Command1, ShowGrade},
}};
}  // namespace

ClickHandler clickHandler(Control control) {
  for (const auto &[bound, handler] : Bindings)
    if (bound == control) return handler;
  return nullptr;
}
