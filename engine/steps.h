#pragma once
// The main window's render pass: recomputes every chapter's page from the state.
#include "engine/tutorial_state.h"
#include "scripts/chapters.h"
#include "scripts/window_view.h"

namespace korvanth {

// Runs one pass into the main window: the start block, the English captions (in
// English), then every page's current step in page order. Throws when a picture
// cannot be loaded; what ran before stays.
void steps(TutorialState& state, WindowView& view);

}  // namespace korvanth
