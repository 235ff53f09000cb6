#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <thread>
#include <vector>

// Decodes the window's pictures all at once, while the window goes on building its controls:
// workers take the pictures one at a time, and the thread that finally asks for them joins in
// with whatever is left. Starting a thread takes a while, so the asking thread starts only the
// first worker, which makes the pictures' memory and starts the others. Pictures built into the
// program are decoded from where they lie in memory, with no copy of their data.
class PictureDecoding {
public:
  struct Picture {
    QString path;
    QSize shownSize;  // in device pixels
  };

  // Starts decoding. threads counts the asking thread, so threads - 1 workers are started.
  PictureDecoding(std::vector<Picture> pictures, int threads = threadsToUse());
  ~PictureDecoding();
  PictureDecoding(const PictureDecoding &) = delete;
  PictureDecoding &operator=(const PictureDecoding &) = delete;

  // Waits for every picture, helping to decode them, and hands them over in the order asked for.
  // A picture that cannot be decoded is a null image, after one warning naming it.
  std::vector<QImage> take();

  // As many threads as the processors this process may run on, up to four.
  static int threadsToUse();

private:
  void prepare(std::size_t moreWorkers);
  void decodeUntilNoneLeft();
  void decode(std::size_t index);
  static QString decodeFrom(const QString &path, QImage &decoded);

  std::vector<Picture> m_pictures;
  std::vector<QImage> m_images;  // made by prepare()
  std::vector<QString> m_errors;
  std::atomic<std::size_t> m_next{0};
  std::atomic<bool> m_prepared{false};
  std::jthread m_firstWorker;
  std::vector<std::jthread> m_otherWorkers;  // started by the first
};
