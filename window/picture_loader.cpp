#include "picture_loader.h"

#include <QImageReader>
#include <QLoggingCategory>

QImage loadPicture(const QString &path, QSize size) {
  // The JPEG decoder has its own warnings, which do not say which picture they concern; the one
  // line below does. (QT_LOGGING_RULES can turn the decoder's back on.)
  static const bool quietDecoder = [] {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg.warning=false"));
    return true;
  }();
  Q_UNUSED(quietDecoder);

  QImageReader reader(path);
  reader.setScaledSize(size);
  QImage picture = reader.read();
  if (picture.isNull())
    qWarning("picture %s cannot be decoded: %s", qPrintable(path), qPrintable(reader.errorString()));
  return picture;
}
