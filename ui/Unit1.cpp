#include "ui/Unit1.h"

#include <string>

#include "engine/events.h"
#include "engine/main_window_view.h"
#include "engine/steps.h"
#include "platform/application.h"
#include "scripts/credits.h"
#include "scripts/installation.h"
#include "scripts/secondary.h"
#include "ui/Unit2.h"

namespace korvanth {

using namespace platform;

TForm1* Form1 = nullptr;

// Bilingual like the language selection's caption: it is read before a language is chosen.
const char* const kStepPictureDescription =
    "Bildschirmfoto des Korvanth-Karteneditors zu diesem Schritt / Screenshot of the Korvanth map editor for this step";

namespace {

// The render pass addresses controls by their design names.
class MainWindowAdapter final : public MainWindowView {
public:
    explicit MainWindowAdapter(TForm1& form) : form_(form) {}
    void setVisible(std::string_view control, bool visible) override { form_.control(control).setVisible(visible); }
    void setEnabled(std::string_view control, bool enabled) override { form_.control(control).setEnabled(enabled); }
    void setCaption(std::string_view control, std::string_view caption) override {
        form_.control(control).setCaption(caption);
    }
    void setTabCaption(int page, std::string_view caption) override {
        form_.PageControl1->page(page)->setCaption(caption);
    }
    void clearLines(std::string_view memo) override { memoNamed(memo).clearLines(); }
    void addLine(std::string_view memo, std::string_view line) override { memoNamed(memo).addLine(line); }
    void loadPicture(std::string_view image, std::string_view path) override {
        static_cast<TImage&>(form_.control(image)).picture().LoadFromFile(path);
    }
    void setActivePage(int page) override { form_.PageControl1->setActivePageIndex(page); }

private:
    TMemo& memoNamed(std::string_view name) { return static_cast<TMemo&>(form_.control(name)); }
    TForm1& form_;
};


}  // namespace

TForm1::TForm1() : TForm("Form1", kDesign) {
    setCaption("Korvanth  Mapping-Tutorial");

    PageControl1 = make<TPageControl>(*this, "PageControl1", Rect{0, 0, 521, 609});
    PageControl1->setTabOrder(0);

    // Page 0: introduction
    TabSheet1 = new TTabSheet(PageControl1, "TabSheet1", "Einführung");
    Label1 = make<TLabel>(*TabSheet1, "Label1", Rect{8, 568, 489, 13}, kGermanCreditLine);
    Memo1 = make<TMemo>(*TabSheet1, "Memo1", Rect{16, 88, 481, 129});
    Memo1->setTabOrder(0);
    Weiter = make<TButton>(*TabSheet1, "Weiter", Rect{384, 240, 113, 33}, "Weiter");
    Weiter->setTabOrder(1);
    Weiter->OnClick = handler(this, &TForm1::WeiterClick);
    Button5 = make<TButton>(*TabSheet1, "Button5", Rect{272, 240, 113, 33}, "Zurück");
    Button5->setTabOrder(2);
    Button5->setEnabled(false);
    Button5->OnClick = handler(this, &TForm1::Button5Click);

    GroupBox1 = make<TGroupBox>(*TabSheet1, "GroupBox1", Rect{16, 8, 481, 73}, "Sprachauswahl/Language Selection:");
    GroupBox1->setTabOrder(3);
    Button11 = make<TButton>(*GroupBox1, "Button11", Rect{24, 24, 201, 33}, "Deutsch");
    Button11->setTabOrder(0);
    Button11->OnClick = handler(this, &TForm1::Button11Click);
    Button12 = make<TButton>(*GroupBox1, "Button12", Rect{256, 24, 201, 33}, "English");
    Button12->setTabOrder(1);
    Button12->OnClick = handler(this, &TForm1::Button12Click);

    GroupBox2 = make<TGroupBox>(*TabSheet1, "GroupBox2", Rect{16, 296, 481, 129}, "Typauswahl");
    GroupBox2->setTabOrder(4);
    GroupBox2->setVisible(false);
    Button19 = make<TButton>(*GroupBox2, "Button19", Rect{24, 16, 201, 41}, "Bodenkarten (Mehrspieler)");
    Button19->setTabOrder(0);
    Button19->OnClick = handler(this, &TForm1::Button19Click);
    Button20 = make<TButton>(*GroupBox2, "Button20", Rect{256, 16, 201, 41}, "Weltraumkarten (Mehrspieler)");
    Button20->setTabOrder(1);
    Button20->OnClick = handler(this, &TForm1::Button20Click);
    Button21 = make<TButton>(*GroupBox2, "Button21", Rect{24, 72, 201, 41}, "Galaktische Eroberungskarten");
    Button21->setTabOrder(2);
    Button21->OnClick = handler(this, &TForm1::Button21Click);
    Button22 = make<TButton>(*GroupBox2, "Button22", Rect{256, 72, 201, 41}, "Kampagnenkarten");
    Button22->setTabOrder(3);
    Button22->OnClick = handler(this, &TForm1::Button22Click);

    GroupBox3 = make<TGroupBox>(*TabSheet1, "GroupBox3", Rect{16, 440, 481, 129}, "Erweiterte Tutorials");
    GroupBox3->setTabOrder(5);
    GroupBox3->setVisible(false);
    GroupBox3->setHint("Not available yet!");
    Button23 = make<TButton>(*GroupBox3, "Button23", Rect{24, 16, 201, 41}, "Verwendung von Heightmaps");
    Button24 = make<TButton>(*GroupBox3, "Button24", Rect{256, 16, 201, 41}, "Erstellung von Rampen");
    Button25 = make<TButton>(*GroupBox3, "Button25", Rect{24, 72, 201, 41}, "Erstellen von Brücken/Plattformen");
    Button26 = make<TButton>(*GroupBox3, "Button26", Rect{256, 72, 201, 41}, "Erschaffen von Wasserfällen");
    int advancedTab = 0;
    for (TButton* advanced : {Button23, Button24, Button25, Button26}) {
        advanced->setTabOrder(advancedTab++);
        advanced->setEnabled(false);  // the advanced tutorials are not available yet
    }

    Button29 = make<TButton>(*TabSheet1, "Button29", Rect{136, 224, 121, 49}, "Einleitung überspringen");
    Button29->setTabOrder(6);
    Button29->setVisible(false);
    Button29->OnClick = handler(this, &TForm1::Button29Click);
    Button30 = make<TButton>(*TabSheet1, "Button30", Rect{16, 224, 121, 25}, "Die Installation");
    Button30->setTabOrder(7);
    Button30->setVisible(false);
    Button30->OnClick = handler(this, &TForm1::Button30Click);
    Button10 = make<TButton>(*TabSheet1, "Button10", Rect{16, 248, 121, 25}, "Karten für Mods erstellen");
    Button10->setTabOrder(8);
    Button10->setVisible(false);
    Button10->OnClick = handler(this, &TForm1::Button10Click);

    // Page 1: map properties, picture on the left, text on the right
    Kartenparameter = new TTabSheet(PageControl1, "Kartenparameter", "Kartenparameter");
    Image1 = make<TImage>(*Kartenparameter, "Image1", Rect{0, 4, 265, 569});
    Button2 = make<TButton>(*Kartenparameter, "Button2", Rect{280, 228, 113, 33}, "Zurück");
    Button2->setTabOrder(0);
    Button2->OnClick = handler(this, &TForm1::Button2Click);
    Button1 = make<TButton>(*Kartenparameter, "Button1", Rect{392, 228, 113, 33}, "Weiter");
    Button1->setTabOrder(1);
    Button1->OnClick = handler(this, &TForm1::Button1Click);
    Memo2 = make<TMemo>(*Kartenparameter, "Memo2", Rect{272, 8, 233, 209});
    Memo2->setTabOrder(2);

    // Pages 2 to 7 share one layout
    buildPicturePage(TabSheet2, "TabSheet2", "Texturen", Image2, "Image2", Memo3, "Memo3", Button3, "Button3", Button4,
                     "Button4", 0, 1, 2);
    Button3->OnClick = handler(this, &TForm1::Button3Click);
    Button4->OnClick = handler(this, &TForm1::Button4Click);
    buildPicturePage(TabSheet3, "TabSheet3", "Höhe", Image3, "Image3", Memo4, "Memo4", Button6, "Button6", Button7,
                     "Button7", 0, 1, 2);
    Button6->OnClick = handler(this, &TForm1::Button6Click);
    Button7->OnClick = handler(this, &TForm1::Button7Click);
    buildPicturePage(TabSheet4, "TabSheet4", "Begehbarkeit", Image4, "Image4", Memo5, "Memo5", Button8, "Button8",
                     Button9, "Button9", 0, 1, 2);
    Button8->OnClick = handler(this, &TForm1::Button8Click);
    Button9->OnClick = handler(this, &TForm1::Button9Click);
    buildPicturePage(TabSheet5, "TabSheet5", "Wasser", Image5, "Image5", Memo6, "Memo6", Button13, "Button13",
                     Button14, "Button14", 0, 1, 2);
    Button13->OnClick = handler(this, &TForm1::Button13Click);
    Button14->OnClick = handler(this, &TForm1::Button14Click);
    buildPicturePage(TabSheet6, "TabSheet6", "Natur", Image6, "Image6", Memo7, "Memo7", Button15, "Button15",
                     Button16, "Button16", 0, 1, 2);
    Button15->OnClick = handler(this, &TForm1::Button15Click);
    Button16->OnClick = handler(this, &TForm1::Button16Click);
    buildPicturePage(TabSheet7, "TabSheet7", "Objekte", Image7, "Image7", Memo8, "Memo8", Button17, "Button17",
                     Button18, "Button18", 2, 0, 1);
    Button17->OnClick = handler(this, &TForm1::Button17Click);
    Button18->OnClick = handler(this, &TForm1::Button18Click);

    // Page 8: conclusion and credits
    TabSheet8 = new TTabSheet(PageControl1, "TabSheet8", "Ende");
    Memo9 = make<TMemo>(*TabSheet8, "Memo9", Rect{24, 16, 473, 177});
    Memo9->setTabOrder(0);
    Button27 = make<TButton>(*TabSheet8, "Button27", Rect{384, 208, 113, 33}, "Weiter");
    Button27->setTabOrder(1);
    Button27->OnClick = handler(this, &TForm1::Button27Click);
    Button28 = make<TButton>(*TabSheet8, "Button28", Rect{272, 208, 113, 33}, "Zurück");
    Button28->setTabOrder(2);
    Button28->OnClick = handler(this, &TForm1::Button28Click);
    Label2 = make<TLabel>(*TabSheet8, "Label2", Rect{32, 264, 45, 16}, "Credits:");
    Label2->setFont(FontStyle::LargeUnderlined);
    Label3 = make<TLabel>(*TabSheet8, "Label3", Rect{32, 288, 151, 16}, "Program/Pictures/Text:");
    Label4 = make<TLabel>(*TabSheet8, "Label4", Rect{32, 312, 117, 16}, "English Translation:");
    Label5 = make<TLabel>(*TabSheet8, "Label5", Rect{32, 352, 199, 16}, "Information about Campaign Maps:");
    Label11 = make<TLabel>(*TabSheet8, "Label11", Rect{32, 376, 218, 16}, "Betatesting (and finding a weird bug):");
    Label9 = make<TLabel>(*TabSheet8, "Label9", Rect{32, 408, 105, 16}, "Special thanks to:");
    for (TLabel* heading : {Label3, Label4, Label5, Label11, Label9}) heading->setFont(FontStyle::Large);
    Label6 = make<TLabel>(*TabSheet8, "Label6", Rect{256, 288, 100, 13}, KORVANTH_AUTHOR);
    Label7 = make<TLabel>(*TabSheet8, "Label7", Rect{256, 312, 130, 13}, KORVANTH_TRANSLATOR_1 " (80%)");
    Label13 = make<TLabel>(*TabSheet8, "Label13", Rect{256, 328, 112, 13}, KORVANTH_TRANSLATOR_2 " (20%)");
    Label8 = make<TLabel>(*TabSheet8, "Label8", Rect{256, 352, 96, 13}, KORVANTH_CAMPAIGN_ADVISOR);
    Label12 = make<TLabel>(*TabSheet8, "Label12", Rect{256, 376, 83, 13}, KORVANTH_TRANSLATOR_2);
    Label10 = make<TLabel>(*TabSheet8, "Label10", Rect{256, 408, 243, 13},
                           "The developer of this great game and its map editor");
    Label14 = make<TLabel>(*TabSheet8, "Label14", Rect{256, 424, 258, 13},
                           "and all those who supported me and tested the tutorial!");

    // Keyboard: each page's Next and Back also answer to the step keys.
    TabSheet1->setStepButtons(Weiter, Button5);
    Kartenparameter->setStepButtons(Button1, Button2);
    TabSheet2->setStepButtons(Button3, Button4);
    TabSheet3->setStepButtons(Button6, Button7);
    TabSheet4->setStepButtons(Button8, Button9);
    TabSheet5->setStepButtons(Button13, Button14);
    TabSheet6->setStepButtons(Button15, Button16);
    TabSheet7->setStepButtons(Button17, Button18);
    TabSheet8->setStepButtons(Button27, Button28);
    // Screen readers: the pictures are named for what they show.
    for (TImage* image : {Image1, Image2, Image3, Image4, Image5, Image6, Image7})
        image->setDescription(kStepPictureDescription);

    PageControl1->setActivePageIndex(0);
    applyTabOrder();
    FormCreate(this);
}

void TForm1::buildPicturePage(TTabSheet*& sheet, std::string name, std::string_view caption, TImage*& image,
                              std::string imageName, TMemo*& memo, std::string memoName, TButton*& next,
                              std::string nextName, TButton*& back, std::string backName, int memoTab, int nextTab,
                              int backTab) {
    sheet = new TTabSheet(PageControl1, std::move(name), caption);
    image = make<TImage>(*sheet, std::move(imageName), Rect{0, 8, 513, 377});
    memo = make<TMemo>(*sheet, std::move(memoName), Rect{8, 392, 497, 137});
    memo->setTabOrder(memoTab);
    next = make<TButton>(*sheet, std::move(nextName), Rect{392, 536, 113, 33}, "Weiter");
    next->setTabOrder(nextTab);
    back = make<TButton>(*sheet, std::move(backName), Rect{280, 536, 113, 33}, "Zurück");
    back->setTabOrder(backTab);
}

void TForm1::FormCreate(TObject*) {
    PageControl1->setActivePageIndex(0);
    resetForStart(tutorialState);
    Button5->setVisible(false);
    Weiter->setVisible(false);
    Memo1->setVisible(false);
    for (TTabSheet* sheet : {TabSheet2, TabSheet3, TabSheet4, Kartenparameter, TabSheet5, TabSheet6, TabSheet7,
                             TabSheet8})
        sheet->setEnabled(false);
}

void TForm1::steps() {
    MainWindowAdapter view(*this);
    korvanth::steps(tutorialState, view);
}

void TForm1::WeiterClick(TObject*) {
    nextStep(tutorialState, 0);
    steps();
}

void TForm1::Button5Click(TObject*) {
    Weiter->setEnabled(true);
    previousStep(tutorialState, 0);
    steps();
}

// Next and Back of pages 1 to 8.
void TForm1::Button1Click(TObject*) { nextStep(tutorialState, 1); steps(); }
void TForm1::Button2Click(TObject*) { previousStep(tutorialState, 1); steps(); }
void TForm1::Button3Click(TObject*) { nextStep(tutorialState, 2); steps(); }
void TForm1::Button4Click(TObject*) { previousStep(tutorialState, 2); steps(); }
void TForm1::Button6Click(TObject*) { nextStep(tutorialState, 3); steps(); }
void TForm1::Button7Click(TObject*) { previousStep(tutorialState, 3); steps(); }
void TForm1::Button8Click(TObject*) { nextStep(tutorialState, 4); steps(); }
void TForm1::Button9Click(TObject*) { previousStep(tutorialState, 4); steps(); }
void TForm1::Button13Click(TObject*) { nextStep(tutorialState, 5); steps(); }
void TForm1::Button14Click(TObject*) { previousStep(tutorialState, 5); steps(); }
void TForm1::Button15Click(TObject*) { nextStep(tutorialState, 6); steps(); }
void TForm1::Button16Click(TObject*) { previousStep(tutorialState, 6); steps(); }
void TForm1::Button17Click(TObject*) { nextStep(tutorialState, 7); steps(); }
void TForm1::Button18Click(TObject*) { previousStep(tutorialState, 7); steps(); }
void TForm1::Button27Click(TObject*) { nextStep(tutorialState, 8); steps(); }
void TForm1::Button28Click(TObject*) { previousStep(tutorialState, 8); steps(); }

void TForm1::Button11Click(TObject*) {
    chooseLanguage(tutorialState, Language::German);
    steps();
}

void TForm1::Button12Click(TObject*) {
    chooseLanguage(tutorialState, Language::English);
    steps();
}

void TForm1::Button19Click(TObject*) {
    chooseMapKind(tutorialState, MapKind::Ground);
    Button19->setEnabled(false);
    Button20->setEnabled(false);
    steps();
}

void TForm1::Button20Click(TObject*) {
    chooseMapKind(tutorialState, MapKind::Space);
    Button19->setEnabled(false);
    Button20->setEnabled(false);
    steps();
}

void TForm1::showSecondaryChoice(SecondaryKind kind, bool englishNotice) {
    Form2->endTutorial();  // a tutorial under way ends: the window shows the new choice's notice
    openSecondaryTutorial(tutorialState, kind);
    Form2->Memo1->clearLines();
    if (const std::string_view title = secondaryTitle(tutorialState.language, kind); !title.empty())
        Form2->setCaption(title);
    if (englishNotice && tutorialState.language == Language::English) Form2->setEnglishNoticeCaptions();
    Form2->show();
}

void TForm1::Button21Click(TObject*) { showSecondaryChoice(SecondaryKind::GalacticConquest, true); }

void TForm1::Button22Click(TObject*) { showSecondaryChoice(SecondaryKind::Campaign, true); }

void TForm1::Button10Click(TObject*) {
    // The mods notice takes its English captions before the tutorial under way ends.
    if (tutorialState.language == Language::English) Form2->setEnglishNoticeCaptions();
    showSecondaryChoice(SecondaryKind::Mods, false);
}

void TForm1::Button29Click(TObject*) {
    skipIntroduction(tutorialState);
    Button5->setEnabled(true);
    steps();
}

void TForm1::Button30Click(TObject*) {
    const std::string message = installationMessage(tutorialState.language);
    if (!message.empty()) Application->MessageBox(message);
}

}  // namespace korvanth
