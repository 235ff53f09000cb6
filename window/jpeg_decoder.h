#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

// Decodes one JPEG straight into the layout the window paints from (QImage::Format_RGB32), at the
// size it is shown: the decoder's own DCT scaling does the shrinking while it decodes, so no
// full-size copy is ever made and no conversion pass follows. Only a size that no eighth of the
// picture's size reaches is finished with one smooth rescale.
struct DecodedJpeg {
  QImage image;   // null when the data cannot be decoded
  QString error;  // why, when it cannot
};

DecodedJpeg decodeJpeg(std::span<const unsigned char> data, QSize shownSize);

// The same into a picture already made, of the shown size and in that layout. Returns why it
// cannot, or an empty string; what the picture holds after a failure is undefined.
QString decodeJpegInto(std::span<const unsigned char> data, QImage &picture);
