// Turns the rendered 32 x 32 window icon (a PNG from the renderer) into the
// icon file the window carries: one image, 4 bits per pixel in the standard
// 16-colour palette, with a 1-bit transparency mask.
//
// usage: encode_icon RENDERED.png OUT.ico

#include "write_if_changed.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

constexpr int Side = 32;

// The standard 16-colour palette in its usual (VGA) order.
constexpr std::array<QRgb, 16> Palette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The palette index nearest to colour (plain RGB distance; ties go to the
// lower index so that the result never depends on anything but the pixel).
int nearestIndex(QRgb colour) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int i = 0; i < static_cast<int>(Palette.size()); ++i) {
    const int dr = qRed(colour) - qRed(Palette[i]);
    const int dg = qGreen(colour) - qGreen(Palette[i]);
    const int db = qBlue(colour) - qBlue(Palette[i]);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void put16(QByteArray &out, unsigned v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray &out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

QByteArray encode(const QImage &argb) {
  // Both bitmaps run bottom row first; rows are padded to 4 bytes.
  constexpr int XorRowBytes = Side / 2;
  constexpr int AndRowBytes = 4;
  constexpr std::uint32_t InfoHeaderBytes = 40;
  constexpr std::uint32_t ImageBytes = Side * (XorRowBytes + AndRowBytes);
  constexpr std::uint32_t ResourceBytes = InfoHeaderBytes + Palette.size() * 4 + ImageBytes;
  constexpr std::uint32_t DirectoryBytes = 6 + 16;

  QByteArray out;
  // Icon directory with its one entry.
  put16(out, 0);
  put16(out, 1); // an icon, not a cursor
  put16(out, 1);
  out.append(static_cast<char>(Side));
  out.append(static_cast<char>(Side));
  out.append(static_cast<char>(Palette.size()));
  out.append('\0');
  put16(out, 1); // planes
  put16(out, 4); // bits per pixel
  put32(out, ResourceBytes);
  put32(out, DirectoryBytes);

  // The bitmap header counts the colour bitmap and the mask together, hence twice the height.
  put32(out, InfoHeaderBytes);
  put32(out, Side);
  put32(out, 2 * Side);
  put16(out, 1);
  put16(out, 4);
  put32(out, 0); // no compression
  put32(out, ImageBytes);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  for (const QRgb colour : Palette) {
    out.append(static_cast<char>(qBlue(colour)));
    out.append(static_cast<char>(qGreen(colour)));
    out.append(static_cast<char>(qRed(colour)));
    out.append('\0');
  }

  QByteArray mask;
  for (int y = Side - 1; y >= 0; --y) {
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    std::uint32_t maskBits = 0;
    for (int x = 0; x < Side; x += 2) {
      int pair = 0;
      for (int k = 0; k < 2; ++k) {
        const QRgb pixel = line[x + k];
        // Mostly see-through pixels are masked and left black, as the format expects.
        const bool transparent = qAlpha(pixel) < 128;
        const int index = transparent ? 0 : nearestIndex(pixel);
        pair = (pair << 4) | index;
        if (transparent)
          maskBits |= 1u << (31 - (x + k));
      }
      out.append(static_cast<char>(pair));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
      mask.append(static_cast<char>((maskBits >> shift) & 0xFF));
  }
  out.append(mask);
  return out;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: encode_icon RENDERED.png OUT.ico\n");
    return 2;
  }
  const QImage rendered(QString::fromLocal8Bit(argv[1]));
  if (rendered.isNull()) {
    std::fprintf(stderr, "%s: cannot read the rendered icon\n", argv[1]);
    return 1;
  }
  if (rendered.width() != Side || rendered.height() != Side) {
    std::fprintf(stderr, "%s: is %d x %d, the icon must be %d x %d\n", argv[1], rendered.width(),
                 rendered.height(), Side, Side);
    return 1;
  }
  // Straight (not premultiplied) alpha, so the palette match sees the real colour of edge pixels.
  const QImage argb = rendered.convertToFormat(QImage::Format_ARGB32);
  return writeIfChanged(QString::fromLocal8Bit(argv[2]), encode(argb)) ? 0 : 1;
}
