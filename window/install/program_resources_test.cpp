// Reads back the resources of the program file, as the resource compiler made
// them from kolebaniya-i-volny.rc (a 32-bit .res file), and checks the version
// record and the icon that Windows shows for the program file.

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Numeric resource types as Windows defines them: a single icon image, an icon group directory and
// a version record.
constexpr int IconType = 3;
constexpr int GroupIconType = 14;
constexpr int VersionType = 16;
// The numeric names the tests require for the group, its one image and the version record.
constexpr int IconGroupId = 1;
constexpr int IconImageId = 30001;
constexpr int VersionId = 1;
constexpr unsigned EnglishUs = 0x0409;
constexpr unsigned Utf16CodePage = 1200;

// Assembles size bytes little-endian by starting at the highest byte and shifting each earlier
// byte in; bytes 34 12 at size 2 give 0x1234.
unsigned little(const QByteArray &data, qsizetype at, int size) {
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(data.at(at + i));
  return value;
}

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
qsizetype alignedToDword(qsizetype at) { return (at + 3) & ~qsizetype{3}; }

// A resource type or name: a number, or a string when number is empty.
struct ResourceId {
  // Set when the id was stored as 0xFFFF followed by a 16-bit number.
  std::optional<unsigned> number;
  QString name;
};

struct Resource {
  ResourceId type;
  ResourceId name;
  unsigned language = 0;
  QByteArray data;

  // A string type or name leaves number empty, which never equals a number, so only numeric ids
  // match.
  bool is(int wantedType, int wantedName) const {
    return type.number == unsigned(wantedType) && name.number == unsigned(wantedName);
  }
};

// A zero-terminated UTF-16 string at `at`; `at` ends up past the terminator.
QString utf16String(const QByteArray &data, qsizetype &at) {
  QString text;
  // Without a terminator, reading stops at the end of the data and drops an odd trailing byte.
  while (at + 1 < data.size()) {
    const auto unit = static_cast<char16_t>(little(data, at, 2));
    at += 2;
    if (unit == 0) break;
    text.append(QChar(unit));
  }
  return text;
}

ResourceId resourceId(const QByteArray &data, qsizetype &at) {
  // A leading 0xFFFF unit marks a numeric id in the next unit; anything else starts an inline
  // zero-terminated string.
  if (little(data, at, 2) == 0xFFFF) {
    const unsigned number = little(data, at + 2, 2);
    at += 4;
    return {number, {}};
  }
  return {std::nullopt, utf16String(data, at)};
}

// The resources of a .res file: after an empty one that marks the 32-bit format,
// each is a header (data size, header size, type, name, DWORD-aligned, then data
// version, memory flags, language, version, characteristics) and its data, each
// starting on a DWORD boundary.
std::vector<Resource> readResources(const QByteArray &file) {
  std::vector<Resource> resources;
  qsizetype at = 0;
  // Each header opens with the two 4-byte size fields, so fewer than 8 bytes left ends the list.
  while (at + 8 <= file.size()) {
    const qsizetype dataSize = little(file, at, 4);
    const qsizetype headerSize = little(file, at + 4, 4);
    // A header shorter than its fixed fields, or data that would run past the file, ends reading
    // and keeps what was read so far.
    if (headerSize < 16 || at + headerSize + dataSize > file.size()) break;
    qsizetype field = at + 8;
    Resource resource;
    resource.type = resourceId(file, field);
    resource.name = resourceId(file, field);
    // After the name, the fixed fields start on a DWORD boundary: data version (4 bytes), memory
    // flags (2), then language (2), hence offset 6.
    field = alignedToDword(field);
    resource.language = little(file, field + 6, 2);
    resource.data = file.mid(at + headerSize, dataSize);
    // Drops the leading empty entry, which has data size 0 and numeric type and name 0.
    if (!(dataSize == 0 && resource.type.number == 0u && resource.name.number == 0u)) resources.push_back(resource);
    at = alignedToDword(at + headerSize + dataSize);
  }
  return resources;
}

// One block of a version record: length, value length, type (1 text, 0 binary),
// key, then the value and the child blocks, each DWORD-aligned.
struct VersionBlock {
  QString key;
  QByteArray value;
  bool text = false;
  std::vector<VersionBlock> children;

  // Returns the first child with that key, or null, so an absent block fails the caller's QVERIFY
  // instead of being dereferenced.
  const VersionBlock *child(const QString &wanted) const {
    for (const auto &block : children)
      if (block.key == wanted) return &block;
    return nullptr;
  }
  // The value as text, up to its terminator.
  QString textValue() const {
    qsizetype at = 0;
    return utf16String(value, at);
  }
};

VersionBlock versionBlock(const QByteArray &data, qsizetype start) {
  // The block's first word is its total length; clamping it to the data keeps a wrong length from
  // reading past the end.
  const qsizetype end = std::min<qsizetype>(start + little(data, start, 2), data.size());
  const unsigned valueLength = little(data, start + 2, 2);
  VersionBlock block;
  // Type 1 marks a text value; any other type is treated as binary.
  block.text = little(data, start + 4, 2) == 1;
  qsizetype at = start + 6;
  block.key = utf16String(data, at);
  at = alignedToDword(at);
  // A text value counts its length in UTF-16 units.
  const qsizetype valueBytes = block.text ? 2 * valueLength : valueLength;
  block.value = data.mid(at, std::min(valueBytes, end - at));
  // The value is padded to a DWORD boundary before the first child block.
  at = alignedToDword(at + valueBytes);
  // A child needs at least its 6 bytes of length, value length and type; a zero length would never
  // advance, so it stops the loop.
  while (at + 6 <= end) {
    const qsizetype length = little(data, at, 2);
    if (length == 0) break;
    block.children.push_back(versionBlock(data, at));
    // Children follow one another, each starting on a DWORD boundary past the previous one's
    // length.
    at = alignedToDword(at + length);
  }
  return block;
}

QByteArray readFile(const char *path) {
  QFile file(QString::fromUtf8(path));
  // An unreadable file gives an empty array, which initTestCase reports.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Version numbers "major.minor" as the fixed part of the record counts them.
unsigned versionWord(int part) { return QString::fromUtf8(KIV_VERSION).section(QLatin1Char('.'), part, part).toUInt(); }

}  // namespace

// Qt Test runs initTestCase once before the test slots, which then only read the resources, icon
// bytes and version tree it loaded; each _data slot supplies the rows for the slot of the same
// name.
class ProgramResourcesTest : public QObject {
  Q_OBJECT

  std::vector<Resource> m_resources;
  // The raw bytes of the window's icon file, whose first directory entry the icon resources are
  // checked against.
  QByteArray m_icon;
  // Keeps its default, with an empty key, when no version resource was found, so fixedPart fails
  // at its key comparison.
  VersionBlock m_version;

  const Resource *resource(int type, int name) const {
    for (const auto &candidate : m_resources)
      if (candidate.is(type, name)) return &candidate;
    return nullptr;
  }

  // The one image of the window icon file, as it lies in the file.
  QByteArray iconFileImage() const { return m_icon.mid(little(m_icon, 6 + 12, 4), little(m_icon, 6 + 8, 4)); }

private Q_SLOTS:
  void initTestCase() {
    const QByteArray file = readFile(KIV_RESOURCES_FILE);
    QVERIFY2(!file.isEmpty(), "no compiled resources: run the test windows_resources_compile first");
    m_resources = readResources(file);
    m_icon = readFile(KIV_WINDOW_ICON_FILE);
    // 22 bytes is the 6-byte icon directory header plus one 16-byte entry, the most that
    // iconFileImage and iconGroup_data read from the header.
    QVERIFY2(m_icon.size() > 22, "cannot read the window icon file");
    // The version resource's data is a single root block starting at offset 0.
    if (const Resource *version = resource(VersionType, VersionId)) m_version = versionBlock(version->data, 0);
  }

  void carriesExactlyVersionRecordIconGroupAndImage() {
    // Three once the leading empty entry is dropped, so any extra resource fails here.
    QCOMPARE(m_resources.size(), std::size_t{3});
    QVERIFY(resource(VersionType, VersionId));
    QVERIFY(resource(GroupIconType, IconGroupId));
    QVERIFY(resource(IconType, IconImageId));
    for (const auto &each : m_resources) QCOMPARE(each.language, EnglishUs);
  }

  void fixedPart_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<unsigned>("expected");
    // Major in the high 16 bits and minor in the low, so a version "2.5" gives 0x00020005.
    const unsigned versionHigh = versionWord(0) << 16 | versionWord(1);
    // Offsets into the 52-byte fixed part, one four-byte field per row.
    QTest::addRow("signature") << 0 << 0xFEEF04BDu;
    QTest::addRow("file version %s, high word", KIV_VERSION) << 8 << versionHigh;
    QTest::addRow("file version %s, low word", KIV_VERSION) << 12 << 0u;
    QTest::addRow("product version %s, high word", KIV_VERSION) << 16 << versionHigh;
    QTest::addRow("product version %s, low word", KIV_VERSION) << 20 << 0u;
    QTest::addRow("file flags mask: the usual six") << 24 << 0x3Fu;
    QTest::addRow("no file flags") << 28 << 0u;
    QTest::addRow("operating system: 32-bit Windows") << 32 << 0x4u;
    QTest::addRow("file type: application") << 36 << 0x1u;
    QTest::addRow("no subtype") << 40 << 0u;
    QTest::addRow("no file date, high word") << 44 << 0u;
    QTest::addRow("no file date, low word") << 48 << 0u;
  }
  void fixedPart() {
    QFETCH(int, offset);
    QFETCH(unsigned, expected);
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
    // The fixed part is thirteen four-byte fields, 52 bytes.
    QCOMPARE(m_version.value.size(), 52);
    QCOMPARE(little(m_version.value, offset, 4), expected);
  }

  void oneStringTableOfEightEntries() {
    const VersionBlock *texts = m_version.child(QStringLiteral("StringFileInfo"));
    QVERIFY(texts);
    QCOMPARE(texts->children.size(), std::size_t{1});
    // The table key joins language 0409 and code page 04B0 in hex, which is 1200, matching the
    // Translation entry checked below.
    const VersionBlock *table = texts->child(QStringLiteral("040904B0"));
    QVERIFY(table);
    // Three entries with fixed texts plus the five that need only be non-blank.
    QCOMPARE(table->children.size(), std::size_t{8});
  }

  void stringTable_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");  // empty: any text
    const QString version = QString::fromUtf8(KIV_VERSION);
    QTest::addRow("FileVersion") << QStringLiteral("FileVersion") << version;
    QTest::addRow("ProductVersion") << QStringLiteral("ProductVersion") << version;
    QTest::addRow("ProductName: the window's caption, Cyrillic intact")
        << QStringLiteral("ProductName") << QStringLiteral("Колебания и волны");
    // An empty expected text makes stringTable accept any text that is not blank.
    for (const char *key : {"Comments", "CompanyName", "LegalCopyright", "InternalName", "OriginalFilename"})
      QTest::addRow("%s", key) << QString::fromUtf8(key) << QString();
  }
  void stringTable() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const VersionBlock *texts = m_version.child(QStringLiteral("StringFileInfo"));
    QVERIFY(texts);
    const VersionBlock *table = texts->child(QStringLiteral("040904B0"));
    QVERIFY(table);
    const VersionBlock *entry = table->child(key);
    QVERIFY(entry);
    // A text entry's value length counts UTF-16 units, so only such entries are read through
    // textValue.
    QVERIFY(entry->text);
    if (expected.isEmpty())
      QVERIFY(!entry->textValue().trimmed().isEmpty());
    else
      QCOMPARE(entry->textValue(), expected);
  }

  void translationIsEnglishUsInUtf16() {
    const VersionBlock *variables = m_version.child(QStringLiteral("VarFileInfo"));
    QVERIFY(variables);
    QCOMPARE(variables->children.size(), std::size_t{1});
    const VersionBlock *translation = variables->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    // One pair of 16-bit words: the language first, then the code page.
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(little(translation->value, 0, 2), EnglishUs);
    QCOMPARE(little(translation->value, 2, 2), Utf16CodePage);
  }

  // GRPICONDIR then one GRPICONDIRENTRY: the icon file's directory entry with the
  // image's resource number where the file has the image's offset.
  void iconGroup_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<unsigned>("expected");
    // Directory entries start after the 6-byte header of reserved, type and count.
    const auto entry = [](int field) { return 6 + field; };
    // Reads the same field from the icon file's first directory entry; file and group entries
    // agree in their first 12 bytes.
    const auto fromFile = [this](int field, int size) { return little(m_icon, 6 + field, size); };
    QTest::addRow("reserved") << 0 << 2 << 0u;
    QTest::addRow("type icon") << 2 << 2 << 1u;
    QTest::addRow("one image") << 4 << 2 << 1u;
    QTest::addRow("width as in the icon file") << entry(0) << 1 << fromFile(0, 1);
    QTest::addRow("height as in the icon file") << entry(1) << 1 << fromFile(1, 1);
    QTest::addRow("colours as in the icon file") << entry(2) << 1 << fromFile(2, 1);
    QTest::addRow("entry reserved") << entry(3) << 1 << 0u;
    QTest::addRow("planes as in the icon file") << entry(4) << 2 << fromFile(4, 2);
    QTest::addRow("bits per pixel as in the icon file") << entry(6) << 2 << fromFile(6, 2);
    QTest::addRow("image bytes as in the icon file") << entry(8) << 4 << fromFile(8, 4);
    // Where the file entry holds a 4-byte image offset, the group entry holds the 2-byte resource
    // number of the image.
    QTest::addRow("refers to image 30001") << entry(12) << 2 << unsigned(IconImageId);
  }
  void iconGroup() {
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(unsigned, expected);
    const Resource *group = resource(GroupIconType, IconGroupId);
    QVERIFY(group);
    // The 6-byte header plus one 14-byte group entry makes 20 bytes.
    QCOMPARE(group->data.size(), 6 + 14);
    QCOMPARE(little(group->data, offset, size), expected);
  }

  void iconImageIsTheWindowIcons() {
    const Resource *image = resource(IconType, IconImageId);
    QVERIFY(image);
    // The image data starts with its header size, 40, at offset 0.
    QCOMPARE(little(image->data, 0, 4), 40u);  // BITMAPINFOHEADER
    // Width 32, with the height field at offset 8 holding twice that.
    QCOMPARE(little(image->data, 4, 4), 32u);
    QCOMPARE(little(image->data, 8, 4), 64u);  // colour bitmap and mask
    // Offset 14 is the bit count, after the planes at 12: 4 bits per pixel.
    QCOMPARE(little(image->data, 14, 2), 4u);
    // The bytes must equal the image in the icon file, cut out at the offset and size that its
    // first directory entry gives.
    QVERIFY(image->data == iconFileImage());
  }
};

// The tests only read files, so a core application is enough and no widgets are created.
QTEST_GUILESS_MAIN(ProgramResourcesTest)
#include "program_resources_test.moc"
