#pragma once
#include <QImage>
#include <QString>
#include <vector>

// One picture of a Windows icon file. A 32-bit image is stored as a bitmap
// with its alpha channel; an 8-bit indexed one with at most 16 colours as a
// 4-bit bitmap whose palette index 0 is transparent; `png` stores the image
// as PNG, which Windows reads for the 256 px size.
struct IcoEntry {
    QImage image;
    bool png = false;
};

// Writes the entries, in the order given, into one .ico file.
bool writeIco(const std::vector<IcoEntry>& entries, const QString& path);
