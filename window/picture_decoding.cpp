#include "picture_decoding.h"

#include "jpeg_decoder.h"
#include "picture_memory.h"

#include <QFile>
#include <QResource>
#include <QThread>

#include <algorithm>
#include <exception>
#include <new>
#include <system_error>

namespace {
std::vector<QSize> shownSizes(const std::vector<PictureDecoding::Picture> &pictures) {
  std::vector<QSize> sizes;
  for (const PictureDecoding::Picture &picture : pictures) sizes.push_back(picture.shownSize);
  return sizes;
}
}  // namespace

PictureDecoding::PictureDecoding(std::vector<Picture> pictures, int threads)
    : m_pictures(std::move(pictures)), m_errors(m_pictures.size()) {
  // Qt takes the first thread that asks it for its own thread for the main one. Decoding may start
  // before the application object exists, so the asking thread asks first, not a worker.
  QThread::currentThread();
  const auto workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)) - 1, m_pictures.size());
  if (workers > 0) {
    try {
      m_firstWorker = std::jthread([this, workers] {
        prepare(workers - 1);
        decodeUntilNoneLeft();
      });
      return;
    } catch (const std::system_error &) {
      // No thread to be had: the asking thread decodes them all when it takes them.
    }
  }
  prepare(0);
}

PictureDecoding::~PictureDecoding() {
  // Pictures nobody asked for are not decoded; those under way are finished before the workers end.
  m_next = m_pictures.size();
  if (m_firstWorker.joinable()) m_firstWorker.join();
  m_otherWorkers.clear();
}

void PictureDecoding::prepare(std::size_t moreWorkers) {
  try {
    m_images = allocatePictures(shownSizes(m_pictures));
  } catch (const std::bad_alloc &) {
    // Every picture then shows as an empty box, and the window still works.
    m_images.assign(m_pictures.size(), QImage());
    m_errors.assign(m_pictures.size(), QStringLiteral("no memory for the pictures"));
  }
  m_prepared.store(true, std::memory_order_release);
  m_prepared.notify_all();
  m_otherWorkers.reserve(moreWorkers);
  try {
    for (std::size_t i = 0; i < moreWorkers; ++i) m_otherWorkers.emplace_back([this] { decodeUntilNoneLeft(); });
  } catch (const std::system_error &) {
    // Fewer threads than asked for: those running decode the rest.
  }
}

std::vector<QImage> PictureDecoding::take() {
  m_prepared.wait(false, std::memory_order_acquire);
  decodeUntilNoneLeft();
  if (m_firstWorker.joinable()) m_firstWorker.join();  // the others were started before it ended
  m_otherWorkers.clear();                              // joins them
  for (std::size_t i = 0; i < m_pictures.size(); ++i)
    if (!m_errors[i].isEmpty())
      qWarning("picture %s cannot be decoded: %s", qPrintable(m_pictures[i].path), qPrintable(m_errors[i]));
  return std::move(m_images);
}

int PictureDecoding::threadsToUse() {
  // Four threads decode the 39 pictures in about the time the toolkit takes to start, and the
  // window needs them only after that. More threads finish no sooner for the window, but take
  // cores and memory traffic from the thread that starts the toolkit and builds the window.
  constexpr int Enough = 4;
  return std::min(QThread::idealThreadCount(), Enough);
}

void PictureDecoding::decodeUntilNoneLeft() {
  for (std::size_t i = m_next++; i < m_pictures.size(); i = m_next++) decode(i);
}

void PictureDecoding::decode(std::size_t index) {
  QImage &decoded = m_images[index];  // the one handle on its memory, so writing to it copies nothing
  if (decoded.isNull()) {
    if (m_errors[index].isEmpty()) m_errors[index] = QStringLiteral("no size to decode it at");
    return;
  }
  // Nothing a picture can do may end a worker, which would end the program.
  try {
    m_errors[index] = decodeFrom(m_pictures[index].path, decoded);
  } catch (const std::exception &error) {
    m_errors[index] = QString::fromLocal8Bit(error.what());
  }
  if (!m_errors[index].isEmpty()) decoded = QImage();
}

QString PictureDecoding::decodeFrom(const QString &path, QImage &decoded) {
  // A picture built into the program is read where it lies, when the build stored it uncompressed.
  const QResource builtIn(path);
  if (builtIn.isValid() && builtIn.compressionAlgorithm() == QResource::NoCompression)
    return decodeJpegInto({builtIn.data(), static_cast<std::size_t>(builtIn.size())}, decoded);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  const QByteArray data = file.readAll();
  return decodeJpegInto(
      {reinterpret_cast<const unsigned char *>(data.constData()), static_cast<std::size_t>(data.size())}, decoded);
}
