#include "engine/events.h"

namespace korvanth {

TutorialState tutorialState;

namespace {
std::int32_t& counter(TutorialState& state, int page) { return state.pageStep.at(static_cast<std::size_t>(page)); }
}  // namespace

void chooseLanguage(TutorialState& state, Language language) { state.language = language; }

void nextStep(TutorialState& state, int page) { counter(state, page) += 1; }

void previousStep(TutorialState& state, int page) { counter(state, page) -= 1; }

void chooseMapKind(TutorialState& state, MapKind kind) {
    state.mapKind = kind;
    // Straight to the hand-over, from whichever step the type selection is pressed at.
    counter(state, 0) = 7;
}

void skipIntroduction(TutorialState& state) { counter(state, 0) = 6; }

void openSecondaryTutorial(TutorialState& state, SecondaryKind kind) {
    state.secondaryStep = 0;
    state.secondaryKind = kind;
}

void resetForStart(TutorialState& state) {
    state.pageStep.fill(0);
    state.language = Language::None;
    state.mapKind = MapKind::None;
}

}  // namespace korvanth
