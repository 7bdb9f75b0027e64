#include "app/startup.h"

#include <algorithm>

#include "app/desktop_identity.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "codec/jpeg_picture.h"

namespace korvanth {

void startUp(platform::TApplication& application) {
    registerJpegFormat();  // before the first picture can be loaded
    application.fitScaleToScreen(std::max(TForm1::kDesign.width, TForm2::kDesign.width),
                                 std::max(TForm1::kDesign.height, TForm2::kDesign.height));
    application.Initialize();
    application.setTitle("Mapping-Tutorial");
    describeToDesktop(application);
    application.CreateForm(Form1);  // created first: the main window
    application.CreateForm(Form2);
}

}  // namespace korvanth
