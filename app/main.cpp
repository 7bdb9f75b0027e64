// Start-up: the application object, the two windows, the message loop.
#include "app/desktop_identity.h"
#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/jpeg_picture.h"

int main(int argc, char** argv) {
    korvanth::registerJpegFormat();
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.setTitle("Mapping-Tutorial");
    korvanth::describeToDesktop(application);
    application.CreateForm(korvanth::Form1);
    application.CreateForm(korvanth::Form2);
    application.Run();
    return 0;
}
