// Start-up to the first painted frame of the main window, and the peak memory
// (ru_maxrss) at that point, against bare_window: a bare Qt window of the same
// size, and the same window with one caption on it (which pays for starting the
// font system, as any window with text does). Each run starts a fresh process;
// the programs take turns, and the medians are compared. The child half of this
// program does what app/main.cpp does, and ends once the main window's first
// frame is painted.
//
//   cmake -S . -B build-bench -G Ninja -DKORVANTH_BENCHMARKS=ON
//   cmake --build build-bench --target startup_bench bare_window
//   build-bench/bench/startup_bench [runs]
// The platform is Qt's offscreen one unless QT_QPA_PLATFORM says otherwise.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/application.h"
#include "platform/qt/native.h"
#include "ui/Unit1.h"

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Quits the event loop right after the watched window's first paint has returned.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool seen_ = false;
};

// The tutorial's start-up, as app/main.cpp runs it, and its end, after the report.
int tutorialChild(int argc, char** argv, int report) {
    korvanth::Program program(argc, argv);
    program.openWindows();
    FirstPaint watch;
    platform::widgetOf(*korvanth::Form1)->installEventFilter(&watch);
    program.run();
    dprintf(report, "%.9f\n", now());
    return 0;
}

struct Run {
    double seconds;
    long maxrssKiB;
};

// Starts one program, waits for its report of the first frame and for its end.
Run runChild(const std::vector<std::string>& command) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(2);
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::vector<std::string> args = command;
        args.push_back(std::to_string(fds[1]));
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    char line[64] = {};
    const ssize_t n = read(fds[0], line, sizeof line - 1);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first frame\n", command[0].c_str());
        std::exit(1);
    }
    return {std::atof(line) - start, usage.ru_maxrss};
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--tutorial") return tutorialChild(argc, argv, std::atoi(argv[2]));

    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        // Qt wants a private runtime folder; without one every child warns.
        const std::filesystem::path runtime = std::filesystem::temp_directory_path() / "korvanth-bench-runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::vector<std::string> tutorial = {self.string(), "--tutorial"};
    const std::vector<std::string> bare = {(self.parent_path() / "bare_window").string()};
    const std::vector<std::string> captioned = {bare[0], "--caption"};

    std::vector<double> tutorialTimes, bareTimes, captionedTimes;
    long tutorialKiB = 0, bareKiB = 0, captionedKiB = 0;
    runChild(tutorial);  // warm the caches for all three
    runChild(bare);
    runChild(captioned);
    for (int i = 0; i < runs; ++i) {
        const Run t = runChild(tutorial);
        const Run b = runChild(bare);
        const Run c = runChild(captioned);
        tutorialTimes.push_back(t.seconds);
        bareTimes.push_back(b.seconds);
        captionedTimes.push_back(c.seconds);
        tutorialKiB = std::max(tutorialKiB, t.maxrssKiB);
        bareKiB = std::max(bareKiB, b.maxrssKiB);
        captionedKiB = std::max(captionedKiB, c.maxrssKiB);
    }
    const double tm = median(tutorialTimes), bm = median(bareTimes), cm = median(captionedTimes);
    std::printf("platform %s, %d runs each (medians; peak memory: the largest ru_maxrss)\n",
                std::getenv("QT_QPA_PLATFORM"), runs);
    std::printf("%-28s %10s %12s\n", "", "first frame", "peak memory");
    std::printf("%-28s %8.1f ms %9.1f MiB\n", "tutorial (Form1)", tm * 1e3, tutorialKiB / 1024.0);
    std::printf("%-28s %8.1f ms %9.1f MiB\n", "bare Qt window", bm * 1e3, bareKiB / 1024.0);
    std::printf("%-28s %8.1f ms %9.1f MiB\n", "bare window with a caption", cm * 1e3, captionedKiB / 1024.0);
    std::printf("%-28s %8.2f x  %+8.1f MiB\n", "tutorial against bare", tm / bm, (tutorialKiB - bareKiB) / 1024.0);
    std::printf("%-28s %8.2f x  %+8.1f MiB\n", "tutorial against captioned", tm / cm,
                (tutorialKiB - captionedKiB) / 1024.0);
    return 0;
}
