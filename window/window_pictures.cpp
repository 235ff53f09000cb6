/*
 * The constructor walks the window description for picture controls (StretchedBoxed) and asks the
 * source for each one's path. It skips empty paths, records the control and the pixel size it is
 * shown at, and hands the list to PictureDecoding. take pairs the decoded images with the recorded
 * controls by position.
 */
#include "window_pictures.h"

#include "picture_box.h"
#include "window_description.h"

WindowPictures::WindowPictures(Source source, qreal devicePixelRatio)
    : m_source(std::move(source)), m_devicePixelRatio(devicePixelRatio) {
  std::vector<PictureDecoding::Picture> wanted;
  for (const ControlDescription &d : WindowDescription::controls()) {
    if (d.look != Look::StretchedBoxed) continue;
    QString path = m_source(d.control);
    if (path.isEmpty()) continue;
    // Twips become whole pixels, for example 4455 / 15 = 297, before the device pixel ratio is
    // applied.
    const QSize shown(d.width / WindowDescription::TwipsPerPixel, d.height / WindowDescription::TwipsPerPixel);
    m_controls.push_back(d.control);
    wanted.push_back({std::move(path), PictureBox::devicePixelSize(shown, devicePixelRatio)});
  }
  m_decoding = std::make_unique<PictureDecoding>(std::move(wanted));
}

std::vector<std::pair<Control, QImage>> WindowPictures::take() {
  std::vector<QImage> images = m_decoding->take();
  if (images.size() != m_controls.size()) return {};  // taken before
  std::vector<std::pair<Control, QImage>> pictures;
  // The images are paired by index, relying on take returning them in the order they were asked
  // for.
  for (std::size_t i = 0; i < m_controls.size(); ++i) pictures.emplace_back(m_controls[i], std::move(images[i]));
  return pictures;
}
