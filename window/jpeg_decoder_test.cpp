/*
 * Checks decodeJpegInto against Qt's own JPEG reader on the pictures built into the resources.
 * Each case makes an RGB32 picture at the shown size, decodes into it, and compares smoothed 37 ×
 * 37 reductions of both results, allowing a mean gap below 3 per channel. Other cases feed it
 * empty, foreign, truncated, scrambled and oversized data and expect an error text with no
 * picture.
 */
#include "jpeg_decoder.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

#include <vector>

namespace {
QByteArray builtIn(int number) {
  QFile file(QStringLiteral(":/pictures/Image%1.jpg").arg(number));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Decoded {
  QImage image;  // null when it could not be decoded
  QString error;
};

Decoded decode(const QByteArray &data, QSize shown) {
  // decodeJpegInto refuses a null or non-RGB32 picture, so one is made at the shown size first.
  QImage picture(shown, QImage::Format_RGB32);
  QString error = decodeJpegInto(
      {reinterpret_cast<const unsigned char *>(data.constData()), static_cast<std::size_t>(data.size())}, picture);
  // After a failure the picture's contents are undefined, so it is dropped and a null image marks
  // the failure.
  if (!error.isEmpty()) picture = QImage();
  return {picture, error};
}

// Mean difference per colour channel between two pictures, seen coarsely: how the two decoders
// resample sharp edges differs, what the pictures show must not.
double meanDifference(QImage a, QImage b) {
  // Smoothly shrinking both to 37 square averages away differences in edge resampling before the
  // pixels are compared.
  a = a.scaled(37, 37, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  b = b.scaled(37, 37, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  // The sum covers three channels per pixel, so the result is a mean channel difference on the 0
  // to 255 scale.
  return sum / (3.0 * a.width() * a.height());
}
}  // namespace

class JpegDecoderTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void decodesAtTheShownSize_data() {
    QTest::addColumn<QSize>("shown");
    QTest::newRow("half size, the 297 square at ratio 1") << QSize(297, 297);
    QTest::newRow("full size, ratio 2") << QSize(594, 594);
    QTest::newRow("five eighths, ratio 1.25") << QSize(372, 372);
    // With the 594-pixel side that the full-size row names, four eighths give 297, short of 327,
    // and five give 372, so 372 is decoded and one smooth rescale brings it to 327.
    QTest::newRow("no eighth fits, ratio 1.1") << QSize(327, 327);
    // Scales up to sixteen eighths are tried; ten eighths, 743, is the first that reaches 700, and
    // it is then shrunk.
    QTest::newRow("larger than drawn") << QSize(700, 700);
    // Both sides must be reached, so 200 × 120 decodes at three eighths, 223 square, and is then
    // rescaled unevenly.
    QTest::newRow("not square") << QSize(200, 120);
  }

  // Colours in the right order, every pixel opaque, and the picture the standard decoder sees.
  void decodesAtTheShownSize() {
    QFETCH(QSize, shown);
    const QByteArray data = builtIn(15);
    const Decoded decoded = decode(data, shown);
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    QCOMPARE(decoded.image.size(), shown);
    QCOMPARE(decoded.image.format(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) QCOMPARE(qAlpha(decoded.image.pixel(x, y)), 255);

    QImage reference = QImage::fromData(data).scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(decoded.image, reference.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
  }

  void everyBuiltInPictureDecodesAsTheStandardDecoderSeesIt() {
    for (int n = 1; n <= 39; ++n) {
      const QByteArray data = builtIn(n);
      const Decoded decoded = decode(data, QSize(297, 297));
      QVERIFY2(!decoded.image.isNull(), qPrintable(QStringLiteral("Image%1: %2").arg(n).arg(decoded.error)));
      const QImage reference = QImage::fromData(data)
                                   .scaled(297, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
      const double difference = meanDifference(decoded.image, reference);
      QVERIFY2(difference < 3.0, qPrintable(QStringLiteral("Image%1 differs by %2").arg(n).arg(difference)));
    }
  }

  void refusesWhatIsNotAWholePicture_data() {
    QTest::addColumn<QByteArray>("data");
    const QByteArray whole = builtIn(20);
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a not a picture at all");
    QTest::newRow("header only") << whole.left(600);
    QTest::newRow("cut in the middle") << whole.left(whole.size() / 2);
    QByteArray scrambled = whole;
    // Writing 0xFF every seventh byte from a third to half way through the file breaks the coded
    // data; the decoder turns libjpeg's corrupt-data warnings into a failure.
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() / 2; i += 7) scrambled[i] = char(0xFF);
    QTest::newRow("corrupt scan") << scrambled;
    // Width and height in the frame header claim 60000 × 60000.
    QByteArray huge = whole;
    // In the frame header the two-byte marker is followed by a two-byte length and a one-byte
    // precision, so bytes 5 and 6 hold the height and 7 and 8 the width, high byte first.
    const qsizetype frame = huge.indexOf(QByteArray("\xFF\xC0", 2));
    huge[frame + 5] = char(0xEA), huge[frame + 6] = char(0x60), huge[frame + 7] = char(0xEA), huge[frame + 8] = char(0x60);
    // Sides above the decoder's 8192 limit are refused right after the header, before any memory
    // for the picture is requested.
    QTest::newRow("absurdly large") << huge;
  }

  void refusesWhatIsNotAWholePicture() {
    QFETCH(QByteArray, data);
    const Decoded decoded = decode(data, QSize(297, 297));
    QVERIFY(decoded.image.isNull());
    QVERIFY(!decoded.error.isEmpty());
  }
};

QTEST_MAIN(JpegDecoderTest)
#include "jpeg_decoder_test.moc"
