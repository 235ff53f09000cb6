#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

// Breaks a caption into lines at blanks, as the window's labels show it: each line takes as
// many words as fit the width. A word wider than the width stands alone on its line, overhanging.
// A blank at the end of a line takes no room.
QStringList wrapAtBlanks(const QString &text, const QFontMetricsF &metrics, qreal width);
