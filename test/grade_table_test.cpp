/*
 * Checks the grade table in two ways: against the expected grade for every level and score, and
 * for the shape of each level's bands, which must cover 0 to 10 in order with rising grades.
 */
#include "grade_table.h"

#include <QTest>

class GradeTableTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Builds 33 rows, one for each level and score, taking the expected grade from that level's
  // array at index score.
  void gradeForEveryScore_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("grade");
    // The grade the pupil is told on the level picture, for 0 to 10 right answers.
    const std::array<std::pair<Level, std::array<int, 11>>, 3> seen{{
        {Level::Easy, {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3}},
        {Level::Medium, {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4}},
        {Level::Hard, {2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5}},
    }};
    const char *names[] = {"easy", "medium", "hard"};
    for (const auto &[level, grades] : seen)
      for (int score = 0; score <= QuestionsPerTest; ++score)
        QTest::addRow("%s, %d right", names[indexOf(level)], score)
            << level << score << grades[static_cast<std::size_t>(score)];
  }
  void gradeForEveryScore() {
    QFETCH(Level, level);
    QFETCH(int, score);
    QFETCH(int, grade);
    QCOMPARE(valueOf(GradeTable::gradeFor(level, score)), grade);
  }

  // lastGrade starts at 1, so any first band passes the rising check; next must end at 11, one
  // past the highest score.
  void bandsFollowOnWithoutGapOrOverlap() {
    for (Level level : AllLevels) {
      int next = 0;
      int lastGrade = 1;
      for (const GradeBand &band : GradeTable::bands(level)) {
        QCOMPARE(band.lowestScore, next);
        QVERIFY(band.highestScore >= band.lowestScore);
        QVERIFY(valueOf(band.grade) > lastGrade);
        next = band.highestScore + 1;
        lastGrade = valueOf(band.grade);
      }
      QCOMPARE(next, QuestionsPerTest + 1);
    }
  }
};

QTEST_APPLESS_MAIN(GradeTableTest)
#include "grade_table_test.moc"
