#pragma once
// The main window's render pass: recomputes all nine pages from the state.
#include "engine/main_window_view.h"
#include "engine/tutorial_state.h"
#include "scripts/script.h"

namespace korvanth {

// Runs one pass: the start block, the English captions (in English), then every
// page's current step in page order. Throws when a picture cannot be loaded; what
// ran before stays.
void steps(TutorialState& state, MainWindowView& view);

// The back and leave-forward steps of page 0 to 8.
Script pageTransitions(int page);

// The text box and picture box of each page ("" where a page has none).
std::string_view pageMemo(int page);
std::string_view pageImage(int page);

}  // namespace korvanth
