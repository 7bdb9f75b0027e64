// A click on the front page's Next or Back button to the end of the paint that
// shows its new picture, against a bare Qt window of the same size whose button
// reads and decodes the same pictures with libjpeg and paints them. Both windows
// are shown on the same platform (offscreen unless QT_QPA_PLATFORM says
// otherwise); `x_bare` is the tutorial's time over the bare window's, measured in
// the same run.
//
//   cmake -S . -B build-bench -G Ninja -DKORVANTH_BENCHMARKS=ON
//   cmake --build build-bench --target click_paint_bench
//   build-bench/bench/click_paint_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "bench/bench_support.h"
#include "platform/controls.h"
#include "platform/qt/native.h"

namespace {

using namespace korvanth;
using korvanth::bench::session;

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop until the counter has seen another paint.
void untilPainted(PaintCounter& counter) {
    const int before = counter.paints;
    for (int guard = 0; counter.paints == before && guard < 100000; ++guard) QCoreApplication::processEvents();
}

QImage decode(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {};
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return image;
}

// The bare window: the main window's size, a picture box where the tutorial has
// its picture, and one button that swaps the picture.
class BareWindow : public QWidget {
public:
    BareWindow() {
        setFixedSize(520, 608);
        box_ = new Box(this);
        box_->setGeometry(4, 33, 513, 377);
        button_ = new QPushButton(QStringLiteral("Weiter"), this);
        button_->setGeometry(396, 561, 113, 33);
        QObject::connect(button_, &QPushButton::clicked, [this] {
            box_->image = decode(paths_[next_]);
            next_ = 1 - next_;
            box_->update();
        });
    }
    std::string paths_[2];
    int next_ = 0;
    QPushButton* button_;
    class Box : public QWidget {
    public:
        using QWidget::QWidget;
        QImage image;

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.drawImage(QPoint(0, 0), image);
        }
    };
    Box* box_;
};

// The textures page of a ground map, at step 1: Next and Back swap its picture.
constexpr int kTexturesStep1 = 8 + 1;

double tutorialClick(int clicks) {
    auto& s = session();
    static PaintCounter* counter = nullptr;
    if (counter == nullptr) {
        s.reach(Language::English, MapKind::Ground, kTexturesStep1);
        platform::widgetOf(s.f1())->show();
        counter = new PaintCounter(platform::widgetOf(*s.f1().Image2));
        untilPainted(*counter);
    }
    TForm1& f = s.f1();
    static bool forward = true;  // Next and Back in turn keep the page at steps 1 and 2
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < clicks; ++i) {
        (forward ? f.Button3 : f.Button4)->click();
        forward = !forward;
        untilPainted(*counter);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / clicks;
}

double bareClick(int clicks) {
    static BareWindow* window = nullptr;
    static PaintCounter* counter = nullptr;
    if (window == nullptr) {
        session();
        window = new BareWindow();
        window->paths_[0] = "./pictures/Textur3_G.jpg";
        window->paths_[1] = "./pictures/Textur2_G.jpg";
        window->show();
        counter = new PaintCounter(window->box_);
        untilPainted(*counter);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < clicks; ++i) {
        window->button_->click();
        untilPainted(*counter);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / clicks;
}

double median(std::vector<double> runs) {
    std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
    return runs[runs.size() / 2];
}

void BM_ClickToPaint_Tutorial(benchmark::State& state) {
    tutorialClick(4);
    for (auto _ : state) tutorialClick(1);
    std::vector<double> tutorial, bare;
    for (int r = 0; r < 21; ++r) {
        tutorial.push_back(tutorialClick(10));
        bare.push_back(bareClick(10));
    }
    state.counters["bare_us"] = median(bare) * 1e6;
    state.counters["x_bare"] = median(tutorial) / median(bare);
}
BENCHMARK(BM_ClickToPaint_Tutorial)->Unit(benchmark::kMicrosecond);

void BM_ClickToPaint_BareWindow(benchmark::State& state) {
    bareClick(4);
    for (auto _ : state) bareClick(1);
}
BENCHMARK(BM_ClickToPaint_BareWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return korvanth::bench::runBenchmarks(argc, argv, korvanth::bench::endSession); }
