#include "handbook/recording.h"

#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/events.h"
#include "engine/main_window_view.h"
#include "engine/steps.h"
#include "scripts/chapters.h"
#include "scripts/pages.h"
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

// The main window as the render pass sees it, kept as lists of lines and names.
class RecordingView final : public MainWindowView {
public:
    RecordingView() : captions_(kGermanCaptions.begin(), kGermanCaptions.end()) {
        for (int page = 0; page < kPageCount; ++page) tabs_[static_cast<std::size_t>(page)] = chapter(page).germanTab;
    }

    void beginPass() { loadedAt_.clear(); }

    void setVisible(std::string_view, bool) override {}
    void setEnabled(std::string_view control, bool enabled) override { enabled_[std::string(control)] = enabled; }
    void setCaption(std::string_view control, std::string_view caption) override {
        captions_[std::string(control)] = caption;
    }
    void setTabCaption(int page, std::string_view caption) override { tabs_.at(static_cast<std::size_t>(page)) = caption; }
    void clearLines(std::string_view memo) override {
        memos_[std::string(memo)].clear();
        const int page = pageOfMemo(memo);
        if (page >= 0 && loadedAt_.contains(page)) loadedAt_[page] = 0;
    }
    void addLine(std::string_view memo, std::string_view line) override { memos_[std::string(memo)].emplace_back(line); }
    void loadPicture(std::string_view image, std::string_view path) override {
        images_[std::string(image)] = pictureName(path);
        for (int page = 0; page < kPageCount; ++page) {
            if (chapter(page).image == image) loadedAt_[page] = static_cast<int>(memos_[std::string(chapter(page).memo)].size());
        }
    }
    void setActivePage(int page) override { activePage_ = page; }

    int activePage() const { return activePage_; }
    bool enabled(const std::string& control) const {
        const auto it = enabled_.find(control);
        return it == enabled_.end() || it->second;
    }
    std::string caption(const std::string& control) const { return captions_.at(control); }
    std::string tab(int page) const { return tabs_.at(static_cast<std::size_t>(page)); }
    std::string picture(int page) const {
        const auto it = images_.find(std::string(chapter(page).image));
        return it == images_.end() ? std::string() : it->second;
    }

    Step step(int page) const {
        Step s;
        const auto lines = memos_.find(std::string(chapter(page).memo));
        if (lines != memos_.end()) s.lines = lines->second;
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

    std::map<std::string, std::vector<std::string>, std::less<>> memos_;
    std::map<std::string, std::string, std::less<>> images_;
    std::map<std::string, bool, std::less<>> enabled_;
    std::map<std::string, std::string, std::less<>> captions_;
    std::array<std::string, kPageCount> tabs_;
    std::map<int, int> loadedAt_;  // page -> lines before its picture, this pass
    int activePage_ = 0;
};

// The secondary window's tutorial panel, kept as lines and a picture name.
class RecordingPanel final : public ScriptTarget {
public:
    void beginPass() { loadedAt_ = -1; }

    void clearLines() override {
        lines_.clear();
        if (loadedAt_ >= 0) loadedAt_ = 0;
    }
    void addLine(std::string_view text) override { lines_.emplace_back(text); }
    void loadPicture(std::string_view name) override {
        picture_ = name;
        loadedAt_ = static_cast<int>(lines_.size());
    }
    void setEnabled(std::string_view, bool) override {}
    void setVisible(std::string_view, bool) override {}
    void setCaption(std::string_view, std::string_view) override {}
    void activatePage(int) override {}
    void setStep(int, int value) override { step_ = value; }
    void restart() override {}
    void hidePanel() override { closed_ = true; }
    void closeWindow() override { closed_ = true; }

    bool closed() const { return closed_; }
    int takeStep(int step) { return std::exchange(step_, step); }
    Step step() const { return {lines_, picture_, loadedAt_}; }

private:
    std::vector<std::string> lines_;
    std::string picture_;
    int loadedAt_ = -1;
    int step_ = 0;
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
        steps2(state.language, state.secondaryKind, state.secondaryStep, panel);
        if (panel.closed()) break;
        if (handlesStep(script, state.secondaryStep)) chapter.steps.push_back(panel.step());
    }
    return chapter;
}

}  // namespace korvanth::handbook
