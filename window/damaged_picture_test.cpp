#include "expected_window.h"
#include "form1.h"
#include "form_view.h"

#include <QRegularExpression>
#include <QTest>

// A picture that cannot be decoded must not take the window down with it: the window opens and
// works, the control shows an opaque neutral box (never the picture beneath it), and one line
// on stderr names the picture.
class DamagedPictureTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void theWindowWorksAndTheBoxStaysOpaque() {
    const QString damaged = QStringLiteral(KIV_TESTDATA_DIR "/damaged.jpg");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^picture .*damaged\\.jpg cannot be decoded")));
    Form1 form([&](Control picture) { return picture == image(5) ? damaged : Form1::builtInPicture(picture); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const FormView view(form);
    ExpectedWindow expected;
    const auto click = [&](Control c) {
      clickAt(form, clickPoint(form, c));
      expected.click(c);
      QVERIFY(expected.differences(view).empty());
    };
    click(Command3);
    click(levelButton(Level::Easy));
    click(Command2);  // question 1, whose picture is the damaged one, lies over the level picture

    const QImage shot = form.grab().toImage();
    const QRect inside = form.widget(image(5))->geometry().adjusted(1, 1, -1, -1);
    const QColor neutral(NeutralColor.red, NeutralColor.green, NeutralColor.blue);
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
      for (int x = inside.left(); x <= inside.right(); x += 3)
        QVERIFY2(shot.pixelColor(x, y) == neutral, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    for (int n = 1; n <= QuestionsPerTest; ++n) click(Command2);
    click(Command1);
    QCOMPARE(expected.phase(), TestPhase::GradeShown);
  }
};

QTEST_MAIN(DamagedPictureTest)
#include "damaged_picture_test.moc"
