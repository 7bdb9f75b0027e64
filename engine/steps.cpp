#include "engine/steps.h"

#include <string>

#include "engine/events.h"
#include "scripts/chapters.h"
#include "scripts/english_captions.h"

namespace korvanth {

namespace {

class Pass;

// One page's view of the window, for the page's script.
class PageTarget final : public ScriptTarget {
public:
    PageTarget(Pass& pass, int page) : pass_(pass), page_(page) {}
    void clearLines() override;
    void addLine(std::string_view text) override;
    void loadPicture(std::string_view name) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setVisible(std::string_view control, bool visible) override;
    void setCaption(std::string_view control, std::string_view text) override;
    void activatePage(int page) override;
    void setStep(int page, int value) override;
    void restart() override;
    void hidePanel() override {}
    void closeWindow() override {}

private:
    Pass& pass_;
    int page_;
};

class Pass {
public:
    Pass(TutorialState& state, MainWindowView& view) : state_(state), view_(view) {}

    void run() {
        startBlock();
        const bool german = state_.language == Language::German;
        if (!german) englishCaptionBlock();
        for (int page = 0; page < kPageCount && !ended_; ++page) {
            PageTarget target(*this, page);
            const int step = state_.pageStep[static_cast<std::size_t>(page)];
            runStep(pageScript(page), step, german, state_.mapKind, target);
            runStep(pageTransitions(page), step, german, state_.mapKind, target);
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

    TutorialState& state() { return state_; }
    MainWindowView& view() { return view_; }

private:
    void startBlock() {
        if (state_.language == Language::German || state_.language == Language::English) {
            view_.setVisible("Button5", true);
            view_.setVisible("Weiter", true);
            view_.setVisible("Memo1", true);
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
    MainWindowView& view_;
    bool ended_ = false;
};

void PageTarget::clearLines() { pass_.view().clearLines(chapter(page_).memo); }
void PageTarget::addLine(std::string_view text) { pass_.view().addLine(chapter(page_).memo, text); }
void PageTarget::loadPicture(std::string_view name) {
    std::string path(kPictureFolder);
    path += name;
    pass_.view().loadPicture(chapter(page_).image, path);
}
void PageTarget::setEnabled(std::string_view control, bool enabled) { pass_.view().setEnabled(control, enabled); }
void PageTarget::setVisible(std::string_view control, bool visible) { pass_.view().setVisible(control, visible); }
void PageTarget::setCaption(std::string_view control, std::string_view text) { pass_.view().setCaption(control, text); }
void PageTarget::activatePage(int page) {
    pass_.view().setActivePage(namedPage(page_, pass_.state().mapKind, page));
}
void PageTarget::setStep(int page, int value) {
    setPageStep(pass_.state(), namedPage(page_, pass_.state().mapKind, page), value);
}
void PageTarget::restart() { pass_.restart(); }

}  // namespace

void steps(TutorialState& state, MainWindowView& view) { Pass(state, view).run(); }

}  // namespace korvanth
