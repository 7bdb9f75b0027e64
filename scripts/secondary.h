#pragma once
// The secondary window's render pass.
#include "scripts/script.h"

namespace korvanth {

// Renders the secondary tutorial's current step into `target` (Form2's tutorial panel).
void steps2(const TutorialState& state, ScriptTarget& target);

// The script of a secondary tutorial; empty for the main window's kinds.
Script secondaryScript(MapKind kind);

}  // namespace korvanth
