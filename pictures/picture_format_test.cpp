// Reads the markers of every committed picture and checks the file layout the
// window's picture controls are built for: baseline JFIF 1.01 at 96 dpi,
// 594 x 594, Y Cb Cr 4:2:0, the standard's example tables at quality 75, one
// scan, and nothing else in the file.

#include <QFile>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The committed pictures are Image1.jpg to Image39.jpg, and checkFrame demands that each is Side
// pixels in both width and height.
constexpr int PictureCount = 39;
constexpr int Side = 594;

using Table64 = std::array<int, 64>;

// The example quantisation tables of the JPEG standard (Annex K), in natural order.
constexpr Table64 ExampleLuminance = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                      14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                      18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                      49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr Table64 ExampleChrominance = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                        24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Position in natural order of the k-th value of a table as the file stores it (zig-zag).
constexpr std::array<int, 64> ZigZag = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                        12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                        35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                        58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The Independent JPEG Group's rule for quality 75: scale by 50 %, round, keep within 1..255.
Table64 scaledToQuality75(const Table64 &example) {
  // For any quality of 50 or more the scale is 200 - 2 * quality, so 75 gives 50 %; the + 50
  // before the integer division rounds halves up.
  constexpr int Quality = 75;
  const int percent = Quality < 50 ? 5000 / Quality : 200 - 2 * Quality;
  Table64 scaled{};
  // Worked through: example luminance 16 gives (16 * 50 + 50) / 100 = 8, and example chrominance
  // 99 gives 50; the clamp only bites for very low or very high qualities.
  for (std::size_t i = 0; i < scaled.size(); ++i)
    scaled[i] = std::clamp((example[i] * percent + 50) / 100, 1, 255);
  return scaled;
}

// A Huffman table as the file stores it: code counts for lengths 1..16, then the symbols.
struct HuffmanTable {
  // counts[i] is the number of codes of length i + 1; their sum is how many symbol bytes follow in
  // the file.
  std::array<int, 16> counts;
  QByteArray symbols;
};

// Each int is cut to a char, so tables, scan headers and patches can be written as plain numbers,
// 0xFF included.
QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values)
    out.append(static_cast<char>(v));
  return out;
}

// The standard's example Huffman tables (Annex K.3), keyed by class (0 DC, 1 AC) and id.
HuffmanTable exampleHuffman(int tableClass, int id) {
  // readHuffman calls this only for class 0 or 1 with id 0 or 1, so the last return serves class
  // 1, id 1.
  if (tableClass == 0 && id == 0)
    return {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
  if (tableClass == 0 && id == 1)
    return {{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})};
  if (tableClass == 1 && id == 0)
    return {{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
            bytes({0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
                   0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
                   0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
                   0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
                   0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
                   0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
                   0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
                   0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
                   0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
                   0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
                   0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa})};
  return {{0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
          bytes({0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
                 0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33,
                 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18,
                 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44,
                 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
                 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
                 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97,
                 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4,
                 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
                 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7,
                 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa})};
}

// Walks the file's segments and lists every way in which it departs from the
// pictures' format; an empty list means the file is as it should be.
class FormatCheck {
public:
  // Holds a reference, so the byte array must outlive the check; the tests keep it in a local for
  // the whole call.
  explicit FormatCheck(const QByteArray &file) : m_file(file) {}

  // Runs the walk when called and returns whatever departures it collected.
  QStringList departures() {
    walk();
    return m_departures;
  }

private:
  // The cast to uint8 makes 0xFF read as 255 rather than as a negative signed char; word reads two
  // bytes big-endian, as markers and lengths are stored.
  int byteAt(qsizetype at) const { return static_cast<std::uint8_t>(m_file.at(at)); }
  int word(qsizetype at) const { return byteAt(at) << 8 | byteAt(at + 1); }
  void depart(const QString &what) { m_departures << what; }

  void walk() {
    // At least four bytes are needed before any marker or length is read; a file shorter than
    // that, or without SOI, gets only this one complaint.
    if (m_file.size() < 4 || word(0) != 0xFFD8)
      return depart(QStringLiteral("does not start with SOI"));
    // A segment is FF, a marker byte, then a 2-byte length that counts itself but not the marker:
    // the body starts at at + 4 with length - 2 bytes, and the next segment at at + 2 + length. An
    // APP0 of length 16 at 2 has its body at 6 to 19, and the next marker sits at 20.
    qsizetype at = 2;
    int sosCount = 0;
    bool first = true;
    bool sawFrame = false;
    while (true) {
      // Four bytes must remain for the marker and its length; running out here means the file
      // stopped before EOI.
      if (at + 4 > m_file.size())
        return depart(QStringLiteral("ends before EOI"));
      if (byteAt(at) != 0xFF)
        return depart(QStringLiteral("no marker at byte %1").arg(at));
      const int marker = byteAt(at + 1);
      const int length = word(at + 2);
      // A length below 2 would give the body a negative size.
      if (length < 2 || at + 2 + length > m_file.size())
        return depart(QStringLiteral("segment %1 overruns the file").arg(marker, 2, 16));
      const QByteArray body = m_file.mid(at + 4, length - 2);
      // Noted but not fatal: the walk goes on and checks the rest of the file too.
      if (first && marker != 0xE0)
        depart(QStringLiteral("the first segment is not the JFIF APP0"));
      first = false;

      // Only an APP0 right after SOI is read as the JFIF header; an APP0 anywhere else falls to
      // the next branch and is reported as APP0.
      if (marker == 0xE0 && at == 2)
        checkJfif(body);
      else if (marker >= 0xE0 && marker <= 0xEF)
        depart(QStringLiteral("holds an application segment APP%1").arg(marker - 0xE0));
      else if (marker == 0xFE)
        depart(QStringLiteral("holds a comment (COM)"));
      else if (marker == 0xDD)
        depart(QStringLiteral("holds a restart interval (DRI)"));
      else if (marker == 0xDB)
        readQuantisation(body);
      else if (marker == 0xC4)
        readHuffman(body);
      else if (marker == 0xC0) {
        checkFrame(body);
        sawFrame = true;
      } else if (marker == 0xDA) {
        ++sosCount;
        if (!sawFrame)
          depart(QStringLiteral("a scan comes before the frame header"));
        checkScan(body);
        // The entropy-coded data after the scan header has no length; endOfScanData finds the next
        // real marker, or returns -1 once it has reported the missing EOI.
        at = endOfScanData(at + 2 + length);
        if (at < 0)
          return;
        // Only EOI ends the loop; any other marker after the scan data is walked from its own
        // position, so a second SOS is counted too.
        if (word(at) == 0xFFD9) {
          if (at + 2 != m_file.size())
            depart(QStringLiteral("%1 bytes follow EOI").arg(m_file.size() - at - 2));
          break;
        }
        continue;
      } else if ((marker >= 0xC1 && marker <= 0xCF))
        depart(QStringLiteral("is not baseline: frame marker %1").arg(marker, 2, 16));
      else
        depart(QStringLiteral("holds an unexpected segment %1").arg(marker, 2, 16));
      at += 2 + length;
    }
    // Reached only through EOI: a file that stops early gets no scan count or table check, only
    // the complaint that stopped the walk.
    if (sosCount != 1)
      depart(QStringLiteral("has %1 scans, not one").arg(sosCount));
    // The tables are judged after the walk, because DQT and DHT segments can come anywhere before
    // the scan and a later one with the same id replaces an earlier one.
    checkTables();
  }

  void checkJfif(const QByteArray &body) {
    // The five-byte literal takes in the terminating zero, so the identifier must be "JFIF"
    // followed by a zero byte. The body then holds the version at 5 and 6, the units at 7, the
    // densities at 8 to 11 and the thumbnail size at 12 and 13.
    if (body.size() < 14 || !body.startsWith(QByteArray("JFIF", 5)))
      return depart(QStringLiteral("APP0 is not a JFIF header"));
    const auto b = [&](int i) { return static_cast<std::uint8_t>(body.at(i)); };
    if (b(5) != 1 || b(6) != 1)
      depart(QStringLiteral("JFIF version %1.%2, not 1.01").arg(b(5)).arg(b(6), 2, 10, QLatin1Char('0')));
    if (b(7) != 1)
      depart(QStringLiteral("density units %1, not dots per inch").arg(b(7)));
    const int xDensity = b(8) << 8 | b(9);
    const int yDensity = b(10) << 8 | b(11);
    if (xDensity != 96 || yDensity != 96)
      depart(QStringLiteral("density %1 x %2, not 96 x 96").arg(xDensity).arg(yDensity));
    // Fourteen bytes is a JFIF body with no thumbnail data; a zero-sized thumbnail followed by
    // extra bytes is reported the same way.
    if (b(12) != 0 || b(13) != 0 || body.size() != 14)
      depart(QStringLiteral("JFIF header holds a thumbnail"));
  }

  void readQuantisation(const QByteArray &body) {
    qsizetype at = 0;
    while (at < body.size()) {
      // Each table starts with one byte: the high nibble is the precision (0 means 8-bit), the low
      // nibble the id; an 8-bit table then takes 64 bytes, 65 in all.
      const int precision = static_cast<std::uint8_t>(body.at(at)) >> 4;
      const int id = body.at(at) & 0x0F;
      // This catches 16-bit tables, a table cut short by the segment's end, and ids 4 to 15, which
      // would index past the arrays; the rest of the segment is not read.
      if (precision != 0 || at + 65 > body.size() || id > 3)
        return depart(QStringLiteral("quantisation table %1 is not an 8-bit table").arg(id));
      Table64 natural{};
      // The file stores values in zig-zag order: the value read at k = 2 lands at natural position
      // ZigZag[2] = 8, the first place of the second row.
      for (int k = 0; k < 64; ++k)
        natural[static_cast<std::size_t>(ZigZag[static_cast<std::size_t>(k)])] =
            static_cast<std::uint8_t>(body.at(at + 1 + k));
      m_quantisation[static_cast<std::size_t>(id)] = natural;
      m_quantisationDefined[static_cast<std::size_t>(id)] = true;
      at += 65;
    }
  }

  // Each table takes one class-and-id byte, 16 counts, then as many symbols as the counts add up
  // to; the loop stops when fewer than 17 bytes remain.
  void readHuffman(const QByteArray &body) {
    qsizetype at = 0;
    while (at + 17 <= body.size()) {
      const int tableClass = static_cast<std::uint8_t>(body.at(at)) >> 4;
      const int id = body.at(at) & 0x0F;
      HuffmanTable table{};
      int total = 0;
      for (int i = 0; i < 16; ++i)
        total += table.counts[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(body.at(at + 1 + i));
      table.symbols = body.mid(at + 17, total);
      // Class and id above 1 are not compared against any example and are not marked as defined.
      if (tableClass > 1 || id > 1) {
        depart(QStringLiteral("Huffman table class %1 id %2 is not used by a baseline colour picture")
                   .arg(tableClass)
                   .arg(id));
      } else {
        const HuffmanTable example = exampleHuffman(tableClass, id);
        if (table.counts != example.counts || table.symbols != example.symbols)
          depart(QStringLiteral("%1 Huffman table %2 is not the standard's example table")
                     .arg(tableClass == 0 ? QStringLiteral("DC") : QStringLiteral("AC"))
                     .arg(id));
        // Index class * 2 + id gives DC 0, DC 1, AC 0, AC 1, as the field's comment lists; a table
        // that differs from the example still counts as present.
        m_huffmanDefined[static_cast<std::size_t>(tableClass * 2 + id)] = true;
      }
      at += 17 + total;
    }
    if (at != body.size())
      depart(QStringLiteral("a Huffman table segment has trailing bytes"));
  }

  void checkFrame(const QByteArray &body) {
    // Six header bytes and three per component: 15 bytes means exactly three components.
    if (body.size() != 6 + 3 * 3)
      return depart(QStringLiteral("the frame does not have three components"));
    const auto b = [&](int i) { return static_cast<std::uint8_t>(body.at(i)); };
    if (b(0) != 8)
      depart(QStringLiteral("sample precision %1, not 8").arg(b(0)));
    // The frame header stores the height before the width.
    const int height = b(1) << 8 | b(2);
    const int width = b(3) << 8 | b(4);
    if (width != Side || height != Side)
      depart(QStringLiteral("%1 x %2 pixels, not %3 x %3").arg(width).arg(height).arg(Side));
    if (b(5) != 3)
      depart(QStringLiteral("%1 components, not 3").arg(b(5)));
    // Y, Cb, Cr: ids 1, 2, 3; sampling 2x2, 1x1, 1x1; quantisation tables 0, 1, 1.
    constexpr std::array<std::array<int, 3>, 3> expected = {{{1, 0x22, 0}, {2, 0x11, 1}, {3, 0x11, 1}}};
    for (int c = 0; c < 3; ++c) {
      const auto &want = expected[static_cast<std::size_t>(c)];
      if (b(6 + 3 * c) != want[0] || b(7 + 3 * c) != want[1] || b(8 + 3 * c) != want[2])
        depart(QStringLiteral("component %1 has id %2, sampling %3x%4, table %5; expected id %6, sampling "
                              "%7x%8, table %9")
                   .arg(c)
                   .arg(b(6 + 3 * c))
                   .arg(b(7 + 3 * c) >> 4)
                   .arg(b(7 + 3 * c) & 15)
                   .arg(b(8 + 3 * c))
                   .arg(want[0])
                   .arg(want[1] >> 4)
                   .arg(want[1] & 15)
                   .arg(want[2]));
    }
  }

  void checkScan(const QByteArray &body) {
    // Three components, Y with tables 0/0, Cb and Cr with 1/1, and all 64 coefficients in this one scan.
    if (body != bytes({3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}))
      depart(QStringLiteral("the scan header is not one sequential scan of Y, Cb, Cr"));
  }

  // Skips entropy-coded data to the next marker; only stuffed bytes may stand in it.
  qsizetype endOfScanData(qsizetype at) {
    // Both bytes must exist before a pair is looked at. FF 00 is a stuffed data byte; FF D0 to D7
    // are restart markers, noted and passed over; FF FF is fill; any other FF pair is returned as
    // the next marker's position.
    while (at + 1 < m_file.size()) {
      if (byteAt(at) == 0xFF && byteAt(at + 1) != 0x00) {
        const int marker = byteAt(at + 1);
        if (marker >= 0xD0 && marker <= 0xD7)
          depart(QStringLiteral("the scan holds restart markers"));
        else if (marker != 0xFF)
          return at;
      }
      ++at;
    }
    depart(QStringLiteral("ends before EOI"));
    return -1;
  }

  void checkTables() {
    // Rebuilt from the example tables on each call, so the comparison never depends on the file's
    // own values.
    const Table64 luminance = scaledToQuality75(ExampleLuminance);
    const Table64 chrominance = scaledToQuality75(ExampleChrominance);
    if (!m_quantisationDefined[0] || m_quantisation[0] != luminance)
      depart(QStringLiteral("quantisation table 0 is not the example luminance table at quality 75"));
    if (!m_quantisationDefined[1] || m_quantisation[1] != chrominance)
      depart(QStringLiteral("quantisation table 1 is not the example chrominance table at quality 75"));
    // Only ids 0 and 1 are allowed; defining 2 or 3 counts as one departure.
    if (m_quantisationDefined[2] || m_quantisationDefined[3])
      depart(QStringLiteral("defines more than two quantisation tables"));
    // Stops at the first missing table, so a file that lacks several gets one complaint.
    for (bool defined : m_huffmanDefined)
      if (!defined)
        return depart(QStringLiteral("lacks one of the four Huffman tables"));
  }

  const QByteArray &m_file;
  QStringList m_departures;
  std::array<Table64, 4> m_quantisation{};
  std::array<bool, 4> m_quantisationDefined{};
  std::array<bool, 4> m_huffmanDefined{}; // DC 0, DC 1, AC 0, AC 1
};

// Builds the same path as the picture numbering the data rows use.
QString picturePath(int number) {
  return QString::fromUtf8(KIV_PICTURES_DIR) + QStringLiteral("/Image%1.jpg").arg(number);
}

// An unreadable file comes back empty, which committedPicture reports as missing or empty.
QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the bytes at offset (length count) of file with replacement.
QByteArray patched(QByteArray file, qsizetype offset, qsizetype count, const QByteArray &replacement) {
  // The file is taken by value, so each row patches its own copy and good stays unchanged; a count
  // of 0 inserts the replacement rather than overwriting.
  return file.replace(offset, count, replacement);
}

} // namespace

class PictureFormatTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // One row per committed picture, named after its file.
  void committedPicture_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= PictureCount; ++n)
      QTest::addRow("Image%d.jpg", n) << n;
  }
  void committedPicture() {
    QFETCH(int, number);
    const QByteArray file = readAll(picturePath(number));
    QVERIFY2(!file.isEmpty(), qPrintable(picturePath(number) + QStringLiteral(": missing or empty")));
    // Every departure is joined into one failure message, so one run shows all of a file's
    // problems.
    const QStringList departures = FormatCheck(file).departures();
    QVERIFY2(departures.isEmpty(),
             qPrintable(picturePath(number) + QStringLiteral(": ") + departures.join(QStringLiteral("; "))));
  }

  // The check above is only worth having if it notices a departure; each row
  // spoils a good file in one way and names a word the complaint must hold.
  void departureNoticed_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("complaint");
    const QByteArray good = readAll(picturePath(1));
    // If picture 1 itself departs, the data function fails here, since a spoiled copy of an
    // already bad file would prove nothing.
    QVERIFY(FormatCheck(good).departures().isEmpty());
    // Offsets in the layout libjpeg writes: SOI at 0, the 18-byte APP0 at 2, DQT from 20.
    const qsizetype afterApp0 = 2 + 2 + 16;
    QTest::addRow("a comment after the JFIF header")
        << patched(good, afterApp0, 0, bytes({0xFF, 0xFE, 0, 4, 'h', 'i'})) << QStringLiteral("COM");
    QTest::addRow("an EXIF segment") << patched(good, afterApp0, 0, bytes({0xFF, 0xE1, 0, 2}))
                                     << QStringLiteral("APP1");
    QTest::addRow("a restart interval")
        << patched(good, afterApp0, 0, bytes({0xFF, 0xDD, 0, 4, 0, 8})) << QStringLiteral("DRI");
    // Body offset 8 is at file offset 14; the four bytes set both densities to 72, each stored
    // big-endian.
    QTest::addRow("72 dots per inch")
        << patched(good, 2 + 4 + 8, 4, bytes({0, 72, 0, 72})) << QStringLiteral("density");
    // File offset 12 is body offset 6, the minor version byte.
    QTest::addRow("JFIF 1.02") << patched(good, 2 + 4 + 6, 1, bytes({2})) << QStringLiteral("version");
    // The DQT body starts at 24; past its precision-and-id byte, +10 is the eleventh value in file
    // order. If that table is table 0, that value lands at natural position 32, whose example 18
    // scales to 9, so 1 differs.
    QTest::addRow("a quantisation value changed")
        << patched(good, afterApp0 + 4 + 1 + 10, 1, bytes({1})) << QStringLiteral("quantisation");
    // Half the file stops inside some segment or inside the scan data; either path reports the
    // missing EOI.
    QTest::addRow("truncated") << good.left(good.size() / 2) << QStringLiteral("EOI");
    // Without its first two bytes the file starts with FF E0, so word(0) is not SOI.
    QTest::addRow("no SOI") << good.mid(2) << QStringLiteral("SOI");

    const qsizetype frame = good.indexOf(QByteArray("\xFF\xC0", 2));
    // frame + 1 is the marker byte itself; C2 falls in the non-baseline range and leaves the
    // segment's length unchanged, so the walk goes on.
    QTest::addRow("progressive") << patched(good, frame + 1, 1, bytes({0xC2})) << QStringLiteral("baseline");
    // frame + 4 is the body; body byte 6 is the first component's id, and the byte after it is its
    // sampling, set here to 1x1.
    QTest::addRow("chroma at full resolution")
        << patched(good, frame + 4 + 6 + 1, 1, bytes({0x11})) << QStringLiteral("sampling");
    // Bytes 3 and 4 of the body are the width; 0x0251 is 593.
    QTest::addRow("not 594 pixels wide")
        << patched(good, frame + 4 + 3, 2, bytes({0x02, 0x51})) << QStringLiteral("594");

    const qsizetype huffman = good.indexOf(QByteArray("\xFF\xC4", 2));
    // Past the body's class-and-id byte and its 16 counts lies the first symbol; the counts are
    // untouched, so the table keeps its length and the walk continues.
    QTest::addRow("an optimised Huffman table")
        << patched(good, huffman + 4 + 1 + 16, 1, bytes({5})) << QStringLiteral("Huffman");
  }
  void departureNoticed() {
    QFETCH(QByteArray, file);
    QFETCH(QString, complaint);
    const QStringList departures = FormatCheck(file).departures();
    // The complaint need only appear somewhere in the joined departures, not as a whole entry.
    QVERIFY2(departures.join(QLatin1Char(' ')).contains(complaint),
             qPrintable(QStringLiteral("expected a complaint about ") + complaint +
                        QStringLiteral(", got: ") + departures.join(QStringLiteral("; "))));
  }
};

// The checks only read files and decode nothing, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PictureFormatTest)
#include "picture_format_test.moc"
