#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace {
QString bundledFamily() {
  // The face travels inside the program, so the window looks the same on every machine.
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) qFatal("the window's font cannot be loaded");
  return families.first();
}
}  // namespace

QFont windowFont(double points) {
  static const QString family = bundledFamily();
  QFont font(family);
  font.setBold(true);
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}
