/*
 * Maps a level and a score to a grade by finding the band of that level that holds the score.
 */
#include "grade_table.h"

#include <cassert>

namespace {
using enum Grade;

constexpr std::array<GradeBand, 2> EasyBands{{{0, 7, Two}, {8, 10, Three}}};
constexpr std::array<GradeBand, 3> MediumBands{{{0, 4, Two}, {5, 7, Three}, {8, 10, Four}}};
constexpr std::array<GradeBand, 4> HardBands{{{0, 3, Two}, {4, 6, Three}, {7, 8, Four}, {9, 10, Five}}};
}  // namespace

std::span<const GradeBand> GradeTable::bands(Level level) {
  switch (level) {
  case Level::Easy: return EasyBands;
  case Level::Medium: return MediumBands;
  case Level::Hard: return HardBands;
  }
  assert(false);
  return {};
}

// Scans the level's bands in order and returns the first that holds the score; Medium with 6 right
// falls in 5 to 7 and gets Three.
Grade GradeTable::gradeFor(Level level, int score) {
  for (const GradeBand &band : bands(level))
    if (band.lowestScore <= score && score <= band.highestScore) return band.grade;
  assert(false && "a score outside 0 to 10");
  return Grade::Two;
}
