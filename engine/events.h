#pragma once
// Every change of the tutorial state: the windows' event handlers and the render
// passes' rows call these, and nothing else writes the state. A handler calls
// one, makes its own control changes, and then renders.
#include "engine/tutorial_state.h"

namespace korvanth {

// --- the main window
void chooseLanguage(TutorialState& state, Language language);
void nextStep(TutorialState& state, int page);
void previousStep(TutorialState& state, int page);
// The ground and space buttons: the kind, and page 0 at its hand-over to page 1.
void chooseMapKind(TutorialState& state, MapKind kind);
void skipIntroduction(TutorialState& state);
// The main window's creation: every counter 0, no language, no kind.
void resetForStart(TutorialState& state);
// A row of a page's script that sets a page's counter.
void setPageStep(TutorialState& state, int page, std::int32_t value);
// The restart of the conclusion's Finish: every counter after the introduction's
// 0 and no kind; the language and the secondary window's tutorial stay.
void restartTutorial(TutorialState& state);

// --- the secondary window
// The three secondary tutorials' buttons: the secondary window's kind, and its
// tutorial from the start. The main window's kind stays.
void openSecondaryTutorial(TutorialState& state, SecondaryKind kind);
// The notice's Next: the tutorial's first step, on the panel.
void startSecondaryTutorial(TutorialState& state);
void nextSecondaryStep(TutorialState& state);
void previousSecondaryStep(TutorialState& state);
// A row of a secondary script that sets the counter.
void setSecondaryCounter(TutorialState& state, std::int32_t value);
// The panel is hidden: the next opening shows the notice.
void endSecondaryRun(TutorialState& state);
// The secondary window's creation: its counter 0, no tutorial under way.
void resetSecondaryWindow(TutorialState& state);

}  // namespace korvanth
