#include "picture_decoding.h"

#include <QRegularExpression>
#include <QTest>

// Many pictures decoded on many threads come back whole and in the order asked for, whatever
// the number of threads; one that cannot be read is named once and comes back empty.
class PictureDecodingTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void handsBackEveryPictureInOrder_data() {
    QTest::addColumn<int>("threads");
    QTest::newRow("the asking thread alone") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("more threads than pictures") << 64;
  }

  void handsBackEveryPictureInOrder() {
    QFETCH(int, threads);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^picture .*Image3\\.jpg")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^picture .*missing\\.jpg cannot be decoded")));
    std::vector<PictureDecoding::Picture> wanted;
    for (int n = 39; n >= 1; --n)
      wanted.push_back({QStringLiteral(":/pictures/Image%1.jpg").arg(n), QSize(297 - n, 297 + n)});
    wanted.push_back({QStringLiteral("/nonexistent/missing.jpg"), QSize(297, 297)});

    const std::vector<QImage> images = PictureDecoding(wanted, threads).take();
    QCOMPARE(images.size(), wanted.size());
    for (std::size_t i = 0; i + 1 < wanted.size(); ++i) QCOMPARE(images[i].size(), wanted[i].shownSize);
    QVERIFY(images.back().isNull());

    // Decoded where they were laid out, one after another in one block: no picture was copied.
    for (std::size_t i = 0; i + 2 < wanted.size(); ++i)
      QCOMPARE(images[i + 1].constBits(), images[i].constBits() + images[i].sizeInBytes());
  }

  // Without memory for the pictures, or for one picture asked at no size, every worker carries on:
  // the pictures concerned come back null, each named in a warning, and nothing ends the program.
  void picturesThatCannotBeHeldComeBackNull_data() {
    QTest::addColumn<int>("threads");
    QTest::newRow("the asking thread alone") << 1;
    QTest::newRow("with workers") << 4;
  }

  void picturesThatCannotBeHeldComeBackNull() {
    QFETCH(int, threads);
    const QString builtIn = QStringLiteral(":/pictures/Image1.jpg");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Image1\\.jpg cannot be decoded: no size")));
    const std::vector<QImage> none = PictureDecoding({{builtIn, QSize(297, 297)}, {builtIn, QSize(0, 0)}}, threads).take();
    QVERIFY(!none[0].isNull());
    QVERIFY(none[1].isNull());

    for (int i = 0; i < 3; ++i)
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be decoded: no memory")));
    const std::vector<QImage> images =
        PictureDecoding({3, {builtIn, QSize(1 << 30, 1 << 30)}}, threads).take();
    QCOMPARE(images.size(), std::size_t{3});
    for (const QImage &image : images) QVERIFY(image.isNull());
  }

  // A window closed before its pictures were asked for must not leave workers behind.
  void endsCleanlyWhenNothingIsTaken() {
    std::vector<PictureDecoding::Picture> wanted(200, {QStringLiteral(":/pictures/Image1.jpg"), QSize(297, 297)});
    PictureDecoding(std::move(wanted), 8);
  }
};

QTEST_MAIN(PictureDecodingTest)
#include "picture_decoding_test.moc"
