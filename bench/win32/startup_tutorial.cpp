// The tutorial's start-up as app/main.cpp runs it, ended once the main window's
// first frame is painted: the child that startup_bench times against
// bare_window. It carries the program's own resources (manifest, icon, version).
#include <windows.h>

#include "app/startup.h"
#include "bench/win32/first_frame.h"
#include "platform/win32/native.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    int programOnly = argc > 0 ? 1 : 0;
    korvanth::Program program(programOnly, argv);
    program.openWindows();
    korvanth::bench::watchFirstPaintOf(platform::win32::hwndOf(*korvanth::Form1));
    program.run();
    // Ends as bare_window does, without taking the windows down one by one.
    ExitProcess(0);
}
