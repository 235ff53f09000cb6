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

  void noPicturesAtAll() { QVERIFY(allocatePictures({}).empty()); }
};

QTEST_MAIN(PictureMemoryTest)
#include "picture_memory_test.moc"
