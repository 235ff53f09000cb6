#pragma once

#include <QImage>
#include <QString>

#include <span>

// Decodes one JPEG straight into a picture already made, of the size it is shown at and in the
// layout the window paints from (QImage::Format_RGB32). The decoder's own DCT scaling does the
// shrinking while it decodes, so no full-size copy is ever made and no conversion pass follows;
// only a size that no eighth of the picture's size reaches is finished with one smooth rescale.
// Returns why it cannot, or an empty string; what the picture holds after a failure is undefined.
QString decodeJpegInto(std::span<const unsigned char> data, QImage &picture);
