#pragma once
// The secondary window's render pass.
#include "scripts/script.h"

namespace korvanth {

// The secondary window's tutorial panel: its text box and picture box.
constexpr PageBoxes kPanelBoxes{.memo = "Memo1", .image = "Image1"};

// Renders `step` of the tutorial `kind` into `window` (Form2), its counter,
// panel and closing rows to `flow`.
void steps2(Language language, SecondaryKind kind, int step, WindowView& window, const StepFlow& flow);

// Ends a run of the secondary tutorial when its window closes by any route, as
// its finish row does: the panel hidden, the counter 0, Next reading Next again,
// so that the next opening shows the notice.
void endSecondaryTutorial(Language language, WindowView& window, const StepFlow& flow);

// The script of a secondary tutorial; empty for None.
Script secondaryScript(SecondaryKind kind);

// The secondary window's caption while it holds the tutorial `kind`, in the
// language; empty for None (of either).
std::string_view secondaryTitle(Language language, SecondaryKind kind);

}  // namespace korvanth
