#include "handbook/recording.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/events.h"
#include "engine/steps.h"
#include "scripts/chapters.h"
#include "scripts/pages.h"
#include "scripts/recorded_window.h"
#include "scripts/secondary.h"

namespace korvanth::handbook {

namespace {

// The window description's German captions that the handbook reads (the tabs'
// from the chapters); English passes overwrite them as they do on screen.
const std::map<std::string, std::string, std::less<>> kGermanCaptions = {
    {"Button19", "Bodenkarten (Mehrspieler)"},
    {"Button20", "Weltraumkarten (Mehrspieler)"},
    {"GroupBox3", "Erweiterte Tutorials"},
    {"Button30", "Die Installation"},
};

std::string pictureName(std::string_view path) {
    if (path.starts_with(kPictureFolder)) path.remove_prefix(kPictureFolder.size());
    return std::string(path);
}

// The main window as the render pass sees it, with where each pass loaded a
// page's picture among its lines.
class RecordingView final : public RecordedWindow {
public:
    RecordingView() {
        for (int page = 0; page < kPageCount; ++page) tabs[page] = chapter(page).germanTab;
    }

    void beginPass() { loadedAt_.clear(); }

    void clearLines(std::string_view memo) override {
        RecordedWindow::clearLines(memo);
        const int page = pageOfMemo(memo);
        if (page >= 0 && loadedAt_.contains(page)) loadedAt_[page] = 0;
    }
    void loadPicture(std::string_view image, std::string_view path) override {
        RecordedWindow::loadPicture(image, path);
        for (int page = 0; page < kPageCount; ++page) {
            if (chapter(page).image == image) loadedAt_[page] = static_cast<int>(linesOf(chapter(page).memo).size());
        }
    }

    int activePage() const { return activated.empty() ? 0 : activated.back(); }
    bool enabled(std::string_view control) const { return enabledOf(control, true); }
    std::string caption(const std::string& control) const { return captionOf(control, kGermanCaptions.at(control)); }
    std::string tab(int page) const { return tabs.at(page); }
    std::string picture(int page) const { return pictureName(pictureOf(chapter(page).image)); }

    Step step(int page) const {
        Step s;
        s.lines = linesOf(chapter(page).memo);
        s.picture = picture(page);
        const auto loaded = loadedAt_.find(page);
        if (loaded != loadedAt_.end()) s.pictureAt = loaded->second;
        return s;
    }

private:
    static int pageOfMemo(std::string_view memo) {
        for (int page = 0; page < kPageCount; ++page) {
            if (chapter(page).memo == memo) return page;
        }
        return -1;
    }

    std::map<int, int> loadedAt_;  // page -> lines before its picture, this pass
};

// The secondary window's tutorial panel, with where each pass loaded its picture.
class RecordingPanel final : public RecordedWindow {
public:
    void beginPass() { loadedAt_ = -1; }

    void clearLines(std::string_view memo) override {
        RecordedWindow::clearLines(memo);
        if (loadedAt_ >= 0) loadedAt_ = 0;
    }
    void loadPicture(std::string_view image, std::string_view path) override {
        RecordedWindow::loadPicture(image, path);
        loadedAt_ = static_cast<int>(linesOf(kPanelBoxes.memo).size());
    }
    // The finish and close rows end the walk.
    StepFlow flow() {
        return [this](const Effect& e) {
            if (e.op == Op::HidePanel || e.op == Op::CloseWindow) closed_ = true;
        };
    }

    bool closed() const { return closed_; }
    Step step() const { return {linesOf(kPanelBoxes.memo), pictureName(pictureOf(kPanelBoxes.image)), loadedAt_}; }

private:
    int loadedAt_ = -1;
    bool closed_ = false;
};

// A walk that never reaches its end is a fault in the tables, not a long tutorial.
constexpr int kMostClicks = 1000;

}  // namespace

MainTutorial recordMainWindow(Language language, MapKind kind) {
    TutorialState state;
    resetForStart(state);
    RecordingView view;
    chooseLanguage(state, language);
    steps(state, view);

    std::map<int, Chapter> visited;
    std::set<std::pair<int, int>> seen;
    bool chosen = false;
    for (int click = 0;; ++click) {
        if (click == kMostClicks) throw std::runtime_error("the tutorial does not reach its end by Next");
        const int page = view.activePage();
        const int step = state.pageStep.at(static_cast<std::size_t>(page));
        if (handlesStep(pageScript(page), step) && seen.insert({page, step}).second) {
            visited[page].steps.push_back(view.step(page));
        }
        // Page 0's Next is disabled at the type selection; the reader picks the kind there.
        if (page == 0 && !view.enabled("Weiter")) {
            chooseMapKind(state, kind);
            chosen = true;
        } else {
            nextStep(state, page);
        }
        view.beginPass();
        steps(state, view);
        // The conclusion's Finish restarts the tutorial, which forgets the kind.
        if (chosen && state.mapKind == MapKind::None) break;
    }

    MainTutorial tutorial;
    for (int page = 0; page < kPageCount; ++page) {
        Chapter chapter;
        if (auto it = visited.find(page); it != visited.end()) chapter = std::move(it->second);
        chapter.page = page;
        chapter.caption = view.tab(page);
        if (chapter.steps.empty()) chapter.notice = view.picture(page);
        tutorial.chapters.push_back(std::move(chapter));
    }
    tutorial.names = {view.caption("Button19"), view.caption("Button20"), view.caption("GroupBox3"),
                      view.caption("Button30")};
    return tutorial;
}

Chapter recordSecondary(Language language, SecondaryKind kind) {
    TutorialState state;
    resetForStart(state);
    chooseLanguage(state, language);
    openSecondaryTutorial(state, kind);

    Chapter chapter;
    chapter.caption = std::string(secondaryTitle(language, kind));
    RecordingPanel panel;
    const Script script = secondaryScript(kind);
    // The notice's Continue button, then the panel's Next, each one step on.
    for (int click = 0;; ++click) {
        if (click == kMostClicks) throw std::runtime_error("the secondary tutorial does not reach its end by Next");
        state.secondaryStep += 1;
        panel.beginPass();
        steps2(state.language, state.secondaryKind, state.secondaryStep, panel, panel.flow());
        if (panel.closed()) break;
        if (handlesStep(script, state.secondaryStep)) chapter.steps.push_back(panel.step());
    }
    return chapter;
}

}  // namespace korvanth::handbook
