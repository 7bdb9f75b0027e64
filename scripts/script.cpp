/*
 * Runs one step of a table: runStep picks the entries by step and map kind, and apply turns each
 * into a window write or a call to flow. It keeps no state of its own, so counters and page
 * changes are left to whoever supplies flow.
 */
#include "scripts/script.h"

#include <algorithm>
#include <string>

namespace korvanth {

namespace {

bool runsFor(Only only, MapKind kind) {
    switch (only) {
        case Only::Every: return true;
        // With MapKind::None, entries for Ground and Space are both skipped and just the
        // unlabelled ones run.
        case Only::Ground: return kind == MapKind::Ground;
        case Only::Space: return kind == MapKind::Space;
    }
    return false;
}

void apply(const Effect& e, bool german, PageBoxes boxes, WindowView& window, const StepFlow& flow) {
    switch (e.op) {
        case Op::Clear: window.clearLines(boxes.memo); break;
        case Op::Line: window.addLine(boxes.memo, german ? e.de : e.en); break;
        case Op::GermanLine: if (german) window.addLine(boxes.memo, e.de); break;
        case Op::EnglishLine: if (!german) window.addLine(boxes.memo, e.en); break;
        case Op::Picture: {
            // The target "Textur2_G.jpg" becomes "./pictures/Textur2_G.jpg".
            std::string path(kPictureFolder);
            path += e.target;
            window.loadPicture(boxes.image, path);
            break;
        }
        case Op::Enable: window.setEnabled(e.target, true); break;
        case Op::Disable: window.setEnabled(e.target, false); break;
        case Op::Show: window.setVisible(e.target, true); break;
        case Op::Hide: window.setVisible(e.target, false); break;
        case Op::Caption: window.setCaption(e.target, german ? e.de : e.en); break;
        case Op::ActivatePage:
        case Op::SetStep:
        case Op::Restart:
        case Op::HidePanel:
        case Op::CloseWindow:
            // Calling an empty std::function would throw, so without a flow these effects are
            // skipped.
            if (flow) flow(e);
            break;
    }
}

}  // namespace

void runStep(Script script, int step, bool german, MapKind kind, PageBoxes boxes, WindowView& window,
             const StepFlow& flow) {
    for (const ScriptEntry& entry : script) {
        if (entry.step == step && runsFor(entry.only, kind)) apply(entry.effect, german, boxes, window, flow);
    }
}

// Ignores the map kind: a step whose entries are all for Ground counts as handled on a space map
// too.
bool handlesStep(Script script, int step) {
    return std::any_of(script.begin(), script.end(),
                       [step](const ScriptEntry& e) { return e.step == step; });
}

}  // namespace korvanth
