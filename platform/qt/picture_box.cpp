#include "platform/qt/picture_box.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/picture.h"

namespace platform {

namespace {

class PictureWidget final : public QWidget {
public:
    PictureWidget(TPicture* picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        TGraphic* graphic = picture_->graphic();
        if (graphic == nullptr) return;
        // The first paint after a load decodes what the box shows; later paints
        // reuse it. Nothing here reports an error: a repaint must never bring up
        // a message box.
        const Bitmap* bitmap = graphic->decoded(width(), height());
        QPainter painter(this);
        if (bitmap == nullptr || bitmap->width == 0 || bitmap->height == 0) {
            // A header that promised pixels the data could not deliver: a quiet
            // placeholder the size of the picture's visible part.
            if (graphic->width() > 0 && graphic->height() > 0) {
                const QRect area(0, 0, std::min(width(), graphic->width()), std::min(height(), graphic->height()));
                painter.fillRect(area, palette().color(QPalette::Mid));
                painter.setPen(palette().color(QPalette::Dark));
                painter.drawRect(area.adjusted(0, 0, -1, -1));
            }
            return;
        }
        const QImage image(reinterpret_cast<const uchar*>(bitmap->pixels.get()), bitmap->width, bitmap->height,
                           static_cast<qsizetype>(bitmap->stride) * 4, QImage::Format_RGB32);
        painter.drawImage(QPoint(0, 0), image);
    }

private:
    TPicture* picture_;
};

}  // namespace

QWidget* createPictureBox(TPicture* picture, QWidget* parent) { return new PictureWidget(picture, parent); }

}  // namespace platform
