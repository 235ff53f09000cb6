/*
 * Checks every question and answer text of the bank against the label that shows it. The data
 * function makes one row per text, naming the level, question number and answer letter, and
 * holding the label number and the text. Each row takes that label from a Form1 made once, wraps
 * the text with wrapAtBlanks in the label's font and text area, and checks line widths, total
 * height and that no character is lost.
 */
#include "form1.h"
#include "label_box.h"
#include "question_bank.h"
#include "text_wrap.h"

#include <QTest>

// Every question and answer must show whole in its label, broken at blanks, in the window's
// font as it really measures: no line wider than the label, no line below its bottom edge.
class TextFitTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // One window serves every row, so its widgets and fonts are built only once.
  void initTestCase() { m_form = std::make_unique<Form1>(); }

  void everyTextFitsItsLabel_data() {
    QTest::addColumn<int>("labelNumber");
    QTest::addColumn<QString>("text");
    const char *levels[] = {"easy", "medium", "hard"};
    for (const Question &q : QuestionBank::all()) {
      // indexOf(q.level) must fall within 0 to 2, the three entries of levels.
      const char *level = levels[indexOf(q.level)];
      QTest::addRow("%s %d question", level, q.number)
          << Label1.number << QString::fromUtf8(q.questionText.data(), static_cast<qsizetype>(q.questionText.size()));
      for (AnswerLetter letter : AllAnswerLetters) {
        const std::string_view answer = q.answerText(letter);
        // The letter's index picks the tag, for example index 2 gives 'C'.
        QTest::addRow("%s %d answer %c", level, q.number, 'A' + indexOf(letter))
            << answerLabel(letter).number << QString::fromUtf8(answer.data(), static_cast<qsizetype>(answer.size()));
      }
    }
  }
  void everyTextFitsItsLabel() {
    QFETCH(int, labelNumber);
    QFETCH(QString, text);
    // The cast is unchecked, so label(labelNumber) must be a LabelBox.
    const auto *box = static_cast<const LabelBox *>(m_form->widget(label(labelNumber)));
    const QFontMetricsF metrics(box->font());
    const QRectF area = box->textArea();
    const QStringList lines = wrapAtBlanks(text, metrics, area.width());
    for (const QString &line : lines)
      QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= area.width(), qPrintable(line));
    // The first line needs the font height and each further line adds a line spacing; with spacing
    // 20 and height 18, three lines need 2 × 20 + 18 = 58.
    const qreal height = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    QVERIFY2(
        height <= area.height(),
        qPrintable(
            QStringLiteral("%1 lines need %2 px, the label has %3").arg(lines.size()).arg(height).arg(area.height())));
    // Each break drops exactly one blank, so joining with one blank must give back the text.
    QCOMPARE(lines.join(QLatin1Char(' ')), text);  // wrapping loses no character
  }

private:
  std::unique_ptr<Form1> m_form;
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
