/*
 * Wraps text greedily: it splits at every single blank, adds words to the line while the line
 * still fits, and otherwise starts a new line.
 */
#include "text_wrap.h"

namespace {
// Measures the line without its trailing blanks, so "ab  " measures as "ab".
qreal widthOf(const QString &line, const QFontMetricsF &metrics) {
  qsizetype end = line.size();
  while (end > 0 && line.at(end - 1) == QLatin1Char(' ')) --end;
  return metrics.horizontalAdvance(line.left(end));
}
}  // namespace

QStringList wrapAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width) {
  QStringList lines;
  // Empty text gives no lines, not one empty line.
  if (text.isEmpty()) return lines;
  const QStringList words = text.split(QLatin1Char(' '));
  QString line = words.first();
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString candidate = line + QLatin1Char(' ') + words.at(i);
    // An empty word comes from two blanks in a row; it always joins the line, so a blank never
    // begins a line.
    if (words.at(i).isEmpty() || widthOf(candidate, metrics) <= width) {
      line = candidate;
    } else {
      lines.append(line);
      line = words.at(i);
    }
  }
  lines.append(line);
  return lines;
}
