#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {
// Four bytes per pixel in the order QImage::Format_RGB32 keeps them in memory (0xffRRGGBB as a
// native word), with the fourth byte set to 0xff by the decoder.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE WindowPixelLayout = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE WindowPixelLayout = JCS_EXT_ARGB;
#endif

// A picture larger than this is not one of ours; refusing it keeps a damaged header from asking
// for gigabytes.
constexpr JDIMENSION LargestSide = 8192;

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void escapeOnError(j_common_ptr info) {
  auto *errors = reinterpret_cast<ErrorManager *>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->escape, 1);
}

// libjpeg carries on past corrupt data with grey where the picture should be; a picture that is
// not whole is treated as one that cannot be decoded.
void escapeOnWarning(j_common_ptr info, int level) {
  if (level < 0) escapeOnError(info);
}

// The smallest of libjpeg's scalings (1/8 to 16/8) that reaches the shown size.
void chooseScale(jpeg_decompress_struct &info, QSize shownSize) {
  for (unsigned eighths = 1; eighths <= 16; ++eighths) {
    info.scale_num = eighths;
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);
    if (static_cast<int>(info.output_width) >= shownSize.width() &&
        static_cast<int>(info.output_height) >= shownSize.height())
      return;
  }
}

// Everything a decoding changes lives here rather than in the function that calls setjmp, so that
// all of it is still valid after libjpeg jumps back there on an error.
struct Decoding {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  QImage otherSize;  // only when no eighth of the picture's size is the shown size
  QString failure;
};

// Decodes into the picture, or into otherSize; false, with the failure, when it cannot.
bool decode(Decoding &d, std::span<const unsigned char> data, QImage &picture) {
  d.info.err = jpeg_std_error(&d.errors.base);
  d.errors.base.error_exit = escapeOnError;
  d.errors.base.emit_message = escapeOnWarning;
  if (setjmp(d.errors.escape)) {
    jpeg_destroy_decompress(&d.info);
    d.failure = QString::fromLocal8Bit(d.errors.message);
    return false;
  }
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&d.info, TRUE);
  if (d.info.image_width > LargestSide || d.info.image_height > LargestSide) {
    jpeg_destroy_decompress(&d.info);
    d.failure = QStringLiteral("picture of %1 × %2 is too large").arg(d.info.image_width).arg(d.info.image_height);
    return false;
  }
  d.info.out_color_space = WindowPixelLayout;
  chooseScale(d.info, picture.size());
  jpeg_start_decompress(&d.info);

  const QSize decodedSize(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height));
  if (decodedSize != picture.size()) {
    d.otherSize = QImage(decodedSize, QImage::Format_RGB32);
    if (d.otherSize.isNull()) {
      jpeg_destroy_decompress(&d.info);
      d.failure = QStringLiteral("no memory for the picture");
      return false;
    }
  }
  QImage &into = d.otherSize.isNull() ? picture : d.otherSize;
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = into.scanLine(static_cast<int>(d.info.output_scanline));
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  jpeg_destroy_decompress(&d.info);
  return true;
}
}  // namespace

QString decodeJpegInto(std::span<const unsigned char> data, QImage &picture) {
  if (picture.isNull() || picture.format() != QImage::Format_RGB32)
    return QStringLiteral("no picture of four bytes a pixel to decode into");
  Decoding d;
  if (!decode(d, data, picture)) return d.failure;
  if (!d.otherSize.isNull()) {
    const QImage scaled = d.otherSize.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    if (scaled.size() != picture.size()) return QStringLiteral("no memory for the picture");
    for (int y = 0; y < picture.height(); ++y)
      std::memcpy(picture.scanLine(y), scaled.constScanLine(y), static_cast<std::size_t>(picture.width()) * 4);
  }
  return QString();
}
