#pragma once

#include <array>

// The difficulty of a test; each level has its own ten questions and its own grade table.
enum class Level { Easy, Medium, Hard };

inline constexpr std::array<Level, 3> AllLevels{Level::Easy, Level::Medium, Level::Hard};

// A test asks this many questions; a counter of QuestionsPerTest + 1 marks its end.
inline constexpr int QuestionsPerTest = 10;

// One of the four answers of a question, in the order the answer buttons stand.
enum class AnswerLetter { A, B, C, D };

inline constexpr std::array<AnswerLetter, 4> AllAnswerLetters{AnswerLetter::A, AnswerLetter::B, AnswerLetter::C,
                                                              AnswerLetter::D};

// 0 for A up to 3 for D.
constexpr int indexOf(AnswerLetter letter) { return static_cast<int>(letter); }
// 0 for Easy up to 2 for Hard.
constexpr int indexOf(Level level) { return static_cast<int>(level); }
