// Checks the committed window icon: one 32 x 32 image at 4 bits per pixel in
// the standard 16-colour palette with a 1-bit transparency mask, readable by
// Qt's icon reader.

#include <QFile>
#include <QImage>
#include <QTest>

#include <array>
#include <cstdint>

namespace {

// The sizes of each region of the icon file in order, so offsets below are sums of the regions
// before them.
constexpr int Side = 32;
// The 6-byte directory header plus its one 16-byte entry.
constexpr qsizetype DirectoryBytes = 6 + 16;
constexpr qsizetype InfoHeaderBytes = 40;
constexpr qsizetype PaletteBytes = 16 * 4;
// Two 4-bit pixels per byte: 32 * 32 / 2 = 512 bytes, and each 16-byte row is already a multiple
// of 4.
constexpr qsizetype ColourBytes = Side * Side / 2;
// One bit per pixel makes 32 bits, or 4 bytes, per row, so 128 bytes for 32 rows.
constexpr qsizetype MaskBytes = Side * 4;

// The order matters: indices read from the file are looked up here.
constexpr std::array<QRgb, 16> StandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QString iconPath() { return QString::fromUtf8(KIV_PICTURES_DIR) + QStringLiteral("/WindowIcon.ico"); }

// An unreadable file yields an empty array, so each test fails at its first size or load check.
QByteArray readIcon() {
  QFile file(iconPath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian read of size bytes: bytes 0x20, 0x00 with size 2 give 32; callers compare the file
// size first so the reads stay in range.
unsigned little(const QByteArray &data, qsizetype at, int size) {
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(data.at(at + i));
  return value;
}

// Palette index of pixel (x, y), counted from the top row as shown.
int colourIndex(const QByteArray &icon, int x, int y) {
  // Rows are stored bottom first, so y = 31 is the first row, right after the palette at 22 + 40 +
  // 64 = 126, and y = 0 is the last.
  const qsizetype row = DirectoryBytes + InfoHeaderBytes + PaletteBytes + (Side - 1 - y) * (Side / 2);
  const int pair = static_cast<std::uint8_t>(icon.at(row + x / 2));
  // The high nibble holds the left pixel of each pair.
  return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

bool masked(const QByteArray &icon, int x, int y) {
  // The mask follows the colour bitmap; bit 7 of each byte is the leftmost pixel, so x = 9 reads
  // byte 1, bit 6.
  const qsizetype row = DirectoryBytes + InfoHeaderBytes + PaletteBytes + ColourBytes + (Side - 1 - y) * 4;
  return (static_cast<std::uint8_t>(icon.at(row + x / 8)) >> (7 - x % 8)) & 1;
}

} // namespace

class WindowIconTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void headerFields_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<unsigned>("expected");
    // Entry fields sit after the 6-byte directory header, and bitmap header fields after the
    // 22-byte directory.
    const auto entry = [](int field) { return 6 + field; };
    const auto info = [](int field) { return static_cast<int>(DirectoryBytes) + field; };
    QTest::addRow("directory: reserved") << 0 << 2 << 0u;
    QTest::addRow("directory: type icon") << 2 << 2 << 1u;
    QTest::addRow("directory: one image") << 4 << 2 << 1u;
    QTest::addRow("entry: width 32") << entry(0) << 1 << 32u;
    QTest::addRow("entry: height 32") << entry(1) << 1 << 32u;
    QTest::addRow("entry: 16 colours") << entry(2) << 1 << 16u;
    QTest::addRow("entry: reserved") << entry(3) << 1 << 0u;
    QTest::addRow("entry: planes") << entry(4) << 2 << 1u;
    QTest::addRow("entry: 4 bits per pixel") << entry(6) << 2 << 4u;
    // 40 + 64 + 512 + 128 = 744 bytes.
    QTest::addRow("entry: image bytes")
        << entry(8) << 4 << static_cast<unsigned>(InfoHeaderBytes + PaletteBytes + ColourBytes + MaskBytes);
    QTest::addRow("entry: image offset") << entry(12) << 4 << static_cast<unsigned>(DirectoryBytes);
    QTest::addRow("bitmap: header size") << info(0) << 4 << 40u;
    QTest::addRow("bitmap: width 32") << info(4) << 4 << 32u;
    // The height is doubled because it counts the colour bitmap and the mask together.
    QTest::addRow("bitmap: height 64, colour bitmap and mask") << info(8) << 4 << 64u;
    QTest::addRow("bitmap: planes") << info(12) << 2 << 1u;
    QTest::addRow("bitmap: 4 bits per pixel") << info(14) << 2 << 4u;
    QTest::addRow("bitmap: uncompressed") << info(16) << 4 << 0u;
  }
  void headerFields() {
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(unsigned, expected);
    const QByteArray icon = readIcon();
    // Checked before reading so that a truncated file fails here instead of reading past its end.
    QCOMPARE(icon.size(), DirectoryBytes + InfoHeaderBytes + PaletteBytes + ColourBytes + MaskBytes);
    QCOMPARE(little(icon, offset, size), expected);
  }

  void standardPalette() {
    const QByteArray icon = readIcon();
    QCOMPARE(icon.size(), DirectoryBytes + InfoHeaderBytes + PaletteBytes + ColourBytes + MaskBytes);
    for (int i = 0; i < 16; ++i) {
      const qsizetype at = DirectoryBytes + InfoHeaderBytes + 4 * i;
      // Each palette entry is stored as blue, green, red, then a zero byte, hence the reversed
      // indices.
      const QRgb stored =
          qRgb(static_cast<std::uint8_t>(icon.at(at + 2)), static_cast<std::uint8_t>(icon.at(at + 1)),
               static_cast<std::uint8_t>(icon.at(at)));
      QCOMPARE(stored, StandardPalette[static_cast<std::size_t>(i)]);
    }
  }

  // Qt reads the icon, and shows exactly the palette colours where the mask
  // lets the image through and nothing where it masks.
  void readByQtAsDrawn() {
    const QByteArray icon = readIcon();
    QImage image;
    QVERIFY(image.loadFromData(icon, "ICO"));
    QCOMPARE(image.size(), QSize(Side, Side));
    // Converted so that pixel() returns straight ARGB values comparable with the opaque qRgb
    // entries.
    image = image.convertToFormat(QImage::Format_ARGB32);
    int shown = 0;
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (masked(icon, x, y)) {
          // A masked pixel must be black in the colour bitmap, or Windows would XOR it onto the screen.
          QCOMPARE(colourIndex(icon, x, y), 0);
          QCOMPARE(qAlpha(pixel), 0);
        } else {
          ++shown;
          QCOMPARE(qAlpha(pixel), 255);
          QCOMPARE(pixel, StandardPalette[static_cast<std::size_t>(colourIndex(icon, x, y))]);
        }
      }
    }
    // An icon that shows next to nothing is a broken one.
    QVERIFY2(shown >= Side * Side / 4, qPrintable(QStringLiteral("only %1 pixels shown").arg(shown)));
  }
};

QTEST_GUILESS_MAIN(WindowIconTest)
#include "window_icon_test.moc"
