#pragma once
// The secondary window's render pass.
#include "scripts/script.h"

namespace korvanth {

// Renders `step` of the tutorial `kind` into `target` (Form2's tutorial panel).
void steps2(Language language, SecondaryKind kind, int step, ScriptTarget& target);

// Ends a run of the secondary tutorial when its window closes by any route, as
// its finish row does: the panel hidden, the counter 0, Next reading Next again,
// so that the next opening shows the notice.
void endSecondaryTutorial(Language language, ScriptTarget& target);

// The script of a secondary tutorial; empty for None.
Script secondaryScript(SecondaryKind kind);

// The secondary window's caption while it holds the tutorial `kind`, in the
// language; empty for None (of either).
std::string_view secondaryTitle(Language language, SecondaryKind kind);

}  // namespace korvanth
