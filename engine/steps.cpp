#include "engine/steps.h"

#include <array>
#include <string>

#include "scripts/english_captions.h"
#include "scripts/pages.h"

namespace korvanth {

namespace {

constexpr std::array<std::string_view, kPageCount> kMemos = {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5",
                                                             "Memo6", "Memo7", "Memo8", "Memo9"};
constexpr std::array<std::string_view, kPageCount> kImages = {"",       "Image1", "Image2", "Image3", "Image4",
                                                              "Image5", "Image6", "Image7", ""};

// The back steps (-1) and leave-forward steps of every page; the same in both languages.
// Every leave-forward step sets its own counter back to the page's last content
// step, so it runs once, in the pass of the click that reached it.
// The type selection hands over from step 5 and below too: `Weiter` is then
// disabled as at step 6, whose lines the next pass shows.
constexpr ScriptEntry kIntroductionTransitions[] = {
    {7, activatePage(1)}, {7, setStep(0, 6)}, {7, disable("Button2")}, {7, disable("Weiter")},
};
// Under Space the water page's counter is put past its rows, so that page stays
// out of the way of a space map.
constexpr ScriptEntry kMapPropertiesTransitions[] = {
    {-1, setStep(1, 0)},
    {8, Only::Ground, activatePage(2)}, {8, Only::Ground, setStep(1, 7)},
    {8, Only::Space, activatePage(6)},  {8, Only::Space, setStep(5, 7)}, {8, Only::Space, setStep(1, 7)},
};
constexpr ScriptEntry kTexturesTransitions[] = {
    {-1, activatePage(1)}, {-1, setStep(2, 0)}, {6, activatePage(3)}, {6, setStep(2, 5)},
};
constexpr ScriptEntry kHeightTransitions[] = {
    {-1, activatePage(2)}, {-1, setStep(3, 0)}, {6, activatePage(4)}, {6, setStep(3, 5)},
};
constexpr ScriptEntry kPassabilityTransitions[] = {
    {-1, activatePage(3)}, {-1, setStep(4, 0)}, {3, activatePage(5)}, {3, setStep(4, 2)},
};
constexpr ScriptEntry kWaterTransitions[] = {
    {-1, activatePage(4)}, {-1, setStep(5, 0)}, {4, activatePage(6)}, {4, setStep(5, 3)},
};
// A space map came to the nature page from page 1, so Back leads there.
constexpr ScriptEntry kNatureTransitions[] = {
    {-1, Only::Ground, activatePage(5)}, {-1, Only::Space, activatePage(1)}, {-1, setStep(6, 0)},
    {7, activatePage(7)}, {7, setStep(6, 6)},
};
constexpr ScriptEntry kObjectsTransitions[] = {
    {-1, activatePage(6)}, {-1, setStep(7, 0)}, {12, activatePage(8)}, {12, setStep(7, 11)},
};
constexpr ScriptEntry kConclusionTransitions[] = {
    {-1, activatePage(7)}, {-1, setStep(8, 0)}, {4, restart()},
};

}  // namespace

Script pageTransitions(int page) {
    switch (page) {
        case 0: return kIntroductionTransitions;
        case 1: return kMapPropertiesTransitions;
        case 2: return kTexturesTransitions;
        case 3: return kHeightTransitions;
        case 4: return kPassabilityTransitions;
        case 5: return kWaterTransitions;
        case 6: return kNatureTransitions;
        case 7: return kObjectsTransitions;
        case 8: return kConclusionTransitions;
        default: return {};
    }
}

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
        for (int page = 1; page < kPageCount; ++page) state_.pageStep[static_cast<std::size_t>(page)] = 0;
        for (std::string_view control : {"Button5", "Weiter", "Memo1"}) view_.setVisible(control, false);
        for (std::string_view sheet : {"TabSheet2", "TabSheet3", "TabSheet4", "Kartenparameter", "TabSheet5",
                                       "TabSheet6", "TabSheet7", "TabSheet8"})
            view_.setEnabled(sheet, false);
        state_.mapKind = MapKind::None;
        for (std::string_view memo : kMemos) view_.clearLines(memo);
        // The secondary window is left alone: its tutorial goes on.
        for (std::string_view control : {"Button19", "Button20", "Weiter"}) view_.setEnabled(control, true);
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
        if (state_.mapKind == MapKind::Ground) {
            for (std::string_view sheet : {"TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6",
                                           "TabSheet7", "TabSheet8", "Kartenparameter"})
                view_.setEnabled(sheet, true);
        } else if (state_.mapKind == MapKind::Space) {
            for (std::string_view sheet : {"Kartenparameter", "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8"})
                view_.setEnabled(sheet, true);
            std::string_view notice;
            if (state_.language == Language::German) notice = "./pictures/Spacemap_error_D.jpg";
            if (state_.language == Language::English) notice = "./pictures/Spacemap_error_E.jpg";
            if (!notice.empty()) {
                for (std::string_view image : {"Image2", "Image3", "Image4", "Image5"}) view_.loadPicture(image, notice);
            }
        }
    }

    void englishCaptionBlock() {
        for (const EnglishCaption& c : englishCaptions()) view_.setCaption(c.control, c.english);
        const auto tabs = englishTabCaptions();
        for (std::size_t page = 0; page < tabs.size(); ++page) view_.setTabCaption(static_cast<int>(page), tabs[page]);
    }

    TutorialState& state_;
    MainWindowView& view_;
    bool ended_ = false;
};

void PageTarget::clearLines() { pass_.view().clearLines(kMemos[static_cast<std::size_t>(page_)]); }
void PageTarget::addLine(std::string_view text) { pass_.view().addLine(kMemos[static_cast<std::size_t>(page_)], text); }
void PageTarget::loadPicture(std::string_view name) {
    std::string path(kPictureFolder);
    path += name;
    pass_.view().loadPicture(kImages[static_cast<std::size_t>(page_)], path);
}
void PageTarget::setEnabled(std::string_view control, bool enabled) { pass_.view().setEnabled(control, enabled); }
void PageTarget::setVisible(std::string_view control, bool visible) { pass_.view().setVisible(control, visible); }
void PageTarget::setCaption(std::string_view control, std::string_view text) { pass_.view().setCaption(control, text); }
void PageTarget::activatePage(int page) { pass_.view().setActivePage(page); }
void PageTarget::setStep(int page, int value) { pass_.state().pageStep.at(static_cast<std::size_t>(page)) = value; }
void PageTarget::restart() { pass_.restart(); }

}  // namespace

std::string_view pageMemo(int page) { return kMemos.at(static_cast<std::size_t>(page)); }
std::string_view pageImage(int page) { return kImages.at(static_cast<std::size_t>(page)); }

void steps(TutorialState& state, MainWindowView& view) { Pass(state, view).run(); }

}  // namespace korvanth
