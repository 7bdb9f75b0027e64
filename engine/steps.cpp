#include "engine/steps.h"

#include "engine/events.h"
#include "scripts/chapters.h"
#include "scripts/english_captions.h"

namespace korvanth {

namespace {

class Pass {
public:
    Pass(TutorialState& state, WindowView& view) : state_(state), view_(view) {}

    void run() {
        startBlock();
        const bool german = state_.language == Language::German;
        if (!german) englishCaptionBlock();
        for (int page = 0; page < kPageCount && !ended_; ++page) {
            const PageBoxes boxes{chapter(page).memo, chapter(page).image};
            const StepFlow flow = [this, page](const Effect& e) { transition(page, e); };
            const int step = state_.pageStep[static_cast<std::size_t>(page)];
            runStep(pageScript(page), step, german, state_.mapKind, boxes, view_, flow);
            runStep(pageTransitions(page), step, german, state_.mapKind, boxes, view_, flow);
        }
    }

    void restart() {
        view_.setActivePage(0);
        view_.setCaption("Button27", state_.language == Language::German ? "Weiter" : "Next");
        restartTutorial(state_);
        for (std::string_view control : {"Button5", "Weiter", "Memo1"}) view_.setVisible(control, false);
        for (int page = 1; page < kPageCount; ++page) view_.setEnabled(chapter(page).sheet, false);
        for (const Chapter& c : kChapters) view_.clearLines(c.memo);
        // The secondary window is left alone: its tutorial goes on. The kind's
        // buttons follow the kind, in the nested pass's start block.
        view_.setEnabled("Weiter", true);
        steps(state_, view_);
        ended_ = true;
    }

private:
    // A page's rows that move the tutorial on: pages named by where they stand
    // are resolved from the page that runs them.
    void transition(int page, const Effect& e) {
        switch (e.op) {
            case Op::ActivatePage: view_.setActivePage(namedPage(page, state_.mapKind, e.page)); break;
            case Op::SetStep: setPageStep(state_, namedPage(page, state_.mapKind, e.page), e.value); break;
            case Op::Restart: restart(); break;
            default: break;  // the secondary window's own rows
        }
    }

    void startBlock() {
        if (state_.language == Language::German || state_.language == Language::English) {
            view_.setVisible("Button5", true);
            view_.setVisible("Weiter", true);
            view_.setVisible("Memo1", true);
            // The introduction's Back leads somewhere from its step 1 on; its Next
            // waits at the type selection for the kind.
            const int introduction = state_.pageStep[0];
            view_.setEnabled("Button5", introduction > 0);
            view_.setEnabled("Weiter", introduction < kTypeSelectionStep);
            view_.setEnabled("Button11", false);
            view_.setEnabled("Button12", false);
            view_.setVisible("Button29", true);
            view_.setVisible("Button30", true);
            view_.setVisible("Button10", true);
        }
        // The kind is chosen once per run of the tutorial.
        view_.setEnabled("Button19", state_.mapKind == MapKind::None);
        view_.setEnabled("Button20", state_.mapKind == MapKind::None);
        if (state_.mapKind != MapKind::None) {
            for (int page = 1; page < kPageCount; ++page)
                if (includes(chapter(page).sheetFor, state_.mapKind)) view_.setEnabled(chapter(page).sheet, true);
        }
        if (state_.mapKind == MapKind::Space) {
            // The ground chapters' pictures tell a space map that they are not for it.
            std::string_view notice;
            if (state_.language == Language::German) notice = "./pictures/Spacemap_error_D.jpg";
            if (state_.language == Language::English) notice = "./pictures/Spacemap_error_E.jpg";
            if (!notice.empty()) {
                for (const Chapter& c : kChapters)
                    if (!teaches(c, MapKind::Space) && !c.image.empty()) view_.loadPicture(c.image, notice);
            }
        }
    }

    void englishCaptionBlock() {
        for (const Chapter& c : kChapters) {
            view_.setCaption(c.next, "Next");
            view_.setCaption(c.back, "Back");
        }
        for (const EnglishCaption& c : englishCaptions()) view_.setCaption(c.control, c.english);
        for (int page = 0; page < kPageCount; ++page) view_.setTabCaption(page, chapter(page).englishTab);
    }

    TutorialState& state_;
    WindowView& view_;
    bool ended_ = false;
};

}  // namespace

void steps(TutorialState& state, WindowView& view) { Pass(state, view).run(); }

}  // namespace korvanth
