#include "picture_decoding.h"

#include "jpeg_decoder.h"

#include <QFile>
#include <QResource>
#include <QThread>

#include <algorithm>

PictureDecoding::PictureDecoding(std::vector<Picture> pictures, int threads)
    : m_pictures(std::move(pictures)), m_images(m_pictures.size()), m_errors(m_pictures.size()) {
  const auto workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)) - 1, m_pictures.size());
  m_workers.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) m_workers.emplace_back([this] { decodeUntilNoneLeft(); });
}

PictureDecoding::~PictureDecoding() {
  // Pictures nobody asked for are not decoded; those under way are finished before the workers end.
  m_next = m_pictures.size();
}

std::vector<QImage> PictureDecoding::take() {
  decodeUntilNoneLeft();
  m_workers.clear();  // joins them
  for (std::size_t i = 0; i < m_pictures.size(); ++i)
    if (!m_errors[i].isEmpty())
      qWarning("picture %s cannot be decoded: %s", qPrintable(m_pictures[i].path), qPrintable(m_errors[i]));
  return std::move(m_images);
}

int PictureDecoding::threadsToUse() { return QThread::idealThreadCount(); }

void PictureDecoding::decodeUntilNoneLeft() {
  for (std::size_t i = m_next++; i < m_pictures.size(); i = m_next++) decode(i);
}

void PictureDecoding::decode(std::size_t index) {
  const Picture &picture = m_pictures[index];
  DecodedJpeg decoded;
  // A picture built into the program is read where it lies, when the build stored it uncompressed.
  const QResource builtIn(picture.path);
  if (builtIn.isValid() && builtIn.compressionAlgorithm() == QResource::NoCompression) {
    decoded = decodeJpeg({builtIn.data(), static_cast<std::size_t>(builtIn.size())}, picture.shownSize);
  } else {
    QFile file(picture.path);
    if (!file.open(QIODevice::ReadOnly)) {
      m_errors[index] = file.errorString();
      return;
    }
    const QByteArray data = file.readAll();
    decoded = decodeJpeg({reinterpret_cast<const unsigned char *>(data.constData()), static_cast<std::size_t>(data.size())},
                         picture.shownSize);
  }
  m_images[index] = std::move(decoded.image);
  m_errors[index] = std::move(decoded.error);
}
