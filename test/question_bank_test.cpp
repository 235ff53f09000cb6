/*
 * Checks the question bank's layout and answer keys, and the exact form of its UTF-8 texts. It
 * checks their lengths in code points, that dashes and ellipses are single characters, that Latin
 * letters appear in only one answer, and that certain wordings stay exactly as they are. Helpers
 * in the anonymous namespace count and decode texts and pass every question and answer text
 * through one visitor. Each test slot reaches the questions only through QuestionBank.
 */
#include "question_bank.h"

#include <QTest>

#include <string>

namespace {
// Number of code points in a UTF-8 text.
int codePoints(std::string_view text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte Cyrillic
  // letter adds 1, not 2.
  int count = 0;
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

std::u32string decoded(std::string_view text) {
  // Decodes through QString so that the dash check compares whole code points rather than bytes.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
}

// A maps to 'A' and D to 'D' by the letter's index.
char letterName(AnswerLetter letter) { return static_cast<char>('A' + indexOf(letter)); }

QString describe(const Question &q) {
  return QStringLiteral("level %1 question %2").arg(indexOf(q.level)).arg(q.number);
}

// Calls visit five times per question: once for its question text with true, then once for each
// answer with false.
template <typename Visit> void forEachText(Visit visit) {
  for (const Question &q : QuestionBank::all()) {
    visit(q, q.questionText, true);
    for (std::string_view answer : q.answerTexts) visit(q, answer, false);
  }
}
}  // namespace

class QuestionBankTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void everyLevelHasItsTenQuestionsInOrder() {
    QCOMPARE(QuestionBank::all().size(), std::size_t{30});
    for (Level level : AllLevels)
      for (int n = 1; n <= QuestionsPerTest; ++n) {
        const Question &q = QuestionBank::question(level, n);
        QCOMPARE(q.level, level);
        QCOMPARE(q.number, n);
        // Pictures run on from Image5, one per question and ten per level: Medium question 1 is
        // Image15, Hard question 10 is Image34.
        QCOMPARE(q.picture, image(5 + 10 * indexOf(level) + n - 1));
      }
  }

  void answerKey_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("key");
    QTest::addRow("easy") << Level::Easy << QStringLiteral("BACDACDBCA");
    QTest::addRow("medium") << Level::Medium << QStringLiteral("CDBADBACBD");
    QTest::addRow("hard") << Level::Hard << QStringLiteral("ABABCDCDAB");
  }
  void answerKey() {
    QFETCH(Level, level);
    QFETCH(QString, key);
    QString actual;
    // Joins the keyed letters of questions 1 to 10 into one string, so a single comparison checks
    // the whole key.
    for (int n = 1; n <= QuestionsPerTest; ++n)
      actual += QLatin1Char(letterName(QuestionBank::question(level, n).correctLetter));
    QCOMPARE(actual, key);
  }

  void textLengthsInCodePoints_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("length");
    // Texts whose ellipsis or closing blank the eye cannot check.
    for (auto [n, length] : {std::pair{1, 55}, {2, 50}, {4, 41}, {6, 62}, {7, 53}, {9, 55}, {10, 44}})
      QTest::addRow("easy %d", n) << Level::Easy << n << length;
    for (auto [n, length] : {std::pair{1, 44}, {4, 63}, {6, 50}})
      QTest::addRow("hard %d", n) << Level::Hard << n << length;
  }
  void textLengthsInCodePoints() {
    QFETCH(Level, level);
    QFETCH(int, number);
    QFETCH(int, length);
    QCOMPARE(codePoints(QuestionBank::question(level, number).questionText), length);
  }

  void easyQuestionTenKeepsItsClosingBlank() {
    QVERIFY(QuestionBank::question(Level::Easy, 10).questionText.ends_with("\u2026 "));
  }

  void textsAreWithinTheirLengths() {
    forEachText([](const Question &q, std::string_view text, bool isQuestion) {
      const int length = codePoints(text);
      // A question must be 23 to 63 code points long and an answer 1 to 55; neither may start with
      // a blank or contain two blanks in a row.
      const auto [shortest, longest] = isQuestion ? std::pair{23, 63} : std::pair{1, 55};
      QVERIFY2(length >= shortest && length <= longest, qPrintable(describe(q)));
      QVERIFY2(!text.starts_with(' '), qPrintable(describe(q)));
      QVERIFY2(text.find("  ") == std::string_view::npos, qPrintable(describe(q)));
    });
  }

  void dashesAndEllipsesAreSingleCharacters() {
    forEachText([](const Question &q, std::string_view text, bool) {
      for (char32_t c : decoded(text))
        QVERIFY2(c != U'\u2013' && c != U'\u2014' && c != U'\u2212', qPrintable(describe(q)));
      QVERIFY2(text.find("..") == std::string_view::npos, qPrintable(describe(q)));
      // A blank before the ellipsis fails, while a blank after it, as in easy question 10, passes.
      QVERIFY2(text.find(" \u2026") == std::string_view::npos, qPrintable(describe(q)));
    });
  }

  void latinLettersOnlyNameAnswerLetters() {
    // Only easy answer 2D names letters; everywhere else a Latin look-alike of a Cyrillic
    // letter ("с", "а", "о") would be a typing slip.
    forEachText([](const Question &q, std::string_view text, bool) {
      // allowed is true for that one answer only; in it every Latin letter must be A to C, and a
      // Latin letter in any other text fails.
      const bool allowed = text == "в пунктах A, B, C нет правильного ответа";
      for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
          QVERIFY2(allowed && c >= 'A' && c <= 'C', qPrintable(describe(q)));
    });
    // Ties the exception to easy answer 2D, so the same text placed anywhere else still fails.
    QCOMPARE(QuestionBank::question(Level::Easy, 2).answerText(AnswerLetter::D),
             std::string_view("в пунктах A, B, C нет правильного ответа"));
  }

  void wordingsThatLookLikeSlipsAreKept() {
    // Whole strings are compared, so any change to these wordings fails the test.
    QCOMPARE(QuestionBank::question(Level::Hard, 3).questionText,
             std::string_view("Как измениться период колебаний маятника?"));
    QCOMPARE(QuestionBank::question(Level::Hard, 9).questionText,
             std::string_view("Как изменится частота колебательного контура?"));
    QCOMPARE(QuestionBank::question(Level::Hard, 5).questionText,
             std::string_view("Какова максимальная скорость груза"));
    QVERIFY(QuestionBank::question(Level::Medium, 8).questionText.ends_with("через 5с?"));
  }

  void sharedTextsKeepTheirOwnAnswersAndKeys() {
    const Question &third = QuestionBank::question(Level::Medium, 3);
    const Question &fifth = QuestionBank::question(Level::Medium, 5);
    // Medium 3 and 5 share a question text; both keys lead to the same answer text, but under
    // different letters.
    QCOMPARE(third.questionText, fifth.questionText);
    QCOMPARE(third.answerText(third.correctLetter), std::string_view("6,28 с"));
    QCOMPARE(fifth.answerText(fifth.correctLetter), std::string_view("6,28 с"));
    QVERIFY(third.correctLetter != fifth.correctLetter);

    // Hard 3, 4 and 9 offer the same four answers; 3 in its own order.
    const Question &h3 = QuestionBank::question(Level::Hard, 3);
    const Question &h4 = QuestionBank::question(Level::Hard, 4);
    const Question &h9 = QuestionBank::question(Level::Hard, 9);
    // Checking B and the keyed answers separately confirms that h3's order differs from h4's,
    // while each key still leads to its own question's answer.
    QCOMPARE(h4.answerTexts, h9.answerTexts);
    QCOMPARE(h3.answerText(AnswerLetter::B), std::string_view("увеличится в два раза"));
    QCOMPARE(h4.answerText(AnswerLetter::B), std::string_view("уменьшится в четыре раза"));
    QCOMPARE(h3.answerText(h3.correctLetter), std::string_view("уменьшится в два раза"));
    QCOMPARE(h4.answerText(h4.correctLetter), std::string_view("уменьшится в четыре раза"));
  }
};

QTEST_APPLESS_MAIN(QuestionBankTest)
#include "question_bank_test.moc"
