#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

// Writes bytes to path unless the file already holds exactly them, so that a
// second run of the pipeline leaves every file (and its modification time)
// as it was. Returns false, after telling why on stderr, when writing fails.
inline bool writeIfChanged(const QString &path, const QByteArray &bytes) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
    return true;
  existing.close();

  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "%s: cannot write: %s\n", qPrintable(path), qPrintable(out.errorString()));
    return false;
  }
  return true;
}
