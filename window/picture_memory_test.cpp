#include "picture_memory.h"

#include <QTest>

// The pictures share one block without overlapping, are written in place (never copied out of
// the block), and keep their memory for as long as any of them is held.
class PictureMemoryTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void picturesAreSeparateAndWrittenInPlace() {
    const std::vector<QSize> sizes{{297, 297}, {1, 1}, {7, 3}, {297, 297}, {594, 594}};
    std::vector<QImage> pictures = allocatePictures(sizes);
    QCOMPARE(pictures.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      QCOMPARE(pictures[i].size(), sizes[i]);
      QCOMPARE(pictures[i].format(), QImage::Format_RGB32);
      const uchar *before = pictures[i].constBits();
      pictures[i].fill(QColor::fromRgb(static_cast<int>(i) * 40, 10, 20));
      QCOMPARE(pictures[i].constBits(), before);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const QImage &p = pictures[i];
      QCOMPARE(p.pixel(0, 0), qRgb(static_cast<int>(i) * 40, 10, 20));
      QCOMPARE(p.pixel(p.width() - 1, p.height() - 1), qRgb(static_cast<int>(i) * 40, 10, 20));
    }
  }

  void aPictureOutlivesTheOthers() {
    QImage kept;
    {
      std::vector<QImage> pictures = allocatePictures({{297, 297}, {297, 297}});
      pictures[1].fill(Qt::red);
      kept = pictures[1];
    }
    QCOMPARE(kept.pixel(296, 296), qRgb(255, 0, 0));
  }

  // A picture of no size is null, and holds no share of the block: were it to, the block would
  // never be freed (the sanitizer pass finds that leak).
  void anEmptySizeGetsANullPicture() {
    const std::vector<QImage> pictures = allocatePictures({{297, 297}, {0, 0}, {297, 0}, {3, 3}});
    QCOMPARE(pictures.size(), std::size_t{4});
    QVERIFY(!pictures[0].isNull());
    QVERIFY(pictures[1].isNull());
    QVERIFY(pictures[2].isNull());
    QCOMPARE(pictures[3].size(), QSize(3, 3));
    QCOMPARE(allocatePictures({{0, 0}}).size(), std::size_t{1});
    QVERIFY(allocatePictures({}).empty());
  }

  // Sizes whose bytes do not fit in memory, or not even in a number, are refused, never wrapped
  // round to a small block that the pictures would then overrun.
  void sizesBeyondMemoryAreRefused_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("count");
    QTest::newRow("too large to map") << QSize(1 << 30, 1 << 30) << 1;
    QTest::newRow("too large to count") << QSize(1 << 30, 1 << 30) << 8;
  }

  void sizesBeyondMemoryAreRefused() {
    QFETCH(QSize, size);
    QFETCH(int, count);
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, allocatePictures(std::vector<QSize>(count, size)));
  }
};

QTEST_MAIN(PictureMemoryTest)
#include "picture_memory_test.moc"
