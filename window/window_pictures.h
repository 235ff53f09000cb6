#pragma once

#include "controls.h"
#include "picture_decoding.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The window's 39 pictures, decoded for one device pixel ratio at the size each control shows
// it. Decoding starts as soon as the object is made, so that it can run while the rest of the
// program starts, and ends when the window takes the pictures.
class WindowPictures {
public:
  // Where each picture control finds its JPEG; an empty path leaves the control without one.
  using Source = std::function<QString(Control picture)>;

  WindowPictures(Source source, qreal devicePixelRatio);

  const Source &source() const { return m_source; }
  qreal devicePixelRatio() const { return m_devicePixelRatio; }

  // Waits for every picture; a picture that cannot be decoded comes as a null image.
  std::vector<std::pair<Control, QImage>> take();

private:
  Source m_source;
  qreal m_devicePixelRatio;
  std::vector<Control> m_controls;
  std::unique_ptr<PictureDecoding> m_decoding;
};
