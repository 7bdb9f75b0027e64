/*
 * Packs images into one icon held in memory and writes it to disk in a single call. Each image is
 * first encoded on its own, as PNG or as a bitmap with header, optional palette, colour rows and
 * mask; the directory is built only afterwards, because it needs every encoded size. Multi-byte
 * numbers go through two little-endian helpers, so the bytes don't depend on the host's byte
 * order.
 */
#include "ico_out.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

namespace {

void put16(QByteArray& out, unsigned v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& out, unsigned v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The AND mask: one bit per pixel, rows padded to 32 bits, bottom row first.
// Set bits are transparent; Windows uses it where it ignores the alpha channel.
QByteArray andMask(const QImage& img, bool indexed)
{
    // Rounds the row up to whole 32-bit words: width 16 gives 47 / 32 = 1 word, 4 bytes; width 48
    // gives 2 words, 8 bytes.
    const int stride = ((img.width() + 31) / 32) * 4;
    QByteArray mask(stride * img.height(), '\0');
    for (int y = 0; y < img.height(); ++y) {
        char* row = mask.data() + (img.height() - 1 - y) * stride;
        for (int x = 0; x < img.width(); ++x) {
            // Indexed images are transparent where the index is 0, whatever colour the palette
            // holds there; others only at alpha 0, so a half-transparent pixel counts as opaque
            // here.
            const bool clear = indexed ? img.pixelIndex(x, y) == 0 : qAlpha(img.pixel(x, y)) == 0;
            // The leftmost pixel sits in the highest bit: x = 10 sets 0x20 in byte 1.
            if (clear)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return mask;
}

QByteArray bitmapEntry(const QImage& img)
{
    const bool indexed = img.format() == QImage::Format_Indexed8;
    const int bits = indexed ? 4 : 32;
    QByteArray out;
    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    put32(out, 40);
    put32(out, unsigned(img.width()));
    put32(out, unsigned(img.height() * 2));
    put16(out, 1);
    put16(out, unsigned(bits));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, indexed ? 16 : 0);
    put32(out, 0);
    if (indexed) {
        const QVector<QRgb> table = img.colorTable();
        for (int i = 0; i < 16; ++i) {
            // A shorter table is padded with zero entries, since the header announces 16 and the
            // pixel rows start right after them.
            const QRgb c = i < table.size() ? table[i] : 0;
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append('\0');
        }
        const int stride = ((img.width() * 4 + 31) / 32) * 4;
        for (int y = img.height() - 1; y >= 0; --y) {
            QByteArray row(stride, '\0');
            // Two pixels share a byte, the even x in the high half; an index must stay below 16 or
            // it would spill into its neighbour.
            for (int x = 0; x < img.width(); ++x)
                row[x / 2] = char(row[x / 2] | (img.pixelIndex(x, y) << (x % 2 ? 0 : 4)));
            out.append(row);
        }
    } else {
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = argb.height() - 1; y >= 0; --y)
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb c = argb.pixel(x, y);
                out.append(char(qBlue(c)));
                out.append(char(qGreen(c)));
                out.append(char(qRed(c)));
                out.append(char(qAlpha(c)));
            }
    }
    out.append(andMask(img, indexed));
    return out;
}

} // namespace

// A rejected image ends the call before the file is opened, so an existing file stays as it was.
bool writeIco(const std::vector<IcoEntry>& entries, const QString& path)
{
    std::vector<QByteArray> data;
    for (const IcoEntry& e : entries) {
        if (e.image.width() > 256 || e.image.width() != e.image.height())
            return false;
        if (e.png) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!e.image.save(&buffer, "PNG"))
                return false;
            data.push_back(bytes);
        } else {
            if (e.image.format() == QImage::Format_Indexed8 && e.image.colorCount() > 16)
                return false;
            data.push_back(bitmapEntry(e.image));
        }
    }

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, unsigned(entries.size()));
    // Picture data begins after the 6-byte header and 16 bytes per entry: 8 entries put the first
    // at 134. The data must be appended in entry order for the offsets to hold.
    unsigned offset = 6 + 16 * unsigned(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const QImage& img = entries[i].image;
        const bool indexed = !entries[i].png && img.format() == QImage::Format_Indexed8;
        out.append(char(img.width() == 256 ? 0 : img.width())); // 0 stands for 256
        out.append(char(img.height() == 256 ? 0 : img.height()));
        out.append(char(indexed ? 16 : 0));
        out.append('\0');
        put16(out, 1);
        put16(out, indexed ? 4 : 32);
        put32(out, unsigned(data[i].size()));
        put32(out, offset);
        offset += unsigned(data[i].size());
    }
    for (const QByteArray& d : data)
        out.append(d);

    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}
