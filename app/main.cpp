// The tutorial: start-up, then the message loop until the main window closes.
// Arguments are ignored; the exit code is 0.
#include "app/startup.h"

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    korvanth::startUp(application);
    application.Run();
    return 0;
}
