/*
 * Edits the caller's TutorialState in place and renders nothing, so a change shows only at the
 * next pass. Single-page changes share one checked lookup, while the resets sweep the array
 * themselves. No counter is clamped.
 */
#include "engine/events.h"

namespace korvanth {

namespace {
// A page outside the array throws std::out_of_range; a negative one converts to a huge index and
// is caught too.
std::int32_t& counter(TutorialState& state, int page) { return state.pageStep.at(static_cast<std::size_t>(page)); }
}  // namespace

void chooseLanguage(TutorialState& state, Language language) { state.language = language; }

void nextStep(TutorialState& state, int page) { counter(state, page) += 1; }

// Nothing stops at 0: a call at step 0 leaves -1.
void previousStep(TutorialState& state, int page) { counter(state, page) -= 1; }

void chooseMapKind(TutorialState& state, MapKind kind) {
    state.mapKind = kind;
    // Straight to the hand-over, from whichever step the type selection is pressed at.
    counter(state, 0) = 7;
}

void skipIntroduction(TutorialState& state) { counter(state, 0) = kTypeSelectionStep; }

void resetForStart(TutorialState& state) {
    state.pageStep.fill(0);
    state.language = Language::None;
    state.mapKind = MapKind::None;
}

void setPageStep(TutorialState& state, int page, std::int32_t value) { counter(state, page) = value; }

// Pass::restart calls this before its nested pass, which then finds no kind and enables Button19
// and Button20 again.
void restartTutorial(TutorialState& state) {
    for (std::size_t page = 1; page < state.pageStep.size(); ++page) state.pageStep[page] = 0;
    state.mapKind = MapKind::None;
}

void openSecondaryTutorial(TutorialState& state, SecondaryKind kind) {
    state.secondaryStep = 0;
    state.secondaryKind = kind;
}

void startSecondaryTutorial(TutorialState& state) {
    // Adds rather than sets, so it reaches step 1 only from the 0 that openSecondaryTutorial or
    // resetSecondaryWindow leaves.
    state.secondaryStep += 1;
    state.secondaryUnderWay = true;
}

void nextSecondaryStep(TutorialState& state) { state.secondaryStep += 1; }

void previousSecondaryStep(TutorialState& state) { state.secondaryStep -= 1; }

void setSecondaryCounter(TutorialState& state, std::int32_t value) { state.secondaryStep = value; }

void endSecondaryRun(TutorialState& state) { state.secondaryUnderWay = false; }

void resetSecondaryWindow(TutorialState& state) {
    state.secondaryStep = 0;
    state.secondaryUnderWay = false;
}

}  // namespace korvanth
