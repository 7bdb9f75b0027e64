/*
 * Builds the main tutorial window and turns its button clicks into changes of the TutorialState it
 * was given. The constructor makes a page for every row of kChapters, adds the start and credit
 * controls by layout, then looks controls up by name to fill the public pointers. Handlers that
 * change the state call an event function first and steps() second, and steps() brings the window
 * in line through a FormView. The handlers for conquest, campaign and mod maps open Form2 instead,
 * and the installation button shows a message box.
 */
#include "ui/Unit1.h"

#include <string>

#include "engine/events.h"
#include "engine/steps.h"
#include "scripts/chapters.h"
#include "platform/application.h"
#include "scripts/credits.h"
#include "scripts/installation.h"
#include "ui/Unit2.h"
#include "ui/form_view.h"
#include "ui/picture_description.h"

namespace korvanth {

using namespace platform;

// Starts null and is not set by the constructor, so whoever creates the window must assign it
// before anything uses the pointer.
TForm1* Form1 = nullptr;

namespace {

// The window menu's texts follow the chosen language, German until one is chosen.
WindowOptionTexts windowOptionTexts(Language language) {
    // English is the one value tested, so any other language value falls through to the German
    // texts. Both returns fill the same six fields; a new field set in just one of them would stay
    // at its default in the other language without an error.
    if (language == Language::English)
        return {.alwaysOnTop = "Always on top",
                .stepKeys = "Step keys in every program (Ctrl+Alt+Page Down/Up)",
                .stepKeysUnsupported = "On Wayland no program can receive keys pressed in other programs.",
                .stepKeysTaken = "Another program already uses Ctrl+Alt+Page Down or Ctrl+Alt+Page Up.\n"
                                 "The step keys stay off.",
                .on = "on",
                .off = "off"};
    return {.alwaysOnTop = "Immer im Vordergrund",
            .stepKeys = "Schritt-Tasten in allen Programmen (Strg+Alt+Bild ab/auf)",
            .stepKeysUnsupported = "Unter Wayland kann kein Programm Tasten empfangen, die in anderen Programmen "
                                   "gedrückt werden.",
            .stepKeysTaken = "Ein anderes Programm belegt schon Strg+Alt+Bild ab oder Strg+Alt+Bild auf.\n"
                             "Die Schritt-Tasten bleiben aus.",
            .on = "an",
            .off = "aus"};
}

}  // namespace

namespace {

// Where a page's picture, text box and buttons lie, by its layout.
struct PageGeometry {
    Rect image{}, memo{}, next{}, back{};
};

// Rectangles are left, top, width and height within the page. A layout without a picture leaves
// out .image, which then keeps its default value; buildChapterPage reads it only for rows that
// name a picture.
constexpr PageGeometry geometryOf(Layout layout) {
    switch (layout) {
        case Layout::Introduction:
            return {.memo = {16, 88, 481, 129}, .next = {384, 240, 113, 33}, .back = {272, 240, 113, 33}};
        case Layout::PictureLeft:
            return {.image = {0, 4, 265, 569}, .memo = {272, 8, 233, 209}, .next = {392, 228, 113, 33},
                    .back = {280, 228, 113, 33}};
        // The parts stack downwards: the picture ends at 8 + 377 = 385, the text box runs from 392
        // to 529, and the buttons start at 536. A taller picture or text box means moving what
        // lies below it.
        case Layout::PictureAbove:
            return {.image = {0, 8, 513, 377}, .memo = {8, 392, 497, 137}, .next = {392, 536, 113, 33},
                    .back = {280, 536, 113, 33}};
        case Layout::Conclusion:
            return {.memo = {24, 16, 473, 177}, .next = {384, 208, 113, 33}, .back = {272, 208, 113, 33}};
    }
    // Reached only by a value outside the four cases above, which yields default rectangles for
    // everything.
    return {};
}

}  // namespace

// Control names come from the row, and the constructor later finds the controls by these names, so
// a renamed row needs the matching lookup changed too. PageControl1 must exist before the call. A
// row without a picture leaves page.image null.
TForm1::ChapterPage TForm1::buildChapterPage(const Chapter& row) {
    const PageGeometry at = geometryOf(row.layout);
    ChapterPage page;
    page.sheet = new TTabSheet(PageControl1, std::string(row.sheet), row.germanTab);
    if (!row.image.empty()) {
        page.image = make<TImage>(*page.sheet, std::string(row.image), at.image);
        page.image->setDescription(kStepPictureDescription);  // screen readers: named for what it shows
    }
    // Made in their focus order, as the design made them: the buttons overlap by a
    // pixel, and the later one lies above.
    for (int order = 0; order < 3; ++order) {
        // The row's three tab numbers must be 0, 1 and 2 in some order. With next = 0, memo = 1
        // and back = 2, the passes make the Next button, the text box, then Back. A number outside
        // that range would leave its control unmade and its pointer null, and the constructor uses
        // next and back without a check.
        if (row.tabs.memo == order) {
            page.memo = make<TMemo>(*page.sheet, std::string(row.memo), at.memo);
            page.memo->setTabOrder(order);
        }
        if (row.tabs.next == order) {
            page.next = make<TButton>(*page.sheet, std::string(row.next), at.next, "Weiter");
            page.next->setTabOrder(order);
        }
        if (row.tabs.back == order) {
            page.back = make<TButton>(*page.sheet, std::string(row.back), at.back, "Zurück");
            page.back->setTabOrder(order);
        }
    }
    return page;
}

TForm1::TForm1(TutorialState& state) : TForm("Form1", kDesign), state_(state) {
    setCaption("Korvanth  Mapping-Tutorial");

    // One pixel wider and taller than the 520 by 608 client area in kDesign.
    PageControl1 = make<TPageControl>(*this, "PageControl1", Rect{0, 0, 521, 609});
    PageControl1->setTabOrder(0);

    for (const Chapter& row : kChapters) {
        // The reference points into pages_ and holds only until the next emplace_back, which may
        // move the elements. It is therefore used within this pass alone.
        const ChapterPage& page = pages_.emplace_back(buildChapterPage(row));
        if (row.layout == Layout::Introduction) buildIntroduction(*page.sheet);
        if (row.layout == Layout::Conclusion) buildCredits(*page.sheet);
    }
    // Each page's Next and Back, also for the step keys.
    for (int index = 0; index < kPageCount; ++index) {
        // The handlers capture the index by value, because they run long after the loop variable
        // is gone. pages_ must hold at least kPageCount entries, so that constant and kChapters
        // have to agree.
        const ChapterPage& page = pages_[static_cast<std::size_t>(index)];
        page.next->OnClick = [this, index](TObject*) { NextClick(index); };
        page.back->OnClick = [this, index](TObject*) { BackClick(index); };
        page.sheet->setStepButtons(page.next, page.back);
    }

    // These lookups work only once all pages are built. named() casts without checking the type,
    // so the type given here must be the one the control was made with; a mismatch would compile
    // and then misbehave when used.
    TabSheet1 = named<TTabSheet>("TabSheet1");
    Memo1 = named<TMemo>("Memo1");
    Weiter = named<TButton>("Weiter");
    Button5 = named<TButton>("Button5");
    Button5->setEnabled(false);
    Kartenparameter = named<TTabSheet>("Kartenparameter");
    Image1 = named<TImage>("Image1");
    Button1 = named<TButton>("Button1");
    Button2 = named<TButton>("Button2");
    Memo2 = named<TMemo>("Memo2");
    TabSheet2 = named<TTabSheet>("TabSheet2");
    Image2 = named<TImage>("Image2");
    Memo3 = named<TMemo>("Memo3");
    Button3 = named<TButton>("Button3");
    Button4 = named<TButton>("Button4");
    TabSheet3 = named<TTabSheet>("TabSheet3");
    Image3 = named<TImage>("Image3");
    Memo4 = named<TMemo>("Memo4");
    Button6 = named<TButton>("Button6");
    Button7 = named<TButton>("Button7");
    TabSheet4 = named<TTabSheet>("TabSheet4");
    Image4 = named<TImage>("Image4");
    Memo5 = named<TMemo>("Memo5");
    Button8 = named<TButton>("Button8");
    Button9 = named<TButton>("Button9");
    TabSheet5 = named<TTabSheet>("TabSheet5");
    Image5 = named<TImage>("Image5");
    Memo6 = named<TMemo>("Memo6");
    Button13 = named<TButton>("Button13");
    Button14 = named<TButton>("Button14");
    TabSheet6 = named<TTabSheet>("TabSheet6");
    Image6 = named<TImage>("Image6");
    Memo7 = named<TMemo>("Memo7");
    Button15 = named<TButton>("Button15");
    Button16 = named<TButton>("Button16");
    TabSheet7 = named<TTabSheet>("TabSheet7");
    Image7 = named<TImage>("Image7");
    Memo8 = named<TMemo>("Memo8");
    Button17 = named<TButton>("Button17");
    Button18 = named<TButton>("Button18");
    TabSheet8 = named<TTabSheet>("TabSheet8");
    Memo9 = named<TMemo>("Memo9");
    Button27 = named<TButton>("Button27");
    Button28 = named<TButton>("Button28");

    PageControl1->setActivePageIndex(0);
    // Comes after every control has been made and given its tab number. FormCreate follows the
    // lookups because it uses Memo1, Weiter and Button5.
    applyTabOrder();
    FormCreate(this);
    // Made last, so that the language is read after FormCreate has reset the state. Until this
    // line windowOptions is null, and steps() must not run.
    windowOptions = std::make_unique<TWindowOptions>(*this, windowOptionTexts(state_.language));
}

// Page 0 beside its text box: the credit line, the language and type
// selections, the advanced tutorials and the buttons under the text.
void TForm1::buildIntroduction(TTabSheet& sheet) {
    Label1 = make<TLabel>(sheet, "Label1", Rect{8, 568, 489, 13}, kGermanCreditLine);

    GroupBox1 = make<TGroupBox>(sheet, "GroupBox1", Rect{16, 8, 481, 73}, "Sprachauswahl/Language Selection:");
    // The chapter row gives its text box and two buttons the tab numbers 0 to 2, so the controls
    // placed directly on this sheet continue from 3 to 8. Inside each group box the numbering
    // starts again at 0.
    GroupBox1->setTabOrder(3);
    Button11 = make<TButton>(*GroupBox1, "Button11", Rect{24, 24, 201, 33}, "Deutsch");
    Button11->setTabOrder(0);
    Button11->OnClick = handler(this, &TForm1::Button11Click);
    Button12 = make<TButton>(*GroupBox1, "Button12", Rect{256, 24, 201, 33}, "English");
    Button12->setTabOrder(1);
    Button12->OnClick = handler(this, &TForm1::Button12Click);

    GroupBox2 = make<TGroupBox>(sheet, "GroupBox2", Rect{16, 296, 481, 129}, "Typauswahl");
    GroupBox2->setTabOrder(4);
    // Hidden at first, like GroupBox3 and the three buttons at the end of this method, so the page
    // opens with the language selection alone.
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

    GroupBox3 = make<TGroupBox>(sheet, "GroupBox3", Rect{16, 440, 481, 129}, "Erweiterte Tutorials");
    GroupBox3->setTabOrder(5);
    GroupBox3->setVisible(false);
    GroupBox3->setHint("Not available yet!");
    Button23 = make<TButton>(*GroupBox3, "Button23", Rect{24, 16, 201, 41}, "Verwendung von Heightmaps");
    Button24 = make<TButton>(*GroupBox3, "Button24", Rect{256, 16, 201, 41}, "Erstellung von Rampen");
    Button25 = make<TButton>(*GroupBox3, "Button25", Rect{24, 72, 201, 41}, "Erstellen von Brücken/Plattformen");
    Button26 = make<TButton>(*GroupBox3, "Button26", Rect{256, 72, 201, 41}, "Erschaffen von Wasserfällen");
    int advancedTab = 0;
    // The list order gives the tab order: Button23 gets 0 and Button26 gets 3.
    for (TButton* advanced : {Button23, Button24, Button25, Button26}) {
        advanced->setTabOrder(advancedTab++);
        advanced->setEnabled(false);  // the advanced tutorials are not available yet
    }

    // The tall button stands beside two stacked ones: it spans 224 to 273, and they span 224 to
    // 249 and 248 to 273. Neighbours overlap by one pixel, so a change of size affects all three.
    Button29 = make<TButton>(sheet, "Button29", Rect{136, 224, 121, 49}, "Einleitung überspringen");
    Button29->setTabOrder(6);
    Button29->setVisible(false);
    Button29->OnClick = handler(this, &TForm1::Button29Click);
    Button30 = make<TButton>(sheet, "Button30", Rect{16, 224, 121, 25}, "Die Installation");
    Button30->setTabOrder(7);
    Button30->setVisible(false);
    Button30->OnClick = handler(this, &TForm1::Button30Click);
    Button10 = make<TButton>(sheet, "Button10", Rect{16, 248, 121, 25}, "Karten für Mods erstellen");
    Button10->setTabOrder(8);
    Button10->setVisible(false);
    Button10->OnClick = handler(this, &TForm1::Button10Click);
}

// The conclusion's credits under its text box.
void TForm1::buildCredits(TTabSheet& sheet) {
    // Headings stand at left 32 and their entries at 256, paired by equal top values rather than
    // by label number. The translation heading at 312 has two entries, at 312 and 328.
    Label2 = make<TLabel>(sheet, "Label2", Rect{32, 264, 45, 16}, "Credits:");
    Label2->setFont(FontStyle::LargeUnderlined);
    Label3 = make<TLabel>(sheet, "Label3", Rect{32, 288, 151, 16}, "Program/Pictures/Text:");
    Label4 = make<TLabel>(sheet, "Label4", Rect{32, 312, 117, 16}, "English Translation:");
    Label5 = make<TLabel>(sheet, "Label5", Rect{32, 352, 199, 16}, "Information about Campaign Maps:");
    Label11 = make<TLabel>(sheet, "Label11", Rect{32, 376, 218, 16}, "Betatesting (and finding a weird bug):");
    Label9 = make<TLabel>(sheet, "Label9", Rect{32, 408, 105, 16}, "Special thanks to:");
    for (TLabel* heading : {Label3, Label4, Label5, Label11, Label9}) heading->setFont(FontStyle::Large);
    Label6 = make<TLabel>(sheet, "Label6", Rect{256, 288, 100, 13}, KORVANTH_AUTHOR);
    // The macro must expand to a string literal, since the compiler joins it with the percentage
    // text.
    Label7 = make<TLabel>(sheet, "Label7", Rect{256, 312, 130, 13}, KORVANTH_TRANSLATOR_1 " (80%)");
    Label13 = make<TLabel>(sheet, "Label13", Rect{256, 328, 112, 13}, KORVANTH_TRANSLATOR_2 " (20%)");
    Label8 = make<TLabel>(sheet, "Label8", Rect{256, 352, 96, 13}, KORVANTH_CAMPAIGN_ADVISOR);
    Label12 = make<TLabel>(sheet, "Label12", Rect{256, 376, 83, 13}, KORVANTH_TRANSLATOR_2);
    Label10 = make<TLabel>(sheet, "Label10", Rect{256, 408, 243, 13},
                           "The developer of this great game and its map editor");
    Label14 = make<TLabel>(sheet, "Label14", Rect{256, 424, 258, 13},
                           "and all those who supported me and tested the tutorial!");
}

void TForm1::FormCreate(TObject*) {
    PageControl1->setActivePageIndex(0);
    resetForStart(state_);
    Button5->setVisible(false);
    Weiter->setVisible(false);
    Memo1->setVisible(false);
    // Starts at 1 because page 0 has to stay usable; the later pages begin disabled.
    for (std::size_t page = 1; page < pages_.size(); ++page) pages_[page].sheet->setEnabled(false);
}

// Brings the window in line with the state, so call it after the event function has made its
// change. The menu texts are set again on every call, as the language may just have changed. The
// free function needs its namespace because this method's name hides it.
void TForm1::steps() {
    windowOptions->setTexts(windowOptionTexts(state_.language));
    FormView view(*this, PageControl1);
    korvanth::steps(state_, view);
}

// The page number is the one bound to the button in the constructor, not a query of the active
// page.
void TForm1::NextClick(int page) {
    nextStep(state_, page);
    steps();
}

void TForm1::BackClick(int page) {
    previousStep(state_, page);
    steps();
}

void TForm1::Button11Click(TObject*) {
    // The choice goes into the state first, so steps() already picks the texts of the new
    // language.
    chooseLanguage(state_, Language::German);
    steps();
}

void TForm1::Button12Click(TObject*) {
    chooseLanguage(state_, Language::English);
    steps();
}

void TForm1::Button19Click(TObject*) {
    chooseMapKind(state_, MapKind::Ground);
    steps();
}

void TForm1::Button20Click(TObject*) {
    chooseMapKind(state_, MapKind::Space);
    steps();
}

// Leaves this window as it is: no event function is called here and no steps() follows. Form2 must
// have been assigned before the first click.
void TForm1::Button21Click(TObject*) { Form2->open(SecondaryKind::GalacticConquest); }

void TForm1::Button22Click(TObject*) { Form2->open(SecondaryKind::Campaign); }

void TForm1::Button10Click(TObject*) { Form2->open(SecondaryKind::Mods); }

void TForm1::Button29Click(TObject*) {
    skipIntroduction(state_);
    steps();
}

void TForm1::Button30Click(TObject*) {
    const std::string message = installationMessage(state_.language);
    // An empty message means there is nothing to show, and no box appears.
    if (!message.empty()) Application->MessageBox(message);
}

}  // namespace korvanth
