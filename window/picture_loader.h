#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decodes a picture at the size it will be drawn, letting the JPEG decoder scale while it
// decodes. Returns a null image, after one line on stderr naming the picture, when it cannot.
QImage loadPicture(const QString &path, QSize size);
