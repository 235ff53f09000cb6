/*
 * Drives a Form1 with real mouse clicks while ExpectedWindow replays each click, then reports
 * where the window, read through FormView, differs from what is expected.
 */
#include "pupil.h"

#include <QTest>

namespace {
void sitDownAt(Form1 &form) {
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
}
}  // namespace

// owned is declared before form, so *owned is already set when form binds to it.
Pupil::Pupil(std::unique_ptr<Form1> window) : owned(std::move(window)), form(*owned) { sitDownAt(form); }

Pupil::Pupil(Form1 &window) : form(window) { sitDownAt(form); }

QStringList Pupil::click(Control control) {
  clickAt(form, clickPoint(form, control));
  expected.click(control);
  return differences();
}

QStringList Pupil::clickAtPoint(QPoint point) {
  clickAt(form, point);
  // A point on no control leaves the expectation unchanged, so any change there is reported.
  if (const auto control = expected.controlAt(point.x(), point.y())) expected.click(*control);
  return differences();
}

QStringList Pupil::differences() const {
  QStringList lines;
  for (const std::string &line : expected.differences(view)) lines << QString::fromStdString(line);
  return lines;
}

void Pupil::run(const QString &script) {
  for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // QVERIFY2 returns on failure, so the script's later words are not clicked.
    const QStringList differences = click(controlNamed(word));
    QVERIFY2(differences.isEmpty(),
             qPrintable(QStringLiteral("after \"%1\": %2").arg(word, differences.join(QStringLiteral("; ")))));
  }
}

Control Pupil::controlNamed(const QString &word) {
  if (word == QLatin1String("ok")) return Command3;
  if (word == QLatin1String("go")) return Command2;
  if (word == QLatin1String("grade")) return Command1;
  if (word == QLatin1String("easy")) return levelButton(Level::Easy);
  if (word == QLatin1String("medium")) return levelButton(Level::Medium);
  if (word == QLatin1String("hard")) return levelButton(Level::Hard);
  // Any other word goes by its first letter: "C" gives 'C' - 'A' = 2.
  return answerButton(static_cast<AnswerLetter>(word.at(0).unicode() - 'A'));
}
