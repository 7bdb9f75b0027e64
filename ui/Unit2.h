#pragma once
// The secondary window: a notice, then the tutorial panel of the three short tutorials.
#include "engine/tutorial_state.h"
#include "platform/controls.h"
#include "scripts/script.h"

namespace korvanth {

class TForm2 : public platform::TForm {
public:
    // Where the window opens and the size of its client area, as designed.
    static constexpr platform::Rect kDesign{266, 158, 518, 609};
    // The window shows `state` and changes it through the event functions only.
    explicit TForm2(TutorialState& state);

    platform::TGroupBox* GroupBox1;
    platform::TLabel* Label1;
    platform::TLabel* Label2;
    platform::TPanel* Panel1;
    platform::TLabel* Label3;
    platform::TButton* Button1;
    platform::TButton* Button2;
    platform::TPanel* Panel2;
    platform::TImage* Image1;
    platform::TMemo* Memo1;
    platform::TButton* Button3;
    platform::TButton* Button4;

    void steps2();
    void Button1Click(platform::TObject* sender);
    void Button2Click(platform::TObject* sender);
    void Button3Click(platform::TObject* sender);
    void Button4Click(platform::TObject* sender);
    void FormCreate(platform::TObject* sender);
    void FormClose(platform::TObject* sender);

    // Shows the window with the notice of `kind`'s tutorial, in the state's
    // language, ending a tutorial under way in it.
    void open(SecondaryKind kind);

    // Ends the run of the tutorial under way, if any: the next look at the window
    // shows the notice.
    void endTutorial();

private:
    void setEnglishNoticeCaptions();
    StepFlow flow();
    TutorialState& state_;
};

// The one secondary window, created hidden at start-up.
extern TForm2* Form2;

}  // namespace korvanth
