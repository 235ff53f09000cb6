// Makes a picture source self-contained for the renderer. A source refers to
// the shared drawing kit as an ordinary SVG file would ("kit/people.svg#boy",
// "url(kit/grounds.svg#paper)", a stylesheet "kit/kit.css"), but the renderer
// does not carry styles, gradients or patterns along with an element it takes
// from another file. So this copies the <defs> of every kit file the source
// names, and the kit stylesheet, into the source and turns each reference into
// a local one ("#boy"). It refuses a reference that would draw nothing: a part
// the kit file does not define, an id defined twice, or a local "#id" that
// nothing defines.
//
// usage: inline_kit SOURCE.svg OUT.svg    (the kit lies in kit/ beside SOURCE.svg)

#include "write_if_changed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

void fail(const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); }

std::optional<QString> readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    fail(path + QStringLiteral(": cannot read: ") + file.errorString());
    return std::nullopt;
  }
  return QString::fromUtf8(file.readAll());
}

// The inside of a kit file's <defs> element, where the kit keeps its parts.
std::optional<QString> kitParts(const QString &path, const QString &text) {
  const qsizetype open = text.indexOf(QStringLiteral("<defs>"));
  const qsizetype close = text.lastIndexOf(QStringLiteral("</defs>"));
  if (open < 0 || close < open) {
    fail(path + QStringLiteral(": a kit file keeps its parts in one <defs> element"));
    return std::nullopt;
  }
  const qsizetype from = open + 6;
  return text.mid(from, close - from);
}

QStringList idsDefinedIn(const QString &text) {
  static const QRegularExpression idAttribute(QStringLiteral(R"re(\sid\s*=\s*"([^"]+)")re"));
  QStringList ids;
  for (const auto &match : idAttribute.globalMatch(text))
    ids << match.captured(1);
  return ids;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: inline_kit SOURCE.svg OUT.svg\n");
    return 2;
  }
  const QString sourcePath = QString::fromLocal8Bit(argv[1]);
  const QDir sourceDir = QFileInfo(sourcePath).dir();
  const auto source = readText(sourcePath);
  if (!source)
    return 1;
  QString svg = *source;

  // The stylesheet instruction is dropped; its rules go into a <style> element.
  static const QRegularExpression stylesheet(
      QStringLiteral(R"re(<\?xml-stylesheet[^?]*href\s*=\s*"(kit/[^"]+\.css)"[^?]*\?>)re"));
  QString styles;
  for (auto match = stylesheet.match(svg); match.hasMatch(); match = stylesheet.match(svg)) {
    const auto css = readText(sourceDir.filePath(match.captured(1)));
    if (!css)
      return 1;
    styles += *css;
    svg.remove(match.capturedStart(), match.capturedLength());
  }

  const qsizetype svgOpen = svg.indexOf(QStringLiteral("<svg"));
  const qsizetype svgOpenEnd = svgOpen < 0 ? -1 : svg.indexOf(QLatin1Char('>'), svgOpen);
  if (svgOpenEnd < 0) {
    fail(sourcePath + QStringLiteral(": no <svg> element"));
    return 1;
  }
  // The stylesheet may itself name kit parts (arrowheads), so it goes in before the scan below;
  // the kit's parts will take the place of the mark after it.
  const QString partsMark = QStringLiteral("<!-- kit parts -->");
  QString head = QStringLiteral("\n") + partsMark;
  if (!styles.isEmpty())
    head.prepend(QStringLiteral("\n<style><![CDATA[\n") + styles + QStringLiteral("]]></style>"));
  svg.insert(svgOpenEnd + 1, head);

  // Every "kit/NAME.svg#ID" becomes "#ID", and the kit file's parts come along.
  static const QRegularExpression kitReference(
      QStringLiteral(R"re(kit/([A-Za-z0-9_-]+\.svg)#([A-Za-z0-9_.-]+))re"));
  QMap<QString, QString> partsByKitFile;
  QMap<QString, QSet<QString>> idsByKitFile;
  for (const auto &match : kitReference.globalMatch(svg)) {
    const QString kitFile = match.captured(1);
    if (!partsByKitFile.contains(kitFile)) {
      const QString kitPath = sourceDir.filePath(QStringLiteral("kit/") + kitFile);
      const auto text = readText(kitPath);
      if (!text)
        return 1;
      const auto parts = kitParts(kitPath, *text);
      if (!parts)
        return 1;
      partsByKitFile.insert(kitFile, *parts);
      const QStringList ids = idsDefinedIn(*parts);
      idsByKitFile.insert(kitFile, QSet<QString>(ids.begin(), ids.end()));
    }
    if (!idsByKitFile.value(kitFile).contains(match.captured(2))) {
      fail(sourcePath + QStringLiteral(": kit/") + kitFile + QStringLiteral(" has no part \"") +
           match.captured(2) + QStringLiteral("\""));
      return 1;
    }
  }
  svg.replace(kitReference, QStringLiteral("#\\2"));

  QString inlined;
  for (auto it = partsByKitFile.cbegin(); it != partsByKitFile.cend(); ++it)
    inlined += QStringLiteral("\n<defs><!-- kit/") + it.key() + QStringLiteral(" -->") + it.value() +
               QStringLiteral("</defs>");
  svg.replace(partsMark, inlined);

  // Whatever the picture now refers to must be defined exactly once.
  QSet<QString> defined;
  for (const QString &id : idsDefinedIn(svg)) {
    if (defined.contains(id)) {
      fail(sourcePath + QStringLiteral(": id \"") + id +
           QStringLiteral("\" is defined twice (in the source and the kit, or in two kit files)"));
      return 1;
    }
    defined.insert(id);
  }
  static const QRegularExpression localReference(
      QStringLiteral(R"re((?:href\s*=\s*"|url\()#([A-Za-z0-9_.-]+))re"));
  for (const auto &match : localReference.globalMatch(svg)) {
    if (!defined.contains(match.captured(1))) {
      fail(sourcePath + QStringLiteral(": \"#") + match.captured(1) + QStringLiteral("\" is not defined"));
      return 1;
    }
  }

  return writeIfChanged(QString::fromLocal8Bit(argv[2]), svg.toUtf8()) ? 0 : 1;
}
