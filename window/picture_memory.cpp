#include "picture_memory.h"

#include <QtNumeric>

#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t roundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

struct Block {
  explicit Block(std::size_t size) : data(static_cast<uchar *>(std::aligned_alloc(HugePage, roundUp(size, HugePage)))) {
    if (!data) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    // Only advice: where the system has no huge pages to give, ordinary pages serve. The part
    // that does not fill a huge page stays on ordinary ones, so that no memory is held unused.
    if (size >= HugePage) madvise(data, size / HugePage * HugePage, MADV_HUGEPAGE);
#endif
  }
  ~Block() { std::free(data); }
  Block(const Block &) = delete;
  Block &operator=(const Block &) = delete;

  uchar *data;
};

std::size_t bytesPerLine(QSize size) { return static_cast<std::size_t>(size.width()) * 4; }

// Each picture holds a share of the block; the last one let go frees it.
void releaseShare(void *share) { delete static_cast<std::shared_ptr<Block> *>(share); }
}  // namespace

std::vector<QImage> allocatePictures(const std::vector<QSize> &sizes) {
  std::size_t total = 0;
  for (const QSize size : sizes) {
    if (size.isEmpty()) continue;
    std::size_t bytes = 0;
    if (qMulOverflow(bytesPerLine(size), static_cast<std::size_t>(size.height()), &bytes) ||
        qAddOverflow(total, bytes, &total))
      throw std::bad_alloc();
  }
  std::vector<QImage> pictures;
  pictures.reserve(sizes.size());
  if (total == 0) {
    pictures.resize(sizes.size());
    return pictures;
  }

  const auto block = std::make_shared<Block>(total);
  uchar *next = block->data;
  for (const QSize size : sizes) {
    // An empty size makes a null picture, which would never hand back its share of the block.
    if (size.isEmpty()) {
      pictures.emplace_back();
      continue;
    }
    pictures.emplace_back(next, size.width(), size.height(), static_cast<qsizetype>(bytesPerLine(size)),
                          QImage::Format_RGB32, releaseShare, new std::shared_ptr<Block>(block));
    next += bytesPerLine(size) * static_cast<std::size_t>(size.height());
  }
  return pictures;
}
