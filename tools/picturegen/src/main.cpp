// picturegen: draws every picture of the Korvanth mapping tutorial, the
// program's icons (PNG for Linux, one .ico for Windows) and a contact sheet
// for reviewing the set at a glance.
//   picturegen <pictures-dir> <icons-dir> <contact-sheet.png>
#include "checks.h"
#include "ico_out.h"
#include "jpeg_out.h"
#include "pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <exception>

namespace {

constexpr int jpegQuality = 85;

bool loadFonts()
{
    // Registered from the files so the pictures never fall back to another family.
    const char* files[] = {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"};
    for (const char* f : files)
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(f)) < 0) {
            std::fprintf(stderr, "picturegen: cannot load font %s (install fonts-liberation)\n", f);
            return false;
        }
    const QString family = QFontInfo(uiFont(12)).family();
    if (family != QStringLiteral("Liberation Sans")) {
        std::fprintf(stderr, "picturegen: got font family %s instead of Liberation Sans\n", qPrintable(family));
        return false;
    }
    return true;
}

QImage iconImage(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawEmblem(p, QRectF(0, 0, size, size), size <= 32);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The small icon must use a 16-colour palette: index 0 is transparent, the
// rest are the emblem's own colours, each pixel mapped to the nearest one.
QImage sixteenColours(const QImage& src)
{
    const QVector<QRgb> table{qRgba(0, 0, 0, 0),     qRgb(86, 142, 56),   qRgb(120, 84, 52),  qRgb(86, 58, 36),
                              qRgb(52, 128, 200),    qRgb(150, 144, 134), qRgb(104, 98, 92),  qRgb(245, 245, 245),
                              qRgb(246, 214, 20),    qRgb(66, 104, 46),   qRgb(118, 170, 86), qRgb(60, 42, 28),
                              qRgb(40, 90, 150),     qRgb(190, 186, 178), qRgb(160, 150, 60), qRgb(20, 22, 26)};
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = src.pixel(x, y);
            int best = 0;
            if (qAlpha(c) >= 128) {
                long bestD = -1;
                for (int i = 1; i < table.size(); ++i) {
                    const long dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]), db = qBlue(c) - qBlue(table[i]);
                    const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                    if (bestD < 0 || d < bestD) {
                        bestD = d;
                        best = i;
                    }
                }
            }
            out.setPixel(x, y, uint(best));
        }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: picturegen <pictures-dir> <icons-dir> <contact-sheet.png>\n");
        return 2;
    }
    if (!loadFonts())
        return 1;
    const QDir pictures(QString::fromLocal8Bit(argv[1])), icons(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(pictures.path());
    QDir().mkpath(icons.path());

    std::vector<PictureJob> jobs = otherPictures();
    for (auto* family : {&groundPictures, &spacePictures, &conquestPictures}) {
        auto more = (*family)();
        jobs.insert(jobs.end(), more.begin(), more.end());
    }

    std::vector<std::pair<QString, QImage>> drawn;
    bool faulty = false;
    for (const PictureJob& job : jobs) {
        QImage img;
        checks::begin();
        try {
            img = job.draw();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "picturegen: %s: %s\n", qPrintable(job.file), e.what());
            return 1;
        }
        const bool tall = job.file.startsWith(QStringLiteral("Map Content"));
        const QSize want = tall ? QSize(265, 569) : QSize(picW, picH);
        if (img.size() != want) {
            std::fprintf(stderr, "picturegen: %s is %dx%d, expected %dx%d\n", qPrintable(job.file), img.width(), img.height(),
                         want.width(), want.height());
            return 1;
        }
        for (const QString& fault : checks::faults()) {
            std::fprintf(stderr, "picturegen: %s: %s\n", qPrintable(job.file), qPrintable(fault));
            faulty = true;
        }
        drawn.emplace_back(job.file, img);
    }
    if (faulty)
        return 1;
    // Written only once every picture is drawn and checked, so that a failed
    // check leaves the pictures as they were.
    for (const auto& [file, img] : drawn) {
        if (!writeJpeg(img, pictures.filePath(file), jpegQuality)) {
            std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(pictures.filePath(file)));
            return 1;
        }
    }

    const QImage small = sixteenColours(iconImage(32));
    if (!small.save(icons.filePath(QStringLiteral("korvanth-tutorial-32.png")), "PNG"))
        return 1;
    for (int size : {48, 64, 128, 256})
        if (!iconImage(size).save(icons.filePath(QStringLiteral("korvanth-tutorial-%1.png").arg(size)), "PNG"))
            return 1;
    // The Windows icon: the same drawing from 16 to 256 px, with the 16-colour
    // 32 px picture for displays that cannot show more, the 256 px one as PNG.
    std::vector<IcoEntry> ico{{iconImage(16)}, {iconImage(24)}, {small}, {iconImage(32)}, {iconImage(48)},
                              {iconImage(64)}, {iconImage(128)}, {iconImage(256), true}};
    if (!writeIco(ico, icons.filePath(QStringLiteral("korvanth-tutorial.ico")))) {
        std::fprintf(stderr, "picturegen: cannot write the Windows icon\n");
        return 1;
    }

    // Contact sheet: every picture at half size with its file name.
    const int cols = 7, cellW = 270, cellH = 306;
    const int rows = int((drawn.size() + cols - 1) / cols);
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(16, 18, 22));
    QPainter sp(&sheet);
    sp.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const int cx = int(i % cols) * cellW, cy = int(i / cols) * cellH;
        const QImage& img = drawn[i].second;
        const QImage half = img.scaled(img.width() / 2, img.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sp.drawImage(cx + (cellW - half.width()) / 2, cy + 6, half);
        drawText(sp, QRect(cx, cy + cellH - 20, cellW, 18), drawn[i].first, Qt::AlignCenter, pal::text, 12);
    }
    sp.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[3]), "PNG"))
        return 1;
    std::printf("picturegen: %zu pictures, 5 icons, the Windows icon, contact sheet written\n", drawn.size());
    return 0;
}
