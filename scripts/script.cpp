#include "scripts/script.h"

#include <algorithm>

namespace korvanth {

namespace {

bool runsFor(Only only, MapKind kind) {
    switch (only) {
        case Only::Every: return true;
        case Only::Ground: return kind == MapKind::Ground;
        case Only::Space: return kind == MapKind::Space;
    }
    return false;
}

void apply(const Effect& e, bool german, ScriptTarget& target) {
    switch (e.op) {
        case Op::Clear: target.clearLines(); break;
        case Op::Line: target.addLine(german ? e.de : e.en); break;
        case Op::GermanLine: if (german) target.addLine(e.de); break;
        case Op::EnglishLine: if (!german) target.addLine(e.en); break;
        case Op::Picture: target.loadPicture(e.target); break;
        case Op::Enable: target.setEnabled(e.target, true); break;
        case Op::Disable: target.setEnabled(e.target, false); break;
        case Op::Show: target.setVisible(e.target, true); break;
        case Op::Hide: target.setVisible(e.target, false); break;
        case Op::Caption: target.setCaption(e.target, german ? e.de : e.en); break;
        case Op::ActivatePage: target.activatePage(e.page); break;
        case Op::SetStep: target.setStep(e.page, e.value); break;
        case Op::Restart: target.restart(); break;
        case Op::HidePanel: target.hidePanel(); break;
        case Op::CloseWindow: target.closeWindow(); break;
    }
}

}  // namespace

void runStep(Script script, int step, bool german, MapKind kind, ScriptTarget& target) {
    for (const ScriptEntry& entry : script) {
        if (entry.step == step && runsFor(entry.only, kind)) apply(entry.effect, german, target);
    }
}

bool handlesStep(Script script, int step) {
    return std::any_of(script.begin(), script.end(),
                       [step](const ScriptEntry& e) { return e.step == step; });
}

}  // namespace korvanth
