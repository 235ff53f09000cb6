#pragma once

#include "controls.h"
#include "level.h"

#include <array>
#include <span>
#include <string_view>

// One item of a test. Texts are UTF-8 and are shown exactly as held here.
struct Question {
  Level level;
  int number;  // 1 to QuestionsPerTest: shown when the level's counter reaches it
  std::string_view questionText;
  std::array<std::string_view, 4> answerTexts;  // in the order A, B, C, D
  Control picture;
  AnswerLetter correctLetter;

  [[nodiscard]] std::string_view answerText(AnswerLetter letter) const {
    return answerTexts[static_cast<std::size_t>(indexOf(letter))];
  }
};

namespace QuestionBank {
// All 30 questions, level by level, each level's in the order they are asked.
std::span<const Question> all();
// number is 1 to QuestionsPerTest; anything else is a fault of the caller.
const Question &question(Level level, int number);
}  // namespace QuestionBank
