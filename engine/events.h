#pragma once
// The state changes of the main window's events. The window's handlers call one
// of these, make their own control changes, and then render.
#include "engine/tutorial_state.h"

namespace korvanth {

void chooseLanguage(TutorialState& state, Language language);
void nextStep(TutorialState& state, int page);
void previousStep(TutorialState& state, int page);
// The ground and space buttons: the kind, and page 0 at its hand-over to page 1.
void chooseMapKind(TutorialState& state, MapKind kind);
void skipIntroduction(TutorialState& state);
// The three secondary tutorials: the secondary window's kind, and its tutorial
// from the start. The main window's kind stays.
void openSecondaryTutorial(TutorialState& state, SecondaryKind kind);
// The main window's creation: every counter 0, no language, no kind.
void resetForStart(TutorialState& state);

}  // namespace korvanth
