/*
 * Runs the secondary window, which shows a notice first and then a tutorial panel lying over it.
 * open() ends a run under way, records the chosen kind and shows the notice; Button2 starts the
 * run, and Button3 and Button4 step through it. Each step changes the state and then calls
 * steps2(), which hands the scripts a FormView and the callback from flow(). Through that callback
 * script rows set the counter, end the run or close the window.
 */
#include "ui/Unit2.h"

#include "engine/events.h"
#include "platform/application.h"
#include "scripts/secondary.h"
#include "ui/form_view.h"
#include "ui/picture_description.h"

namespace korvanth {

using namespace platform;

TForm2* Form2 = nullptr;

TForm2::TForm2(TutorialState& state) : TForm("Form2", kDesign), state_(state) {
    setCaption("FORM2");

    GroupBox1 = make<TGroupBox>(*this, "GroupBox1", Rect{8, 8, 497, 169}, "Hinweis");
    GroupBox1->setTabOrder(0);
    Label1 = make<TLabel>(*GroupBox1, "Label1", Rect{18, 24, 444, 13},
                          "Die Tutorials \"Bodenkarten\" und \"Weltraumkarten\" sollten unbedingt vorher absolviert werden,");
    Label2 = make<TLabel>(*GroupBox1, "Label2", Rect{16, 40, 381, 13},
                          "da dieses Tutorial Grundkenntnisse über das Erstellen dieser Karten voraussetzt.");
    Panel1 = make<TPanel>(*GroupBox1, "Panel1", Rect{200, 80, 273, 73});
    Panel1->setTabOrder(0);
    Label3 = make<TLabel>(*Panel1, "Label3", Rect{11, 4, 67, 16}, "Fortfahren?");
    Label3->setFont(FontStyle::Large);
    Button1 = make<TButton>(*Panel1, "Button1", Rect{24, 32, 113, 33}, "Zurück");
    Button1->setTabOrder(0);
    Button1->OnClick = handler(this, &TForm2::Button1Click);
    Button2 = make<TButton>(*Panel1, "Button2", Rect{136, 32, 113, 33}, "Weiter");
    Button2->setTabOrder(1);
    Button2->setFont(FontStyle::WindowBlack);
    Button2->OnClick = handler(this, &TForm2::Button2Click);

    // The tutorial panel lies above the notice and covers it when visible.
    Panel2 = make<TPanel>(*this, "Panel2", Rect{0, 0, 513, 609});
    // At 513 by 609 from the corner it covers the whole notice box, which ends at 505 and 177.
    // Shrinking it below that would let the notice show through beside the tutorial.
    Panel2->setTabOrder(1);
    Panel2->setVisible(false);
    Image1 = make<TImage>(*Panel2, "Image1", Rect{0, 8, 513, 377});
    Memo1 = make<TMemo>(*Panel2, "Memo1", Rect{8, 400, 497, 145});
    Memo1->setTabOrder(0);
    Button3 = make<TButton>(*Panel2, "Button3", Rect{392, 560, 113, 33}, "Weiter");
    Button3->setTabOrder(1);
    Button3->OnClick = handler(this, &TForm2::Button3Click);
    Button4 = make<TButton>(*Panel2, "Button4", Rect{280, 560, 113, 33}, "Zurück");
    Button4->setTabOrder(2);
    Button4->OnClick = handler(this, &TForm2::Button4Click);

    Panel2->setStepButtons(Button3, Button4);
    Image1->setDescription(kStepPictureDescription);

    OnClose = handler(this, &TForm2::FormClose);
    applyTabOrder();
    // Called by hand as the last step, so the secondary part of the state is reset once all
    // controls exist.
    FormCreate(this);
}

void TForm2::FormCreate(TObject*) { resetSecondaryWindow(state_); }

// The title bar closes the window as its own close rows do.
void TForm2::FormClose(TObject*) { endTutorial(); }

void TForm2::open(SecondaryKind kind) {
    endTutorial();  // a tutorial under way ends: the window shows the new choice's notice
    openSecondaryTutorial(state_, kind);
    // Removes text left from an earlier run. An empty title below leaves the caption as it was.
    Memo1->clearLines();
    if (const std::string_view title = secondaryTitle(state_.language, kind); !title.empty()) setCaption(title);
    if (state_.language == Language::English) setEnglishNoticeCaptions();
    show();
}

void TForm2::endTutorial() {
    // open() and the close event both come here, often with no run under way, so the call must be
    // harmless then.
    if (!state_.secondaryUnderWay) return;  // the notice shows, or the window is closed
    FormView view(*this);
    endSecondaryTutorial(state_.language, view, flow());
}

void TForm2::steps2() {
    FormView view(*this);
    korvanth::steps2(state_.language, state_.secondaryKind, state_.secondaryStep, view, flow());
}

// The secondary scripts' rows that move the tutorial on, through the event functions.
StepFlow TForm2::flow() {
    // The callback captures this form, so it must not be kept longer than the form lives.
    return [this](const Effect& e) {
        switch (e.op) {
            case Op::SetStep: setSecondaryCounter(state_, e.value); break;
            case Op::HidePanel:
                endSecondaryRun(state_);
                // Visibility is read back from the state after the event function, so panel and
                // state cannot disagree.
                Panel2->setVisible(state_.secondaryUnderWay);
                break;
            case Op::CloseWindow: close(); break;
            default: break;  // the main window's own rows
        }
    };
}

void TForm2::Button1Click(TObject*) { close(); }

void TForm2::Button2Click(TObject*) {
    // The order matters: the state must say that a run is under way before the panel copies it,
    // and steps2() then fills the panel.
    startSecondaryTutorial(state_);
    Panel2->setVisible(state_.secondaryUnderWay);
    steps2();
}

void TForm2::Button3Click(TObject*) {
    // The event function works out the new step; steps2() reads it from the state, so it has to
    // come second. Button4 follows the same order.
    nextSecondaryStep(state_);
    steps2();
}

void TForm2::Button4Click(TObject*) {
    previousSecondaryStep(state_);
    steps2();
}

void TForm2::setEnglishNoticeCaptions() {
    Button1->setCaption("Back");
    Button2->setCaption("Next");
    Label3->setCaption("Continue?");
    GroupBox1->setCaption("Information");
    Label1->setCaption("It is recommended to finish the tutorials \"Groundmaps\" and \"Spacemaps\",");
    Label2->setCaption("since this chapter requires basic mapping skills.");
}

}  // namespace korvanth
