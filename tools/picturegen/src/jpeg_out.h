#pragma once
#include <QImage>
#include <QString>

// Writes a baseline JPEG through libjpeg directly, so the bytes depend only on
// the pixels and the fixed settings here, never on an image plugin's defaults.
bool writeJpeg(const QImage& image, const QString& path, int quality);
