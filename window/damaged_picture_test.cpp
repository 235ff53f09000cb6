#include "pupil.h"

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
    Pupil pupil(std::make_unique<Form1>(
        [&](Control picture) { return picture == image(5) ? damaged : Form1::builtInPicture(picture); }));
    pupil.run(QStringLiteral("ok easy go"));  // question 1, whose picture is the damaged one, over the level picture

    const QImage shot = pupil.form.grab().toImage();
    const QRect inside = pupil.form.widget(image(5))->geometry().adjusted(1, 1, -1, -1);
    const QColor neutral(NeutralColor.red, NeutralColor.green, NeutralColor.blue);
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
      for (int x = inside.left(); x <= inside.right(); x += 3)
        QVERIFY2(shot.pixelColor(x, y) == neutral, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    pupil.run(QStringLiteral("go go go go go go go go go go grade"));
    QCOMPARE(pupil.expected.phase(), TestPhase::GradeShown);
  }
};

QTEST_MAIN(DamagedPictureTest)
#include "damaged_picture_test.moc"
