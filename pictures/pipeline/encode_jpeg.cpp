// Encodes one rendered picture (a PNG from the renderer) as the JPEG that the
// window's picture controls hold. Every encoder setting that shows in the file
// is set here explicitly rather than left to the library's defaults, so that a
// newer libjpeg cannot quietly change the pictures' format.
//
// usage: encode_jpeg RENDERED.png OUT.jpg

#include "write_if_changed.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

constexpr int Quality = 75;
constexpr unsigned DotsPerInch = 96;

// The first row in which some pixel is not fully opaque, or -1.
// A JPEG has no alpha: a see-through part would silently turn into some
// flat colour, so the source must paint every pixel itself.
int firstTranslucentRow(const QImage &argb) {
  for (int y = 0; y < argb.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) != 255)
        return y;
    }
  }
  return -1;
}

QByteArray encode(const QImage &rgb) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);

  unsigned char *buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);

  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);

  // Baseline sequential, Huffman, 8 bits, Y Cb Cr at 4:2:0.
  jpeg_set_colorspace(&cinfo, JCS_YCbCr);
  cinfo.data_precision = 8;
  cinfo.arith_code = FALSE;
  cinfo.optimize_coding = FALSE; // keep the standard's example Huffman tables
  cinfo.progressive_mode = FALSE;
  cinfo.num_scans = 0;
  cinfo.scan_info = nullptr; // one interleaved scan
  cinfo.comp_info[0].h_samp_factor = 2;
  cinfo.comp_info[0].v_samp_factor = 2;
  for (int c = 1; c < 3; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  cinfo.restart_interval = 0;
  cinfo.restart_in_rows = 0;
  cinfo.smoothing_factor = 0;
  cinfo.dct_method = JDCT_ISLOW;
  jpeg_set_quality(&cinfo, Quality, TRUE);

  // The one application segment: JFIF 1.01, 96 x 96 dots per inch.
  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 1;
  cinfo.density_unit = 1;
  cinfo.X_density = DotsPerInch;
  cinfo.Y_density = DotsPerInch;
  cinfo.write_Adobe_marker = FALSE;

  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    auto *row = const_cast<JSAMPLE *>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);

  QByteArray bytes(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: encode_jpeg RENDERED.png OUT.jpg\n");
    return 2;
  }
  const QString inPath = QString::fromLocal8Bit(argv[1]);
  const QString outPath = QString::fromLocal8Bit(argv[2]);

  const QImage rendered(inPath);
  if (rendered.isNull()) {
    std::fprintf(stderr, "%s: cannot read the rendered picture\n", argv[1]);
    return 1;
  }
  const QImage argb = rendered.convertToFormat(QImage::Format_ARGB32);
  if (const int row = firstTranslucentRow(argb); row >= 0) {
    std::fprintf(stderr, "%s: not opaque (row %d has a see-through pixel); paint the whole square\n", argv[1],
                 row);
    return 1;
  }
  return writeIfChanged(outPath, encode(argb.convertToFormat(QImage::Format_RGB888))) ? 0 : 1;
}
