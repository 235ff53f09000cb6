#pragma once

#include "controls.h"
#include "level.h"

#include <array>
#include <span>

// A grade on the school scale.
enum class Grade { Two = 2, Three = 3, Four = 4, Five = 5 };

constexpr int valueOf(Grade grade) { return static_cast<int>(grade); }
// Image35 for 2 up to Image38 for 5.
constexpr Control gradePicture(Grade grade) { return image(33 + valueOf(grade)); }

// A range of right answers, both ends included, and the grade it earns.
struct GradeBand {
  int lowestScore;
  int highestScore;
  Grade grade;
};

namespace GradeTable {
// The level's bands from the lowest up; together they take every score from 0 to 10 once.
std::span<const GradeBand> bands(Level level);
// score is 0 to QuestionsPerTest.
Grade gradeFor(Level level, int score);
}  // namespace GradeTable
