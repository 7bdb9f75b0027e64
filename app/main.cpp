// The tutorial: start-up, then the message loop until the main window closes.
// Arguments are ignored; the exit code is 0.
#include "app/startup.h"

int main(int argc, char** argv) {
    // Qt sees only the program's name: its own options (-reverse, -style, ...)
    // would otherwise change the designed window.
    int qtArgc = argc > 0 ? 1 : 0;
    korvanth::Program program(qtArgc, argv);
    program.openWindows();
    program.run();
    return 0;
}
