// What assistive technology sees: names, text, pictures, and the notice that a
// text box shows a new step.
#include <map>
#include <string>
#include <vector>

#include "platform/probe.h"
#include "support/fixture.h"

namespace korvanth::testing {
namespace {

using platform::probe::accessibleName;

class AccessibilityTest : public TutorialTest {
protected:
    // The window system tells assistive technology of every change of a text
    // box's shown text (as a text update event, sent while a screen reader
    // listens); the test counts the changes themselves, which it can see without one.
    void countTextChanges(std::initializer_list<platform::TMemo*> memos) {
        changes_.clear();
        for (platform::TMemo* memo : memos) changes_[memo] = platform::probe::textUpdates(*memo);
    }
    int changes(platform::TMemo* memo) { return platform::probe::textUpdates(*memo) - changes_.at(memo); }
    void resetCounts() {
        for (auto& entry : changes_) entry.second = platform::probe::textUpdates(*entry.first);
    }

private:
    std::map<platform::TMemo*, int> changes_;
};

TEST_F(AccessibilityTest, EveryCaptionedControlIsNamedByItsCaptionInBothLanguages) {
    for (Language language : {Language::German, Language::English}) {
        SCOPED_TRACE(language == Language::German ? "German" : "English");
        fresh();
        startTutorial(language, MapKind::Ground);
        int named = 0;
        for (platform::TForm* form : {static_cast<platform::TForm*>(&f1()), static_cast<platform::TForm*>(&f2())}) {
            for (platform::TControl* c : form->allControls()) {
                const bool captioned = dynamic_cast<platform::TButton*>(c) != nullptr ||
                                       dynamic_cast<platform::TLabel*>(c) != nullptr ||
                                       dynamic_cast<platform::TGroupBox*>(c) != nullptr;
                if (!captioned) continue;
                ++named;
                EXPECT_EQ(accessibleName(*c), c->caption()) << form->name() << "." << c->name();
            }
        }
        EXPECT_GT(named, 40);
        // Tabs are named by their captions, as the render pass sets them.
        const std::vector<std::string> tabNames = platform::probe::tabNames(*f1().PageControl1);
        ASSERT_EQ(tabNames.size(), static_cast<std::size_t>(kPageCount));
        for (int page = 0; page < kPageCount; ++page)
            EXPECT_EQ(tabNames[static_cast<std::size_t>(page)], f1().PageControl1->page(page)->caption()) << "tab " << page;
    }
}

TEST_F(AccessibilityTest, TextBoxesExposeTheirLinesAndPicturesAreNamedGraphics) {
    startTutorial(Language::English, MapKind::Ground);
    next(1);
    std::string expected;
    for (const std::string& line : f1().Memo2->lines()) expected += (expected.empty() ? "" : "\n") + line;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(platform::probe::shownText(*f1().Memo2), expected);
    EXPECT_TRUE(platform::probe::isAccessibleReadOnly(*f1().Memo2));

    for (platform::TImage* image : {f1().Image1, f1().Image2, f1().Image7, f2().Image1}) {
        EXPECT_TRUE(platform::probe::isAccessibleGraphic(*image)) << image->name();
        EXPECT_FALSE(accessibleName(*image).empty()) << image->name();
        EXPECT_FALSE(platform::probe::accessibleDescription(*image).empty()) << image->name();
    }
}

// A screen reader hears a new step: Next, Back and the secondary tutorial's steps
// change their text box once; boxes whose lines stayed the same are not touched.
TEST_F(AccessibilityTest, ANewStepChangesItsTextBoxOnlyAndOnce) {
    startTutorial(Language::German, MapKind::Ground);
    countTextChanges({f1().Memo1, f1().Memo2, f1().Memo3, f1().Memo9, f2().Memo1});
    next(1);
    ASSERT_FALSE(f1().Memo2->lines().empty());
    EXPECT_EQ(changes(f1().Memo2), 1) << "one report per new step";
    const std::string shown = platform::probe::shownText(*f1().Memo2);
    EXPECT_EQ(shown.rfind(f1().Memo2->lines().front(), 0), 0u);
    for (platform::TMemo* quiet : {f1().Memo1, f1().Memo3, f1().Memo9})
        EXPECT_EQ(changes(quiet), 0) << quiet->name() << " kept its lines";

    resetCounts();
    back(1);
    EXPECT_EQ(changes(f1().Memo2), 1) << "Back shows a new step too";

    resetCounts();
    clickTab(0);  // the type selection lives on the introduction
    click(f1().Button21);
    click(f2().Button2);
    click(f2().Button3);
    EXPECT_EQ(changes(f2().Memo1), 2) << "each step of the secondary tutorial";
}

}  // namespace
}  // namespace korvanth::testing
