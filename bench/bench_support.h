#pragma once
// What the tutorial's benchmarks share: the application object (under Qt's
// offscreen platform unless one is chosen), a scratch working directory whose
// ./pictures is a copy of the committed picture set, both windows, a user's
// way to a given state, and the benchmark programs' main.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/benchmark_main.h"
#include "engine/tutorial_state.h"
#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace korvanth::bench {

namespace fs = std::filesystem;

// The picture set in the working directory, else the source tree's (which a
// Windows program under Wine cannot reach by its build machine's path).
inline fs::path sourcePictures() {
    if (fs::is_directory("pictures")) return fs::absolute("pictures");
    return fs::path(__FILE__).parent_path().parent_path() / "pictures";
}

class Session {
public:
    Session() {
#ifndef _WIN32
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
        dir_ = fs::temp_directory_path() / ("korvanth-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::copy(sourcePictures(), dir_ / "pictures", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::current_path(dir_);
        program_.emplace(argc_, argv_);
        // Boxes would wait for a user; the benchmark states never show one.
        program_->application().setMessageBoxPresenter(
            [](platform::MessageBoxKind, const std::string&, const std::string& text) {
                std::fprintf(stderr, "message box: %s\n", text.c_str());
            });
    }
    ~Session() {
        program_.reset();
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(dir_, ignored);
    }

    // Fresh windows, as at start-up.
    void restart() { program_->openWindows(); }

    TForm1& f1() { return *Form1; }

    platform::TButton* next(int page) {
        TForm1& f = *Form1;
        return dynamic_cast<platform::TButton*>(f.findControl(chapter(page).next));
    }

    // From a fresh start: the language, then either `introSteps` presses of Next on
    // page 0 (kind None), or the skip, the kind, and `presses` presses of the front
    // page's Next button along the kind's path.
    void reach(Language language, MapKind kind, int presses, int introSteps = 0) {
        restart();
        TForm1& f = *Form1;
        (language == Language::German ? f.Button11 : f.Button12)->click();
        if (kind == MapKind::None) {
            for (int i = 0; i < introSteps; ++i) f.Weiter->click();
            return;
        }
        f.Button29->click();
        (kind == MapKind::Ground ? f.Button19 : f.Button20)->click();
        for (int i = 0; i < presses; ++i) next(f.PageControl1->activePageIndex())->click();
    }

private:
    int argc_ = 1;
    char name_[16] = "bench";
    char* argv_[2] = {name_, nullptr};
    fs::path dir_;
    std::optional<Program> program_;
};

// The session of the benchmark program, made by the first benchmark that needs it.
inline std::optional<Session>& sessionSlot() {
    static std::optional<Session> slot;
    return slot;
}

inline Session& session() {
    if (!sessionSlot()) sessionSlot().emplace();
    return *sessionSlot();
}

// Ends the session; runBenchmarks calls it before main() returns.
inline void endSession() { sessionSlot().reset(); }

}  // namespace korvanth::bench
