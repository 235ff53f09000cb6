// Lays pictures side by side at the size the window shows them, so that a
// drawing can be judged for legibility as the pupil will see it.
//
// usage: contact_sheet OUT.png SIZE COLUMNS PICTURE...
// Each picture is stretched to SIZE x SIZE as the picture controls stretch it;
// a picture smaller than SIZE (the icon) is enlarged without smoothing.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: contact_sheet OUT.png SIZE COLUMNS PICTURE...\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  const int columns = std::atoi(argv[3]);
  const int count = argc - 4;
  if (size <= 0 || columns <= 0) {
    std::fprintf(stderr, "contact_sheet: SIZE and COLUMNS must be positive\n");
    return 2;
  }
  constexpr int Gap = 8;
  const int rows = (count + columns - 1) / columns;
  const int across = count < columns ? count : columns;
  QImage sheet(Gap + across * (size + Gap), Gap + rows * (size + Gap), QImage::Format_RGB32);
  // A mid grey that neither the window's dark blue nor a white picture blends into.
  sheet.fill(QColor(120, 120, 120));

  QPainter painter(&sheet);
  for (int i = 0; i < count; ++i) {
    const QImage picture(QString::fromLocal8Bit(argv[4 + i]));
    if (picture.isNull()) {
      std::fprintf(stderr, "%s: cannot read\n", argv[4 + i]);
      return 1;
    }
    const bool enlarge = picture.width() < size;
    const QImage shown = picture.scaled(size, size, Qt::IgnoreAspectRatio,
                                        enlarge ? Qt::FastTransformation : Qt::SmoothTransformation);
    painter.drawImage(Gap + (i % columns) * (size + Gap), Gap + (i / columns) * (size + Gap), shown);
  }
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "%s: cannot write\n", argv[1]);
    return 1;
  }
  return 0;
}
