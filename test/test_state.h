#pragma once

#include "level.h"

#include <cstdint>
#include <optional>

// A variable of the test state: empty until first assigned, then a 16-bit whole number.
// An empty one reads as 0; the flow sets every variable before it reads it.
using Tally = std::optional<std::int16_t>;

constexpr int numberIn(const Tally &tally) { return tally.value_or(0); }
constexpr void increase(Tally &tally) { tally = static_cast<std::int16_t>(numberIn(tally) + 1); }

// The six variables that carry a test from the level choice to the grade; they live as long as
// the window. A counter is 0 before its level's first question, N while question N is shown and
// QuestionsPerTest + 1 once the test has ended; a score counts the right answers of the test.
struct TestState {
  Tally easyCounter;
  Tally mediumCounter;
  Tally hardCounter;
  Tally easyScore;
  Tally mediumScore;
  Tally hardScore{0};

  Tally &counter(Level level) { return this->*counterOf(level); }
  const Tally &counter(Level level) const { return this->*counterOf(level); }
  Tally &score(Level level) { return this->*scoreOf(level); }
  const Tally &score(Level level) const { return this->*scoreOf(level); }

  friend bool operator==(const TestState &, const TestState &) = default;

private:
  static constexpr Tally TestState::*counterOf(Level level) {
    switch (level) {
    case Level::Easy: return &TestState::easyCounter;
    case Level::Medium: return &TestState::mediumCounter;
    case Level::Hard: break;
    }
    return &TestState::hardCounter;
  }
  static constexpr Tally TestState::*scoreOf(Level level) {
    switch (level) {
    case Level::Easy: return &TestState::easyScore;
    case Level::Medium: return &TestState::mediumScore;
    case Level::Hard: break;
    }
    return &TestState::hardScore;
  }
};
