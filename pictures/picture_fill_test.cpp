// Decodes every committed picture as the window will and checks that it can
// cover the pictures beneath it: the controls lie one over another, so a
// picture that is smaller, see-through or framed by an empty margin would let
// a lower one show.

#include <QImage>
#include <QTest>

namespace {

constexpr int PictureCount = 39;
constexpr int Side = 594;

// How deep an edge strip is looked at, and how close to white and to one
// another its pixels must all be for it to count as an empty margin.
constexpr int StripDepth = 3;
constexpr int NearWhite = 240;
constexpr int FlatSpread = 8;

// Whether the strip of the given rectangle is an empty margin: every pixel
// near white and all of them one flat colour. That is what a blank, undrawn
// border looks like after encoding; a drawn ground, light or dark, patterned
// or flat but coloured, is not one.
bool isEmptyMargin(const QImage &image, const QRect &strip) {
  int low = 255;
  int high = 0;
  for (int y = strip.top(); y <= strip.bottom(); ++y) {
    for (int x = strip.left(); x <= strip.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      for (int channel : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
        low = std::min(low, channel);
        high = std::max(high, channel);
      }
    }
  }
  return low >= NearWhite && high - low <= FlatSpread;
}

} // namespace

class PictureFillTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void fillsItsSquare_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= PictureCount; ++n)
      QTest::addRow("Image%d.jpg", n) << n;
  }
  void fillsItsSquare() {
    QFETCH(int, number);
    const QString path = QString::fromUtf8(KIV_PICTURES_DIR) + QStringLiteral("/Image%1.jpg").arg(number);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": cannot be decoded")));
    QCOMPARE(image.size(), QSize(Side, Side));
    QVERIFY2(!image.hasAlphaChannel(), qPrintable(path + QStringLiteral(": has an alpha channel")));

    const struct {
      const char *edge;
      QRect strip;
    } edges[] = {
        {"top", QRect(0, 0, Side, StripDepth)},
        {"bottom", QRect(0, Side - StripDepth, Side, StripDepth)},
        {"left", QRect(0, 0, StripDepth, Side)},
        {"right", QRect(Side - StripDepth, 0, StripDepth, Side)},
    };
    for (const auto &[edge, strip] : edges)
      QVERIFY2(!isEmptyMargin(image, strip),
               qPrintable(path + QStringLiteral(": empty white margin at the ") + QString::fromLatin1(edge)));
  }

  // The margin rule itself, on made-up pictures.
  void emptyMarginRecognised_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("emptyTopMargin");
    const auto filled = [](QColor colour) {
      QImage image(Side, Side, QImage::Format_RGB32);
      image.fill(colour);
      return image;
    };
    QImage framed = filled(QColor(30, 40, 120));
    for (int x = 0; x < Side; ++x)
      for (int y = 0; y < 10; ++y)
        framed.setPixel(x, y, qRgb(255, 255, 255));
    QImage ruledPaper = filled(QColor(252, 250, 245));
    for (int x = 0; x < Side; x += 20)
      for (int y = 0; y < Side; ++y)
        ruledPaper.setPixel(x, y, qRgb(150, 180, 220));

    QTest::addRow("white band across the top") << framed << true;
    QTest::addRow("blank white picture") << filled(Qt::white) << true;
    QTest::addRow("dark blue ground") << filled(QColor(0, 0, 64)) << false;
    QTest::addRow("light stand-in card") << filled(QColor(223, 231, 242)) << false;
    QTest::addRow("white paper ruled to the edge") << ruledPaper << false;
  }
  void emptyMarginRecognised() {
    QFETCH(QImage, image);
    QFETCH(bool, emptyTopMargin);
    QCOMPARE(isEmptyMargin(image, QRect(0, 0, Side, StripDepth)), emptyTopMargin);
  }
};

QTEST_GUILESS_MAIN(PictureFillTest)
#include "picture_fill_test.moc"
