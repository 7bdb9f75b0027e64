#include "scripts/secondary.h"

#include "scripts/pages.h"

namespace korvanth {

Script secondaryScript(MapKind kind) {
    switch (kind) {
        case MapKind::GalacticConquest: return galacticConquestScript();
        case MapKind::Campaign: return campaignScript();
        case MapKind::Mods: return modsScript();
        default: return {};
    }
}

void steps2(const TutorialState& state, ScriptTarget& target) {
    const Script script = secondaryScript(state.mapKind);
    if (state.language == Language::German) {
        runStep(script, state.secondaryStep, true, state.mapKind, target);
    } else if (state.language == Language::English) {
        target.setCaption("Button4", "Back");
        target.setCaption("Button3", "Next");
        runStep(script, state.secondaryStep, false, state.mapKind, target);
    }
}

}  // namespace korvanth
