// A picture box's first paint of a 513 x 377 picture on Linux, read as on
// Windows (bench/win32/picture_paint_bench.cpp): the decode at that paint
// (through the codec's JpegGraphic) and the draw, against a plain libjpeg decode
// of the same file's bytes by the same build. The box stands where the main
// window has its picture, in a shown form, on the platform the session chose
// (offscreen unless QT_QPA_PLATFORM says otherwise). BM_FirstPaint reports
// `x_plain`, its median over the plain decode's, both measured in the same run,
// and the same for its two parts: the decode alone (`decode_x_plain`) and a
// later paint of the decoded picture, the draw alone (`draw_x_plain`). The draw
// has a reference of its own, a bare widget's paint of as many pixels with the
// same call (`draw_x_bare`), and the whole paint one of the system's parts
// together, the plain decode plus that bare draw (`x_plain_bare_draw`). A bare
// widget's paint that draws nothing is the floor of all (`empty_paint_x_plain`).
//
//   cmake -S . -B build-bench -G Ninja -DKORVANTH_BENCHMARKS=ON
//   cmake --build build-bench --target picture_paint_bench
//   build-bench/bench/picture_paint_bench
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/bench_support.h"
#include "bench/first_paint_counters.h"
#include "platform/controls.h"
#include "platform/qt/native.h"

namespace {

using Clock = std::chrono::steady_clock;
using korvanth::bench::session;

using korvanth::bench::kPaintedPicture;

// The draw's own reference: a bare widget of the box's size that draws decoded
// pixels of the same size with the same call as the box, and nothing else.
class BareBox : public QWidget {
public:
    using QWidget::QWidget;
    QImage image{513, 377, QImage::Format_RGB32};
    bool drawNothing = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (drawNothing) return;
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image);
    }
};

struct Setup {
    Setup() {
        image = platform::make<platform::TImage>(form, "Image1", platform::Rect{4, 33, 513, 377});
        form.show();
        // Beside the tutorial's form, as large, so that neither covers the other.
        bareForm.setGeometry(800, 157, 520, 608);
        bare = new BareBox(&bareForm);
        bare->image.fill(0xFF808080u);
        bare->setGeometry(4, 33, 513, 377);
        bareForm.show();
        QCoreApplication::processEvents();
        std::ifstream in(kPaintedPicture, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The application object and the picture set come first, the windows after.
    korvanth::bench::Session& started = session();
    platform::TForm form{"Form1", platform::Rect{265, 157, 520, 608}};
    platform::TImage* image = nullptr;
    QWidget bareForm;
    BareBox* bare = nullptr;
    std::string file;
};

std::optional<Setup>& setupSlot() {
    static std::optional<Setup> slot;
    return slot;
}

Setup& setup() {
    if (!setupSlot()) setupSlot().emplace();
    return *setupSlot();
}

// The windows, then the session with the application object.
void endSetup() {
    setupSlot().reset();
    korvanth::bench::endSession();
}

double timedRepaint(QWidget* widget) {
    const auto start = Clock::now();
    widget->repaint();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One load (not timed), then the box's first paint of it, drawn now.
double firstPaint() {
    Setup& s = setup();
    s.image->picture().LoadFromFile(kPaintedPicture);
    const platform::TGraphic* graphic = s.image->picture().graphic();
    if (graphic->decodes() != 0) throw std::runtime_error("the load painted the box already");
    const double elapsed = timedRepaint(platform::widgetOf(*s.image));
    if (graphic->decodes() != 1) throw std::runtime_error("the box did not paint");
    return elapsed;
}

double plainDecode() { return korvanth::bench::timePlainDecode(setup().file); }

// A later paint of the decoded picture: the draw alone.
double redraw() { return timedRepaint(platform::widgetOf(*setup().image)); }

// The bare widget's paint of the same number of pixels, or of none.
double barePaint(bool drawNothing) {
    BareBox& bare = *setup().bare;
    bare.drawNothing = drawNothing;
    return timedRepaint(&bare);
}

double bareDraw() { return barePaint(false); }
double emptyPaint() { return barePaint(true); }

}  // namespace

int main(int argc, char** argv) {
    korvanth::bench::registerFirstPaintBenchmarks({.firstPaint = firstPaint,
                                                   .plainDecode = plainDecode,
                                                   .decodeOnly = korvanth::bench::timeDecodeOnly,
                                                   .redraw = redraw,
                                                   .bareDraw = bareDraw,
                                                   .emptyPaint = emptyPaint});
    return korvanth::bench::runBenchmarks(argc, argv, endSetup);
}
