/*
 * Drives a Form1 through Pupil scripts of click words and compares it with the model that Pupil
 * keeps in pupil.expected, reading tile colours, pictures and scores from the window. The helpers
 * build the scripts: answering() turns letters into answer clicks, keyOf() reads a level's correct
 * letters, and withRightAnswers() spoils all but the first few. The cases cover the start state,
 * clicks before "Ok", whole tests, the grade for every score, and how overlapping controls stack.
 */
#include "form1.h"

#include "expected_window.h"
#include "form_view.h"
#include "pupil.h"
#include "grade_table.h"
#include "question_bank.h"

#include <QScreen>
#include <QTest>

namespace {
// "go" ten times after "начать", with the letter before each "go" from `letters` ('.' for none).
QString answering(const QString &letters) {
  // The leading " go" is the click on "начать", and each letter comes before its own " go", so
  // "A." becomes " go A go go".
  QString script = QStringLiteral(" go");
  for (QChar letter : letters) {
    if (letter != QLatin1Char('.')) script += QLatin1Char(' ') + letter;
    script += QStringLiteral(" go");
  }
  return script;
}

QString keyOf(Level level) {
  QString key;
  // One letter per question: 'A' plus the index of its correct letter.
  for (int n = 1; n <= QuestionsPerTest; ++n)
    key += QLatin1Char(static_cast<char>('A' + indexOf(QuestionBank::question(level, n).correctLetter)));
  return key;
}

// The first `right` answers by the key, the rest with the next letter round.
QString withRightAnswers(Level level, int right) {
  QString letters;
  const QString key = keyOf(level);
  // A wrong answer is the key letter moved one on, modulo four, so a key of D gives A.
  for (int n = 0; n < QuestionsPerTest; ++n)
    letters += n < right ? key.at(n) : QLatin1Char(static_cast<char>('A' + (key.at(n).unicode() - 'A' + 1) % 4));
  return letters;
}

const char *nameOf(Level level) {
  static const char *names[] = {"easy", "medium", "hard"};
  return names[indexOf(level)];
}
}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void startState() {
    Pupil pupil;
    const Form1 &form = pupil.form;
    QCOMPARE(form.size(), QSize(800, 539));
    QCOMPARE(form.windowTitle(), QStringLiteral("Колебания и волны"));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 0, 64));
    const QRect screen = form.screen()->availableGeometry();
    // Centred, but for the window frame, which may push it off centre on a screen barely wider.
    const QPoint offCentre = form.geometry().center() - screen.center();
    QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(pupil.differences(), QStringList());
  }

  void beforeOkNoOtherClickChangesAnything() {
    Pupil pupil;
    // A box of 137 by 41 centred on the click point of "Ok" is skipped, because a click there
    // changes the phase.
    const QRect ok(clickPoint(pupil.form, Command3) - QPoint(68, 20), QSize(137, 41));
    // Every seventh pixel in each direction, from 2 across the 800 by 539 window.
    for (int y = 2; y < 539; y += 7)
      for (int x = 2; x < 800; x += 7) {
        if (ok.contains(x, y)) continue;
        const QStringList differences = pupil.clickAtPoint({x, y});
        QVERIFY2(
            differences.isEmpty(),
            qPrintable(QStringLiteral("click at %1,%2: %3").arg(x).arg(y).arg(differences.join(QStringLiteral("; ")))));
      }
  }

  void wholeTests_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("tiles");  // after the last test: G right, R wrong
    QTest::addColumn<int>("grade");
    // All answers right gives 3 at easy, 4 at medium and 5 at hard, since indexOf counts the
    // levels from 0.
    for (Level level : AllLevels)
      QTest::addRow("%s: every answer by the key", nameOf(level))
          << QStringLiteral("ok %1%2 grade").arg(QLatin1String(nameOf(level)), answering(keyOf(level)))
          << QStringLiteral("GGGGGGGGGG") << 3 + indexOf(level);
    QTest::addRow("easy: no letter ever selected")
        << QStringLiteral("ok easy") + answering(QStringLiteral("..........")) + QStringLiteral(" grade")
        << QStringLiteral("RRRRRRRRRR") << 2;
    // Only the first question gets a letter; A then stays selected, so each question whose key is
    // A comes out green.
    QTest::addRow("hard after trying easy and medium")
        << QStringLiteral("ok easy medium hard") + answering(QStringLiteral("A.........")) + QStringLiteral(" grade")
        << QStringLiteral("GRGRRRRRGR") << 2;
    // D is clicked before "начать", when answer buttons take no click, so no letter is ever
    // selected.
    QTest::addRow("medium: a letter clicked before начать cannot be chosen")
        << QStringLiteral("ok medium D") + answering(QStringLiteral("..........")) + QStringLiteral(" grade")
        << QStringLiteral("RRRRRRRRRR") << 2;
    // The B chosen in the easy test stays selected after "Ok", so the hard questions whose key is
    // B come out green.
    QTest::addRow("the letter of the last test judges the first question of the next")
        << QStringLiteral("ok easy") + answering(QStringLiteral("B.........")) + QStringLiteral(" grade ok hard") +
               answering(QStringLiteral("..........")) + QStringLiteral(" grade")
        << QStringLiteral("RGRGRRRRRG") << 2;
    QTest::addRow("easy graded 3, then hard with 2 right")
        << QStringLiteral("ok easy") + answering(keyOf(Level::Easy)) + QStringLiteral(" grade ok hard") +
               answering(withRightAnswers(Level::Hard, 2)) + QStringLiteral(" grade")
        << QStringLiteral("GGRRRRRRRR") << 2;
  }
  void wholeTests() {
    QFETCH(QString, script);
    QFETCH(QString, tiles);
    QFETCH(int, grade);
    Pupil pupil;
    // Stop before the last "оценка" to read the tiles, which it hides.
    pupil.run(script.chopped(QStringLiteral(" grade").size()));
    QCOMPARE(pupil.expected.phase(), TestPhase::TestEnded);
    QCOMPARE(judgedTiles(pupil), tiles);
    pupil.run(QStringLiteral("grade"));
    QCOMPARE(pupil.view.pictureSeen(), gradePicture(static_cast<Grade>(grade)));
  }

  void gradeSeen_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("grade");
    // The grade seen for 0 to 10 right answers at each level, as the level pictures announce it.
    const int seen[3][11] = {
        {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3}, {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4}, {2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5}};
    for (Level level : AllLevels)
      for (int right = 0; right <= QuestionsPerTest; ++right)
        QTest::addRow("%s, %d right", nameOf(level), right) << level << right << seen[indexOf(level)][right];
  }
  void gradeSeen() {
    QFETCH(Level, level);
    QFETCH(int, right);
    QFETCH(int, grade);
    Pupil pupil;
    pupil.run(
        QStringLiteral("ok %1%2 grade").arg(QLatin1String(nameOf(level)), answering(withRightAnswers(level, right))));
    QCOMPARE(pupil.view.pictureSeen(), gradePicture(static_cast<Grade>(grade)));
    // The score variable must also equal the number of answers given by the key.
    QCOMPARE(numberIn(pupil.form.testState().score(level)), right);
  }

  void overlappingControlsStackAsDescribed() {
    Pupil pupil;
    pupil.run(QStringLiteral("ok easy") + answering(QStringLiteral("..........")));
    const Form1 &form = pupil.form;
    // Neighbouring tiles share one column of pixels: tile 1 lies above tile 2, and from tile 2
    // on each tile lies beneath its right-hand neighbour.
    const auto seenAt = [&](Control tile, int dx) {
      const QRect r = form.widget(tile)->geometry();
      return form.childAt(QPoint(r.right() + dx, r.center().y()));
    };
    QCOMPARE(seenAt(progressTile(1), 0), form.widget(progressTile(1)));
    // For n from 2 to QuestionsPerTest - 1, the probe finds tile n + 1, the one stacked above.
    for (int n = 2; n < QuestionsPerTest; ++n) QCOMPARE(seenAt(progressTile(n), 0), form.widget(progressTile(n + 1)));
    // Where "Ok" lies over "оценка" and "начать", the shown one takes the click.
    pupil.run(QStringLiteral("grade"));
    const QRect ok = form.widget(Command3)->geometry();
    // Corners of "Ok", two pixels in; after the grade, "Ok" is the shown one of the overlapping
    // buttons.
    QCOMPARE(form.childAt(ok.topLeft() + QPoint(2, 2)), form.widget(Command3));
    QCOMPARE(form.childAt(ok.topRight() + QPoint(-2, 2)), form.widget(Command3));
  }

private:
  static QString judgedTiles(const Pupil &pupil) {
    QString result;
    for (int n = 1; n <= QuestionsPerTest; ++n) {
      const Rgb c = pupil.view.backColor(progressTile(n));
      // One character per tile: G for the right colour, R for the wrong one, '-' for a tile still
      // neutral.
      result += c == CorrectColor ? QLatin1Char('G') : c == WrongColor ? QLatin1Char('R') : QLatin1Char('-');
    }
    return result;
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
