// What assistive technology sees: names, text, pictures, and the notice that a
// text box shows a new step.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/picture_captions.h"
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
    // The description says which picture a box shows: the picture's caption,
    // following each load; a box that shows none keeps the general one.
    for (int steps : {0, 6}) {
        next(1, steps);
        const std::string path = shown(f1().Image1);
        const std::string caption(platform::pictureCaption(path.substr(path.rfind('/') + 1)));
        ASSERT_FALSE(caption.empty()) << path;
        EXPECT_EQ(platform::probe::accessibleDescription(*f1().Image1), caption) << path;
    }
    EXPECT_NE(shown(f1().Image1), "./pictures/Map Content1_G.jpg") << "the last step loaded another picture";
    EXPECT_EQ(shown(f2().Image1), "");
    EXPECT_EQ(platform::probe::accessibleDescription(*f2().Image1), f2().Image1->description());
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

// A screen reader speaks a notice, not a text box that changes beside the focus:
// each new step is told once, all its lines, as a notice of the window it shows in.
class StepNoticeTest : public AccessibilityTest {
protected:
    // What the notice says for a text box: its lines, the empty ones left out.
    static std::string spoken(const platform::TMemo& memo) {
        std::string text;
        for (const std::string& line : memo.lines()) {
            if (line.empty()) continue;
            text += (text.empty() ? "" : "\n") + line;
        }
        return text;
    }
    // Runs `act` and expects one new notice in `form` saying `text` (none for ""),
    // or saying what `memo` shows then.
    void expectTold(const char* what, const std::function<void()>& act, platform::TForm& form, const platform::TMemo* memo) {
        expectTold(what, act, form, std::string(), memo);
    }
    void expectTold(const char* what, const std::function<void()>& act, platform::TForm& form, std::string text,
                    const platform::TMemo* memo = nullptr) {
        SCOPED_TRACE(what);
        const int main = platform::probe::noticeCount(f1());
        const int secondary = platform::probe::noticeCount(f2());
        act();
        if (memo != nullptr) {
            text = spoken(*memo);
            EXPECT_FALSE(text.empty());
        }
        const int told = text.empty() ? 0 : 1;
        EXPECT_EQ(platform::probe::noticeCount(f1()) - main, &form == &f1() ? told : 0);
        EXPECT_EQ(platform::probe::noticeCount(f2()) - secondary, &form == &f2() ? told : 0);
        if (told == 1) {
            EXPECT_EQ(platform::probe::lastNotice(form), text);
        }
    }
};

TEST_F(StepNoticeTest, EveryNewStepIsToldOnceInItsWindow) {
    using platform::probe::Key;
    ASSERT_TRUE(platform::probe::activate(f1()));
    ASSERT_TRUE(platform::probe::focus(*f1().Button11));
    expectTold("the language choice, by key", [] { platform::probe::press(Key::Space); }, f1(),
               "Willkommen zum Mapping-Tutorial! Hier lernt ihr Schritt f\u00fcr Schritt und ganz ohne Vorwissen die "
               "Grundlagen des Korvanth-Karteneditors.\nKlickt unten auf \"Weiter\", um zu beginnen.");
    expectTold("Next, by click", [this] { next(0); }, f1(), f1().Memo1);
    ASSERT_GT(f1().Memo1->lines().size(), 0u);
    expectTold("Back, by step key", [] { platform::probe::press(Key::Left, platform::probe::Alt); }, f1(),
               f1().Memo1);
    expectTold("a step key where Back is disabled", [] { platform::probe::press(Key::PageUp); }, f1(), "");
    expectTold("skipping the introduction", [this] { click(f1().Button29); }, f1(), f1().Memo1);
    expectTold("the ground maps: the map properties' first step", [this] { click(f1().Button19); }, f1(),
               f1().Memo2);
    EXPECT_NE(spoken(*f1().Memo2), spoken(*f1().Memo1));
    // A click on a tab takes the focused control away with its page: the focus
    // moves on to the tabs, where the screen reader reads the tab itself.
    expectTold("a tab clicked with the focus on its page", [this] { platform::probe::clickTab(*f1().PageControl1, 3); },
               f1(), "");
    platform::probe::focusForm(f1());
    expectTold("a tab clicked with the focus elsewhere", [this] { platform::probe::clickTab(*f1().PageControl1, 2); },
               f1(), "Texturen");
    expectTold("the tab of the page in front", [this] { platform::probe::clickTab(*f1().PageControl1, 2); }, f1(), "");

    platform::probe::clickTab(*f1().PageControl1, 0);
    expectTold("the secondary window's notice is no step", [this] { click(f1().Button21); }, f2(), "");
    ASSERT_TRUE(platform::probe::activate(f2()));
    expectTold("the secondary tutorial's first step", [this] { click(f2().Button2); }, f2(), f2().Memo1);
    expectTold("its next step, by step key", [] { platform::probe::press(Key::PageDown); }, f2(), f2().Memo1);
    f2().close();
    expectTold("a hidden window hears nothing", [this] { click(f1().Button22); f2().close(); }, f1(), "");
}

TEST_F(StepNoticeTest, FinishTellsTheTypeSelectionAgainInTheWindowsLanguage) {
    ASSERT_TRUE(platform::probe::activate(f1()));
    startTutorial(Language::English, MapKind::Space);
    walkToPage(kConclusionPage);
    next(kConclusionPage, 3);
    ASSERT_EQ(f1().PageControl1->activePageIndex(), kConclusionPage);
    expectTold("Finish", [this] { click(f1().Button27); }, f1(), f1().Memo1);
    EXPECT_EQ(f1().PageControl1->activePageIndex(), 0);
    EXPECT_EQ(f1().Memo1->lines().front(), "Start the Korvanth map editor from its desktop shortcut or from the Start menu.");
}

}  // namespace
}  // namespace korvanth::testing
