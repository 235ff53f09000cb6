/*
 * Drives the test flow through the recording double as a pupil would, then checks tile colours,
 * scores, counters, the order of settings and the grade pictures seen. Pupil holds one TestState
 * and one RecordingControls and turns each click into the matching handler call. takeTest runs
 * "Ok", a level choice and eleven presses, driven by a string of selections. Selection strings are
 * built from the question bank's key, so the expected results follow its answers. The double keeps
 * a selection across presses and across tests, so a letter selected once is judged again at every
 * later press.
 */
#include "test_flow.h"

#include "question_bank.h"
#include "recording_controls.h"

#include <QTest>

#include <algorithm>

namespace {
// The first press starts the test; each of the ten after it judges a question, and the last one
// also ends the test.
constexpr int PressesPerTest = QuestionsPerTest + 1;  // "начать" and ten times "ввод"

// Runs tests the way the window lets a pupil: "Ok", a level, then the presses of "начать"/"ввод".
struct Pupil {
  TestState state;
  RecordingControls controls;

  void ok() { ResetTest(state, controls); }
  void choose(Level level) {
    controls.select(levelButton(level));  // the window selects before it reports the click
    ChooseLevel(level, state, controls);
  }
  void select(AnswerLetter letter) { controls.select(answerButton(letter)); }
  void press() { NextQuestion(state, controls); }
  void grade() { ShowGrade(state, controls); }

  // selections[i] is the letter selected just before press i ('.' leaves the selection as is).
  void takeTest(Level level, const QString &selections) {
    ok();
    choose(level);
    for (int i = 0; i < PressesPerTest; ++i) {
      const QChar c = selections.at(i);
      // selections must hold at least eleven characters; a letter selects its button by its
      // distance from 'A', so 'C' selects Option6.
      if (c != QLatin1Char('.')) select(static_cast<AnswerLetter>(c.unicode() - 'A'));
      press();
    }
  }

  // Reads each tile's colour as G for CorrectColor, R for WrongColor and '-' for anything else,
  // including a tile never coloured, which the double reports as NeutralColor.
  QString tiles() const {
    QString result;
    for (int n = 1; n <= QuestionsPerTest; ++n) {
      const Rgb color = controls.backColor(progressTile(n));
      result += color == CorrectColor ? QLatin1Char('G') : color == WrongColor ? QLatin1Char('R') : QLatin1Char('-');
    }
    return result;
  }

  // Lists the values of the visible grade pictures, lowest first.
  std::vector<int> visibleGrades() const {
    std::vector<int> grades;
    for (Grade g : {Grade::Two, Grade::Three, Grade::Four, Grade::Five})
      if (controls.visible(gradePicture(g))) grades.push_back(valueOf(g));
    return grades;
  }
};

QString byTheKey(Level level) {
  // The leading '.' means no new letter is selected before the first press, which only starts the
  // test; character n is the key of question n.
  QString selections = QStringLiteral(".");
  for (int n = 1; n <= QuestionsPerTest; ++n)
    selections += QLatin1Char(static_cast<char>('A' + indexOf(QuestionBank::question(level, n).correctLetter)));
  return selections;
}

// A test with the first `right` answers by the key and the rest with a wrong letter.
QString withRightAnswers(Level level, int right) {
  QString selections = QStringLiteral(".");
  for (int n = 1; n <= QuestionsPerTest; ++n) {
    const int keyed = indexOf(QuestionBank::question(level, n).correctLetter);
    // A wrong answer is the letter after the key, with D wrapping to A: keyed C gives D.
    selections += QLatin1Char(static_cast<char>('A' + (n <= right ? keyed : (keyed + 1) % 4)));
  }
  return selections;
}
}  // namespace

class TestFlowTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The held letter is judged at every press, so ".B........." on easy turns green exactly where
  // the easy key has B, questions 1 and 8, for a score of 2.
  void judging_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("selections");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<int>("score");
    QTest::addRow("easy: no letter ever selected")
        << Level::Easy << QStringLiteral("...........") << QStringLiteral("RRRRRRRRRR") << 0;
    QTest::addRow("easy: every answer by the key")
        << Level::Easy << byTheKey(Level::Easy) << QStringLiteral("GGGGGGGGGG") << 10;
    QTest::addRow("medium: every answer by the key")
        << Level::Medium << byTheKey(Level::Medium) << QStringLiteral("GGGGGGGGGG") << 10;
    QTest::addRow("hard: every answer by the key")
        << Level::Hard << byTheKey(Level::Hard) << QStringLiteral("GGGGGGGGGG") << 10;
    QTest::addRow("easy: B chosen once is judged again for every later question")
        << Level::Easy << QStringLiteral(".B.........") << QStringLiteral("GRRRRRRGRR") << 2;
    // A letter selected before the first press is still held at the second, so it judges question
    // 1 just as a letter selected then would.
    QTest::addRow("easy: a letter left from before the first question judges question 1")
        << Level::Easy << QStringLiteral("B..........") << QStringLiteral("GRRRRRRGRR") << 2;
    QTest::addRow("medium: B held throughout")
        << Level::Medium << QStringLiteral(".B.........") << QStringLiteral("RRGRRGRRGR") << 3;
    // D, first held at press 4, judges questions 3 to 10, so only 5 and 10 turn green; question 2,
    // also keyed D, was judged at press 3, before D was selected.
    QTest::addRow("medium: D right for question 5, wrong for question 3")
        << Level::Medium << QStringLiteral("...D.D.....") << QStringLiteral("RRRRGRRRRG") << 2;
    QTest::addRow("hard: A held throughout")
        << Level::Hard << QStringLiteral(".A.........") << QStringLiteral("GRGRRRRRGR") << 3;
    QTest::addRow("hard: D held throughout")
        << Level::Hard << QStringLiteral(".D.........") << QStringLiteral("RRRRRGRGRR") << 2;
    // B, selected only before the last press, judges only question 10, which the hard key ends
    // with.
    QTest::addRow("hard: only the tenth answer right")
        << Level::Hard << QStringLiteral("..........B") << QStringLiteral("RRRRRRRRRG") << 1;
  }
  // Every level other than the one taken must keep a score of 0.
  void judging() {
    QFETCH(Level, level);
    QFETCH(QString, selections);
    QFETCH(QString, tiles);
    QFETCH(int, score);
    Pupil pupil;
    pupil.takeTest(level, selections);
    QCOMPARE(pupil.tiles(), tiles);
    for (Level each : AllLevels) QCOMPARE(numberIn(pupil.state.score(each)), each == level ? score : 0);
  }

  // After press n, only the chosen level's counter reads n, up to 11 at the last press; ShowGrade
  // then sets every counter back to 0.
  void onlyTheChosenLevelsCounterMoves() {
    for (Level level : AllLevels) {
      Pupil pupil;
      pupil.ok();
      pupil.choose(level);
      for (int press = 1; press <= PressesPerTest; ++press) {
        pupil.press();
        for (Level each : AllLevels) QCOMPARE(numberIn(pupil.state.counter(each)), each == level ? press : 0);
      }
      pupil.grade();
      for (Level each : AllLevels) QCOMPARE(pupil.state.counter(each), Tally{0});
    }
  }

  // The first press brings the counter to 1, below the judging range of 2 to 11, so no tile colour
  // is set even though B is selected.
  void thePressThatBeginsATestJudgesNothing() {
    Pupil pupil;
    pupil.ok();
    pupil.choose(Level::Easy);
    pupil.select(AnswerLetter::B);
    pupil.controls.clearLog();
    pupil.press();
    for (const auto &setting : pupil.controls.log())
      QVERIFY(setting.property != RecordingControls::Property::BackColor);
    QCOMPARE(pupil.state.easyScore, Tally{0});
  }

  // Ten presses leave the counter at 10; the eleventh brings it to 11, which ends the test and
  // then judges question 10.
  void theTenthAnswerIsJudgedAfterTheTestHasEnded() {
    Pupil pupil;
    pupil.ok();
    pupil.choose(Level::Medium);
    for (int press = 1; press < PressesPerTest; ++press) pupil.press();
    pupil.select(AnswerLetter::D);  // medium question 10 is keyed D
    pupil.controls.clearLog();
    pupil.press();

    const auto &log = pupil.controls.log();
    const auto judged = std::find_if(
        log.begin(), log.end(), [](const auto &s) { return s.property == RecordingControls::Property::BackColor; });
    QVERIFY(judged != log.end());
    QCOMPARE(judged->control, progressTile(10));
    QCOMPARE(std::count_if(log.begin(), log.end(),
                           [](const auto &s) { return s.property == RecordingControls::Property::BackColor; }),
             1);
    // Every setting of the end of the test (the last empties the answer labels) comes first.
    const auto lastCaption = std::find_if(
        log.rbegin(), log.rend(), [](const auto &s) { return s.property == RecordingControls::Property::Caption; });
    // EndTest empties answer labels A to D last, so the final caption setting is the one for D.
    QCOMPARE(lastCaption->control, answerLabel(AnswerLetter::D));
    // lastCaption.base() points one past the last caption setting, so being at or before judged
    // means the colour came after every caption.
    QVERIFY(lastCaption.base() <= judged);
    QCOMPARE(pupil.controls.caption(Label1), std::string());
    QVERIFY(!pupil.controls.enabled(Frame3));
    QCOMPARE(pupil.controls.backColor(progressTile(10)), CorrectColor);
    QCOMPARE(pupil.state.mediumScore, Tally{1});
  }

  // The levels not taken score 0 and earn a Two, so Two shows in every row alongside the taken
  // level's grade; easy with 8 right adds Three.
  void theGradeSeenIsTheGradeOfTheLevelTaken_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("right");
    QTest::addColumn<std::vector<int>>("visibleGrades");
    QTest::addRow("easy, none right") << Level::Easy << 0 << std::vector<int>{2};
    QTest::addRow("easy, 8 right") << Level::Easy << 8 << std::vector<int>{2, 3};
    QTest::addRow("medium, 5 right") << Level::Medium << 5 << std::vector<int>{2, 3};
    QTest::addRow("medium, 10 right") << Level::Medium << 10 << std::vector<int>{2, 4};
    QTest::addRow("hard, 7 right") << Level::Hard << 7 << std::vector<int>{2, 4};
    QTest::addRow("hard, 9 right") << Level::Hard << 9 << std::vector<int>{2, 5};
  }
  void theGradeSeenIsTheGradeOfTheLevelTaken() {
    QFETCH(Level, level);
    QFETCH(int, right);
    QFETCH(std::vector<int>, visibleGrades);
    Pupil pupil;
    pupil.takeTest(level, withRightAnswers(level, right));
    pupil.grade();
    QCOMPARE(pupil.visibleGrades(), visibleGrades);
    // The test is cleared away: only the title picture and the grades remain.
    for (int n = 2; n <= 34; ++n) QVERIFY(!pupil.controls.visible(image(n)));
    QVERIFY(!pupil.controls.visible(EndPicture));
    QCOMPARE(pupil.tiles(), QStringLiteral("----------"));
    QCOMPARE(numberIn(pupil.state.score(level)), right);  // kept until the next "Ok"
  }

  // Runs a second test with the same Pupil, so anything left over from the first test can still be
  // observed.
  void aSecondTestStartsClean() {
    Pupil pupil;
    pupil.takeTest(Level::Easy, byTheKey(Level::Easy));
    pupil.grade();
    QCOMPARE(pupil.visibleGrades(), (std::vector<int>{2, 3}));

    pupil.ok();
    // ResetTest hides all four grade pictures.
    QCOMPARE(pupil.visibleGrades(), std::vector<int>{});
    for (Level each : AllLevels) QCOMPARE(pupil.state.score(each), Tally{0});
    pupil.choose(Level::Hard);
    pupil.press();
    // The letter selected last in the easy test (A, for question 10) is still selected.
    QVERIFY(pupil.controls.value(answerButton(AnswerLetter::A)));
    // The first press of the new test judges nothing, so tile 1 keeps its neutral colour despite
    // the held A.
    QCOMPARE(pupil.controls.backColor(progressTile(1)), NeutralColor);
    for (int press = 2; press <= PressesPerTest; ++press) pupil.press();
    pupil.grade();
    QCOMPARE(pupil.state.hardScore, Tally{3});  // A is right for hard 1, 3 and 9
    QCOMPARE(pupil.state.easyScore, Tally{0});
    // "Ok" reset easy's score to 0, and 3 right on hard earns a Two, so only Two shows.
    QCOMPARE(pupil.visibleGrades(), std::vector<int>{2});
  }
};

QTEST_APPLESS_MAIN(TestFlowTest)
#include "test_flow_test.moc"
