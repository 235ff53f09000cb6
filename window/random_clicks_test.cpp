#include "expected_window.h"
#include "form1.h"
#include "form_view.h"

#include <QRandomGenerator>
#include <QTest>

// A pupil who clicks anywhere: many thousands of clicks at random points of the real window,
// each checked against what the window must show and against the rules of a test.
// KIV_RANDOM_SEED and KIV_RANDOM_CLICKS set another seed and length, for a longer soak.
class RandomClicksTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void randomClicksKeepTheRules() {
    const quint32 seed =
        qEnvironmentVariableIsSet("KIV_RANDOM_SEED") ? qEnvironmentVariableIntValue("KIV_RANDOM_SEED") : 20261214;
    const int clicks =
        qEnvironmentVariableIsSet("KIV_RANDOM_CLICKS") ? qEnvironmentVariableIntValue("KIV_RANDOM_CLICKS") : 20000;
    QRandomGenerator random(seed);

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const FormView view(form);
    ExpectedWindow expected;
    const std::array<Control, 10> buttons{Command1,  Command2,  Command3,  option(1), option(2),
                                          option(3), option(4), option(5), option(6), option(7)};
    int tests = 0;
    for (int i = 0; i < clicks; ++i) {
      // Half anywhere in the window, half somewhere on a button, edges and overlaps included,
      // so that tests get finished.
      QPoint point(random.bounded(form.width()), random.bounded(form.height()));
      if (random.bounded(2) == 0) {
        const QWidget *button = form.widget(buttons[random.bounded(static_cast<int>(buttons.size()))]);
        point = button->mapTo(&form, QPoint(random.bounded(button->width()), random.bounded(button->height())));
      }
      clickAt(form, point);
      if (const auto control = expected.controlAt(point.x(), point.y())) {
        const bool gradeShown = expected.click(*control) && *control == Command1;
        tests += gradeShown;
      }
      std::vector<std::string> wrong = expected.differences(view);
      const std::vector<std::string> broken = brokenRules(view);
      wrong.insert(wrong.end(), broken.begin(), broken.end());
      if (!wrong.empty()) {
        QStringList lines;
        for (const std::string &line : wrong) lines << QString::fromStdString(line);
        QFAIL(qPrintable(QStringLiteral("seed %1, click %2 at %3,%4: %5")
                             .arg(seed)
                             .arg(i)
                             .arg(point.x())
                             .arg(point.y())
                             .arg(lines.join(QStringLiteral("; ")))));
      }
    }
    qInfo("seed %u: %d clicks, %d tests taken to their grade", seed, clicks, tests);
  }
};

QTEST_MAIN(RandomClicksTest)
#include "random_clicks_test.moc"
