/*
 * Renders the secondary window's tutorials by choosing a table by kind and running it through
 * runStep on the panel's boxes. Window writes go straight to the view, while the counter and the
 * panel's hiding go to flow. Closing has a small table of its own, run the same way.
 */
#include "scripts/secondary.h"

#include "scripts/pages.h"

namespace korvanth {

namespace {

// Step 0 stands for "whenever the window closes".
constexpr ScriptEntry kEndOfRun[] = {
    {0, setSecondaryStep(0)},
    {0, caption("Button3", "Weiter", "Next")},
    {0, hidePanel()},
};

}  // namespace

Script secondaryScript(SecondaryKind kind) {
    switch (kind) {
        case SecondaryKind::GalacticConquest: return galacticConquestScript();
        case SecondaryKind::Campaign: return campaignScript();
        case SecondaryKind::Mods: return modsScript();
        case SecondaryKind::None: break;
    }
    return {};
}

// Language::None matches neither branch, so nothing is written.
void steps2(Language language, SecondaryKind kind, int step, WindowView& window, const StepFlow& flow) {
    const Script script = secondaryScript(kind);
    if (language == Language::German) {
        runStep(script, step, true, MapKind::None, kPanelBoxes, window, flow);
    } else if (language == Language::English) {
        // Written before the script runs, so a caption entry in the step itself can still replace
        // them.
        window.setCaption("Button4", "Back");
        window.setCaption("Button3", "Next");
        runStep(script, step, false, MapKind::None, kPanelBoxes, window, flow);
    }
}

// Needs a flow for the full effect: without one, only the Button3 caption is written. Any language
// but German gets "Next".
void endSecondaryTutorial(Language language, WindowView& window, const StepFlow& flow) {
    runStep(kEndOfRun, 0, language == Language::German, MapKind::None, kPanelBoxes, window, flow);
}

std::string_view secondaryTitle(Language language, SecondaryKind kind) {
    if (language == Language::None) return {};
    const bool german = language == Language::German;
    switch (kind) {
        case SecondaryKind::GalacticConquest: return german ? "Galaktische Eroberungskarten" : "Galactic Conquest Maps";
        case SecondaryKind::Campaign: return german ? "Kampagnenkarten" : "Campaign Maps";
        case SecondaryKind::Mods: return german ? "Karten für Mods" : "Maps for Mods";
        case SecondaryKind::None: break;
    }
    return {};
}

}  // namespace korvanth
