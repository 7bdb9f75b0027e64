#pragma once
// A fresh pair of windows per test, offscreen, in a scratch working directory
// whose ./pictures holds a small valid JPEG under every picture name; message
// boxes are recorded, not shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tutorial_state.h"
#include "support/text_checks.h"
#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace korvanth::testing {

struct RecordedBox {
    platform::MessageBoxKind kind;
    std::string caption;
    std::string text;
};

// The step of `page`'s transitions that leaves it forward (or restarts): the
// presses of Next from step 0 that leave the page.
int leaveForwardStep(int page);

// The 49 picture files the tutorial reads ("Logo.jpg" also serves "logo.jpg").
const std::vector<std::string>& allPictureFiles();

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts over with new windows and a new picture folder, for table rows that
    // each need a program just started.
    void fresh() {
        TearDown();
        SetUp();
    }
    // The same with the picture folder kept, for callers that put back every
    // picture they changed (in `whileClosed`, when no window holds one): new
    // windows, a new state, no boxes recorded.
    void freshWindows(const std::function<void()>& whileClosed);

    // Presses a button as a user would (ignored while it or its page is disabled).
    void click(platform::TButton* button);
    // Brings a page to the front by its tab.
    void clickTab(int page);
    // The Next and Back buttons of a main-window page.
    platform::TButton* nextButton(int page);
    platform::TButton* backButton(int page);
    // Presses a page's Next (or Back) button `times` times.
    void next(int page, int times = 1);
    void back(int page, int times = 1);
    // From page 1 step 0, presses Next until `page` is reached by the map kind's
    // forward path (Ground: every page; Space: pages 1, 6, 7, 8).
    void walkToPage(int page);

    // A user's way in: the language, the skip button, then a map kind from the
    // type selection (Ground and Space hand over to page 1), or a secondary
    // tutorial (its button opens Form2).
    void startTutorial(Language language, MapKind kind);
    void startTutorial(Language language, SecondaryKind kind);
    // The type selection's button of a secondary tutorial.
    void openSecondary(SecondaryKind kind);

    // Picture folder of the scratch directory.
    std::filesystem::path pictures() const { return dir_ / "pictures"; }
    void removePicture(const std::string& name);
    void writePicture(const std::string& name, const std::string& bytes);

    std::vector<std::string> lines(const platform::TMemo* memo) const { return memo->lines(); }
    // The text box and picture box of a main-window page (nullptr where a page has none).
    platform::TMemo* memo(int page);
    platform::TImage* image(int page);
    // Puts the tutorial straight at `step` of `page` for the language and kind
    // (every other counter 0), then renders as an event handler does.
    void renderAt(Language language, MapKind kind, int page, int step);
    // Brings `page` to the front (a text box is laid out at its real size only
    // there) and expects its text box's lines to fit it: the boxes have no scroll bar.
    void expectLinesFit(int page);
    // The same for every {page, step} of a chapter's table, in both languages
    // and under each kind a chapter page tells apart.
    template <class Steps>
    void expectEveryStepFits(const Steps& steps) {
        f1().show();
        for (Language language : {Language::German, Language::English}) {
            for (MapKind kind : {MapKind::Ground, MapKind::Space, MapKind::None}) {
                for (const auto& s : steps) {
                    SCOPED_TRACE(::testing::Message() << languageName(language) << ", " << kindName(kind) << ", page "
                                                      << s.page << " step " << s.step);
                    renderAt(language, kind, s.page, s.step);
                    expectLinesFit(s.page);
                }
            }
        }
    }
    // The picture path an image last loaded successfully ("" when none).
    static std::string shown(const platform::TImage* image) { return image->picture().source(); }

    TForm1& f1() { return *Form1; }
    TForm2& f2() { return *Form2; }
    // The state the windows show, the program's; a test may set it up directly.
    TutorialState& state();

    std::vector<RecordedBox> boxes;

private:
    std::filesystem::path dir_;
    std::filesystem::path previousDir_;
};


}  // namespace korvanth::testing
