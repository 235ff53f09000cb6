#include "grade_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The level pictures tell the pupil, before the test, how it will be graded: their tables must
// say what the program's grade tables do, row for row. Read from the pictures' sources, whose
// rows are "<text>0-7</text>" then "<text>2</text>", the lowest band first.
class LevelPicturesTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void tableAgreesWithTheGradeTable_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("source");
    QTest::addRow("easy") << Level::Easy << QStringLiteral("Image2.svg");
    QTest::addRow("medium") << Level::Medium << QStringLiteral("Image3.svg");
    QTest::addRow("hard") << Level::Hard << QStringLiteral("Image4.svg");
  }
  void tableAgreesWithTheGradeTable() {
    QFETCH(Level, level);
    QFETCH(QString, source);
    QFile file(QStringLiteral(KIV_PICTURES_DIR "/src/") + source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());

    QStringList drawn;
    const QRegularExpression row(QStringLiteral(R"(<text[^>]*>(\d+)-(\d+)</text>\s*<text[^>]*>(\d)</text>)"));
    for (const QRegularExpressionMatch &m : row.globalMatch(svg))
      drawn << QStringLiteral("%1-%2 → %3").arg(m.captured(1), m.captured(2), m.captured(3));

    QStringList graded;
    for (const GradeBand &band : GradeTable::bands(level))
      graded << QStringLiteral("%1-%2 → %3").arg(band.lowestScore).arg(band.highestScore).arg(valueOf(band.grade));
    QCOMPARE(drawn, graded);
  }
};

QTEST_GUILESS_MAIN(LevelPicturesTest)
#include "level_pictures_test.moc"
