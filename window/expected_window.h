#pragma once

#include "controls.h"
#include "level.h"
#include "window_view.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The phases a test passes through; the window keeps no variable for it, so tests follow it.
enum class TestPhase { Start, ChoosingLevel, LevelChosen, Answering, TestEnded, GradeShown };

// What the window must show after each click, worked out from the clicks alone: a model of the
// test that tests keep beside a window and compare with it.
class ExpectedWindow {
public:
  // The click of a control; returns whether the control can take it in this phase (shown and
  // enabled, its frame enabled), and so changes anything.
  bool click(Control control);

  TestPhase phase() const { return m_phase; }

  // The control that a click at a pixel of the client area reaches, as the window description
  // lays out and stacks the controls, given what this phase shows; none for the bare window.
  std::optional<Control> controlAt(int x, int y) const;

  // Every difference between the window and what it must show, one line each.
  std::vector<std::string> differences(const WindowView &window) const;

private:
  bool canClick(Control control) const;
  bool isShown(Control control) const;
  void judgeQuestion();
  TestState expectedState() const;

  TestPhase m_phase = TestPhase::Start;
  std::optional<Level> m_level;
  std::optional<AnswerLetter> m_letter;
  bool m_levelEverChosen = false;
  int m_question = 0;                                            // the question on screen while answering
  int m_score = 0;                                               // right answers of the current test
  std::array<std::optional<bool>, QuestionsPerTest> m_judged{};  // right or wrong, per tile
};

// Rules that must hold in every state, read off the window alone: only the chosen level's
// counter and score move, the score is the number of green tiles, the tiles of the questions
// judged are coloured and the rest neutral, and the grade seen is the grade the score earns.
std::vector<std::string> brokenRules(const WindowView &window);
