// Every caption of both windows, German and English, written down here as the
// windows were designed rather than read back from the code that sets them, so
// that a caption changed by mistake in either language fails by name.
#include <algorithm>
#include <string>
#include <string_view>

#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using CaptionsTest = TutorialTest;

// The views point at string literals, which live as long as the program, so the table can be
// constexpr and owns no text.
struct Row {
    std::string_view window;
    std::string_view control;  // the window's own name for its title bar
    // Both texts are written out even where they are equal, so a bilingual caption such as
    // "Deutsch" is checked in each language like the rest. A control has to match the whole
    // string, double spaces included.
    std::string_view de;
    std::string_view en;
};

// After the language is chosen, the introduction skipped and the galactic-conquest
// tutorial opened and continued to its first step.
constexpr Row kDesign[] = {
    {"Form1", "Form1", "Korvanth  Mapping-Tutorial", "Korvanth  Mapping-Tutorial"},
    {"Form1", "TabSheet1", "Einführung", "Introduction"},
    {"Form1", "Kartenparameter", "Kartenparameter", "Map Properties"},
    {"Form1", "TabSheet2", "Texturen", "Textures"},
    {"Form1", "TabSheet3", "Höhe", "Height"},
    {"Form1", "TabSheet4", "Begehbarkeit", "Passability"},
    {"Form1", "TabSheet5", "Wasser", "Water"},
    {"Form1", "TabSheet6", "Natur", "Nature"},
    {"Form1", "TabSheet7", "Objekte", "Objects"},
    {"Form1", "TabSheet8", "Ende", "Conclusion"},
    {"Form1", "Label1", "Programm und deutscher Text von: JORIN HALDE;   Übersetzung von: M. OSTWALDT, K. DREWE",
     "Program and German Text: JORIN HALDE, Translation: MIRA OSTWALDT, KELLAN DREWE"},
    {"Form1", "Weiter", "Weiter", "Next"},
    {"Form1", "Button5", "Zurück", "Back"},
    {"Form1", "GroupBox1", "Sprachauswahl/Language Selection:", "Sprachauswahl/Language Selection:"},
    {"Form1", "Button11", "Deutsch", "Deutsch"},
    {"Form1", "Button12", "English", "English"},
    {"Form1", "GroupBox2", "Typauswahl", "Type Selection"},
    {"Form1", "Button19", "Bodenkarten (Mehrspieler)", "Groundmaps (Multiplayer)"},
    {"Form1", "Button20", "Weltraumkarten (Mehrspieler)", "Spacemaps (Multiplayer)"},
    {"Form1", "Button21", "Galaktische Eroberungskarten", "Galactic Conquest Maps"},
    {"Form1", "Button22", "Kampagnenkarten", "Campaign Maps"},
    {"Form1", "GroupBox3", "Erweiterte Tutorials", "Advanced Tutorials"},
    {"Form1", "Button23", "Verwendung von Heightmaps", "Using Heightmaps"},
    {"Form1", "Button24", "Erstellung von Rampen", "Creating Ramps"},
    {"Form1", "Button25", "Erstellen von Brücken/Plattformen", "Creating Bridges/Platforms"},
    {"Form1", "Button26", "Erschaffen von Wasserfällen", "Creating Waterfalls"},
    {"Form1", "Button29", "Einleitung überspringen", "Skip Introduction"},
    {"Form1", "Button30", "Die Installation", "The Installation"},
    {"Form1", "Button10", "Karten für Mods erstellen", "Creating Maps For Mods"},
    {"Form1", "Button1", "Weiter", "Next"},
    {"Form1", "Button2", "Zurück", "Back"},
    {"Form1", "Button3", "Weiter", "Next"},
    {"Form1", "Button4", "Zurück", "Back"},
    {"Form1", "Button6", "Weiter", "Next"},
    {"Form1", "Button7", "Zurück", "Back"},
    {"Form1", "Button8", "Weiter", "Next"},
    {"Form1", "Button9", "Zurück", "Back"},
    {"Form1", "Button13", "Weiter", "Next"},
    {"Form1", "Button14", "Zurück", "Back"},
    {"Form1", "Button15", "Weiter", "Next"},
    {"Form1", "Button16", "Zurück", "Back"},
    {"Form1", "Button17", "Weiter", "Next"},
    {"Form1", "Button18", "Zurück", "Back"},
    {"Form1", "Button27", "Weiter", "Next"},
    {"Form1", "Button28", "Zurück", "Back"},
    // The credits are English in both languages.
    {"Form1", "Label2", "Credits:", "Credits:"},
    {"Form1", "Label3", "Program/Pictures/Text:", "Program/Pictures/Text:"},
    {"Form1", "Label4", "English Translation:", "English Translation:"},
    {"Form1", "Label5", "Information about Campaign Maps:", "Information about Campaign Maps:"},
    {"Form1", "Label11", "Betatesting (and finding a weird bug):", "Betatesting (and finding a weird bug):"},
    {"Form1", "Label9", "Special thanks to:", "Special thanks to:"},
    {"Form1", "Label6", "JORIN HALDE", "JORIN HALDE"},
    {"Form1", "Label7", "MIRA OSTWALDT (80%)", "MIRA OSTWALDT (80%)"},
    {"Form1", "Label13", "KELLAN DREWE (20%)", "KELLAN DREWE (20%)"},
    {"Form1", "Label8", "SIV AMBERLYN", "SIV AMBERLYN"},
    {"Form1", "Label12", "KELLAN DREWE", "KELLAN DREWE"},
    {"Form1", "Label10", "The developer of this great game and its map editor",
     "The developer of this great game and its map editor"},
    {"Form1", "Label14", "and all those who supported me and tested the tutorial!",
     "and all those who supported me and tested the tutorial!"},

    {"Form2", "Form2", "Galaktische Eroberungskarten", "Galactic Conquest Maps"},
    {"Form2", "GroupBox1", "Hinweis", "Information"},
    {"Form2", "Label1", "Die Tutorials \"Bodenkarten\" und \"Weltraumkarten\" sollten unbedingt vorher absolviert werden,",
     "It is recommended to finish the tutorials \"Groundmaps\" and \"Spacemaps\","},
    {"Form2", "Label2", "da dieses Tutorial Grundkenntnisse über das Erstellen dieser Karten voraussetzt.",
     "since this chapter requires basic mapping skills."},
    {"Form2", "Label3", "Fortfahren?", "Continue?"},
    {"Form2", "Button1", "Zurück", "Back"},
    {"Form2", "Button2", "Weiter", "Next"},
    {"Form2", "Button3", "Weiter", "Next"},
    {"Form2", "Button4", "Zurück", "Back"},
};

// Compares in two directions for each language. First each row of the table is looked up in its
// window and its caption compared; then the controls of both windows are walked and those without
// a row must have an empty caption. The second pass is what makes a newly added control with a
// caption fail until it gets a row.
TEST_F(CaptionsTest, EveryControlOfBothWindowsShowsItsDesignedCaptionInEachLanguage) {
    for (Language language : {Language::German, Language::English}) {
        // Each language starts over here, because the pass before it has already chosen a language
        // and moved the second window on to a step.
        fresh();
        SCOPED_TRACE(languageName(language));
        // The rows for Form2 belong to this tutorial: its title row carries the same words as
        // Button21, the galactic-conquest choice in Form1. Opening another kind here would call
        // for other rows.
        startTutorial(language, SecondaryKind::GalacticConquest);
        click(f2().Button2);
        // The captions are compared at one known step. If the click did not lead there, the
        // mismatches that follow would say little, so the test ends instead; a failure in the
        // German pass therefore means that the English one does not run.
        ASSERT_EQ(state().secondaryStep, 1);
        const bool german = language == Language::German;
        for (const Row& row : kDesign) {
            // The two windows have different types, so one side is cast to the common base and the
            // other converts to it; the reference binds to the window itself and nothing is
            // copied. A window name other than "Form1" selects the second window, so a misspelt
            // one is looked up there.
            const platform::TForm& form = row.window == "Form1" ? static_cast<const platform::TForm&>(f1()) : f2();
            const std::string want(german ? row.de : row.en);
            // A row that names its own window stands for the title bar, which is read from the
            // form and not through findControl. Without the continue, the lookup below would
            // search the form for a control bearing the form's name.
            if (row.control == row.window) {
                EXPECT_EQ(form.caption(), want) << row.window;
                continue;
            }
            const platform::TControl* control = form.findControl(row.control);
            // A missing control ends the test, since the next line reads through the pointer. A
            // wrong caption only counts as a failure and the loop goes on, so that one run names
            // every caption that differs.
            ASSERT_NE(control, nullptr) << row.window << "." << row.control;
            EXPECT_EQ(control->caption(), want) << row.window << "." << row.control;
        }
        // A control the table does not name has no caption to get wrong.
        for (const platform::TForm* form : {static_cast<const platform::TForm*>(&f1()), static_cast<const platform::TForm*>(&f2())}) {
            for (const platform::TControl* c : form->allControls()) {
                // Window and control must both match, because the two windows share control names:
                // GroupBox1 is the language choice in Form1 and the notice in Form2. Comparing the
                // control alone would let a row for one window excuse an unlisted control in the
                // other.
                const bool listed = std::any_of(std::begin(kDesign), std::end(kDesign), [&](const Row& row) {
                    return row.window == form->name() && row.control == c->name();
                });
                if (!listed) { EXPECT_EQ(c->caption(), "") << form->name() << "." << c->name() << " is not in the table"; }
            }
        }
    }
}

}  // namespace
}  // namespace korvanth::testing
