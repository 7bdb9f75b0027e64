#pragma once
// The program's run of the platform: the application object set up as the
// tutorial's, its two windows, and the end of both.
#include "engine/tutorial_state.h"
#include "platform/application.h"

namespace korvanth {

// The application object and the tutorial's two windows, for the program, its
// tests and its benchmarks alike. The toolkit survives one order of teardown
// only: the windows first, then the application object, and both before main()
// returns. Its own statics (Qt's list of input devices, for one) are destroyed
// once exit() runs, so an application object left to a static's destructor
// dies after them. A Program therefore lives in main()'s scope, or is ended
// explicitly before main() returns.
class Program {
public:
    // The picture format, the scale that fits the screen, then the application
    // object with the tutorial's title and desktop identity.
    Program(int& argc, char** argv);
    // The windows, then the application object.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window, then the hidden secondary window, with the tutorial at
    // its start; a pair opened before goes first.
    void openWindows();
    void closeWindows();

    // The message loop, until the main window closes.
    int run() { return application_.Run(); }

    platform::TApplication& application() { return application_; }
    // The tutorial that both windows show and change.
    TutorialState& state() { return state_; }

private:
    platform::TApplication application_;
    TutorialState state_;
};

}  // namespace korvanth
