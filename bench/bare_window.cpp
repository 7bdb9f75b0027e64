// The reference for start-up: a bare Qt window of the main window's size. Run by
// startup_bench, it writes one line to the descriptor named by its argument once
// its first frame is painted, and ends.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

class Window : public QWidget {
protected:
    bool event(QEvent* e) override {
        const bool handled = QWidget::event(e);
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The frame is finished once the paint event has returned.
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return handled;
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // "--caption": the same window with one line of text on it, so that it pays
    // for starting the font system as every window with text does.
    const bool caption = argc > 1 && std::string(argv[1]) == "--caption";
    const int report = argc > (caption ? 2 : 1) ? std::atoi(argv[caption ? 2 : 1]) : 1;
    QApplication app(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(520, 608);
    window.move(265, 157);
    if (caption) {
        auto* label = new QLabel(QStringLiteral("Sprachauswahl/Language Selection:"), &window);
        label->move(20, 20);
    }
    window.show();
    app.exec();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(report, "%ld.%09ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}
