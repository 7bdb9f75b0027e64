#pragma once
// The main window: a page per chapter in a page control.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tutorial_state.h"
#include "platform/controls.h"
#include "platform/window_options.h"
#include "scripts/chapters.h"

namespace korvanth {

class TForm1 : public platform::TForm {
public:
    // Where the window opens and the size of its client area, as designed.
    static constexpr platform::Rect kDesign{265, 157, 520, 608};
    // The window shows `state` and changes it through the event functions only.
    explicit TForm1(TutorialState& state);

    platform::TPageControl* PageControl1;
    // Page 0, introduction
    platform::TTabSheet* TabSheet1;
    platform::TLabel* Label1;
    platform::TMemo* Memo1;
    platform::TButton* Weiter;
    platform::TButton* Button5;
    platform::TGroupBox* GroupBox1;
    platform::TButton* Button11;
    platform::TButton* Button12;
    platform::TGroupBox* GroupBox2;
    platform::TButton* Button19;
    platform::TButton* Button20;
    platform::TButton* Button21;
    platform::TButton* Button22;
    platform::TGroupBox* GroupBox3;
    platform::TButton* Button23;
    platform::TButton* Button24;
    platform::TButton* Button25;
    platform::TButton* Button26;
    platform::TButton* Button29;
    platform::TButton* Button30;
    platform::TButton* Button10;
    // Page 1, map properties
    platform::TTabSheet* Kartenparameter;
    platform::TImage* Image1;
    platform::TButton* Button2;
    platform::TButton* Button1;
    platform::TMemo* Memo2;
    // Pages 2 to 7: picture on top, text below
    platform::TTabSheet* TabSheet2;
    platform::TImage* Image2;
    platform::TMemo* Memo3;
    platform::TButton* Button3;
    platform::TButton* Button4;
    platform::TTabSheet* TabSheet3;
    platform::TImage* Image3;
    platform::TMemo* Memo4;
    platform::TButton* Button6;
    platform::TButton* Button7;
    platform::TTabSheet* TabSheet4;
    platform::TImage* Image4;
    platform::TMemo* Memo5;
    platform::TButton* Button8;
    platform::TButton* Button9;
    platform::TTabSheet* TabSheet5;
    platform::TImage* Image5;
    platform::TMemo* Memo6;
    platform::TButton* Button13;
    platform::TButton* Button14;
    platform::TTabSheet* TabSheet6;
    platform::TImage* Image6;
    platform::TMemo* Memo7;
    platform::TButton* Button15;
    platform::TButton* Button16;
    platform::TTabSheet* TabSheet7;
    platform::TImage* Image7;
    platform::TMemo* Memo8;
    platform::TButton* Button17;
    platform::TButton* Button18;
    // Page 8, conclusion and credits
    platform::TTabSheet* TabSheet8;
    platform::TMemo* Memo9;
    platform::TButton* Button27;
    platform::TButton* Button28;
    platform::TLabel* Label2;
    platform::TLabel* Label3;
    platform::TLabel* Label4;
    platform::TLabel* Label5;
    platform::TLabel* Label11;
    platform::TLabel* Label9;
    platform::TLabel* Label6;
    platform::TLabel* Label7;
    platform::TLabel* Label13;
    platform::TLabel* Label8;
    platform::TLabel* Label12;
    platform::TLabel* Label10;
    platform::TLabel* Label14;

    void FormCreate(platform::TObject* sender);
    void steps();

    // The window's own menu: always on top, and the step keys of every program.
    std::unique_ptr<platform::TWindowOptions> windowOptions;

    // Next and Back of every chapter's page.
    void NextClick(int page);
    void BackClick(int page);
    void Button11Click(platform::TObject* sender);
    void Button12Click(platform::TObject* sender);
    void Button19Click(platform::TObject* sender);
    void Button20Click(platform::TObject* sender);
    void Button21Click(platform::TObject* sender);
    void Button22Click(platform::TObject* sender);
    void Button10Click(platform::TObject* sender);
    void Button29Click(platform::TObject* sender);
    void Button30Click(platform::TObject* sender);

private:
    // One chapter's page, built from its row.
    struct ChapterPage {
        platform::TTabSheet* sheet = nullptr;
        platform::TImage* image = nullptr;
        platform::TMemo* memo = nullptr;
        platform::TButton* next = nullptr;
        platform::TButton* back = nullptr;
    };
    ChapterPage buildChapterPage(const Chapter& row);
    void buildIntroduction(platform::TTabSheet& sheet);
    void buildCredits(platform::TTabSheet& sheet);
    TutorialState& state_;
    template <class C>
    C* named(std::string_view name) {
        return &static_cast<C&>(control(name));
    }
    std::vector<ChapterPage> pages_;  // in page order
};

// The one main window, created at start-up.
extern TForm1* Form1;

}  // namespace korvanth
