/*
 * Creates and destroys the two forms around one tutorial state, which the Program owns and both
 * share.
 */
#include "app/startup.h"

#include <algorithm>

#include "app/desktop_identity.h"
#include "codec/jpeg_picture.h"
#include "engine/tutorial_state.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace korvanth {

Program::Program(int& argc, char** argv) : application_(argc, argv) {
    registerJpegFormat();  // before the first picture can be loaded
    // The larger width and the larger height may come from different forms, so both fit.
    application_.fitScaleToScreen(std::max(TForm1::kDesign.width, TForm2::kDesign.width),
                                  std::max(TForm1::kDesign.height, TForm2::kDesign.height));
    application_.Initialize();
    application_.setTitle("Mapping-Tutorial");
    describeToDesktop(application_);
}

Program::~Program() { closeWindows(); }

void Program::openWindows() {
    // The old forms go before the state they share is reset.
    closeWindows();
    state_ = TutorialState{};
    application_.CreateForm(Form1, state_);  // created first: the main window
    application_.CreateForm(Form2, state_);
}

void Program::closeWindows() {
    application_.DestroyForms();
    // The globals would otherwise still point at destroyed forms.
    Form1 = nullptr;
    Form2 = nullptr;
}

}  // namespace korvanth
